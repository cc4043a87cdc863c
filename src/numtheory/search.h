// Neighbour searches: the nearest prime, the nearest single-period base, and
// the nearest single-period base not above its inverse, in a direction.
#pragma once

#include <cstdint>

std::int32_t of_getpremproche(std::int32_t n, std::int32_t d);
std::int32_t of_getprembaseproche(std::int32_t n, std::int32_t b, std::int32_t d);
std::int32_t of_getprempetitebaseproche(std::int32_t n, std::int32_t b, std::int32_t d);

// The coarse step of the base (Ctrl-Right, Ctrl-Left of the main loop and of
// the plan view): the largest prime not above n / 30, or 1 when n / 30 is
// below 2.
std::int32_t coarse_step(std::int32_t n);
