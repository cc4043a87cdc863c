// The platform core's console on the graphics screen: the teletype of the
// PC (8 x 16 cells, 80 x 30, wrap and scroll), the bell and the line input,
// and the calls of platform.h that reach them.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "graphics/platform/core.h"
#include "graphics/platform/font.h"
#include "graphics/platform/platform.h"

namespace gfx {
namespace {

// The cells of the 8 x 16 font fill the screen: 80 columns, 30 rows.
constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;
constexpr int kConsoleColumns = kScreenWidth / kCellWidth;
constexpr int kConsoleRows = kScreenHeight / kCellHeight;
// The console writes in entry 15, which no palette record of the program
// reaches (their count is 15), so it stays white.
constexpr int kConsoleColour = 15;

}  // namespace

void Core::gotoxy(int col, int row) {
  // Out-of-range places are ignored, as the console library did.
  if (col < 1 || col > kConsoleColumns || row < 1 || row > kConsoleRows) return;
  con_col_ = col - 1;
  con_row_ = row - 1;
}

void Core::console_write(std::string_view bytes) {
  std::size_t start = 0;
  for (std::size_t i = 0; i <= bytes.size(); ++i) {
    if (i < bytes.size() && bytes[i] != '\a') continue;
    if (i > start) {
      std::string_view part = bytes.substr(start, i - start);
      trace_.line("console " + trace_quote(part));
      echo(part);
    }
    if (i < bytes.size()) bell();
    start = i + 1;
  }
}

void Core::bell() {
  trace_.line("bell");
  if (open_) backend_->bell();
}

std::string Core::console_gets(std::size_t max_chars) {
  std::string line;
  while (true) {
    check_break();
    if (!has_key()) {
      if (keyboard_gone()) {
        line.clear();
        break;
      }
      poll(PollKind::kIdle);
      continue;
    }
    int c = pop_byte();
    if (c == 0) {
      pop_byte();  // an extended key has no place in a line
      continue;
    }
    if (c == '\r') {
      echo("\r\n");
      break;
    }
    if (c == '\b') {
      if (!line.empty()) {
        line.pop_back();
        erase_last_cell();
      }
      continue;
    }
    if (c < 0x20 || c == 0x7F) continue;
    if (line.size() >= max_chars) continue;  // the line is full: refused
    line += static_cast<char>(c);
    echo(std::string_view(&line.back(), 1));
  }
  trace_.line("input " + trace_quote(line));
  return line;
}

// The console on the graphics screen, as the PC's teletype drew it: each
// cell opaque, wrapping at column 80 and scrolling the whole screen.
void Core::echo(std::string_view bytes) {
  if (!open_) {
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::fflush(stdout);
    return;
  }
  for (char ch : bytes) {
    unsigned char c = static_cast<unsigned char>(ch);
    switch (c) {
      case '\r': con_col_ = 0; break;
      case '\n':
        con_col_ = 0;
        line_feed();
        break;
      case '\b':
        if (con_col_ > 0) --con_col_;
        break;
      case '\t':
        do put_cell(' ');
        while (con_col_ % 8 != 0);
        break;
      default: put_cell(c);
    }
  }
}

void Core::put_cell(unsigned char c) {
  draw_cell(con_col_, con_row_, c);
  if (++con_col_ == kConsoleColumns) {
    con_col_ = 0;
    line_feed();
  }
}

void Core::draw_cell(int col, int row, unsigned char c) {
  const std::uint8_t* glyph = kFont8x16[c];
  for (int r = 0; r < kCellHeight; ++r) {
    std::uint8_t* p =
        &screen_.pixels[static_cast<std::size_t>((row * kCellHeight + r) * kScreenWidth + col * kCellWidth)];
    for (int bit = 0; bit < kCellWidth; ++bit) p[bit] = (glyph[r] & (0x80 >> bit)) ? kConsoleColour : 0;
  }
}

void Core::line_feed() {
  if (con_row_ + 1 < kConsoleRows) {
    ++con_row_;
    return;
  }
  constexpr int kShift = kCellHeight * kScreenWidth;
  std::copy(screen_.pixels.begin() + kShift, screen_.pixels.end(), screen_.pixels.begin());
  std::fill(screen_.pixels.end() - kShift, screen_.pixels.end(), 0);
}

void Core::erase_last_cell() {
  if (!open_) {
    std::fputs("\b \b", stdout);
    std::fflush(stdout);
    return;
  }
  if (con_col_ > 0) {
    --con_col_;
  } else if (con_row_ > 0) {
    --con_row_;
    con_col_ = kConsoleColumns - 1;
  } else {
    return;
  }
  draw_cell(con_col_, con_row_, ' ');
}

// ---------------------------------------------------------------- console

void gotoxy(int col, int row) { current_core().gotoxy(col, row); }
void console_write(std::string_view bytes) { current_core().console_write(bytes); }

void console_printf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = vformat(format, args);
  va_end(args);
  current_core().console_write(text);
}

std::string console_gets(std::size_t max_chars) { return current_core().console_gets(max_chars); }
void bell() { current_core().bell(); }

}  // namespace gfx
