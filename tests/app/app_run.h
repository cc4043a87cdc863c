// What the shell's tests read back from a headless run: the configuration
// it wrote at the end, the console text, the keys and what each one drew.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rosace_run.h"

namespace app_test {

using rosace_test::RunResult;
using rosace_test::RunSetup;

// The seven values of INIT.TXT as the program wrote them, in file order:
// number, base, random bound, random length, three thresholds.
using Config = std::array<std::int32_t, 7>;

// The value lines of a written INIT.TXT, or nullopt when the file is missing
// or is not the program's own 18-line layout for these values.
inline std::optional<Config> written_config(const RunResult& r) {
  const std::optional<std::string> text = r.file("INIT.TXT");
  if (!text) return std::nullopt;
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text->size()) {
    const std::size_t end = text->find("\r\n", start);
    if (end == std::string::npos) return std::nullopt;  // every line ends with CR LF
    lines.push_back(text->substr(start, end - start));
    start = end + 2;
  }
  if (lines.size() != 18) return std::nullopt;
  Config c{};
  for (int i = 0; i < 7; ++i)
    c[static_cast<std::size_t>(i)] =
        static_cast<std::int32_t>(std::stoll(lines[static_cast<std::size_t>(2 * i + 1)]));
  if (*text != rosace_test::init_txt(c[0], c[1], c[2], c[3], c[4], c[5], c[6])) return std::nullopt;
  return c;
}

// The pair the program ended with.
inline std::pair<std::int32_t, std::int32_t> final_pair(const RunResult& r) {
  const std::optional<Config> c = written_config(r);
  if (!c) {
    ADD_FAILURE() << "no INIT.TXT of the program's layout\n" << rosace_test::describe(r);
    return {0, 0};
  }
  return {(*c)[0], (*c)[1]};
}

// Everything written to the console, in order, BELs left out.
inline std::string console_text(const RunResult& r) {
  std::string out;
  for (const std::string& line : r.trace.lines_with("console "))
    out += rosace_test::trace_unquote(line.substr(8));
  return out;
}

// Whether a text was drawn at height y in colour c, wherever it stands on
// the line.
inline bool drew_text(const RunResult& r, int y, int colour, const std::string& cp437) {
  const std::string tail =
      " " + std::to_string(y) + " " + std::to_string(colour) + " " + rosace_test::trace_quote(cp437);
  for (const std::string& l : r.trace.lines_with("text ")) {
    if (l.size() >= tail.size() && l.compare(l.size() - tail.size(), tail.size(), tail) == 0 &&
        l.find(' ', 5) == l.size() - tail.size()) {
      return true;
    }
  }
  return false;
}

// The bells the main loop rang itself: those between a key and the figure
// that follows it (the figure rings its own alarms while it draws).
inline int loop_bells(const RunResult& r) {
  int n = 0;
  bool after_key_read = false;
  for (const std::string& l : r.trace) {
    if (l.rfind("key ", 0) == 0) {
      after_key_read = true;
    } else if (l == "clear") {
      after_key_read = false;
    } else if (l == "bell" && after_key_read) {
      ++n;
    }
  }
  return n;
}

// A portrait file whose key k holds (100 + k, k + 1) and, with Shift,
// (200 + k, k + 2): every slot a different valid pair.
inline std::string distinct_gallery() {
  std::string s;
  for (int k = 1; k <= 12; ++k) {
    s += "touche F" + std::to_string(k) + "\r\n";
    for (int v : {100 + k, k + 1, 200 + k, k + 2}) s += std::to_string(v) + "\r\n";
  }
  return s + "\r\n1 - Nombre pour la touche\r\n2 - Base pour la touche\r\n"
             "3 - Nombre pour <Shift> la touche\r\n4 - Base pour <Shift> la touche\r\n";
}

// The pair of key Fk (column 0, 1) or Shift-Fk (2, 3) in a written portrait file.
inline std::pair<std::int32_t, std::int32_t> gallery_pair(const std::string& file, int k, bool shift) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < file.size()) {
    std::size_t end = file.find('\n', start);
    if (end == std::string::npos) end = file.size();
    std::string l = file.substr(start, end - start);
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lines.push_back(l);
    start = end + 1;
  }
  const std::size_t first = static_cast<std::size_t>(5 * (k - 1) + 1 + (shift ? 2 : 0));
  if (lines.size() < first + 2) return {0, 0};
  return {std::stoi(lines[first]), std::stoi(lines[first + 1])};
}

}  // namespace app_test
