// The program's limits on its numbers and the size of the tables that hold
// them; every screen, file check and search takes its bounds from here.
#pragma once

#include <cstdint>

// The program's own limit for the number: the keys, the edit mode, the
// random range, the portrait file, the neighbour search and the help page
// all stop at it.
inline constexpr std::int32_t kNumberLimit = 5500;
// The smallest number the program walks to or takes from a file or a typed
// line: the keys stop at it, and a smaller value is replaced by it.
inline constexpr std::int32_t kMinNumber = 2;

// Entries of each table indexed by a residue (Nb_PeriodeEntiere, Nb_Periode,
// gl_Deja, the plan view's li_PerUniq), hence the largest number that can be
// drawn. It lies above the limit so that every number a walk may reach past
// it still fits: the prime 5501 and the rule of 8 modulo 16 below.
inline constexpr std::int32_t kTableCapacity = 5550;

// The upward walk of the rule of 8 modulo 16 stops here at the latest: one
// period of 16 above the limit, so that the first 16k + 8 above it (5512) is
// still reached.
inline constexpr std::int32_t kRule816Ceiling = 5516;

static_assert(kRule816Ceiling == kNumberLimit + 16);
// The screen saver's form of the rule may add 8 to a number at the ceiling.
static_assert(kRule816Ceiling + 8 <= kTableCapacity);
