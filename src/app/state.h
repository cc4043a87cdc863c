// The application's state: the current pair and the configuration read from
// INIT.TXT. The start-up sets them and the screens that move the pair write
// them; the figure and the gallery receive from here what they need.
#pragma once

#include <cstdint>

#include "app/defaults.h"

// The current number and base.
inline std::int32_t gl_Nombre = kDefaultNumber;
inline std::int32_t gl_Base = kDefaultBase;

// The random range: numbers are drawn from ll_AleaLimInf on, over a range
// of ll_AleaLong.
inline std::int32_t ll_AleaLimInf = kDefaultRandomLow;
inline std::int32_t ll_AleaLong = kDefaultRandomLength;

// The colour thresholds of the figure's palette levels.
inline std::int32_t gl_Palier1 = kDefaultThresholds.first;
inline std::int32_t gl_Palier2 = kDefaultThresholds.second;
inline std::int32_t gl_Palier3 = kDefaultThresholds.third;
