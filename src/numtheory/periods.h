// Periods of a base modulo a number, the smallest single-period base, the
// total length of the remainder cycles, and the remainders of a fraction
// with their cycle in the shared period tables.
#pragma once

#include <cstdint>

#include "numtheory/limits.h"

// The shared period tables, kTableCapacity entries each, taken and given
// back by their owner (period_tables.h); null while there is none.
extern std::int16_t* Nb_PeriodeEntiere;  // the n successive remainders of m/n
extern std::int16_t* Nb_Periode;         // one cycle, first value repeated
extern std::int32_t Nb_LongPeriode;
// The keys of the chords the current figure drew (the figure's counters of
// it are in figure/drawing_state.h).
extern std::int32_t* gl_Deja;

std::int32_t of_getperiode(std::int32_t n, std::int32_t b);
std::int32_t of_getgraine(std::int32_t n);
std::int32_t of_getperiodeNb(std::int32_t n, std::int32_t b, std::int32_t m);
std::int32_t of_gettotalperiode(std::int32_t n, std::int32_t b);

// For a prime n (2 <= n <= kTableCapacity): flags[v] = 1 when the base v,
// 1 <= v <= n - 1, has a single period (of_getperiode(n, v) == n - 1), else
// 0; flags[0] = 0. The whole table in O(n log n) where the periods one by one
// take O(n^2). flags holds at least n entries.
void single_period_bases(std::int32_t n, std::uint8_t* flags);
