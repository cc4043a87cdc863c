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

DialPoint point_of_value(std::int32_t n, std::int32_t v, std::int32_t r) {
  // The angle is rounded to a double in this order (times 2, over n, times
  // pi); the point is then worked out with the 64-bit mantissa of long double
  // and truncated, which puts base 1 of n = 4 at y = 239: its cosine is a
  // tiny positive number, not 0.
  const double theta = static_cast<double>(v) * 2.0 / static_cast<double>(n) * 3.141592653589793;
  const long double t = theta;
  const long double x = std::sin(t) * static_cast<long double>(r) + 319.0L;
  const long double y = 240.0L - std::cos(t) * static_cast<long double>(r);
  return DialPoint{static_cast<std::int16_t>(static_cast<std::int32_t>(x)),
                   static_cast<std::int16_t>(static_cast<std::int32_t>(y))};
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
