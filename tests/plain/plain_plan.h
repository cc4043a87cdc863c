// The full drawings of the plan view transcribed step by step as they are
// written: a period found by long division for every base of a prime, an
// inverse searched for every base of a composite number, every pixel of a
// spoke or stroke read and written through the graphics calls. They work on
// the view's state as the program's own drawings do.
#pragma once

#include <cstdint>

// The period of b modulo n by the long division of 1 by n.
std::int32_t plain_of_getperiode(std::int32_t n, std::int32_t b);
void plain_DessinePlanPremier();
void plain_DessinePlanCompose();
