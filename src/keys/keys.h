// The keys of the program: each key the main loop answers, and each key
// another screen reads that the main loop passes over, by the word a key
// script names it with ("F5", "Shift-F5", "PgUp", "x"), its value as the
// DOS key reader gives it, and what it does. The main loop binds its rows
// to its actions; the page's pad names its buttons' keys by these words; the
// help page's keys are held to them by a test.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "graphics/platform/dos_keys.h"

namespace keys {

// What a key does in the main loop.
enum class Action : std::uint8_t {
  // The moves of the pair (numtheory/moves.h), the figure drawn again.
  kBasePlus,
  kBaseMinus,
  kNumberUp,
  kNumberDown,
  kBaseUp,
  kBaseDown,
  kBaseCoarseUp,
  kBaseCoarseDown,
  kNextPrime,
  kPreviousPrime,
  kNextSinglePeriodBase,
  kPreviousSinglePeriodBase,
  kTenPrimesUp,
  kTenPrimesDown,
  kFiftyPrimesUp,
  kFiftyPrimesDown,
  kRule816Up,
  kRule816Down,
  // The main loop's other keys.
  kRedraw,
  kQuit,
  kCharacterTable,
  kInvertBase,
  kRandomPair,
  kRandomPrimePair,
  kRandomBaseOfNumber,
  kScreenSaver,
  kScreenSaverRule816,
  kEditMode,
  kPlanView,
  kHelpPage,
  kKeepAsF12,
  kDrawSlowly,
  kPlayWalk,
  // The gallery's function keys, the row's k their number.
  kRecall,
  kRecallShift,
  kSaveCtrl,
  kSaveAlt,
  // Keys the main loop passes over, drawing nothing, that another screen
  // reads: a character of the edit mode's typed number and base; the save
  // page's answer (o or O confirms, n as any other key declines); a key no
  // screen reads for itself, which a screen waiting for any key takes.
  kTyped,
  kAnswer,
  kNothing,
};

// Whether the main loop has a row for the action.
constexpr bool in_main_loop(Action action) { return action < Action::kTyped; }

// A key's word, held in its row so that the function keys' rows can be made.
struct Word {
  std::array<char, 12> text{};
  std::size_t size = 0;
  constexpr std::string_view view() const { return {text.data(), size}; }
};

constexpr Word word(std::string_view text) {
  Word w;
  for (char c : text) w.text.at(w.size++) = c;
  return w;
}

struct Key {
  Word word;
  std::int16_t value = 0;  // as LitTouche returns it (dos_keys.h)
  Action action = Action::kNothing;
  int k = 0;  // a function key's number, 0 for any other key
  constexpr std::string_view name() const { return word.view(); }
};

namespace detail {

struct PlainKey {
  std::string_view word;
  int value;
  Action action;
};

inline constexpr PlainKey kPlainKeys[] = {
    // The moves of the pair.
    {"+", '+', Action::kBasePlus},
    {"-", '-', Action::kBaseMinus},
    {"Up", dos_key::kUp, Action::kNumberUp},
    {"Down", dos_key::kDown, Action::kNumberDown},
    {"Right", dos_key::kRight, Action::kBaseUp},
    {"Left", dos_key::kLeft, Action::kBaseDown},
    {"Ctrl-Right", dos_key::kCtrlRight, Action::kBaseCoarseUp},
    {"Ctrl-Left", dos_key::kCtrlLeft, Action::kBaseCoarseDown},
    {"Alt-Up", dos_key::kAltUp, Action::kNextPrime},
    {"Alt-Down", dos_key::kAltDown, Action::kPreviousPrime},
    {"Alt-Right", dos_key::kAltRight, Action::kNextSinglePeriodBase},
    {"Alt-Left", dos_key::kAltLeft, Action::kPreviousSinglePeriodBase},
    {"Ctrl-Up", dos_key::kCtrlUp, Action::kTenPrimesUp},
    {"Ctrl-Down", dos_key::kCtrlDown, Action::kTenPrimesDown},
    {"PgUp", dos_key::kPgUp, Action::kFiftyPrimesUp},
    {"PgDn", dos_key::kPgDn, Action::kFiftyPrimesDown},
    {"Ctrl-PgUp", dos_key::kCtrlPgUp, Action::kRule816Up},
    {"Ctrl-PgDn", dos_key::kCtrlPgDn, Action::kRule816Down},
    // The main loop's other keys.
    {"Enter", dos_key::kEnter, Action::kRedraw},
    {"Esc", dos_key::kEsc, Action::kQuit},
    {"A", 'A', Action::kCharacterTable},
    {"a", 'a', Action::kCharacterTable},
    {"I", 'I', Action::kInvertBase},
    {"i", 'i', Action::kInvertBase},
    // Random pairs and the screen saver.
    {"X", 'X', Action::kRandomPair},
    {"x", 'x', Action::kRandomPair},
    {"C", 'C', Action::kRandomPrimePair},
    {"c", 'c', Action::kRandomPrimePair},
    {"V", 'V', Action::kRandomBaseOfNumber},
    {"v", 'v', Action::kRandomBaseOfNumber},
    {"E", 'E', Action::kScreenSaver},
    {"e", 'e', Action::kScreenSaver},
    {"P", 'P', Action::kScreenSaverRule816},
    {"p", 'p', Action::kScreenSaverRule816},
    {"Ctrl-E", dos_key::kCtrlE, Action::kScreenSaverRule816},
    // The other screens.
    {".", '.', Action::kEditMode},
    {"End", dos_key::kEnd, Action::kPlanView},
    {"H", 'H', Action::kHelpPage},
    {"h", 'h', Action::kHelpPage},
    // The gallery: Ins keeps the current pair as F12.
    {"Ins", dos_key::kIns, Action::kKeepAsF12},
    // Motion: the figure drawn slowly, the walk played.
    {"d", 'd', Action::kDrawSlowly},
    {"D", 'D', Action::kDrawSlowly},
    {"w", 'w', Action::kPlayWalk},
    {"W", 'W', Action::kPlayWalk},
    // What the edit mode types.
    {"0", '0', Action::kTyped},
    {"1", '1', Action::kTyped},
    {"2", '2', Action::kTyped},
    {"3", '3', Action::kTyped},
    {"4", '4', Action::kTyped},
    {"5", '5', Action::kTyped},
    {"6", '6', Action::kTyped},
    {"7", '7', Action::kTyped},
    {"8", '8', Action::kTyped},
    {"9", '9', Action::kTyped},
    {"Backspace", dos_key::kBackspace, Action::kTyped},
    // The save page's answer.
    {"o", 'o', Action::kAnswer},
    {"O", 'O', Action::kAnswer},
    {"n", 'n', Action::kAnswer},
    {"N", 'N', Action::kAnswer},
    // Keys that only answer a screen waiting for any key.
    {"Home", dos_key::kHome, Action::kNothing},
    {"Del", dos_key::kDel, Action::kNothing},
    {"Tab", dos_key::kTab, Action::kNothing},
    {"Space", dos_key::kSpace, Action::kNothing},
};

// The function keys: F1 .. F12 and Shift-F1 .. Shift-F12 recall a pair,
// Ctrl-Fk and Alt-Fk open the save page.
struct FunctionKeys {
  std::string_view prefix;
  dos_key::Modifier modifier;
  Action action;
};
inline constexpr FunctionKeys kFunctionKeys[] = {
    {"F", dos_key::Modifier::kNone, Action::kRecall},
    {"Shift-F", dos_key::Modifier::kShift, Action::kRecallShift},
    {"Ctrl-F", dos_key::Modifier::kCtrl, Action::kSaveCtrl},
    {"Alt-F", dos_key::Modifier::kAlt, Action::kSaveAlt},
};

constexpr Word function_word(std::string_view prefix, int k) {
  Word w = word(prefix);
  if (k >= 10) w.text.at(w.size++) = static_cast<char>('0' + k / 10);
  w.text.at(w.size++) = static_cast<char>('0' + k % 10);
  return w;
}

}  // namespace detail

// Every key of the program, the plain keys first, then the function keys
// modifier by modifier, F1 to F12.
inline constexpr auto kKeys = [] {
  std::array<Key, std::size(detail::kPlainKeys) + std::size(detail::kFunctionKeys) * dos_key::kFunctionKeys>
      table{};
  std::size_t i = 0;
  for (const detail::PlainKey& key : detail::kPlainKeys)
    table[i++] = {word(key.word), static_cast<std::int16_t>(key.value), key.action, 0};
  for (const detail::FunctionKeys& row : detail::kFunctionKeys)
    for (int k = 1; k <= dos_key::kFunctionKeys; ++k)
      table[i++] = {detail::function_word(row.prefix, k),
                    static_cast<std::int16_t>(dos_key::function_key(row.modifier, k)), row.action, k};
  return table;
}();

// The row of the key a word names, exactly as the table writes it, or
// kKeys.size().
constexpr std::size_t row_of(std::string_view word) {
  std::size_t i = 0;
  while (i < kKeys.size() && kKeys[i].name() != word) ++i;
  return i;
}

// Whether a word names a key of the table. The checks at compile time ask
// this rather than compare find()'s address with null, which the
// sanitizers' build cannot evaluate there.
constexpr bool names_a_key(std::string_view word) { return row_of(word) < kKeys.size(); }

// The key a word names, or null.
constexpr const Key* find(std::string_view word) {
  const std::size_t i = row_of(word);
  return i < kKeys.size() ? &kKeys[i] : nullptr;
}

// The key of a value, or null.
constexpr const Key* find_value(int value) {
  for (const Key& key : kKeys)
    if (key.value == value) return &key;
  return nullptr;
}

static_assert(dos_key::values_unique(kKeys, [](const Key& key) { return key.value; }),
              "a key value has two rows");
static_assert(dos_key::values_unique(kKeys, [](const Key& key) { return key.name(); }),
              "a key word has two rows");

}  // namespace keys
