// The program's own line rasteriser: every pixel a line passes over steps
// through a colour table, so that the colour tells how often it was crossed.
#pragma once

#include <cstdint>

extern std::int32_t gl_org_x;
extern std::int32_t gl_org_y;

// Colour a pixel gets when plotted, indexed by its colour before.
extern const std::int16_t kNextColour[16];

// The colour of a pixel of the cleared screen (colour 0) after `crossings`
// lines have passed over it: kNextColour applied that many times.
std::int16_t colour_after_crossings(int crossings);

void bres_moveto(std::int32_t x, std::int32_t y);
void bres_putpixel(std::int32_t x, std::int32_t y);
void bres_lineto(std::int32_t x, std::int32_t y);
void partlineto(std::int32_t x, std::int32_t y, double t);
void bres_partlineto(std::int32_t x, std::int32_t y, double t);
