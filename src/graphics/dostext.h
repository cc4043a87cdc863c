// Reading and writing the program's files as DOS text mode did: bounded
// line reads with CR dropped and 0x1A taken as the end of the file, decimal
// conversion that saturates, and replacement of a file in one step.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace gfx {

// Why a file could not be opened or written: the system's error number, or
// kNotRegularFile for a pipe or a device where a file was expected.
struct FileError {
  static constexpr int kNotRegularFile = -1;
  // A file the program chose not to write; `why` says why.
  static constexpr int kLeftAlone = -2;
  int error = 0;
  std::string why;
  // The system's reason, as a message shows it: "no space left on device".
  std::string reason() const;
};

// Why a file could not be read: missing (no such file, a link to nowhere,
// a name no file can have) or there but unreadable (a folder, a pipe, no
// read permission, an error of the disk), which must not be taken for a
// missing file and replaced.
struct ReadFailure : FileError {
  bool missing() const;
};

// The outcome of writing a file: written, or why not.
struct WriteOutcome : FileError {
  bool ok() const { return error == 0; }
  explicit operator bool() const { return ok(); }
};

// How much of a file the readers take: they never look further than a few
// hundred reads of 80 characters into it, so more than this is never needed,
// however large the file. A file handed over whole (the page's) is refused
// beyond it.
inline constexpr std::size_t kReadLimit = std::size_t{1} << 20;

// The contents of a file opened in text mode, read by lines the way fgets
// does with a limit (at most `limit - 1` characters, or up to and including
// the end of the line).
class DosTextReader {
 public:
  // Reads the whole file; nullopt when it cannot be opened (missing, a folder,
  // unreadable), with the reason in `failure` when given.
  static std::optional<DosTextReader> open(const std::string& path, ReadFailure* failure = nullptr);
  explicit DosTextReader(std::string bytes);

  // The next read of at most limit - 1 characters: nullopt at the end of the
  // file (no character read). The returned text keeps its '\n' when the read
  // reached the end of the line.
  std::optional<std::string> read_line(std::size_t limit);
  bool at_end() const;

 private:
  std::string text_;  // CR bytes removed, cut at the first 0x1A
  std::size_t pos_ = 0;
};

// atol on a 32-bit long: leading blanks skipped, an optional sign, decimal
// digits up to the first other character; a text without digits gives 0.
// Values beyond the 32-bit range saturate to INT32_MIN / INT32_MAX.
std::int32_t dos_atol(std::string_view text);

// Writes `bytes` as the whole new content of `path`: a new file beside the
// old one, flushed, then renamed over it; a symbolic link is written through
// to its target. The file is replaced whole or not at all: where no file can
// be made beside it, or any step fails, the old file stays byte for byte and
// the temporary file is removed. A pipe or a device in place of the file is
// written to in full as it stands. The console break and the termination
// signals wait until the file is in place, and a write beyond the file-size
// limit fails as a write (EFBIG) instead of ending the program.
WriteOutcome replace_file(const std::string& path, std::string_view bytes);

// Makes a write beyond the file-size limit fail as a write (EFBIG) instead
// of ending the program; replace_file does it for itself, a program calls it
// first thing so that its other writes (a trace) fail the same way.
void ignore_file_size_signal();

// Says that `path` could not be written and why, on standard error and to
// the listener below.
void say_not_written(const std::string& path, const FileError& outcome);

// Told of every file replace_file wrote (`failure` null) and of every one
// said not written (with why), so that a front end can show what is not
// saved (the window's title, the page's status line). One listener; an
// empty one hears nothing.
using SaveListener = std::function<void(const std::string& path, const FileError* failure)>;
void set_save_listener(SaveListener listener);

// Removes the temporary files that a run killed in the middle of replacing
// `path` left beside its target; one that a running program is still
// writing stays.
void remove_leftover_temporaries(const std::string& path);

}  // namespace gfx
