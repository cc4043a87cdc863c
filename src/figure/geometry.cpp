// The figure's palette levels and the places of its points and labels.
#include "figure/geometry.h"

#include <cmath>
#include <numbers>

const std::array<std::array<std::int16_t, 16>, 4> kFigurePalettes = {{
    {0, 54, 9, 9, 9, 9, 7, 0, 0, 4, 4, 24, 52, 36, 63, 62},
    {0, 54, 54, 9, 9, 9, 7, 0, 0, 4, 4, 24, 52, 36, 63, 62},
    {0, 54, 54, 54, 9, 9, 7, 7, 0, 0, 4, 24, 52, 36, 63, 62},
    {0, 54, 0, 54, 0, 9, 7, 54, 9, 0, 36, 24, 52, 36, 63, 62},
}};

std::int16_t figure_palette_value(int level, int colour) {
  if (colour <= 0) return 0;
  return kFigurePalettes[static_cast<std::size_t>(level)][static_cast<std::size_t>(colour - 1)];
}

int palette_level(std::int32_t n, const PaletteThresholds& thresholds) {
  // Each test that holds overrides the one before, so thresholds given out
  // of order still pick the level of the last one that n stays below.
  int level = 3;
  if (n < thresholds.third) level = 2;
  if (n < thresholds.second) level = 1;
  if (n < thresholds.first) level = 0;
  return level;
}

std::int32_t points_radius(std::int32_t n) { return n < kLabelLimit ? 220 : 239; }

// The angle of residue v, computed in this order so that every point lands
// on the same pixel wherever the figure is drawn.
static double Angle(std::int32_t n, std::int32_t v) { return (v * 2.0 / n) * std::numbers::pi; }

ScreenPoint residue_point(std::int32_t n, std::int32_t v) {
  const double theta = Angle(n, v);
  const double r = points_radius(n);
  return {static_cast<std::int32_t>(std::sin(theta) * r + 319.0),
          static_cast<std::int32_t>(240.0 - std::cos(theta) * r)};
}

ScreenPoint label_position(std::int32_t n, std::int32_t k) {
  // The corner moves left by about a character on the right half and up by
  // about a line on the bottom half, where the 8 x 8 text would otherwise run
  // off the screen or into the circle.
  const double theta = Angle(n, k);
  const double s = std::sin(theta);
  const double c = std::cos(theta);
  const double x = s < 0 ? 240 * s + 319.0 : 240 * s + 310.0;
  const double y = c < 0 ? 230.0 - 240 * c : 240.0 - 240 * c;
  return {static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
}
