// The trace of a scripted run: one event a line, in the order they happen.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace gfx {

// Bytes as the trace quotes them: printable ASCII as itself, `"` and `\`
// escaped with a backslash, every other byte as \xHH (lowercase).
std::string trace_quote(std::string_view bytes);

class TraceWriter {
 public:
  TraceWriter() = default;
  TraceWriter(const TraceWriter&) = delete;
  TraceWriter& operator=(const TraceWriter&) = delete;
  ~TraceWriter() { close(); }

  bool open(const std::string& path);
  bool is_open() const { return file_ != nullptr; }
  // Whether a line written now goes anywhere: callers skip building it
  // otherwise.
  bool active() const { return file_ != nullptr || capture_ != nullptr; }
  // From now on every line, ended by a newline, is appended to `into` in
  // place of the file (null: to the file again).
  void capture(std::string* into) { capture_ = into; }
  void line(std::string_view text);
  void close();

 private:
  std::FILE* file_ = nullptr;
  std::string* capture_ = nullptr;
};

}  // namespace gfx
