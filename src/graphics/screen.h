// The screen conventions every page of the program shares: opening and
// closing the graphics screen with the start-up palette, the palette record
// Encre, centred and right-aligned text, erasing a text, the share bar of the
// top right corner, the prompt line and the key reader.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "graphics/platform/platform.h"

extern std::int16_t IsInitGraph;
extern std::int16_t Maxx;
extern std::int16_t Maxy;
// The palette record: count 15 once the screen is open.
extern gfx::PaletteRecord Encre;

// Where every page writes its "press a key" line.
inline constexpr int kPromptX = 1;
inline constexpr int kPromptY = 463;

void DebGraph();
void FinGraph();
// A run of the program starts with its screen closed, also in a process
// where a run before it ended at once (a break, no memory) without FinGraph:
// its DebGraph then opens the new run's screen.
void reset_screen();

// Writes a table of 16 palette values into Encre one place further on
// (value i into entry i + 1; entry 0 stays 0, values 14 and 15 fall off the
// count of 15), then applies Encre with setallpalette.
void apply_palette(const std::array<std::int16_t, 16>& table);

void EffaceTexteXY(std::int16_t x, std::int16_t y, std::int32_t len);
// The bar of the top right corner that the figure and the plan of a
// composite number fill to a share of its width: rows 1 to 3 from x = 399 to
// the right edge in colour 2, then the share r of each row over it in 5.
void draw_share_bar(double r);
void EcritCentre(std::int16_t y, std::string_view text);
void EcritDroite(std::int16_t y, std::string_view text);

// Reads one key: the character code, or the negated scan code of an
// extended key. Traced as "key V".
std::int16_t LitTouche();
// Waits for a key with idle polls and reads it with LitTouche.
std::int16_t wait_for_key();

// printf into a string, bounded by construction.
std::string strprintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
