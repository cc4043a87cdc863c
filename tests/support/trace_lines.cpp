// The questions asked of a trace and the trace's quoting.
#include "trace_lines.h"

#include <fstream>

namespace rosace_test {

// Answers questions about a trace by scanning its lines in order, and converts screen text to and
// from the quoted form used there. Lines that start with "key " divide the trace into sections,
// which after_key and before_first_key cut out. text_line and right_text_line build whole expected
// lines, ready for has_line or count.
bool Trace::has_line(const std::string& line) const { return count(line) > 0; }

int Trace::count(const std::string& line) const {
  int n = 0;
  for (const std::string& l : *this) n += l == line;
  return n;
}

Trace Trace::lines_with(const std::string& prefix) const {
  Trace out;
  for (const std::string& l : *this)
    if (l.compare(0, prefix.size(), prefix) == 0) out.push_back(l);
  return out;
}

Trace Trace::keys_read() const { return lines_with("key "); }

Trace Trace::after_key(int n) const {
  Trace out;
  // Index of the last key line passed, -1 before the first. So n = 0 gives the lines between the
  // first and second key lines, and n = -1 those before any key.
  int seen = -1;
  for (const std::string& l : *this) {
    if (l.compare(0, 4, "key ") == 0) {
      if (seen == n) break;
      ++seen;
      continue;
    }
    if (seen == n) out.push_back(l);
  }
  return out;
}

Trace Trace::before_first_key() const { return after_key(-1); }

Trace read_trace(const std::filesystem::path& path) {
  Trace out;
  std::ifstream in(path, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
  }
  return out;
}

std::string trace_quote(const std::string& bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (char c : bytes) {
    // Where char is signed, a byte such as 0x82 would be negative and u >> 4 would index outside
    // kHex. Here it becomes \x82.
    const auto u = static_cast<unsigned char>(c);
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
  return out + "\"";
}

std::string trace_unquote(const std::string& quoted) {
  std::string out;
  // The bounds leave out the two enclosing quotes.
  for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
    if (quoted[i] != '\\') {
      out += quoted[i];
    } else if (quoted[i + 1] == 'x') {
      out += static_cast<char>(std::stoi(quoted.substr(i + 2, 2), nullptr, 16));
      // Together with the loop's own step, this passes the four characters of \x82.
      i += 3;
    } else {
      out += quoted[++i];
    }
  }
  return out;
}

std::string text_line(int x, int y, int colour, const std::string& cp437) {
  return "text " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(colour) + " " +
         trace_quote(cp437);
}

std::string right_text_line(int y, int colour, const std::string& cp437) {
  // One byte fills one cell, 8 pixels wide, in a row of 80: five bytes start at (80 - 5) * 8 =
  // 600.
  return text_line((80 - static_cast<int>(cp437.size())) * 8, y, colour, cp437);
}

}  // namespace rosace_test
