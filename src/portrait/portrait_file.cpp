// The portrait file's text, its positional reader and the replacements of
// bad values: the parts of the gallery that need no screen.
#include "portrait/portrait_file.h"

#include <algorithm>
#include <cstdint>

#include "graphics/platform/platform.h"

namespace portrait {

std::string host_path(const std::string& name) {
#ifdef _WIN32
  return name;
#else
  std::string path = name;
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
#endif
}

std::string portrait_text(const std::int32_t table[15][4]) {
  // DOS text mode put CR LF at every line end; the file keeps that form on
  // every system so that it moves between machines unchanged.
  std::string text;
  for (int k = 1; k <= 12; ++k) {
    text += "touche F" + std::to_string(k) + "\r\n";
    for (int c = 0; c < 4; ++c) text += std::to_string(table[k][c]) + "\r\n";
  }
  text += "\r\n"
          "1 - Nombre pour la touche\r\n"
          "2 - Base pour la touche\r\n"
          "3 - Nombre pour <Shift> la touche\r\n"
          "4 - Base pour <Shift> la touche\r\n";
  return text;
}

std::int32_t PortraitReader::read_value() {
  // A line buffer of 80 bytes: 79 characters and the terminator.
  constexpr std::size_t kBuffer = 80;
  ++line;
  file_line = next_file_line_;
  had_number = false;
  met_end = true;
  const auto read = text.read_line(kBuffer);
  if (!read) return 0;
  if (read->back() == '\n') ++next_file_line_;
  // The read stopped short of both the line end and the buffer's end only
  // because the file ended: the end-of-file flag was raised by this read.
  const bool end_reached = read->back() != '\n' && read->size() < kBuffer - 1;
  if (end_reached) return 0;
  met_end = false;
  // A number as atol reads one: blanks, a sign, then a digit.
  const std::size_t start = read->find_first_not_of(" \t\n\v\f\r");
  const std::size_t digit =
      start != std::string::npos && (read->at(start) == '+' || read->at(start) == '-') ? start + 1 : start;
  had_number = digit < read->size() && read->at(digit) >= '0' && read->at(digit) <= '9';
  return gfx::dos_atol(*read);
}

std::int32_t replacement_number(int r, std::int32_t random_low, std::int32_t random_length) {
  // r / 32768 * length, truncated toward zero, computed exactly.
  const std::int64_t value =
      std::int64_t{random_low} + std::int64_t{r} * random_length / (std::int64_t{gfx::kRandMax} + 1);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

std::int32_t replacement_base(int r, std::int32_t n) {
  // t lies in 0..n-1; folding it by n - 2 keeps the base in 2..n-1. Done in
  // 64 bits so that a replacement number far out of range cannot overflow.
  const std::int64_t t = std::int64_t{r} * n / (std::int64_t{gfx::kRandMax} + 1);
  const std::int64_t fold = std::int64_t{n} - 2;
  if (fold == 0) return 2;
  const std::int64_t base = t % fold + 2;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(base, INT32_MIN, INT32_MAX));
}

std::string line_with_name(std::string_view before, const std::string& name, std::string_view after) {
  auto fits = [](std::size_t len) { return len + len % 2 <= kCentredWidth; };
  std::string line(before);
  const std::size_t fixed = before.size() + after.size();
  constexpr std::string_view kCut = "...";
  if (fits(fixed + name.size())) {
    line += name;
  } else if (fixed + kCut.size() < kCentredWidth) {
    const std::size_t kept = kCentredWidth - fixed - kCut.size();
    line += kCut;
    line += name.substr(name.size() - kept);
  }
  line += after;
  return line;
}

}  // namespace portrait
