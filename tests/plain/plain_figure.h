// The figure's cycle drawing and what it stands on, transcribed step by step
// as the procedures are written: the remainders of every fraction by two
// long divisions side by side, twice a fraction; the chord keys searched one
// by one; every pixel of a chord read and written through the graphics
// calls. The program's faster forms must draw exactly what these draw.
#pragma once

#include <cstdint>

// The remainders of m/n in base b into the period tables, and their cycle.
std::int32_t plain_of_getperiodeNb(std::int32_t n, std::int32_t b, std::int32_t m);
// bres_lineto through getpixel and putpixel, one pixel at a time, and
// bres_partlineto over it.
void plain_bres_lineto(std::int32_t x2, std::int32_t y2);
void plain_bres_partlineto(std::int32_t x, std::int32_t y, double t);
// GraphePremBaseDivNb over the two above: draws the cycle of k/n in base b
// unless drawn before and returns its length; 0 and nothing drawn outside
// the fractions 1/n .. (n - 1)/n of a number of the tables.
std::int32_t plain_GraphePremBaseDivNb(std::int32_t n, std::int32_t b, std::int32_t k);
// GraphePremBase: the same frame as the program's, then the cycle loop over
// plain_GraphePremBaseDivNb.
void plain_GraphePremBase(std::int32_t n, std::int32_t b);
