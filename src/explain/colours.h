// The names of the colours the figure shows: each named colour's RGB, and
// the name nearest to any RGB the screen may show.
#pragma once

#include <cstdint>

#include "explain/texts.h"

namespace explain {

// 0xRRGGBB of a named colour.
std::uint32_t colour_rgb(ColourName colour);
// The named colour nearest to `rgb` (0xRRGGBB).
ColourName nearest_colour(std::uint32_t rgb);

}  // namespace explain
