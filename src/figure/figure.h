// The main screen: the figure of a number in a base.
#pragma once

#include <cstdint>

#include "figure/geometry.h"

// The thresholds the figure's palette level is chosen by from now on; the
// application gives INIT.TXT's once it has read them.
void set_palette_thresholds(const PaletteThresholds& thresholds);

// Draws the whole figure of (n, b); returns early, without "Fin", when a key
// is pressed during the drawing, leaving the key unread.
void GraphePremBase(std::int32_t n, std::int32_t b);
