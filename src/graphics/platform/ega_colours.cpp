// The colours of the EGA palette values, shared by the snapshots and every
// front end that shows the screen.
#include "graphics/platform/backend.h"

namespace gfx {

std::uint32_t ega_rgb(int ega_value) {
  std::uint32_t r = 0, g = 0, b = 0;
  if (ega_value & 0x01) b += 0xAA;
  if (ega_value & 0x02) g += 0xAA;
  if (ega_value & 0x04) r += 0xAA;
  if (ega_value & 0x08) b += 0x55;
  if (ega_value & 0x10) g += 0x55;
  if (ega_value & 0x20) r += 0x55;
  return (r << 16) | (g << 8) | b;
}

}  // namespace gfx
