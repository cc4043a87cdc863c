// The figure's drawing state: the keys of the chords drawn and the count of
// cycles drawn, kept across one figure.
#pragma once

#include <cstdint>

// Keys of the chords drawn in the current figure (kTableCapacity entries),
// allocated once by the start-up beside the period tables and freed at its
// end; null while not allocated.
extern std::int32_t* gl_Deja;
// How many keys gl_Deja holds.
extern std::int32_t gl_NbDeja;
// How many distinct cycles the current figure has drawn.
extern std::int32_t gl_CompteurPeriode;
