// A run's trace, one event a line, and the questions the tests ask of it;
// the trace's form of drawn texts and quoted bytes.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace rosace_test {

// The lines of a trace, without their ends. Still a vector of lines, so
// that a test may compare or walk it as one.
class Trace : public std::vector<std::string> {
 public:
  using std::vector<std::string>::vector;
  Trace() = default;
  explicit Trace(std::vector<std::string> lines) : std::vector<std::string>(std::move(lines)) {}

  bool has_line(const std::string& line) const;
  int count(const std::string& line) const;
  // The lines that start with `prefix`.
  Trace lines_with(const std::string& prefix) const;
  // The "key V" lines: the keys the program read, in order.
  Trace keys_read() const;
  // The lines after the n-th key read (0-based) up to the next one or the end.
  Trace after_key(int n) const;
  // The lines before the first key read.
  Trace before_first_key() const;
};

// The trace of a file, or an empty one when there is none.
Trace read_trace(const std::filesystem::path& path);

// The quoted form of bytes in the trace, with its quotes: "P\x82riode".
std::string trace_quote(const std::string& bytes);
// The bytes of a quoted trace payload ("..." with \" \\ \xHH).
std::string trace_unquote(const std::string& quoted);

// The trace form of a drawn text: text X Y C "S" (S given as code page 437
// bytes).
std::string text_line(int x, int y, int colour, const std::string& cp437);
// The same for a text placed on the right-hand edge (EcritDroite).
std::string right_text_line(int y, int colour, const std::string& cp437);

}  // namespace rosace_test
