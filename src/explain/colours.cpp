// The named colours: the sixteen of the EGA's default palette, with the
// brightest red, green, blue, cyan and magenta beside them.
#include "explain/colours.h"

#include <array>

namespace explain {

namespace {

constexpr std::array<std::uint32_t, static_cast<std::size_t>(ColourName::kCount)> kRgb = {
    0x000000,  // black
    0x0000AA,  // dark blue
    0x0000FF,  // blue
    0x00AA00,  // dark green
    0x00FF00,  // green
    0x00AAAA,  // dark cyan
    0x00FFFF,  // cyan
    0xAA0000,  // dark red
    0xFF0000,  // red
    0xAA00AA,  // dark magenta
    0xFF00FF,  // magenta
    0xAA5500,  // brown
    0xAAAAAA,  // light grey
    0x555555,  // dark grey
    0x5555FF,  // light blue
    0x55FF55,  // light green
    0x55FFFF,  // light cyan
    0xFF5555,  // light red
    0xFF55FF,  // pink
    0xFFFF00,  // yellow
    0xFFFF55,  // light yellow
    0xFFFFFF,  // white
};

int channel(std::uint32_t rgb, int shift) { return static_cast<int>((rgb >> shift) & 0xFF); }

}  // namespace

std::uint32_t colour_rgb(ColourName colour) { return kRgb[static_cast<std::size_t>(colour)]; }

ColourName nearest_colour(std::uint32_t rgb) {
  std::size_t best = 0;
  int best_distance = -1;
  for (std::size_t i = 0; i < kRgb.size(); ++i) {
    int distance = 0;
    for (const int shift : {0, 8, 16}) {
      const int d = channel(rgb, shift) - channel(kRgb[i], shift);
      distance += d * d;
    }
    if (best_distance < 0 || distance < best_distance) {
      best = i;
      best_distance = distance;
    }
  }
  return static_cast<ColourName>(best);
}

}  // namespace explain
