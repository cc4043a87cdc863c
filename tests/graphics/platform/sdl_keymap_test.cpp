// The key table: what each key pressed in the window gives the program.
#include "graphics/platform/sdl_keymap.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "graphics/platform/pc_keyboard.h"
#include "graphics/platform/platform.h"

namespace {

using gfx::pc_keyboard::cp437_of;
using gfx::sdl_keymap::Action;
using gfx::sdl_keymap::Kind;
using gfx::sdl_keymap::map_key;
using gfx::sdl_keymap::text_values;

// The short names stand for the left-hand keys; rows that spell out KMOD_RCTRL or KMOD_RSHIFT
// check that the right-hand ones count the same.
constexpr Uint16 kNoMod = KMOD_NONE;
constexpr Uint16 kShift = KMOD_LSHIFT;
constexpr Uint16 kCtrl = KMOD_LCTRL;
constexpr Uint16 kAlt = KMOD_LALT;
// Right Alt has two roles in the table: with an arrow it acts as Alt (Alt-Right gives -0x9D), but
// with a character key it leaves the key to the text event, as AZERTY layouts need it to type
// characters.
constexpr Uint16 kAltGr = KMOD_RALT;
// Num Lock is a state that SDL reports among the modifiers. It turns keypad 7 into the digit, and
// must not disturb keypad minus or the keypad point.
constexpr Uint16 kNum = KMOD_NUM;

// An expected key with its value. The sign keeps the two ranges apart: F1 is -0x3B, or -59, while
// +59 would be the character ';'.
Action key(int value) { return {Kind::kKey, value}; }
const Action kText{Kind::kText, 0};
const Action kNothing{Kind::kNone, 0};
const Action kIgnored{Kind::kIgnore, 0};

// One key down and what it must give. Both codes are there because they can disagree: sym follows
// the layout and scancode the place on the keyboard, so Ctrl-A on AZERTY comes as SDLK_a with the
// scancode of Q, and must still give 1.
struct Case {
  const char* name;
  SDL_Keycode sym;
  SDL_Scancode scancode;
  Uint16 mod;
  Action expected;
};

// The keys of the program's key tables, each with the value the DOS key
// reader gives for it, and the aliases for the combinations desktops keep.
const Case kCases[] = {
    // Keys the table decides from their key down.
    {"Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, kNoMod, key(13)},
    {"keypad Enter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, kNoMod, key(13)},
    {"Esc", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, kNoMod, key(27)},
    {"Backspace", SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, kNoMod, key(8)},
    {"Tab", SDLK_TAB, SDL_SCANCODE_TAB, kNoMod, key(9)},
    {"Up", SDLK_UP, SDL_SCANCODE_UP, kNoMod, key(-0x48)},
    {"Down", SDLK_DOWN, SDL_SCANCODE_DOWN, kNoMod, key(-0x50)},
    {"Left", SDLK_LEFT, SDL_SCANCODE_LEFT, kNoMod, key(-0x4B)},
    {"Right", SDLK_RIGHT, SDL_SCANCODE_RIGHT, kNoMod, key(-0x4D)},
    {"Shift-Up is Up", SDLK_UP, SDL_SCANCODE_UP, kShift, key(-0x48)},
    {"PgUp", SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, kNoMod, key(-0x49)},
    {"PgDn", SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, kNoMod, key(-0x51)},
    {"Home", SDLK_HOME, SDL_SCANCODE_HOME, kNoMod, key(-0x47)},
    {"End", SDLK_END, SDL_SCANCODE_END, kNoMod, key(-0x4F)},
    {"Ins", SDLK_INSERT, SDL_SCANCODE_INSERT, kNoMod, key(-0x52)},
    {"Del", SDLK_DELETE, SDL_SCANCODE_DELETE, kNoMod, key(-0x53)},
    {"Ctrl-Right", SDLK_RIGHT, SDL_SCANCODE_RIGHT, kCtrl, key(-0x74)},
    {"Ctrl-Left", SDLK_LEFT, SDL_SCANCODE_LEFT, KMOD_RCTRL, key(-0x73)},
    {"Ctrl-Up", SDLK_UP, SDL_SCANCODE_UP, kCtrl, key(-0x8D)},
    {"Ctrl-Down", SDLK_DOWN, SDL_SCANCODE_DOWN, kCtrl, key(-0x91)},
    {"Ctrl-PgUp", SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, kCtrl, key(-0x84)},
    {"Ctrl-Alt-PgUp is Ctrl-PgUp", SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, kCtrl | kAlt, key(-0x84)},
    {"Ctrl-Alt-PgDn is Ctrl-PgDn", SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, kCtrl | kAlt, key(-0x76)},
    {"Ctrl-PgDn", SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, kCtrl, key(-0x76)},
    {"Ctrl-Home", SDLK_HOME, SDL_SCANCODE_HOME, kCtrl, key(-0x77)},
    {"Ctrl-End", SDLK_END, SDL_SCANCODE_END, kCtrl, key(-0x75)},
    {"Alt-Up", SDLK_UP, SDL_SCANCODE_UP, kAlt, key(-0x98)},
    {"Alt-Down", SDLK_DOWN, SDL_SCANCODE_DOWN, kAlt, key(-0xA0)},
    {"Alt-Left", SDLK_LEFT, SDL_SCANCODE_LEFT, kAlt, key(-0x9B)},
    {"Alt-Right", SDLK_RIGHT, SDL_SCANCODE_RIGHT, KMOD_RALT, key(-0x9D)},
    {"Ctrl-Alt-Up is Alt-Up", SDLK_UP, SDL_SCANCODE_UP, kCtrl | kAlt, key(-0x98)},
    {"Ctrl-Shift-Up is Alt-Up", SDLK_UP, SDL_SCANCODE_UP, kCtrl | kShift, key(-0x98)},
    {"Ctrl-Shift-Left is Alt-Left", SDLK_LEFT, SDL_SCANCODE_LEFT, KMOD_RCTRL | KMOD_RSHIFT, key(-0x9B)},

    {"F1", SDLK_F1, SDL_SCANCODE_F1, kNoMod, key(-0x3B)},
    {"F10", SDLK_F10, SDL_SCANCODE_F10, kNoMod, key(-0x44)},
    {"F11", SDLK_F11, SDL_SCANCODE_F11, kNoMod, key(-0x85)},
    {"F12", SDLK_F12, SDL_SCANCODE_F12, kNoMod, key(-0x86)},
    {"Shift-F1", SDLK_F1, SDL_SCANCODE_F1, kShift, key(-0x54)},
    {"Shift-F3", SDLK_F3, SDL_SCANCODE_F3, kShift, key(-0x56)},
    {"Shift-F10", SDLK_F10, SDL_SCANCODE_F10, KMOD_RSHIFT, key(-0x5D)},
    {"Shift-F11", SDLK_F11, SDL_SCANCODE_F11, kShift, key(-0x87)},
    {"Shift-F12", SDLK_F12, SDL_SCANCODE_F12, kShift, key(-0x88)},
    {"Ctrl-F1", SDLK_F1, SDL_SCANCODE_F1, kCtrl, key(-0x5E)},
    {"Ctrl-F5", SDLK_F5, SDL_SCANCODE_F5, kCtrl, key(-0x62)},
    {"Ctrl-F10", SDLK_F10, SDL_SCANCODE_F10, kCtrl, key(-0x67)},
    {"Ctrl-F11", SDLK_F11, SDL_SCANCODE_F11, kCtrl, key(-0x89)},
    {"Ctrl-F12", SDLK_F12, SDL_SCANCODE_F12, kCtrl, key(-0x8A)},
    {"Alt-F1", SDLK_F1, SDL_SCANCODE_F1, kAlt, key(-0x68)},
    {"Alt-F4", SDLK_F4, SDL_SCANCODE_F4, kAlt, key(-0x6B)},
    {"Alt-F10", SDLK_F10, SDL_SCANCODE_F10, kAlt, key(-0x71)},
    {"Alt-F11", SDLK_F11, SDL_SCANCODE_F11, kAlt, key(-0x8B)},
    {"Alt-F12", SDLK_F12, SDL_SCANCODE_F12, kAlt, key(-0x8C)},
    {"Ctrl-Shift-F4 is Alt-F4", SDLK_F4, SDL_SCANCODE_F4, kCtrl | kShift, key(-0x6B)},
    {"Ctrl-Shift-F12 is Alt-F12", SDLK_F12, SDL_SCANCODE_F12, kCtrl | KMOD_RSHIFT, key(-0x8C)},
    {"Alt-Shift-F7 is Alt-F7", SDLK_F7, SDL_SCANCODE_F7, kAlt | kShift, key(-0x6E)},

    // The keypad: + and - whatever Num Lock says; the point is always '.'.
    {"keypad +", SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, kNoMod, key('+')},
    {"keypad -", SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS, kNum, key('-')},
    {"keypad point", SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, kNoMod, key('.')},
    {"keypad point, Num Lock", SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, kNum, key('.')},
    {"keypad 7, Num Lock", SDLK_KP_7, SDL_SCANCODE_KP_7, kNum, key('7')},
    {"keypad 8 is Up", SDLK_KP_8, SDL_SCANCODE_KP_8, kNoMod, key(-0x48)},
    {"keypad 9 with Ctrl is Ctrl-PgUp", SDLK_KP_9, SDL_SCANCODE_KP_9, kCtrl, key(-0x84)},
    {"keypad 0 is Ins", SDLK_KP_0, SDL_SCANCODE_KP_0, kNoMod, key(-0x52)},
    {"keypad 5 without Num Lock", SDLK_KP_5, SDL_SCANCODE_KP_5, kNoMod, kNothing},

    // Control characters.
    {"Ctrl-A", SDLK_a, SDL_SCANCODE_A, kCtrl, key(1)},
    {"Ctrl-E", SDLK_e, SDL_SCANCODE_E, kCtrl, key(5)},
    {"Ctrl-Shift-E", SDLK_e, SDL_SCANCODE_E, kCtrl | kShift, key(5)},
    {"Ctrl-Z", SDLK_z, SDL_SCANCODE_Z, KMOD_RCTRL, key(26)},
    {"Ctrl-A on AZERTY (the key of Q)", SDLK_a, SDL_SCANCODE_Q, kCtrl, key(1)},
    {"Ctrl-Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, kCtrl, key(10)},
    {"Ctrl-digit", SDLK_3, SDL_SCANCODE_3, kCtrl, kNothing},

    // Alt with a character key: the Alt scan codes, never the character.
    {"Alt-X", SDLK_x, SDL_SCANCODE_X, kAlt, key(-0x2D)},
    {"Alt-1", SDLK_1, SDL_SCANCODE_1, kAlt, key(-0x78)},
    {"Alt-0", SDLK_0, SDL_SCANCODE_0, kAlt, key(-0x81)},
    {"Alt-comma", SDLK_COMMA, SDL_SCANCODE_COMMA, kAlt, kNothing},

    // Printable keys come as text; AltGr types characters too.
    {"a", SDLK_a, SDL_SCANCODE_A, kNoMod, kText},
    {"Shift-v", SDLK_v, SDL_SCANCODE_V, kShift, kText},
    {"Caps Lock x", SDLK_x, SDL_SCANCODE_X, KMOD_CAPS, kText},
    {"digit", SDLK_7, SDL_SCANCODE_7, kNoMod, kText},
    {"main +", SDLK_PLUS, SDL_SCANCODE_EQUALS, kShift, kText},
    {"main -", SDLK_MINUS, SDL_SCANCODE_MINUS, kNoMod, kText},
    {"main .", SDLK_PERIOD, SDL_SCANCODE_PERIOD, kNoMod, kText},
    {"space", SDLK_SPACE, SDL_SCANCODE_SPACE, kNoMod, kText},
    {"e acute key (AZERTY)", 0xE9, SDL_SCANCODE_2, kNoMod, kText},
    {"AltGr-0 on AZERTY", SDLK_0, SDL_SCANCODE_0, kAltGr, kText},

    // The window's own keys.
    {"Ctrl-C", SDLK_c, SDL_SCANCODE_C, kCtrl, {Kind::kBreak, 0}},
    {"Ctrl-Break", SDLK_PAUSE, SDL_SCANCODE_PAUSE, kCtrl, {Kind::kBreak, 0}},
    {"Pause alone", SDLK_PAUSE, SDL_SCANCODE_PAUSE, kNoMod, kNothing},
    {"Alt-Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, kAlt, {Kind::kFullscreen, 0}},
    {"PrintScreen", SDLK_PRINTSCREEN, SDL_SCANCODE_PRINTSCREEN, kNoMod, {Kind::kScreenshot, 0}},
    {"Ctrl-Shift-S is PrintScreen", SDLK_s, SDL_SCANCODE_S, kCtrl | kShift, {Kind::kScreenshot, 0}},
    {"Ctrl-S is 19", SDLK_s, SDL_SCANCODE_S, kCtrl, key(19)},

    // Keys that give nothing and let a following text through.
    {"Shift alone", SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, kShift, kIgnored},
    {"AltGr alone", SDLK_RALT, SDL_SCANCODE_RALT, kAltGr, kIgnored},
    {"Caps Lock", SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK, kNoMod, kIgnored},
    {"unknown key (a dead key)", SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN, kNoMod, kIgnored},
};

// Empty on purpose: it only ties the Case type to TEST_P, so that each row of kCases runs and
// fails as a test of its own.
class KeyTable : public testing::TestWithParam<Case> {};

// The kind is compared as well as the value, since the value is 0 for text, for nothing, for
// ignored keys and for the window's own keys alike; the value alone could not tell these rows
// apart.
TEST_P(KeyTable, GivesTheDosValue) {
  const Case& c = GetParam();
  const Action got = map_key(c.sym, c.scancode, c.mod);
  EXPECT_EQ(got.kind, c.expected.kind) << c.name;
  EXPECT_EQ(got.value, c.expected.value) << c.name;
}

// GoogleTest wants test names that are unique and made of ASCII letters, digits and underscores,
// so the readable row names are rewritten here. The name of the first row, "Enter", becomes
// Enter_0.
INSTANTIATE_TEST_SUITE_P(Keys, KeyTable, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& param_info) {
                           std::string name;
                           for (const char* p = param_info.param.name; *p != '\0'; ++p) {
                             const char c = *p;
                             // Spelled out as ASCII ranges so that the outcome depends neither on
                             // the locale nor on the sign of char, as it would with isalnum.
                             const bool word =
                                 (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
                             name += word ? c : '_';
                           }
                           // The index keeps names unique after the rewriting: "main +" and "main
                           // -" both turn into main__. It is the row's position, so a row inserted
                           // in kCases renames the tests of all the rows after it, which matters
                           // to a test filter that spells out a full name.
                           return name + "_" + std::to_string(param_info.index);
                         });

// Every function key with every modifier: the scan codes run in four blocks
// of ten, F11 and F12 apart, and no two combinations share a value except
// the Ctrl-Shift aliases of Alt.
TEST(KeyTableFunctionKeys, EveryCombinationHasItsScanCode) {
  // Kept in order F1 to F12, because the position k in this array is what the expected scan code
  // is computed from.
  const SDL_Scancode keys[12] = {SDL_SCANCODE_F1, SDL_SCANCODE_F2,  SDL_SCANCODE_F3,  SDL_SCANCODE_F4,
                                 SDL_SCANCODE_F5, SDL_SCANCODE_F6,  SDL_SCANCODE_F7,  SDL_SCANCODE_F8,
                                 SDL_SCANCODE_F9, SDL_SCANCODE_F10, SDL_SCANCODE_F11, SDL_SCANCODE_F12};
  // The scan codes for one modifier state: `first` is that of F1, with F2 to F10 following on, and
  // `f11` is that of F11, with F12 right after it.
  struct Block {
    Uint16 mod;
    int first, f11;
  };
  // The ten-key runs are 0x3B to 0x44, 0x54 to 0x5D, 0x5E to 0x67 and 0x68 to 0x71. The last row
  // repeats the numbers of the Alt row, as Ctrl-Shift stands in for Alt.
  const Block blocks[] = {{kNoMod, 0x3B, 0x85},
                          {kShift, 0x54, 0x87},
                          {kCtrl, 0x5E, 0x89},
                          {kAlt, 0x68, 0x8B},
                          {kCtrl | kShift, 0x68, 0x8B}};
  // Five modifier states by twelve keys make 60 combinations, where kCases holds only a sample of
  // them.
  for (const Block& block : blocks) {
    for (int k = 0; k < 12; ++k) {
      // Shift-F3 has k = 2 and takes the first branch: 0x54 + 2 = 0x56. Ctrl-F12 has k = 11 and
      // takes the second: 0x89 + 1 = 0x8A. Both agree with their rows in kCases.
      const int scan = k < 10 ? block.first + k : block.f11 + (k - 10);
      // SDL builds the keycode of a key without a character from its scancode, so the macro yields
      // SDLK_F1 to SDLK_F12 here. It would not do for letters, whose keycodes are their
      // characters.
      const SDL_Keycode sym = SDL_SCANCODE_TO_KEYCODE(keys[k]);
      // Scan codes are written positive in the blocks and negated here, the form in which the
      // program receives an extended key. The message adds 1 because k counts from 0.
      EXPECT_EQ(map_key(sym, keys[k], block.mod), key(-scan)) << "F" << k + 1 << " mod " << block.mod;
    }
  }
}

// Ctrl with each letter is its control character, Ctrl-C excepted.
TEST(KeyTableControl, LettersGiveOneToTwentySix) {
  // SDL's letter keycodes are the lowercase ASCII codes, so SDLK_a + i walks the alphabet. The
  // scancode stays that of A throughout, so the loop passes only if the letter is read from the
  // keycode and not from the place of the key.
  for (int i = 0; i < 26; ++i) {
    const Action got = map_key(SDLK_a + i, SDL_SCANCODE_A, kCtrl);
    // Ctrl-C would be 3 by the rule of the other letters, but in the window it is the break key,
    // so only its kind is checked. A key script does give 3 for the same word.
    if (i == 'c' - 'a') {
      EXPECT_EQ(got.kind, Kind::kBreak);
    } else {
      // The control character is the letter's place counted from 1: S has i = 18 and gives 19, Z
      // has i = 25 and gives 26.
      EXPECT_EQ(got, key(i + 1)) << static_cast<char>('a' + i);
    }
  }
}

// The text of a text event, in code page 437.
struct TextCase {
  // One text event. The expected list can be shorter than the text: several UTF-8 bytes make one
  // character, and a character without a place in the code page adds nothing, so a euro sign alone
  // expects an empty list.
  const char* utf8;
  std::vector<int> expected;
};

// Like KeyTable, a bare fixture that carries the row type for TEST_P.
class TextTable : public testing::TestWithParam<TextCase> {};

// Upper bytes must come back as positive values, 0x82 for é and not a negative number as from a
// signed char, since negative values are the extended keys.
TEST_P(TextTable, GivesCodePage437) {
  EXPECT_EQ(text_values(GetParam().utf8), GetParam().expected) << GetParam().utf8;
}

// The byte pair C3 A9 decodes to 3 * 64 + 41 = 0xE9, which is é, at 0x82 in the code page. In the
// broken sequence C3 followed by "(" only the lead byte is lost: the "(" is looked at again as a
// character of its own and gives 40. These tests have no name generator, so GoogleTest numbers
// them.
INSTANTIATE_TEST_SUITE_P(Texts, TextTable,
                         testing::Values(TextCase{"A", {65}}, TextCase{"v", {118}}, TextCase{"+", {43}},
                                         TextCase{"-", {45}}, TextCase{".", {46}}, TextCase{" ", {32}},
                                         TextCase{"~", {126}}, TextCase{"\xc3\xa9", {0x82}},  // é
                                         TextCase{"\xc3\xb4", {0x93}},                        // ô
                                         TextCase{"\xc3\xa0", {0x85}},                        // à
                                         TextCase{"\xc3\x87", {0x80}},                        // Ç
                                         TextCase{"\xc2\xb2", {0xFD}},                        // ²
                                         TextCase{"\xc2\xa3", {0x9C}},                        // £
                                         TextCase{"\xce\xb1", {0xE0}},                        // α
                                         TextCase{"\xe2\x96\x88", {0xDB}},                    // full block
                                         TextCase{"\xe2\x82\xac", {}},      // € has no place
                                         TextCase{"\xf0\x9f\x98\x80", {}},  // nor an emoji
                                         TextCase{"\x7f", {}},              // nor DEL
                                         TextCase{"a\xc3\xa9z", {97, 0x82, 122}},
                                         TextCase{"\xa9x", {120}},   // a stray byte is skipped
                                         TextCase{"x\xc3", {120}},   // and a cut sequence
                                         TextCase{"\xc3(", {40}}));  // and a broken one

// A text the program draws: every character has its byte, or the text has
// none (where text_values would drop the character).
TEST(Cp437Text, GivesEveryByteOrNone) {
  // No bytes and an empty string are different answers: an empty text converts to an empty string,
  // while a text with one character that can't be drawn gives nullopt for the whole. The word with
  // é is cut into two literals because a hex escape takes in every hex digit after it, and the e
  // of "el" is one.
  const struct {
    const char* utf8;
    std::optional<std::string> bytes;
  } cases[] = {
      {"F5 \xc2\xb7 7 / 3", "F5 \xFA 7 / 3"},  // the middle dot
      {"r\xc3\xa9"
       "el",
       "r\x82"
       "el"},
      {"", ""},
      {"5 \xe2\x82\xac", std::nullopt},  // €
      {"a\nb", std::nullopt},            // a control character
  };
  // Compares the optionals themselves, so a row expecting nullopt needs no branch and a wrong
  // nullopt fails without being dereferenced.
  for (const auto& c : cases) EXPECT_EQ(gfx::cp437_text(c.utf8), c.bytes) << c.utf8;
}

// Walks the characters instead of the bytes, as cp437_of only goes from character to byte, and
// counts how many land in the upper half.
TEST(Cp437, EveryUpperByteHasItsOwnCharacter) {
  // The table is a bijection on 0x80..0xFF: every byte comes back from its
  // own character, so two entries never collide.
  int found = 0;
  // The bounds take in the whole upper half of code page 437: its lowest character is the no-break
  // space U+00A0, its highest the black square U+25A0, just under 0x2600.
  for (char32_t c = 0xA0; c < 0x2600; ++c) {
    const int b = cp437_of(c);
    // Any result under 0x80 is left out, so the count concerns the upper half alone.
    if (b >= 0x80) ++found;
  }
  // 0x80 to 0xFF is 128 bytes. An entry missing from the table would bring the count down to 127,
  // and a second character given to a byte already in use would raise it to 129.
  EXPECT_EQ(found, 128);
}

}  // namespace
