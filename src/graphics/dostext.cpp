// DOS text-mode files: bounded line reads, saturating atol, and replacing a
// file in one step so that a failed or interrupted write never loses it.
#include "graphics/dostext.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "graphics/platform/platform.h"

namespace gfx {

namespace {

// Reads the start of a regular file; false for a folder, a pipe, a device, a
// missing or unreadable file, with the reason in `error`. The open does not
// wait for a pipe's writer.
bool read_all(const std::string& path, std::string& out, int& error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    error = errno;
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    error = S_ISDIR(st.st_mode) ? EISDIR : FileError::kNotRegularFile;
    ::close(fd);
    return false;
  }
  out.clear();
  char buffer[65536];
  while (out.size() < kReadLimit) {
    const ssize_t got = ::read(fd, buffer, std::min(sizeof buffer, kReadLimit - out.size()));
    if (got < 0) {
      if (errno == EINTR) continue;
      error = errno;
      ::close(fd);
      return false;
    }
    if (got == 0) break;
    out.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return true;
}

// Writes all of `bytes`; the error number of the write that failed, else 0.
int write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return 0;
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

// A pipe or a device is written to as it stands. The open does not wait for
// a reader (a pipe without one fails at once); the writes then wait for it,
// so that everything reaches it.
int write_stream(const std::string& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return errno;
  const int flags = ::fcntl(fd, F_GETFL);
  int error = flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 ? errno : 0;
  if (error == 0) error = write_all(fd, bytes);
  if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  return error;
}

}  // namespace

std::optional<DosTextReader> DosTextReader::open(const std::string& path, ReadFailure* failure) {
  std::string bytes;
  int error = ENOENT;
  if (path.empty() || !read_all(path, bytes, error)) {
    if (failure != nullptr) failure->error = error;
    return std::nullopt;
  }
  return DosTextReader(std::move(bytes));
}

std::string FileError::reason() const {
  if (error == 0) return {};
  if (!why.empty()) return why;
  if (error == kNotRegularFile) return "not a regular file";
  std::string text = std::strerror(error);
  // "No space left on device" reads as part of a sentence.
  if (text.size() > 1 && std::isupper(static_cast<unsigned char>(text[0])) != 0 &&
      std::islower(static_cast<unsigned char>(text[1])) != 0)
    text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

bool ReadFailure::missing() const {
  // No file by that name, none on the way to it, none it could ever have,
  // or a link that goes round: nothing of the user's is there.
  return error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG || error == ELOOP;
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

// A temporary file of ours for the target `leaf`: "." + leaf + "." and six
// characters, as mkstemp makes them.
std::string temporary_pattern(const std::filesystem::path& target) {
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  // Built piece by piece, never "." + ...: GCC 12 at -O3 warns there of an
  // overlap that cannot happen (-Wrestrict).
  std::string leaf = ".";
  leaf.append(target.filename().string()).append(".XXXXXX");
  return (folder / leaf).string();
}

bool is_temporary_of(const std::string& name, const std::string& leaf) {
  const std::string stem = "." + leaf + ".";
  if (name.size() != stem.size() + 6 || name.compare(0, stem.size(), stem) != 0) return false;
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(stem.size()), name.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// The console break and the termination signals held back while a file is
// being replaced, so that no temporary file is left behind by them; they
// are delivered as soon as the file is in place or given up.
class HeldSignals {
 public:
  HeldSignals() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&held, signal);
    held_ = ::pthread_sigmask(SIG_BLOCK, &held, &previous_) == 0;
  }
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;
  ~HeldSignals() {
    if (held_) ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
  }

 private:
  sigset_t previous_{};
  bool held_ = false;
};

// Makes the rename lasting: the folder's entry reaches the disk too.
void sync_folder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// For tests where no small file system can be mounted (no root): with
// ROSACE_DISK_ROOM=N, a new file takes at most N bytes and a write beyond
// them fails as on a full disk.
int write_with_room(int fd, std::string_view bytes) {
  const char* room = std::getenv("ROSACE_DISK_ROOM");
  if (room == nullptr || *room == '\0') return write_all(fd, bytes);
  const std::int32_t limit = std::max<std::int32_t>(dos_atol(room), 0);
  if (bytes.size() <= static_cast<std::size_t>(limit)) return write_all(fd, bytes);
  const int error = write_all(fd, bytes.substr(0, static_cast<std::size_t>(limit)));
  return error != 0 ? error : ENOSPC;
}

int replace_here(const std::string& path, std::string_view bytes) {
  namespace fs = std::filesystem;
  if (path.empty()) return ENOENT;
  ignore_file_size_signal();
  // A pipe or a device in place of the file is written to as it stands, never
  // replaced by a file (which, for root, would replace /dev/null itself);
  // opened by its own name, which also reaches /dev/stdout's pipe.
  struct stat existing {};
  if (::stat(path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode) && !S_ISDIR(existing.st_mode))
    return write_stream(path, bytes);
  const fs::path target = final_target(path);
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  if (exists && S_ISDIR(existing.st_mode)) return EISDIR;
  // A file the user may not write stays as it is, as opening it for writing
  // would have refused.
  if (exists && ::access(target.c_str(), W_OK) != 0) return errno;

  const HeldSignals held;
  std::string temp = temporary_pattern(target);
  const int fd = ::mkstemp(temp.data());
  // No file can be made beside it: the old file is left as it is.
  if (fd < 0) return errno;
  // Held while it is written, so that the next start's clearing of what a
  // kill left behind knows it from a leftover.
  ::flock(fd, LOCK_EX | LOCK_NB);

  // Keep the permissions of the file replaced; a new file gets the usual
  // 0666 less the umask.
  mode_t mode;
  if (exists) {
    mode = existing.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }

  int error = write_with_room(fd, bytes);
  if (error == 0 && ::fchmod(fd, mode) != 0) error = errno;
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  if (error == 0 && ::rename(temp.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temp.c_str());
    return error;
  }
  sync_folder(fs::path(temp).parent_path().string());
  return 0;
}

SaveListener& save_listener() {
  static SaveListener listener;
  return listener;
}

}  // namespace

void set_save_listener(SaveListener listener) { save_listener() = std::move(listener); }

WriteOutcome replace_file(const std::string& path, std::string_view bytes) {
  WriteOutcome outcome;
  outcome.error = replace_here(path, bytes);
  // A front end that keeps the folder elsewhere stores it at once, so that
  // a reload or a closed tab finds it.
  if (outcome.ok()) {
    file_written(path);
    if (save_listener()) save_listener()(path, nullptr);
  }
  return outcome;
}

void ignore_file_size_signal() {
  static const bool ignored = [] {
    std::signal(SIGXFSZ, SIG_IGN);
    return true;
  }();
  (void)ignored;
}

void say_not_written(const std::string& path, const FileError& outcome) {
  std::fprintf(stderr, "rosace: cannot write %s: %s\n", path.c_str(), outcome.reason().c_str());
  if (save_listener()) save_listener()(path, &outcome);
}

void remove_leftover_temporaries(const std::string& path) {
  namespace fs = std::filesystem;
  if (path.empty()) return;
  const fs::path target = final_target(path);
  fs::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  const std::string leaf = target.filename().string();
  std::error_code ec;
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!is_temporary_of(name, leaf)) continue;
    const int fd = ::open(it->path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) continue;
    struct stat opened {};
    struct stat named {};
    // Only our own regular files, that no writer holds, and that still have
    // that name.
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == ::geteuid() &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(it->path().c_str(), &named) == 0 &&
        named.st_ino == opened.st_ino && named.st_dev == opened.st_dev)
      ::unlink(it->path().c_str());
    ::close(fd);
  }
}

}  // namespace gfx
