// Reading and writing the program's two text files as DOS text mode did:
// bounded line reads with CR dropped and 0x1A taken as the end of the file,
// decimal conversion that saturates, and replacement of a file in one step.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gfx {

// The contents of a file opened in text mode, read by lines the way fgets
// does with a limit (at most `limit - 1` characters, or up to and including
// the end of the line).
class DosTextReader {
 public:
  // Reads the whole file; nullopt when it cannot be opened (missing, a folder,
  // unreadable).
  static std::optional<DosTextReader> open(const std::string& path);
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
// to its target. Where no file can be made beside it, the file is written in
// place. Returns false, leaving any old file whole where possible, when the
// file cannot be written.
bool replace_file(const std::string& path, std::string_view bytes);

}  // namespace gfx
