// When a window backend shows the screen again, and the palette as its pixels.
#include "graphics/platform/shown_screen.h"

#include <cstring>

namespace gfx {

// A pending look waits for frame_over even when the interval has passed. Without one, a compare at
// 1000 ms makes 1099 too early and 1100 due. dirty_ stays set until shown() clears it.
bool ShownScreen::idle_look_due(std::int64_t now_ms, bool frame_over) {
  const bool due = dirty_ || (look_soon_ && frame_over) ||
                   (!look_soon_ && now_ms - last_compare_ms_ >= kIdleCompareEveryMs);
  if (!due) return false;
  last_compare_ms_ = now_ms;
  look_soon_ = false;
  return true;
}

bool ShownScreen::needs_showing(const Screen& screen) const {
  // The cheap tests come first, so the pixels are compared only when the flag and the palette
  // leave the answer open.
  return dirty_ || screen.palette != shown_.palette ||
         std::memcmp(screen.pixels.data(), shown_.pixels.data(), screen.pixels.size()) != 0;
}

void ShownScreen::shown(const Screen& screen) {
  shown_.pixels = screen.pixels;
  shown_.palette = screen.palette;
  dirty_ = false;
}

std::array<std::uint32_t, 16> pixel_colours(const Screen& screen, PixelLayout layout) {
  std::array<std::uint32_t, 16> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const std::uint32_t rgb = ega_rgb(screen.palette[i] & 0x3F);
    if (layout == PixelLayout::kArgbWords) {
      colours[i] = 0xFF000000u | rgb;
    } else {
      // Copying bytes keeps the order R, G, B, A on any byte order: 0xAA5500 is stored as AA 55 00
      // FF.
      const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(rgb >> 16),
                                     static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb),
                                     0xFF};
      std::memcpy(&colours[i], bytes, sizeof bytes);
    }
  }
  return colours;
}

}  // namespace gfx
