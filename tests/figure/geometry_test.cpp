// The figure's pure computations: palette levels, points, labels, chord keys
// and the base as the arithmetic sees it.
#include <gtest/gtest.h>

#include "figure/geometry.h"

namespace {

TEST(NiveauPaletteTest, BuiltInThresholdsBoundEachLevelFromBelow) {
  const PaletteThresholds built_in;
  const struct {
    std::int32_t n;
    int niveau;
  } cases[] = {{2, 0},    {2499, 0}, {2500, 1}, {3199, 1}, {3200, 2},
               {4999, 2}, {5000, 3}, {5501, 3}, {5550, 3}};
  for (const auto& c : cases) EXPECT_EQ(NiveauPalette(c.n, built_in), c.niveau) << "n = " << c.n;
}

TEST(NiveauPaletteTest, LaterTestsOverrideEarlierOnesWhenThresholdsAreOutOfOrder) {
  // Palier1 above the others: any n below it is level 0, whatever the rest.
  const PaletteThresholds reversed{5000, 3200, 2500};
  EXPECT_EQ(NiveauPalette(3000, reversed), 0);
  EXPECT_EQ(NiveauPalette(4999, reversed), 0);
  EXPECT_EQ(NiveauPalette(5000, reversed), 3);
  // All equal: only two levels are reachable.
  const PaletteThresholds equal{100, 100, 100};
  EXPECT_EQ(NiveauPalette(99, equal), 0);
  EXPECT_EQ(NiveauPalette(100, equal), 3);
}

TEST(PaletteFigure, RowsAreTheFourLevels) {
  EXPECT_EQ(kPaletteFigure[0][2], 9);
  EXPECT_EQ(kPaletteFigure[1][2], 54);
  EXPECT_EQ(kPaletteFigure[2][7], 7);
  EXPECT_EQ(kPaletteFigure[3][10], 36);
  for (const auto& row : kPaletteFigure) {
    EXPECT_EQ(row[0], 0);
    EXPECT_EQ(row[13], 36);
  }
}

TEST(PointResidu, QuarterPointsTruncateTowardZero) {
  // sin(pi) and cos(3 pi / 2) are tiny but not zero; the points still land
  // on the pixels the double-precision formula gives.
  EXPECT_EQ(PointResidu(4, 0), (PointEcran{319, 20}));
  EXPECT_EQ(PointResidu(4, 1), (PointEcran{539, 240}));
  EXPECT_EQ(PointResidu(4, 2), (PointEcran{319, 460}));
  EXPECT_EQ(PointResidu(4, 3), (PointEcran{99, 240}));
}

TEST(PointResidu, RadiusChangesBetween61And62) {
  EXPECT_EQ(RayonPoints(61), 220);
  EXPECT_EQ(RayonPoints(62), 239);
  EXPECT_EQ(PointResidu(61, 0), (PointEcran{319, 20}));
  EXPECT_EQ(PointResidu(62, 0), (PointEcran{319, 1}));
  EXPECT_EQ(PointResidu(100, 0), (PointEcran{319, 1}));
  EXPECT_EQ(PointResidu(100, 50), (PointEcran{319, 479}));
  EXPECT_EQ(PointResidu(100, 25), (PointEcran{558, 239}));
  EXPECT_EQ(PointResidu(100, 75), (PointEcran{80, 240}));
}

TEST(PointResidu, EveryPointOfTheLargestNumberIsOnTheScreen) {
  for (std::int32_t v = 0; v < kTableCapacity; ++v) {
    const PointEcran p = PointResidu(kTableCapacity, v);
    ASSERT_GE(p.x, 0);
    ASSERT_LT(p.x, 640);
    ASSERT_GE(p.y, 0);
    ASSERT_LT(p.y, 480);
  }
}

TEST(PositionEtiquette, CornersMoveInOnTheRightAndBottomHalves) {
  // Label 1 of 4 sits a pixel above its point: cos(pi/2) is just above 0.
  EXPECT_EQ(PositionEtiquette(4, 1), (PointEcran{550, 239}));
  EXPECT_EQ(PositionEtiquette(4, 2), (PointEcran{310, 470}));
  EXPECT_EQ(PositionEtiquette(4, 3), (PointEcran{79, 230}));
  // 13 residues: 1 to the upper right, 12 to the upper left.
  EXPECT_EQ(PositionEtiquette(13, 1), (PointEcran{421, 27}));
  EXPECT_EQ(PositionEtiquette(13, 12), (PointEcran{207, 27}));
  EXPECT_EQ(PositionEtiquette(13, 7), (PointEcran{261, 463}));
}

TEST(CleCorde, SameKeyBothWaysAndOnePerPair) {
  EXPECT_EQ(CleCorde(8, 4), 4 * 8192 + 8);
  EXPECT_EQ(CleCorde(4, 8), CleCorde(8, 4));
  EXPECT_EQ(CleCorde(0, 5549), 5549);
  EXPECT_EQ(CleCorde(5548, 5549), 5548 * 8192 + 5549);
}

}  // namespace
