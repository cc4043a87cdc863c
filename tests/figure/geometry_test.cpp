// The figure's pure computations: palette levels, points, labels, chord keys
// and the base as the arithmetic sees it.
#include <gtest/gtest.h>

#include "figure/geometry.h"

namespace {

TEST(PaletteLevel, BuiltInThresholdsBoundEachLevelFromBelow) {
  const PaletteThresholds built_in;
  const struct {
    std::int32_t n;
    int level;
  } cases[] = {{2, 0},    {2499, 0}, {2500, 1}, {3199, 1}, {3200, 2},
               {4999, 2}, {5000, 3}, {5501, 3}, {5550, 3}};
  for (const auto& c : cases) EXPECT_EQ(palette_level(c.n, built_in), c.level) << "n = " << c.n;
}

TEST(PaletteLevel, LaterTestsOverrideEarlierOnesWhenThresholdsAreOutOfOrder) {
  // Palier1 above the others: any n below it is level 0, whatever the rest.
  const PaletteThresholds reversed{5000, 3200, 2500};
  EXPECT_EQ(palette_level(3000, reversed), 0);
  EXPECT_EQ(palette_level(4999, reversed), 0);
  EXPECT_EQ(palette_level(5000, reversed), 3);
  // All equal: only two levels are reachable.
  const PaletteThresholds equal{100, 100, 100};
  EXPECT_EQ(palette_level(99, equal), 0);
  EXPECT_EQ(palette_level(100, equal), 3);
}

TEST(PaletteFigure, RowsAreTheFourLevels) {
  EXPECT_EQ(kFigurePalettes[0][2], 9);
  EXPECT_EQ(kFigurePalettes[1][2], 54);
  EXPECT_EQ(kFigurePalettes[2][7], 7);
  EXPECT_EQ(kFigurePalettes[3][10], 36);
  for (const auto& row : kFigurePalettes) {
    EXPECT_EQ(row[0], 0);
    EXPECT_EQ(row[13], 36);
  }
}

TEST(ResiduePoint, QuarterPointsTruncateTowardZero) {
  // sin(pi) and cos(3 pi / 2) are tiny but not zero; the points still land
  // on the pixels the double-precision formula gives.
  EXPECT_EQ(residue_point(4, 0), (ScreenPoint{319, 20}));
  EXPECT_EQ(residue_point(4, 1), (ScreenPoint{539, 240}));
  EXPECT_EQ(residue_point(4, 2), (ScreenPoint{319, 460}));
  EXPECT_EQ(residue_point(4, 3), (ScreenPoint{99, 240}));
}

TEST(ResiduePoint, RadiusChangesBetween61And62) {
  EXPECT_EQ(points_radius(61), 220);
  EXPECT_EQ(points_radius(62), 239);
  EXPECT_EQ(residue_point(61, 0), (ScreenPoint{319, 20}));
  EXPECT_EQ(residue_point(62, 0), (ScreenPoint{319, 1}));
  EXPECT_EQ(residue_point(100, 0), (ScreenPoint{319, 1}));
  EXPECT_EQ(residue_point(100, 50), (ScreenPoint{319, 479}));
  EXPECT_EQ(residue_point(100, 25), (ScreenPoint{558, 239}));
  EXPECT_EQ(residue_point(100, 75), (ScreenPoint{80, 240}));
}

TEST(ResiduePoint, EveryPointOfTheLargestNumberIsOnTheScreen) {
  for (std::int32_t v = 0; v < kTableCapacity; ++v) {
    const ScreenPoint p = residue_point(kTableCapacity, v);
    ASSERT_GE(p.x, 0);
    ASSERT_LT(p.x, 640);
    ASSERT_GE(p.y, 0);
    ASSERT_LT(p.y, 480);
  }
}

TEST(LabelPosition, CornersMoveInOnTheRightAndBottomHalves) {
  // Label 1 of 4 sits a pixel above its point: cos(pi/2) is just above 0.
  EXPECT_EQ(label_position(4, 1), (ScreenPoint{550, 239}));
  EXPECT_EQ(label_position(4, 2), (ScreenPoint{310, 470}));
  EXPECT_EQ(label_position(4, 3), (ScreenPoint{79, 230}));
  // 13 residues: 1 to the upper right, 12 to the upper left.
  EXPECT_EQ(label_position(13, 1), (ScreenPoint{421, 27}));
  EXPECT_EQ(label_position(13, 12), (ScreenPoint{207, 27}));
  EXPECT_EQ(label_position(13, 7), (ScreenPoint{261, 463}));
}

TEST(ChordKey, SameKeyBothWaysAndOnePerPair) {
  EXPECT_EQ(chord_key(8, 4), 4 * 8192 + 8);
  EXPECT_EQ(chord_key(4, 8), chord_key(8, 4));
  EXPECT_EQ(chord_key(0, 5549), 5549);
  EXPECT_EQ(chord_key(5548, 5549), 5548 * 8192 + 5549);
}

}  // namespace
