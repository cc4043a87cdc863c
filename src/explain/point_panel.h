// What the page shows of a residue of the figure's circle that a pointer
// rests on: the residue nearest the pointer, its row of the division and
// its cycle in both languages, and the screen points of that cycle, which
// the page traces over the screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace explain {

// How far from the circle of points (screen pixels) a pointer still rests
// on it; below kLabelLimit the residues' labels, outside the circle, count
// too.
inline constexpr double kPointReach = 24.0;
inline constexpr double kLabelsReach = 256.0;

// The residue of the figure of n whose point is nearest the screen point
// (x, y) (pixels of the 640 x 480 screen, fractions allowed), when (x, y)
// rests on the circle; none elsewhere.
std::optional<std::int32_t> residue_at(std::int32_t n, double x, double y);

// The page's view of the residue at (x, y) on the figure of n in base
// `base` (taken modulo n), as one JSON object:
//   {"residue": r, "cycle": [x, y, ...], "path": [x, y, ...],
//    "languages": {"fr": {"heading": .., "paragraphs": [..]}, "en": {..}}}
// "cycle" the screen points of the cycle through r, from r on in the order
// of the division (empty when r is on none), "path" those of the
// remainders from r to the first one on a cycle, or to 0, both ends
// included (empty when r is on a cycle); the words are those of
// `rosace --explain n base --at r`. "null" off the circle, or for n outside
// kMinNumber .. kMaxNumber.
std::string point_panel_json(std::int32_t n, std::int32_t base, double x, double y);

}  // namespace explain
