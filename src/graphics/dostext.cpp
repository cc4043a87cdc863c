// DOS text-mode files: bounded line reads, saturating atol, and replacing a
// file in one step so that a failed or interrupted write never loses it.
#include "graphics/dostext.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "graphics/platform/platform.h"

namespace gfx {

namespace {

// The readers never look further than a few hundred reads of 80 characters
// into a file, so more than this is never needed, however large the file.
constexpr std::size_t kMaxRead = std::size_t{1} << 20;

// Reads the start of a regular file; false for a folder, a pipe, a device, a
// missing or unreadable file. The open does not wait for a pipe's writer.
bool read_all(const std::string& path, std::string& out) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  out.clear();
  char buffer[65536];
  while (out.size() < kMaxRead) {
    const ssize_t got = ::read(fd, buffer, std::min(sizeof buffer, kMaxRead - out.size()));
    if (got < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return false;
    }
    if (got == 0) break;
    out.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return true;
}

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

// The file a path finally names: symbolic links are followed (also a link
// whose target does not exist yet), so that writing replaces the target and
// keeps the link.
std::filesystem::path final_target(const std::filesystem::path& path) {
  namespace fs = std::filesystem;
  fs::path current = path;
  for (int depth = 0; depth < 40; ++depth) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(current, ec))) return current;
    fs::path next = fs::read_symlink(current, ec);
    if (ec) return current;
    current = next.is_absolute() ? next : current.parent_path() / next;
  }
  return current;
}

// O_NONBLOCK: a pipe without a reader fails at once instead of hanging.
bool write_in_place(const std::string& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
  if (fd < 0) return false;
  bool ok = write_all(fd, bytes);
  ok = (::fsync(fd) == 0 || errno == EINVAL) && ok;
  return (::close(fd) == 0) && ok;
}

}  // namespace

std::optional<DosTextReader> DosTextReader::open(const std::string& path) {
  std::string bytes;
  if (path.empty() || !read_all(path, bytes)) return std::nullopt;
  return DosTextReader(std::move(bytes));
}

DosTextReader::DosTextReader(std::string bytes) {
  // Text mode: a 0x1A byte ends the file, CR bytes never reach the reader.
  const std::size_t end = bytes.find('\x1a');
  if (end != std::string::npos) bytes.resize(end);
  text_.reserve(bytes.size());
  for (char c : bytes)
    if (c != '\r') text_.push_back(c);
}

std::optional<std::string> DosTextReader::read_line(std::size_t limit) {
  if (pos_ >= text_.size() || limit < 2) return std::nullopt;
  std::string line;
  while (pos_ < text_.size() && line.size() + 1 < limit) {
    const char c = text_[pos_++];
    line.push_back(c);
    if (c == '\n') break;
  }
  return line;
}

bool DosTextReader::at_end() const { return pos_ >= text_.size(); }

std::int32_t dos_atol(std::string_view text) {
  std::size_t i = 0;
  auto is_blank = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
  };
  while (i < text.size() && is_blank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::int64_t value = 0;
  constexpr std::int64_t kLimit = std::int64_t{INT32_MAX} + 1;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > kLimit) value = kLimit;  // saturate; further digits change nothing
  }
  if (negative) return static_cast<std::int32_t>(-value);
  return value > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(value);
}

namespace {

bool replace_here(const std::string& path, std::string_view bytes) {
  namespace fs = std::filesystem;
  if (path.empty()) return false;
  const fs::path target = final_target(path);
  std::error_code ec;
  if (fs::is_directory(target, ec)) return false;
  // A file the user may not write stays as it is, as opening it for writing
  // would have refused.
  if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0) return false;
  // A pipe or a device in place of the file is written to as it stands, never
  // replaced by a file (which, for root, would replace /dev/null itself).
  struct stat existing {};
  if (::stat(target.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode))
    return write_in_place(target.string(), bytes);

  fs::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  std::string leaf = ".";
  leaf += target.filename().string();
  leaf += ".XXXXXX";
  std::string temp = (folder / leaf).string();
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    // No file can be made beside it (a folder that cannot be written): the
    // only way left is to write the file itself.
    return write_in_place(target.string(), bytes);
  }

  // Keep the permissions of the file replaced; a new file gets the usual
  // 0666 less the umask.
  struct stat st {};
  mode_t mode;
  if (::stat(target.c_str(), &st) == 0) {
    mode = st.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }

  bool ok = write_all(fd, bytes);
  ok = ok && ::fchmod(fd, mode) == 0;
  ok = ok && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (ok && ::rename(temp.c_str(), target.c_str()) == 0) return true;
  ::unlink(temp.c_str());
  // A file that can be written in a folder whose entries cannot be replaced
  // (sticky folders, some mounts): fall back to writing it in place.
  if (ok && ::access(target.c_str(), W_OK) == 0) return write_in_place(target.string(), bytes);
  return false;
}

}  // namespace

bool replace_file(const std::string& path, std::string_view bytes) {
  const bool replaced = replace_here(path, bytes);
  // A front end that keeps the folder elsewhere stores it at once, so that
  // a reload or a closed tab finds it.
  if (replaced) file_written(path);
  return replaced;
}

}  // namespace gfx
