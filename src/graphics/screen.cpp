// The screen conventions every page shares: opening and closing the screen
// with the start-up palette, the palette record, placed texts, the share bar,
// the key reader.
#include "graphics/screen.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "graphics/bres.h"

std::int16_t IsInitGraph = 0;
std::int16_t Maxx = 640;
std::int16_t Maxy = 480;
gfx::PaletteRecord Encre;

namespace {

// The palette of the pages shown before the first figure.
constexpr std::array<std::int16_t, 16> kStartPalette{0, 54, 54, 9, 36, 38, 7, 0, 0, 4, 4, 4, 58, 7, 7, 62};
// Entry 15 is left out of every record, so it keeps the white of the opened
// screen: the texts in colour 15 stay white whatever the figure's palette.
constexpr std::uint8_t kEncreCount = 15;
constexpr char kFullBlock = '\xdb';
constexpr std::int32_t kEraseMax = 127;

}  // namespace

void DebGraph() {
  if (IsInitGraph) return;
  int driver = 0, mode = 0;
  gfx::initgraph(&driver, &mode, "");
  int code = gfx::graphresult();
  if (code != 0) {
    // No screen came up, so there is no keyboard to wait on either: the
    // message goes to the terminal and the program ends at once.
    std::fprintf(stderr, "Erreur graphique : %s\n", gfx::grapherrormsg(code));
    std::fflush(stderr);
    gfx::exit_program(0);
  }
  Maxx = static_cast<std::int16_t>(gfx::getmaxx());
  Maxy = static_cast<std::int16_t>(gfx::getmaxy());
  Encre.size = kEncreCount;
  apply_palette(kStartPalette);
  IsInitGraph = 1;
}

void FinGraph() {
  gfx::closegraph();
  // The screen is closed: a later DebGraph may open it again.
  IsInitGraph = 0;
}

void reset_screen() { IsInitGraph = 0; }

void apply_palette(const std::array<std::int16_t, 16>& table) {
  for (std::size_t i = 0; i < table.size(); ++i) Encre.colours[i + 1] = static_cast<std::int8_t>(table[i]);
  gfx::setallpalette(Encre);
}

void EffaceTexteXY(std::int16_t x, std::int16_t y, std::int32_t len) {
  gfx::setcolor(0);
  std::int32_t n = std::clamp<std::int32_t>(len, 0, kEraseMax);
  gfx::outtextxy(x, y, std::string(static_cast<std::size_t>(n), kFullBlock));
}

void draw_share_bar(double r) {
  for (std::int32_t y = 1; y <= 3; ++y) {
    gfx::setcolor(2);
    gfx::moveto(399, y);
    gfx::lineto(640, y);
    gfx::setcolor(5);
    bres_moveto(399, y);
    partlineto(640, y, r);
  }
}

void EcritCentre(std::int16_t y, std::string_view text) {
  auto len = static_cast<std::int16_t>(text.size());
  auto x = static_cast<std::int16_t>(321 - 8 * (len / 2));
  gfx::outtextxy(x, y, text);
}

void EcritDroite(std::int16_t y, std::string_view text) {
  auto len = static_cast<std::int16_t>(text.size());
  auto x = static_cast<std::int16_t>((80 - len) * 8);
  gfx::outtextxy(x, y, text);
}

std::int16_t LitTouche() {
  int c = gfx::getch();
  std::int16_t value = c == 0 ? static_cast<std::int16_t>(-gfx::getch()) : static_cast<std::int16_t>(c);
  gfx::trace_key(value);
  return value;
}

std::int16_t wait_for_key() {
  while (!gfx::kbhit_idle()) {
  }
  return LitTouche();
}

std::string strprintf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = gfx::vformat(format, args);
  va_end(args);
  return text;
}
