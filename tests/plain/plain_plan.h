// The full drawings of the plan view transcribed step by step as they are
// written: a period found by long division for every base of a prime, an
// inverse searched for every base of a composite number, every pixel of a
// spoke or stroke read and written through the graphics calls, every point
// of the dial worked out in long double. They work on the view's state as
// the program's own drawings do.
#pragma once

#include <cstdint>

#include "plan/plan_internal.h"

// The dial of n worked out as written: the angle of v rounded to a double
// (times 2, over n, times pi), its sine and cosine taken in long double
// (the 64-bit mantissa), and the point at radius r truncated from them.
struct PlainDirection {
  long double sin = 0, cos = 0;
};
PlainDirection plain_direction_of_value(std::int32_t n, std::int32_t v);
// The point before its truncation to whole pixels; both coordinates are
// positive.
struct PlainCoordinates {
  long double x = 0, y = 0;
};
PlainCoordinates plain_coordinates_at(const PlainDirection& direction, std::int32_t r);
DialPoint plain_point_at(const PlainDirection& direction, std::int32_t r);
// The point of value v at radius r on the dial of n.
DialPoint plain_point_of_value(std::int32_t n, std::int32_t v, std::int32_t r);

// The period of b modulo n by the long division of 1 by n.
std::int32_t plain_of_getperiode(std::int32_t n, std::int32_t b);
void plain_DessinePlanPremier();
void plain_DessinePlanCompose();
