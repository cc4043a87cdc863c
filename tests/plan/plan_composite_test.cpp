// The plan of a composite number: self-inverse marks, total-period strokes,
// the base panel and the bars.
#include <gtest/gtest.h>

#include <algorithm>

#include "dial_pixels.h"
#include "plan_harness.h"
#include "reference.h"

namespace plan_test {
namespace {

using rosace_test::right_text_line;
using rosace_test::text_line;

int at_point(const PlanVisit& v, std::int32_t n, std::int32_t i, int r) {
  const auto [x, y] = point_of(n, i, r);
  return v.at(x, y);
}

TEST(PlanComposite, EightMarksItsSelfInverseBasesOnly) {
  const PlanVisit v = open_plan(8, 3, "Enter");
  EXPECT_TRUE(v.trace.has_line(text_line(1, 1, 2, "Nombre=8")));
  EXPECT_TRUE(v.trace.has_line(text_line(1, 15, 13, "n=2^3")));
  EXPECT_TRUE(v.trace.has_line(text_line(1, 29, 2, "Base=3")));
  EXPECT_TRUE(v.trace.has_line(text_line(1, 43, 15, "BaseInv=3")));
  EXPECT_TRUE(v.trace.has_line(text_line(1, 57, 13, "TotPer=7")));
  EXPECT_TRUE(v.trace.has_line(right_text_line(449, 12, "\x01 Morvel")));
  EXPECT_TRUE(v.trace.has_line(right_text_line(463, 12, "Ru.Dalvennec")));
  for (std::int32_t i = 1; i < 8; ++i) {
    EXPECT_EQ(at_point(v, 8, i, 239), i % 2 == 1 ? 13 : 0) << i;
  }
  // The inverse mark of the self-inverse base 3 lies over its base mark.
  EXPECT_EQ(at_point(v, 8, 3, 237), 5);
  // Odd bases have total period 7 and reach the centre; even ones 0 and
  // leave only the rim pixel of their stroke.
  for (std::int32_t i = 1; i < 8; i += 2) {
    const auto [x0, y0] = point_of(8, i, 220);
    for (const auto& [x, y] : bres_pixels(x0, y0, 319, 240)) EXPECT_NE(v.at(x, y), 0) << i;
  }
  const auto [x2, y2] = point_of(8, 2, 219);
  EXPECT_EQ(v.at(x2, y2), 0);
  EXPECT_EQ(at_point(v, 8, 2, 220), 2);
  EXPECT_EQ(v.at(319, 240), 8);  // the ends of the four full strokes
  // Full bars.
  for (int y = 1; y <= 3; ++y) {
    EXPECT_EQ(v.at(399, y), 5);
    EXPECT_EQ(v.at(639, y), 5);
  }
  EXPECT_EQ(v.trace.lines_with("bell").size(), 0u);
}

TEST(PlanComposite, NineInBaseThreeHasNoInverse) {
  const PlanVisit v = open_plan(9, 3, "Enter");
  EXPECT_TRUE(v.trace.has_line(text_line(1, 43, 7, "Pas d'inverse")));
  EXPECT_TRUE(v.trace.has_line(text_line(1, 57, 13, "TotPer=0")));
  EXPECT_EQ(at_point(v, 9, 3, 237), 14);
  // A total period of 0: the bars stay in colour 2 past their first pixel.
  for (int x = 400; x < 640; ++x) EXPECT_EQ(v.at(x, 2), 2) << x;
}

TEST(PlanComposite, BaseZeroStandsStraightUpWithoutInverse) {
  const PlanVisit v = open_plan(10, 0, "Enter");
  EXPECT_TRUE(v.trace.has_line(text_line(1, 43, 7, "Pas d'inverse")));
  EXPECT_TRUE(v.trace.has_line(text_line(1, 57, 13, "TotPer=0")));
  EXPECT_EQ(v.at(319, 3), 14);
}

TEST(PlanComposite, BarsShowTheShareOfTheTotalPeriod) {
  // 10 in base 2: total period 4 of 9, the bar filled to trunc(399 + 241 * 4 / 9).
  const PlanVisit v = open_plan(10, 2, "Enter");
  EXPECT_TRUE(v.trace.has_line(text_line(1, 57, 13, "TotPer=4")));
  for (int y = 1; y <= 3; ++y) {
    EXPECT_EQ(v.at(506, y), 5);
    EXPECT_EQ(v.at(507, y), 2);
  }
  // Stroke of base 2 covers 4/9 of the way in.
  const auto [x0, y0] = point_of(10, 2, 220);
  const double t = 4.0 / 9.0;
  const int xe = static_cast<int>((319 - x0) * t + x0), ye = static_cast<int>((240 - y0) * t + y0);
  for (const auto& [x, y] : bres_pixels(x0, y0, xe, ye)) EXPECT_NE(v.at(x, y), 0) << x << "," << y;
}

TEST(PlanComposite, FourTruncatesTheYOfBaseOne) {
  const PlanVisit v = open_plan(4, 1, "Enter");
  // cos(pi/2) as a double is a tiny positive number: y = 239, not 240.
  EXPECT_EQ(point_of(4, 1, 237), std::make_pair(556, 239));
  EXPECT_EQ(v.at(556, 239), 5);
  EXPECT_EQ(v.at(556, 240), 0);
  EXPECT_EQ(v.at(558, 239), 13);
  EXPECT_EQ(v.at(558, 240), 0);
  // Base 3 on the left at y = 240, base 2 straight down at x = 319.
  EXPECT_EQ(v.at(319 - 239, 240), 13);
  EXPECT_EQ(v.at(319, 240 + 220), 2);
}

TEST(PlanComposite, FunctionKeysOnlyRedraw) {
  const PlanVisit v = open_plan(8, 3, "F1 F2 F10 Enter");
  EXPECT_EQ(v.status, 0);
  EXPECT_EQ(v.number, 8);
  EXPECT_EQ(v.base, 3);
  for (int k = 1; k <= 3; ++k) {
    const auto t = v.trace.after_key(k - 1);
    EXPECT_EQ(t.count("clear"), 1) << "after key " << k;
    EXPECT_TRUE(t.has_line(text_line(1, 1, 2, "Nombre=8")));
  }
}

TEST(PlanComposite, ABaseMoveRedrawsThePanelOnly) {
  const PlanVisit v = open_plan(8, 3, "Right Enter");
  ASSERT_EQ(v.base, 4);
  const auto t = v.trace.after_key(0);
  EXPECT_EQ(t.count("clear"), 0);
  EXPECT_TRUE(t.has_line(text_line(1, 29, 2, "Base=4")));
  EXPECT_TRUE(t.has_line(text_line(1, 43, 7, "Pas d'inverse")));
  EXPECT_TRUE(t.has_line(text_line(1, 57, 13, "TotPer=0")));
  EXPECT_EQ(at_point(v, 8, 4, 237), 14);
  // Both old marks (base 3 and inverse 3) blanked inside the self-inverse mark.
  EXPECT_EQ(at_point(v, 8, 3, 237), 0);
  EXPECT_EQ(at_point(v, 8, 3, 239), 13);
  for (int x = 400; x < 640; ++x) ASSERT_EQ(v.at(x, 1), 2) << x;
}

}  // namespace
}  // namespace plan_test
