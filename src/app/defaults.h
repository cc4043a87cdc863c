// The built-in configuration: the values the program starts with when
// INIT.TXT is missing, and that a value INIT.TXT lacks keeps. Every front
// end takes them from here.
#pragma once

#include <cstdint>

#include "figure/geometry.h"

// The first pair drawn (gl_Nombre, gl_Base).
inline constexpr std::int32_t kDefaultNumber = 1013;
inline constexpr std::int32_t kDefaultBase = 170;

// The random range: numbers from kDefaultRandomLow (ll_AleaLimInf) over
// kDefaultRandomLength values (ll_AleaLong).
inline constexpr std::int32_t kDefaultRandomLow = 150;
inline constexpr std::int32_t kDefaultRandomLength = 2350;

// The colour thresholds of the figure's palette levels (gl_Palier1 ..
// gl_Palier3), the figure's own.
inline constexpr PaletteThresholds kDefaultThresholds{};
