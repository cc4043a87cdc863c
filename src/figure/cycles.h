// The cycle drawing of the figure: every cycle of remainders once, with the
// counters at the left edge.
#pragma once

#include <cstdint>

#include "figure/figure_frame.h"

// The cycles of every fraction k/n, k = 1, 2, ..., each drawn once, with the
// counters at the left edge, then "Fin" unless a key cut the drawing short.
// b is in 1..n-1 and 2 <= n <= kTableCapacity; b_shown is the base as the caller
// gave it, for the exponent lines of the self-check.
void draw_cycles(std::int32_t n, std::int32_t b, std::int32_t b_shown, const Exponents& ex);
