// The application's state: the current pair and the configuration read from
// INIT.TXT. The start-up sets them and the screens that move the pair write
// them; the figure and the gallery receive from here what they need.
#pragma once

#include <cstdint>

#include "figure/geometry.h"

// The current number and base.
inline std::int32_t gl_Nombre = 1013;
inline std::int32_t gl_Base = 170;

// The random range: numbers are drawn from ll_AleaLimInf on, over a range
// of ll_AleaLong.
inline std::int32_t ll_AleaLimInf = 150;
inline std::int32_t ll_AleaLong = 2350;

// The colour thresholds of the figure's palette levels, built in as the
// figure has them.
inline std::int32_t gl_Palier1 = PaletteThresholds{}.first;
inline std::int32_t gl_Palier2 = PaletteThresholds{}.second;
inline std::int32_t gl_Palier3 = PaletteThresholds{}.third;
