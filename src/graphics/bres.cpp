// The program's own line rasteriser: each pass over a pixel steps its colour
// through a table, so that the figure shows how often a pixel was crossed.
#include "graphics/bres.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <utility>

#include "graphics/platform/platform.h"

std::int32_t gl_org_x = 0;
std::int32_t gl_org_y = 0;

// 0 climbs by 2 to 10 and stays there; 9 (never reached from 0) falls back to
// 0; the text colours 11 to 15 are never touched.
const std::int16_t kNextColour[16] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 10, 11, 12, 13, 14, 15};

std::int16_t colour_after_crossings(int crossings) {
  std::int16_t colour = 0;
  for (int i = 0; i < crossings; ++i) colour = kNextColour[colour & 15];
  return colour;
}

namespace {

// The graphics calls take 16-bit coordinates: the low 16 bits of a long.
int low16(std::int32_t v) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(v)); }

std::int32_t trunc_to_long(double v) {
  // Far out of range only for a fraction far outside 0..1; kept defined.
  if (!(v > std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
  if (!(v < std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(v);
}

std::int32_t fraction_point(std::int32_t to, std::int32_t from, double t) {
  return trunc_to_long((static_cast<double>(to) - from) * t + from);
}

}  // namespace

void bres_moveto(std::int32_t x, std::int32_t y) {
  gl_org_x = x;
  gl_org_y = y;
  gfx::moveto(low16(x), low16(y));
}

void bres_putpixel(std::int32_t x, std::int32_t y) {
  int old = gfx::getpixel(low16(x), low16(y));
  gfx::putpixel(low16(x), low16(y), kNextColour[old & 15]);
}

namespace {

bool on_screen(std::int32_t x, std::int32_t y) {
  return x >= 0 && x < gfx::kScreenWidth && y >= 0 && y < gfx::kScreenHeight;
}

// The line of bres_lineto between two points on the screen, whose pixels
// then all lie in the box of its ends: no clipping and no 16-bit wrap can
// apply, so they are stepped straight in the framebuffer. The same pixels
// in the same order as the plain form below.
void line_inside(std::int32_t x, std::int32_t y, std::int32_t x2, std::int32_t y2) {
  std::uint8_t* const screen = gfx::framebuffer();
  std::int32_t dx = std::abs(x2 - x);
  std::int32_t dy = std::abs(y2 - y);
  // A step along x or y is a step of 1 or of a row in the framebuffer.
  std::ptrdiff_t major = x2 - x > 0 ? 1 : -1;
  std::ptrdiff_t minor = y2 - y > 0 ? gfx::kScreenWidth : -gfx::kScreenWidth;
  if (dy > dx) {
    std::swap(dx, dy);
    std::swap(major, minor);
  }
  std::uint8_t* p = screen + static_cast<std::ptrdiff_t>(y) * gfx::kScreenWidth + x;
  std::int32_t e = 2 * dy - dx;
  for (std::int32_t i = 0; i < dx; ++i) {
    *p = static_cast<std::uint8_t>(kNextColour[*p & 15]);
    while (e > 0) {
      p += minor;
      e -= 2 * dx;
    }
    p += major;
    e += 2 * dy;
  }
  std::uint8_t* const end = screen + static_cast<std::ptrdiff_t>(y2) * gfx::kScreenWidth + x2;
  *end = static_cast<std::uint8_t>(kNextColour[*end & 15]);
}

}  // namespace

void bres_lineto(std::int32_t x2, std::int32_t y2) {
  std::int32_t x = gl_org_x, y = gl_org_y;
  if (on_screen(x, y) && on_screen(x2, y2)) {
    line_inside(x, y, x2, y2);
    gl_org_x = x2;
    gl_org_y = y2;
    return;
  }
  // The differences in 64 bits, then taken as 16-bit values as the
  // rasteriser always did.
  std::int64_t ddx = static_cast<std::int64_t>(x2) - x;
  std::int64_t ddy = static_cast<std::int64_t>(y2) - y;
  std::int32_t dx =
      std::abs(static_cast<std::int32_t>(static_cast<std::int16_t>(static_cast<std::uint16_t>(ddx))));
  std::int32_t dy =
      std::abs(static_cast<std::int32_t>(static_cast<std::int16_t>(static_cast<std::uint16_t>(ddy))));
  std::int32_t sx = ddx > 0 ? 1 : -1;
  std::int32_t sy = ddy > 0 ? 1 : -1;
  bool steep = dy > dx;
  if (steep) {
    std::swap(x, y);
    std::swap(dx, dy);
    std::swap(sx, sy);
  }
  std::int32_t e = 2 * dy - dx;
  for (std::int32_t i = 0; i < dx; ++i) {
    if (steep) {
      bres_putpixel(y, x);
    } else {
      bres_putpixel(x, y);
    }
    while (e > 0) {
      y += sy;
      e -= 2 * dx;
    }
    x += sx;
    e += 2 * dy;
  }
  bres_putpixel(x2, y2);
  gl_org_x = x2;
  gl_org_y = y2;
}

void partlineto(std::int32_t x, std::int32_t y, double t) {
  std::int32_t px = fraction_point(x, gl_org_x, t);
  std::int32_t py = fraction_point(y, gl_org_y, t);
  gfx::lineto(low16(px), low16(py));
}

void bres_partlineto(std::int32_t x, std::int32_t y, double t) {
  bres_lineto(fraction_point(x, gl_org_x, t), fraction_point(y, gl_org_y, t));
}
