// The figure's pure computations: its palette levels, where a residue's point
// and label stand on the circle, the key of a chord, and the base as the
// arithmetic sees it. Kept apart from the drawing so they can be checked alone.
#pragma once

#include <array>
#include <cstdint>

#include "numtheory/limits.h"

// Below this number the residues carry their labels and the points stand on
// a smaller circle to leave them room.
inline constexpr std::int32_t kLabelLimit = 62;

// The figure's palette table, one row a level (entry i of a row goes into
// palette entry i + 1).
extern const std::array<std::array<std::int16_t, 16>, 4> kFigurePalettes;

// The EGA value the figure of palette level `level` (0..3) gives palette
// entry `colour` (0..14; apply_palette's shift by one, entry 0 black).
std::int16_t figure_palette_value(int level, int colour);

// The three thresholds of the palette levels (INIT.TXT's gl_Palier1..3),
// with their built-in values.
struct PaletteThresholds {
  std::int32_t first = 2500;
  std::int32_t second = 3200;
  std::int32_t third = 5000;
};

// The palette level of n under the thresholds: 3 at the top, each threshold
// that n stays below lowering it in turn.
int palette_level(std::int32_t n, const PaletteThresholds& thresholds);

struct ScreenPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool operator==(const ScreenPoint&) const = default;
};

// Radius of the circle of points: 220 with labels, 239 without.
std::int32_t points_radius(std::int32_t n);
// The point of residue v: 0 at the top, the residues running clockwise.
ScreenPoint residue_point(std::int32_t n, std::int32_t v);
// Top-left corner of the label of residue k, on a circle of radius 240.
ScreenPoint label_position(std::int32_t n, std::int32_t k);

// The key of the chord between residues u and v, the same both ways: the
// smaller residue in the bits above 13, the larger below.
constexpr std::int32_t chord_key(std::int32_t u, std::int32_t v) {
  return u < v ? u * 8192 + v : v * 8192 + u;
}

// The arithmetic of the figure only ever sees the base taken modulo n
// (residue_of in numtheory/arith.h), whatever base the caller passed.
