// The plan's pixels worked out the plain way for its tests: the points of
// the dial and the pixels of a line, so that the screens can be checked
// against places the program did not compute. The arithmetic is the tests'
// reference (reference.h).
#pragma once

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace plan_test {

// Pixels of a line from (x, y) to (x2, y2) as the own rasteriser plots them.
inline std::vector<std::pair<int, int>> bres_pixels(int x, int y, int x2, int y2) {
  std::vector<std::pair<int, int>> r;
  int dx = std::abs(x2 - x), sx = x2 - x > 0 ? 1 : -1;
  int dy = std::abs(y2 - y), sy = y2 - y > 0 ? 1 : -1;
  const bool steep = dy > dx;
  if (steep) {
    std::swap(x, y);
    std::swap(dx, dy);
    std::swap(sx, sy);
  }
  int e = 2 * dy - dx;
  for (int i = 0; i < dx; ++i) {
    r.push_back(steep ? std::make_pair(y, x) : std::make_pair(x, y));
    while (e > 0) {
      y += sy;
      e -= 2 * dx;
    }
    x += sx;
    e += 2 * dy;
  }
  r.emplace_back(x2, y2);
  return r;
}

// The dial point of v on the plan of n at radius r.
inline std::pair<int, int> point_of(std::int32_t n, std::int32_t v, int r) {
  const double theta = v * 2.0 / n * 3.141592653589793;
  const long double t = theta;
  return {static_cast<int>(std::sin(t) * r + 319.0L), static_cast<int>(240.0L - std::cos(t) * r)};
}

}  // namespace plan_test
