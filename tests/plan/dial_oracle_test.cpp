// The dial's points against their plain form in long double: every value
// the view marks, at every radius it marks it, on the dial of every number
// from 2 to the tables' capacity. What is drawn follows from these points
// alone (the lines between them are the rasteriser's, checked on their own),
// so the same points are the same pixels.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <span>

#include "numtheory/limits.h"
#include "plain_plan.h"
#include "plan/plan_internal.h"

namespace {

struct Numbers {
  std::int32_t first, last;
};
void PrintTo(const Numbers& numbers, std::ostream* out) { *out << numbers.first << ".." << numbers.last; }

// Shares of about the same number of points, so that they run side by side.
constexpr Numbers kShares[] = {{2, 2700}, {2701, 3800}, {3801, 4700}, {4701, 5550}};

// Every radius of the dial: spokes and strokes reach kRadius, marks start at
// kInnerRadius and end at kBaseRadius or kMarkRadius.
constexpr std::int32_t kRadii[] = {kInnerRadius, kRadius, kBaseRadius, kMarkRadius};

// The radii of the marks of the base and its inverse.
constexpr std::int32_t kBaseMarkRadii[] = {kInnerRadius, kBaseRadius};

// Expects every point of the values `first`..`last` of the dial of n, at
// each of `radii`, is the plain form's; the first faults are reported,
// counted in `faults`.
void expect_plain_points(std::int32_t n, std::int32_t first, std::int32_t last,
                         std::span<const std::int32_t> radii, int& faults) {
  for (std::int32_t v = first; v <= last; ++v) {
    const PlainDirection direction = plain_direction_of_value(n, v);
    for (const std::int32_t r : radii) {
      // A positive coordinate truncates to k when k <= c < k + 1: compared
      // so, without the x87's slow truncation of long double, the plain
      // form's pixels are read from its coordinates.
      const PlainCoordinates c = plain_coordinates_at(direction, r);
      const DialPoint fast = point_of_value(n, v, r);
      const auto truncates_to = [](long double coordinate, std::int16_t k) {
        return k <= coordinate && coordinate < k + 1;
      };
      if (truncates_to(c.x, fast.x) && truncates_to(c.y, fast.y)) continue;
      const DialPoint plain = plain_point_at(direction, r);
      ADD_FAILURE() << "n=" << n << " v=" << v << " r=" << r << ": (" << fast.x << ", " << fast.y << ") for ("
                    << plain.x << ", " << plain.y << ")";
      if (++faults >= 10) return;
    }
  }
}

class DialPoints : public testing::TestWithParam<Numbers> {};

TEST_P(DialPoints, EveryPointAsThePlainForm) {
  static_assert(kTableCapacity == 5550);
  int faults = 0;
  // Every residue, and n itself, which a base may equal.
  for (std::int32_t n = GetParam().first; n <= GetParam().last && faults < 10; ++n) {
    expect_plain_points(n, 0, n, kRadii, faults);
  }
}

INSTANTIATE_TEST_SUITE_P(Numbers, DialPoints, testing::ValuesIn(kShares));

// A base the number fell below keeps its marks from kBaseRadius in, past
// the top of the dial: every such value on the dial of every number, in
// shares of about the same number of points.
constexpr Numbers kSharesBelowTheBase[] = {{2, 745}, {746, 1625}, {1626, 2840}, {2841, 5550}};

class DialPointsBelowTheBase : public testing::TestWithParam<Numbers> {};

TEST_P(DialPointsBelowTheBase, EveryPointAsThePlainForm) {
  int faults = 0;
  for (std::int32_t n = GetParam().first; n <= GetParam().last && faults < 10; ++n) {
    expect_plain_points(n, n + 1, kTableCapacity, kBaseMarkRadii, faults);
  }
}

INSTANTIATE_TEST_SUITE_P(Numbers, DialPointsBelowTheBase, testing::ValuesIn(kSharesBelowTheBase));

// Points that lie a hair's breadth from a whole pixel, each on the side the
// rounded angle puts it: a double alone would put most of them on the
// whole pixel.
TEST(DialPoints, PointsBesideAWholePixel) {
  struct Case {
    std::int32_t n, v, r;
    std::int16_t x, y;
  };
  const Case cases[] = {
      {4, 1, kBaseRadius, 556, 239},   // the cosine of the double nearest pi/2 is positive
      {4, 1, kInnerRadius, 534, 239},  // at every radius
      {4, 3, kBaseRadius, 82, 240},    // and negative at 3 pi/2
      {4, 2, kBaseRadius, 319, 477},   // the sine at pi is positive
      {7, 0, kRadius, 319, 20},        // straight up, exactly
      {7, 7, kRadius, 318, 20},        // the sine just below 0 at 2 pi
      {12, 1, kRadius, 428, 49},       // the sine just below 1/2 at pi/6
      {6, 1, kRadius, 509, 129},       // the cosine just above 1/2 at pi/3
  };
  for (const Case& c : cases) {
    const DialPoint p = point_of_value(c.n, c.v, c.r);
    EXPECT_EQ(p.x, c.x) << "n=" << c.n << " v=" << c.v << " r=" << c.r;
    EXPECT_EQ(p.y, c.y) << "n=" << c.n << " v=" << c.v << " r=" << c.r;
  }
}

}  // namespace
