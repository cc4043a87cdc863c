// The contact sheet: the gallery read as the start-up would load it, refused
// whole when the load would have to replace anything, its pictures laid out
// 4 a row and put in place in one step (or written in full to standard
// output, a pipe, a device), never over a file the program reads or a file
// that is not a PNG.
#include "app/contact_sheet.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "app/config.h"
#include "app/gallery_pictures.h"
#include "graphics/dostext.h"
#include "graphics/platform/backend.h"
#include "portrait/portrait.h"
#include "portrait/portrait_check.h"
#include "portrait/portrait_file.h"

namespace {

constexpr int kUsageStatus = 2;
// The eight bytes every PNG starts with.
constexpr char kPngSignature[] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
// The sheet's name for standard output.
constexpr const char* kStandardOutput = "-";
constexpr int kWriteStatus = 1;

constexpr int kColumns = 4;
constexpr int kRows = gallery::kPortraits / kColumns;
constexpr int kSheetWidth = kColumns * gfx::kScreenWidth;
constexpr int kSheetHeight = kRows * gallery::kPictureHeight;

int usage(const char* why) {
  std::fprintf(stderr, "rosace: %s\nUsage: rosace --contact-sheet OUT.png [PORTRAIT_FILE]\n", why);
  return kUsageStatus;
}

// The sheet's RGB bytes: portrait k in column k mod 4 and row k div 4.
std::vector<std::uint8_t> lay_out(const std::vector<gallery::Picture>& pictures) {
  std::vector<std::uint8_t> rgb(std::size_t{kSheetWidth} * kSheetHeight * 3);
  for (std::size_t k = 0; k < pictures.size(); ++k) {
    const gallery::Picture& picture = pictures[k];
    const int left = static_cast<int>(k) % kColumns * gfx::kScreenWidth;
    const int top = static_cast<int>(k) / kColumns * gallery::kPictureHeight;
    for (int y = 0; y < gallery::kPictureHeight; ++y) {
      std::uint8_t* out = &rgb[(std::size_t(top + y) * kSheetWidth + std::size_t(left)) * 3];
      for (int x = 0; x < gfx::kScreenWidth; ++x) {
        const std::uint32_t c = picture.colour(x, y);
        *out++ = static_cast<std::uint8_t>(c >> 16);
        *out++ = static_cast<std::uint8_t>(c >> 8);
        *out++ = static_cast<std::uint8_t>(c);
      }
    }
  }
  return rgb;
}

// Whether two names reach the same file, by the file's identity (links,
// other names of it) or, for one not there yet, by the path it would take:
// the sheet is never written over a file the program reads.
bool same_file(const std::string& a, const std::string& b) {
  std::error_code ec;
  if (std::filesystem::equivalent(a, b, ec)) return true;
  const auto ca = std::filesystem::weakly_canonical(a, ec);
  if (ec) return false;
  const auto cb = std::filesystem::weakly_canonical(b, ec);
  return !ec && ca == cb;
}

// Why the sheet may not be written at `out`, empty when it may: an existing
// regular file is replaced only when it is a PNG (or empty), so that a
// mistyped name never costs another file; a pipe or a device is written to.
std::string refusal_of_target(const std::string& out) {
  struct stat st {};
  if (::stat(out.c_str(), &st) != 0) return {};  // not there: made
  if (S_ISDIR(st.st_mode)) return "it is a folder";
  if (!S_ISREG(st.st_mode) || st.st_size == 0) return {};
  const int fd = ::open(out.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0)
    return "it cannot be read to see whether it is a PNG (" + gfx::FileError{errno, {}}.reason() + ")";
  char head[sizeof kPngSignature] = {};
  const ssize_t got = ::read(fd, head, sizeof head);
  ::close(fd);
  if (got != static_cast<ssize_t>(sizeof head) || std::memcmp(head, kPngSignature, sizeof head) != 0)
    return "it is not a PNG";
  return {};
}

// Standard output, written in full however slowly its reader reads.
gfx::WriteOutcome write_standard_output(const std::string& bytes) {
  gfx::WriteOutcome outcome;
  std::string_view rest = bytes;
  std::fflush(stdout);
  while (!rest.empty()) {
    const ssize_t put = ::write(STDOUT_FILENO, rest.data(), rest.size());
    if (put < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN) {
        pollfd wait{STDOUT_FILENO, POLLOUT, 0};
        ::poll(&wait, 1, -1);
        continue;
      }
      outcome.error = errno;
      return outcome;
    }
    rest.remove_prefix(static_cast<std::size_t>(put));
  }
  return outcome;
}

}  // namespace

int contact_sheet_main(int argc, char** argv) {
  std::vector<std::string> words(argv + std::min(argc, 1), argv + argc);
  gfx::ignore_file_size_signal();
  // An option in its place is a mistake, not a file to write (a name that
  // begins with '-' is given as ./-NAME); "-" alone is standard output.
  if (words.empty() || words[0].empty() || (words[0][0] == '-' && words[0] != kStandardOutput))
    return usage("--contact-sheet needs the name of the PNG to write");
  const std::string out = words[0];
  words.erase(words.begin());
  // A gallery whose name begins with '-' comes after --.
  if (!words.empty() && words[0] == "--") {
    words.erase(words.begin());
  } else if (!words.empty() && words[0].size() > 1 && words[0][0] == '-') {
    return usage(("unknown option " + words[0]).c_str());
  }
  if (words.size() > 1) return usage("--contact-sheet takes one portrait file at most");

  // The file the program would load: the name given, opened as it stands,
  // else the default name in the current folder.
  const std::string path = portrait::host_path(words.empty() ? kDefaultPortraitName : words[0]);
  const auto checked = portrait::check_gallery_file(path);
  if (const auto* fault = std::get_if<portrait::GalleryFault>(&checked)) {
    std::fprintf(stderr, "rosace: the portrait file %s cannot be shown: %s\n", path.c_str(),
                 fault->reason.c_str());
    return kUsageStatus;
  }
  const bool to_standard_output = out == kStandardOutput;
  if (!to_standard_output) {
    for (const std::string& read : {path, std::string(kInitFile)}) {
      if (same_file(out, read)) {
        std::fprintf(stderr, "rosace: the sheet %s would replace %s, which the program reads\n", out.c_str(),
                     read.c_str());
        return kUsageStatus;
      }
    }
    if (const std::string refusal = refusal_of_target(out); !refusal.empty()) {
      std::fprintf(stderr, "rosace: the sheet %s would replace a file that is kept: %s\n", out.c_str(),
                   refusal.c_str());
      return kUsageStatus;
    }
    gfx::remove_leftover_temporaries(out);
  }
  const auto& table = std::get<portrait::Gallery>(checked);

  std::vector<gallery::Portrait> portraits;
  for (int k = 0; k < gallery::kPortraits; ++k) portraits.push_back({k, gallery::pair_of(table, k)});
  const std::vector<gallery::Picture> pictures =
      gallery::draw_pictures(portraits, gfx::DosTextReader::open(kInitFile));

  if (pictures.size() != portraits.size()) {
    std::fprintf(stderr, "rosace: cannot draw the sheet %s: no memory\n", out.c_str());
    return kWriteStatus;
  }
  std::string png;
  if (!gfx::encode_rgb_png(kSheetWidth, kSheetHeight, lay_out(pictures).data(), png)) {
    std::fprintf(stderr, "rosace: cannot write the sheet %s: no memory to encode it\n", out.c_str());
    return kWriteStatus;
  }
  struct stat st {};
  // A pipe or a device (/dev/stdout into a pipe) takes the PNG itself: the
  // name is said only for a file.
  const bool to_file = !to_standard_output && (::stat(out.c_str(), &st) != 0 || S_ISREG(st.st_mode));
  const gfx::WriteOutcome outcome =
      to_standard_output ? write_standard_output(png) : gfx::replace_file(out, png);
  if (!outcome) {
    std::fprintf(stderr, "rosace: cannot write the sheet %s: %s\n",
                 to_standard_output ? "to standard output" : out.c_str(), outcome.reason().c_str());
    return kWriteStatus;
  }
  if (to_file) std::printf("%s\n", out.c_str());
  return 0;
}
