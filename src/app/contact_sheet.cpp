// The contact sheet: the gallery read as the start-up would load it, refused
// whole when the load would have to replace anything, its pictures laid out
// 4 a row and put in place in one step.
#include "app/contact_sheet.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "app/config.h"
#include "app/gallery_pictures.h"
#include "graphics/dostext.h"
#include "graphics/platform/backend.h"
#include "portrait/portrait_check.h"
#include "portrait/portrait_file.h"

namespace {

constexpr int kUsageStatus = 2;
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

// Whether two names reach the same file (the sheet must never be written
// over the gallery it shows).
bool same_file(const std::string& a, const std::string& b) {
  std::error_code ec;
  if (std::filesystem::equivalent(a, b, ec)) return true;
  const auto ca = std::filesystem::weakly_canonical(a, ec);
  if (ec) return false;
  const auto cb = std::filesystem::weakly_canonical(b, ec);
  return !ec && ca == cb;
}

}  // namespace

int contact_sheet_main(int argc, char** argv) {
  std::vector<std::string> words(argv + std::min(argc, 1), argv + argc);
  // An option in its place is a mistake, not a file to write (a name that
  // begins with '-' is given as ./-NAME).
  if (words.empty() || words[0].empty() || words[0][0] == '-')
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
  const std::string path = portrait::host_path(words.empty() ? ".\\PORTRAIT.GAL" : words[0]);
  const auto checked = portrait::check_gallery_file(path);
  if (const auto* fault = std::get_if<portrait::GalleryFault>(&checked)) {
    std::fprintf(stderr, "rosace: the portrait file %s cannot be shown: %s\n", path.c_str(),
                 fault->reason.c_str());
    return kUsageStatus;
  }
  if (same_file(out, path)) {
    std::fprintf(stderr, "rosace: the sheet %s would replace the portrait file %s\n", out.c_str(),
                 path.c_str());
    return kUsageStatus;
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
  if (!gfx::encode_rgb_png(kSheetWidth, kSheetHeight, lay_out(pictures).data(), png) ||
      !gfx::replace_file(out, png)) {
    std::fprintf(stderr, "rosace: cannot write the sheet %s\n", out.c_str());
    return kWriteStatus;
  }
  std::printf("%s\n", out.c_str());
  return 0;
}
