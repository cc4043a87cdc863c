// The figure's drawing state: the keys of the chords drawn and the count of
// cycles drawn, kept across one figure.
#pragma once

#include <cstdint>

#include "numtheory/periods.h"

// How many keys of the chords drawn gl_Deja (one of the period tables,
// numtheory/periods.h) holds.
extern std::int32_t gl_NbDeja;
// How many distinct cycles the current figure has drawn.
extern std::int32_t gl_CompteurPeriode;
