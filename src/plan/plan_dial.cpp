// The dial of the plan view: where a value stands, its radial marks, and the
// small text helpers of the left column.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "graphics/platform/platform.h"
#include "graphics/screen.h"
#include "plan/plan_internal.h"

std::int16_t& single_period_flag(std::int32_t i) {
  // Entry 0 and entries from n on are never part of the plan; reaching them
  // is a fault of the view itself, checked in every build.
  if (g_plan.li_PerUniq == nullptr || i < 1 || i >= g_plan.number || i >= kTableCapacity) {
    std::fprintf(stderr, "rosace: li_PerUniq[%d] outside 1..%d\n", i, g_plan.number - 1);
    std::abort();
  }
  return g_plan.li_PerUniq[i];
}

namespace {

// How near a whole number a coordinate worked out in double may lie before
// only the extended form can tell on which side of it the point falls.
constexpr double kWholeMargin = 0x1p-20;

// Whether c (positive) lies farther than kWholeMargin from every whole number.
bool clear_of_whole(double c) {
  const double fraction = c - std::floor(c);  // exact for c >= 0
  return fraction > kWholeMargin && fraction < 1.0 - kWholeMargin;
}

std::int16_t pixel_of(double c) { return static_cast<std::int16_t>(static_cast<std::int32_t>(c)); }

}  // namespace

DialPoint point_of_value(std::int32_t n, std::int32_t v, std::int32_t r) {
  // The angle is rounded to a double in this order (times 2, over n, times
  // pi); the point is the one that the 64-bit mantissa of long double gives,
  // truncated, which puts base 1 of n = 4 at y = 239: its cosine is a tiny
  // positive number, not 0.
  const double theta = static_cast<double>(v) * 2.0 / static_cast<double>(n) * 3.141592653589793;
  // Worked in double, each coordinate lies within 2^-40 of the extended one:
  // the sine and the cosine are within an ulp (2^-52 at most), times r <=
  // 2^8, and the product and the sum, below 2^10, are rounded once each. Two
  // truncations differ only where a whole number lies between the two
  // values, so wherever the double lies farther than kWholeMargin from one,
  // it truncates as the extended form does. Nearer, at the angles whose sine
  // or cosine is 0, 1/2 or 1 (a few points of a dial), the extended form
  // decides: a double cannot hold the 1e-14 that puts the point below the
  // whole number.
  const double x = std::sin(theta) * static_cast<double>(r) + 319.0;
  const double y = 240.0 - std::cos(theta) * static_cast<double>(r);
  if (clear_of_whole(x) && clear_of_whole(y)) return DialPoint{pixel_of(x), pixel_of(y)};
  const long double t = theta;
  const long double xl = std::sin(t) * static_cast<long double>(r) + 319.0L;
  const long double yl = 240.0L - std::cos(t) * static_cast<long double>(r);
  return DialPoint{static_cast<std::int16_t>(static_cast<std::int32_t>(xl)),
                   static_cast<std::int16_t>(static_cast<std::int32_t>(yl))};
}

void TraitRadial(std::int32_t v, std::int32_t r) {
  const DialPoint outside = point_of_value(g_plan.number, v, r);
  const DialPoint inside = point_of_value(g_plan.number, v, kInnerRadius);
  gfx::moveto(outside.x, outside.y);
  gfx::lineto(inside.x, inside.y);
}

void erase_left_line(std::int16_t y) { EffaceTexteXY(1, y, 15); }

void write_xy(int colour, std::int16_t x, std::int16_t y, const std::string& text) {
  gfx::setcolor(colour);
  gfx::outtextxy(x, y, text);
}
