// Motion on the main screen: the figure drawn again slowly enough to watch,
// and a walk of the pair played at a steady pace. Both are rows of the main
// loop's key table, on keys the rest of the table leaves free.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/key_actions.h"
#include "graphics/platform/dos_keys.h"

// ---------------------------------------------------------------- the slow drawing

// The slow drawing's keys, and the word of the first in a key script.
inline constexpr std::int16_t kDrawSlowlyKey = 'd';
inline constexpr std::int16_t kDrawSlowlyKeyUpper = 'D';
inline constexpr const char* kDrawSlowlyWord = "d";

// How long the slow drawing's pauses last in all, and the most pauses it
// makes after its texts: its film then holds at most 200 frames (the texts,
// one a pause, the complete figure).
inline constexpr std::int64_t kSlowDrawingMs = 5000;
inline constexpr int kSlowDrawingSteps = 198;

// Draws the current figure again, its cycles traced a few chords at a time
// between timed pauses, the window's title and the page's panel naming the
// cycle being drawn. A key stops it: the key is taken and the figure drawn
// whole at once.
bool draw_slowly(LoopPass& pass, int);

// The words that name the cycle being drawn ("cycle 3 of 6: 2 → 6 → 4"):
// its place among the figure's cycles, then its first remainders, at most
// kNamedRemainders, then "…".
inline constexpr std::size_t kNamedRemainders = 12;
std::string cycle_detail(int index, int count, std::span<const std::int32_t> remainders, bool more);

// The cycle the slow drawing names just now, for the page to word in its
// own language; null while it names none.
struct NamedCycle {
  int index = 0;
  int count = 0;
  std::vector<std::int32_t> remainders;  // the first ones, at most kNamedRemainders
  bool more = false;                     // the cycle has more
};
const NamedCycle* named_cycle();

// ---------------------------------------------------------------- the walk

// The walk's keys: the moves a walk may repeat, with their key script
// words (the page's choice of move names them so).
struct WalkKey {
  std::int16_t value;
  std::string_view word;
};
inline constexpr WalkKey kWalkKeys[] = {
    {dos_key::kRight, "Right"},  {dos_key::kLeft, "Left"},          {dos_key::kUp, "Up"},
    {dos_key::kDown, "Down"},    {dos_key::kAltRight, "Alt-Right"}, {dos_key::kAltLeft, "Alt-Left"},
    {dos_key::kAltUp, "Alt-Up"}, {dos_key::kAltDown, "Alt-Down"},   {dos_key::kPgUp, "PgUp"},
    {dos_key::kPgDn, "PgDn"},
};
bool is_walk_key(std::int16_t value);

// The play's keys: play the walk; then, while it plays, slower and faster.
inline constexpr std::int16_t kPlayKey = 'w';
inline constexpr std::int16_t kPlayKeyUpper = 'W';
inline constexpr std::int16_t kSlowerKey = '<';
inline constexpr std::int16_t kFasterKey = '>';

// The pace of a walk, in milliseconds a step, and the paces the keys step
// through.
inline constexpr int kMinPaceMs = 250;
inline constexpr int kMaxPaceMs = 5000;
inline constexpr int kDefaultPaceMs = 1000;
inline constexpr int kPaceSteps[] = {250, 500, 750, 1000, 1500, 2000, 3000, 4000, 5000};

// What the next walk plays: the move (a walk key's value) and the pace.
// The main loop makes every walk key pressed the move; the page chooses
// both.
struct PlayChoice {
  std::int16_t move = dos_key::kRight;
  int pace_ms = kDefaultPaceMs;
};
PlayChoice& play_choice();
// The page's choice: a walk key's word and a pace in seconds (0.25 to 5).
// False, and nothing changed, for a word or a pace out of them.
bool choose_play(std::string_view move_word, double pace_seconds);

// Repeats the move at the pace until a key other than the pace keys; each
// step's screen is the one the move's key gives.
bool play_walk(LoopPass& pass, int);
