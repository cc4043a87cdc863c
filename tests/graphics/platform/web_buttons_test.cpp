// The page's buttons: every word of the key script gives the key the script
// gives, and modifiers latched before a button act as the word's own and as
// the keyboard's do.
#include "graphics/platform/web_buttons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/platform/dos_keys.h"
#include "graphics/platform/script.h"

namespace {

using gfx::pc_keyboard::Modifiers;
using gfx::web_buttons::press;
using gfx::web_keymap::Kind;

const Modifiers kNone{};
const Modifiers kShift{.shift = true};
const Modifiers kCtrl{.ctrl = true};
const Modifiers kAlt{.alt = true};

// The key words of the script, as its reader documents them.
std::vector<std::string> script_key_words() {
  std::vector<std::string> words = {
      "Enter",    "Esc",        "Space",     "Tab",       "Backspace", "Up",      "Down",
      "Left",     "Right",      "PgUp",      "PgDn",      "Home",      "End",     "Ins",
      "Del",      "Ctrl-Right", "Ctrl-Left", "Ctrl-Up",   "Ctrl-Down", "Alt-Up",  "Alt-Down",
      "Alt-Left", "Alt-Right",  "Ctrl-PgUp", "Ctrl-PgDn", "Ctrl-Home", "Ctrl-End"};
  for (int k = 1; k <= 12; ++k) {
    for (const char* prefix : {"F", "Shift-F", "Ctrl-F", "Alt-F"})
      words.push_back(prefix + std::to_string(k));
  }
  for (char c = 'A'; c <= 'Z'; ++c) words.push_back(std::string("Ctrl-") + c);
  for (char c = '!'; c <= '~'; ++c) words.emplace_back(1, c);
  return words;
}

// A button of any word gives what the script's word gives; Ctrl-C is the
// console break there as in the script.
TEST(WebButtons, EveryScriptWordGivesTheScriptsKey) {
  for (const std::string& word : script_key_words()) {
    const std::optional<int> value = gfx::script_key_value(word);
    ASSERT_TRUE(value) << word;
    const gfx::web_keymap::Action action = press(word, kNone);
    if (*value == dos_key::kCtrlC) {
      EXPECT_EQ(action.kind, Kind::kBreak) << word;
    } else {
      EXPECT_EQ(action.kind, Kind::kKey) << word;
      EXPECT_EQ(action.value, *value) << word;
    }
  }
}

struct LatchCase {
  const char* base;
  Modifiers latched;
  const char* word;  // the script's word for the same key
};

// Ctrl, then F5 is the word Ctrl-F5, and so on for every combination the
// script names.
TEST(WebButtons, LatchedModifiersActAsTheWordsOwn) {
  std::vector<LatchCase> cases = {
      {"Right", kCtrl, "Ctrl-Right"},
      {"Up", kAlt, "Alt-Up"},
      {"PgDn", kCtrl, "Ctrl-PgDn"},
      {"Home", kCtrl, "Ctrl-Home"},
      {"Left", kAlt, "Alt-Left"},
      {"e", kCtrl, "Ctrl-E"},
      {"a", kShift, "A"},
      {"z", kCtrl, "Ctrl-Z"},
  };
  std::vector<std::string> names;
  for (int k = 1; k <= 12; ++k) names.push_back("F" + std::to_string(k));
  for (const std::string& f : names) {
    cases.push_back({f.c_str(), kShift, nullptr});
    cases.push_back({f.c_str(), kCtrl, nullptr});
    cases.push_back({f.c_str(), kAlt, nullptr});
  }
  for (const LatchCase& c : cases) {
    std::string word = c.word != nullptr ? c.word
                                         : std::string(c.latched.shift  ? "Shift-"
                                                       : c.latched.ctrl ? "Ctrl-"
                                                                        : "Alt-") +
                                               c.base;
    const gfx::web_keymap::Action action = press(c.base, c.latched);
    EXPECT_EQ(action.kind, Kind::kKey) << word;
    EXPECT_EQ(action.value, gfx::script_key_value(word).value_or(0)) << word;
    EXPECT_EQ(action, press(word, kNone)) << word;
  }
}

struct PressCase {
  const char* name;
  const char* word;
  Modifiers latched;
  Kind kind;
  int value;
};

// Combinations beyond the script's words are the keyboard's.
TEST(WebButtons, CombinationsAreTheKeyboardsAndOtherWordsNone) {
  const PressCase cases[] = {
      {"CtrlShiftIsAltWithAFunctionKey",
       "F5",
       {.shift = true, .ctrl = true},
       Kind::kKey,
       dos_key::function_key(dos_key::Modifier::kAlt, 5)},
      {"CtrlShiftIsAltWithAnArrow", "Up", {.shift = true, .ctrl = true}, Kind::kKey, dos_key::kAltUp},
      {"LatchedShiftOnAWordsAlt", "Alt-Up", kShift, Kind::kKey, dos_key::kAltUp},
      {"ShiftArrowIsTheArrow", "Down", kShift, Kind::kKey, dos_key::kDown},
      {"ShiftTab", "Tab", kShift, Kind::kKey, dos_key::kShiftTab},
      {"AltEnterIsFullScreen", "Enter", kAlt, Kind::kFullscreen, 0},
      {"CtrlCIsTheBreak", "c", kCtrl, Kind::kBreak, 0},
      {"ShiftDigitStaysTheDigit", "5", kShift, Kind::kKey, '5'},
      {"KeypadPoint", ".", kNone, Kind::kKey, '.'},
      {"CtrlPointIsNothing", ".", kCtrl, Kind::kNone, 0},
      {"Wait", "wait:1", kNone, Kind::kNone, 0},
      {"Text", "\"x\"", kNone, Kind::kNone, 0},
      {"WithPrevious", "!x", kNone, Kind::kNone, 0},
      {"Unknown", "Banana", kCtrl, Kind::kNone, 0},
      {"ModifierAlone", "Shift-", kNone, Kind::kNone, 0},
      {"Empty", "", kNone, Kind::kNone, 0},
      {"Blank", " ", kNone, Kind::kNone, 0},
  };
  for (const PressCase& c : cases) {
    const gfx::web_keymap::Action action = press(c.word, c.latched);
    EXPECT_EQ(action.kind, c.kind) << c.name;
    EXPECT_EQ(action.value, c.value) << c.name;
  }
}

}  // namespace
