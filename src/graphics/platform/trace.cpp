// The trace of a scripted run.
#include "graphics/platform/trace.h"

namespace gfx {

std::string trace_quote(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (char c : bytes) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u == '"' || u == '\\') {
      out += '\\';
      out += c;
    } else if (u >= 0x20 && u <= 0x7E) {
      out += c;
    } else {
      out += "\\x";
      out += kHex[u >> 4];
      out += kHex[u & 15];
    }
  }
  out += '"';
  return out;
}

bool TraceWriter::open(const std::string& path) {
  close();
  file_ = std::fopen(path.c_str(), "wb");
  // Line by line, so that a run that crashes or is stopped leaves its trace
  // up to that point.
  if (file_) std::setvbuf(file_, nullptr, _IOLBF, 1 << 16);
  return file_ != nullptr;
}

void TraceWriter::line(std::string_view text) {
  if (capture_) {
    capture_->append(text);
    capture_->push_back('\n');
    return;
  }
  if (!file_) return;
  std::fwrite(text.data(), 1, text.size(), file_);
  std::fputc('\n', file_);
}

void TraceWriter::close() {
  if (!file_) return;
  std::fclose(file_);
  file_ = nullptr;
}

}  // namespace gfx
