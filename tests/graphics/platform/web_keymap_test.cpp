// The web page's key table, and the window's and the page's key maps side by
// side: the same key with the same modifiers gives the program the same.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "graphics/platform/sdl_keymap.h"
#include "graphics/platform/web_keymap.h"

namespace {

namespace web = gfx::web_keymap;
namespace window = gfx::sdl_keymap;

// ---------------------------------------------------------------- the page's table

struct WebCase {
  const char* name;
  // The event holds the key's place (code) and the character it types (key), 0 when it types none;
  // with Num Lock off, keypad 8 is "Numpad8" with 0 and with it on "Numpad8" with '8', and the two
  // rows expect different values.
  web::KeyDown event;
  web::Action expected;
};

// The program gets the value and the browser must not act on the key as well: ArrowUp is
// kept(-0x48), which is -72, negative because it is an extended key.
web::Action kept(int value) { return {web::Kind::kKey, value, true}; }
// The program gets the value, but the browser may still act on the key: Ctrl-R gives 18 and can
// also reload the page.
web::Action shared(int value) { return {web::Kind::kKey, value, false}; }
// The default Action: no kind, value 0, and the browser left free to act, as the first row of the
// JSON test below spells out.
const web::Action kPass{};
// Differs from kPass in the last field alone: the program gets nothing, yet the browser is kept
// from the key, as for Pause without Ctrl.
const web::Action kSwallowed{web::Kind::kNone, 0, true};
const web::Action kBreak{web::Kind::kBreak, 0, true};
const web::Action kScreenshot{web::Kind::kScreenshot, 0, true};
const web::Action kFullscreen{web::Kind::kFullscreen, 0, true};

// The code is a string_view, so the text behind it must outlive the event; the table passes
// literals, which last for the whole run. The modifiers are left at their defaults for the
// wrappers below to set.
constexpr web::KeyDown down(std::string_view code, char32_t key) { return {.code = code, .key = key}; }
// The event is taken by value and the changed copy returned, so the wrappers nest in any order:
// ctrl(shift(down("F5", 0))) has both flags set. The character is not changed, so a row for
// Shift-a must itself give 'A'.
web::KeyDown shift(web::KeyDown e) {
  e.shift = true;
  return e;
}
web::KeyDown ctrl(web::KeyDown e) {
  e.ctrl = true;
  return e;
}
// Together with ctrl this is also how a row writes AltGr, since both flags are then set; the '@'
// row expects the character itself, not a Ctrl or Alt value.
web::KeyDown alt(web::KeyDown e) {
  e.alt = true;
  return e;
}
// Both rows that use it expect kPass, even for ArrowUp, which without it is kept from the browser.
web::KeyDown meta(web::KeyDown e) {
  e.meta = true;
  return e;
}

// What the page does with each key: the value, and whether the browser is
// kept from acting on it.
const WebCase kWebCases[] = {
    {"ArrowUp", down("ArrowUp", 0), kept(-0x48)},
    {"Alt-ArrowUp", alt(down("ArrowUp", 0)), kept(-0x98)},
    {"Ctrl-Shift-ArrowUp is Alt-ArrowUp", ctrl(shift(down("ArrowUp", 0))), kept(-0x98)},
    {"Ctrl-F5", ctrl(down("F5", 0)), kept(-0x62)},
    {"Ctrl-Shift-F5 is Alt-F5", ctrl(shift(down("F5", 0))), kept(-0x6C)},
    {"F12", down("F12", 0), kept(-0x86)},
    {"Shift-Tab", shift(down("Tab", 0)), kept(-0x0F)},
    {"Ctrl-Backspace", ctrl(down("Backspace", 0)), kept(127)},
    {"Ctrl-Shift-Enter has no value", ctrl(shift(down("Enter", 0))), kPass},
    {"Ctrl-PageUp", ctrl(down("PageUp", 0)), kept(-0x84)},
    {"Ctrl-Alt-PageUp is Ctrl-PageUp", ctrl(alt(down("PageUp", 0))), kept(-0x84)},
    {"Ctrl-Alt-PageDown is Ctrl-PageDown", ctrl(alt(down("PageDown", 0))), kept(-0x76)},
    {"Alt-PageUp", alt(down("PageUp", 0)), kept(-0x99)},
    {"Ctrl-Alt-Shift-PageUp is Alt-PageUp", ctrl(alt(shift(down("PageUp", 0)))), kept(-0x99)},

    // The keypad: its place decides, whatever name the browser gives.
    {"keypad point, Num Lock off", down("NumpadDecimal", 0), kept('.')},
    {"keypad point, Num Lock on", down("NumpadDecimal", '.'), kept('.')},
    {"keypad 8, Num Lock off", down("Numpad8", 0), kept(-0x48)},
    {"keypad 8, Num Lock on", down("Numpad8", '8'), kept('8')},
    {"Ctrl-keypad 8, Num Lock on", ctrl(down("Numpad8", '8')), kSwallowed},
    {"keypad 5, Num Lock off", down("Numpad5", 0), kSwallowed},
    {"Ctrl-keypad 9, Num Lock off", ctrl(down("Numpad9", 0)), kept(-0x84)},
    {"keypad +", down("NumpadAdd", '+'), kept('+')},
    {"Alt-keypad *", alt(down("NumpadMultiply", '*')), kept(-0x37)},

    // Characters of the layout, in code page 437.
    {"a on AZERTY", down("KeyQ", 'a'), kept('a')},
    {"Shift-a", shift(down("KeyA", 'A')), kept('A')},
    {"e acute", down("Digit2", U'\u00e9'), kept(0x82)},
    {"e grave", down("Digit7", U'\u00e8'), kept(0x8A)},
    {"euro has no place", down("KeyE", U'\u20ac'), kPass},
    {"dead key", down("BracketLeft", 0), kPass},
    {"Shift alone", shift(down("ShiftLeft", 0)), kPass},
    {"AltGr character (Ctrl with Alt)", ctrl(alt(down("KeyE", U'\u20ac'))), kPass},
    {"AltGr at", ctrl(alt(down("Digit0", '@'))), kept('@')},

    // Control characters: the browser keeps its own, but for Ctrl-E.
    {"Ctrl-E", ctrl(down("KeyE", 'e')), kept(5)},
    {"Ctrl-R", ctrl(down("KeyR", 'r')), shared(18)},
    {"Ctrl-Shift-R", ctrl(shift(down("KeyR", 'R'))), shared(18)},
    {"Ctrl-[", ctrl(down("BracketLeft", '[')), kept(27)},
    {"Ctrl-space", ctrl(down("Space", ' ')), kept(32)},
    {"Ctrl-digit", ctrl(down("Digit3", '3')), kPass},
    {"Ctrl-C", ctrl(down("KeyC", 'c')), kBreak},
    {"Ctrl-Break", ctrl(down("Pause", 0)), kBreak},
    {"Pause alone", down("Pause", 0), kSwallowed},

    // Alt with a character: the browser's menus stay the browser's.
    {"Alt-X", alt(down("KeyX", 'x')), shared(-0x2D)},
    {"Alt-1", alt(down("Digit1", '1')), shared(-0x78)},
    {"Alt-0", alt(down("Digit0", '0')), shared(-0x81)},
    {"Alt-=", alt(down("Equal", '=')), shared(-0x83)},
    {"Alt-comma", alt(down("Comma", ',')), kPass},

    // The page's own keys, and the system's.
    {"PrintScreen", down("PrintScreen", 0), kScreenshot},
    {"Ctrl-Shift-S", ctrl(shift(down("KeyS", 'S'))), kScreenshot},
    {"Ctrl-S", ctrl(down("KeyS", 's')), shared(19)},
    {"Alt-Enter", alt(down("Enter", 0)), kFullscreen},
    {"Alt-keypad Enter", alt(down("NumpadEnter", 0)), kFullscreen},
    {"Meta-R", meta(down("KeyR", 'r')), kPass},
    {"Meta-ArrowUp", meta(down("ArrowUp", 0)), kPass},
};

// The three fields are checked one by one and not with a single comparison, so a failure shows
// which of them is wrong, next to the name of the row.
TEST(WebKeyTable, GivesTheDosValueAndKeepsTheBrowserFromTheProgramsKeys) {
  for (const WebCase& c : kWebCases) {
    const web::Action got = web::map_key(c.event);
    EXPECT_EQ(got.kind, c.expected.kind) << c.name;
    EXPECT_EQ(got.value, c.expected.value) << c.name;
    EXPECT_EQ(got.keep_from_browser, c.expected.keep_from_browser) << c.name;
  }
}

// The page reads the answer as it stands: the kind by its name, a negative
// (extended) value with its sign.
TEST(WebKeyTable, AnswersThePageInItsOwnWords) {
  const struct {
    web::Action action;
    const char* json;
  } cases[] = {
      {kPass, R"({"kind":"none","value":0,"used":false})"},
      {shared(-0x2D), R"({"kind":"key","value":-45,"used":false})"},
      {kBreak, R"({"kind":"break","value":0,"used":true})"},
      {kFullscreen, R"({"kind":"fullscreen","value":0,"used":true})"},
      {kScreenshot, R"({"kind":"screenshot","value":0,"used":true})"},
  };
  // The whole text is compared, so the order of the fields and the lack of spaces count too.
  // "used" carries keep_from_browser: false for shared(-0x2D), though the program does get that
  // key, and true for the break.
  for (const auto& c : cases) EXPECT_EQ(web::action_json(c.action), c.json);
}

// ---------------------------------------------------------------- both maps

// What the program gets from a key, whichever front end it came through.
std::string outcome(const window::Action& a, char32_t typed) {
  switch (a.kind) {
    case window::Kind::kKey: return "key " + std::to_string(a.value);
    // The window leaves plain characters to a later text event, so the action has no value to
    // compare and the caller says what would be typed: 'a' gives "key 97", the same as a page
    // action with value 97.
    case window::Kind::kText: return "key " + std::to_string(typed);  // the text event's character
    case window::Kind::kBreak: return "break";
    case window::Kind::kFullscreen: return "fullscreen";
    case window::Kind::kScreenshot: return "screenshot";
    // Both kinds leave the program without a key, so they count as the same outcome here.
    case window::Kind::kIgnore:
    case window::Kind::kNone: break;
  }
  return "nothing";
}

// The flag for the browser is left out, as the window has no counterpart to it: kPass and
// kSwallowed both come out as "nothing".
std::string outcome(const web::Action& a) {
  switch (a.kind) {
    case web::Kind::kKey: return "key " + std::to_string(a.value);
    case web::Kind::kBreak: return "break";
    case web::Kind::kFullscreen: return "fullscreen";
    case web::Kind::kScreenshot: return "screenshot";
    case web::Kind::kNone: break;
  }
  return "nothing";
}

struct Mods {
  // Written to go straight before the key's code in a failure message, hence the trailing hyphen:
  // "Ctrl-Shift-" and "F5" print as Ctrl-Shift-F5.
  const char* name;
  bool shift, ctrl, alt;
};

// Seven of the eight combinations; the three modifiers held together are not compared between the
// two maps.
constexpr Mods kAllMods[] = {{"", false, false, false},          {"Shift-", true, false, false},
                             {"Ctrl-", false, true, false},      {"Alt-", false, false, true},
                             {"Ctrl-Shift-", true, true, false}, {"Ctrl-Alt-", false, true, true},
                             {"Alt-Shift-", true, false, true}};

// Sets the left-hand modifier keys alone. The side matters for Alt: the window reads left Alt with
// Ctrl differently from the page, which sees AltGr in the same two flags.
Uint16 sdl_mod(const Mods& m, bool num_lock) {
  Uint16 mod = num_lock ? KMOD_NUM : KMOD_NONE;
  if (m.shift) mod |= KMOD_LSHIFT;
  if (m.ctrl) mod |= KMOD_LCTRL;
  if (m.alt) mod |= KMOD_LALT;
  return mod;
}

// The character must already be the one typed under these modifiers, as nothing here shifts it.
// The event keeps a view of the code, so the caller's string must live until map_key has returned.
web::KeyDown web_event(std::string_view code, char32_t key, const Mods& m) {
  return {.code = code, .key = key, .shift = m.shift, .ctrl = m.ctrl, .alt = m.alt};
}

// The keys whose meaning does not depend on the layout, in both namings.
struct GreyKey {
  // The keycode handed to the window's map is derived from this, so a row needs no keycode of its
  // own.
  SDL_Scancode scancode;
  const char* code;
};

// The keypad digits have their own test below, because their meaning turns on Num Lock; the keypad
// point is here, with Num Lock off.
const GreyKey kGreyKeys[] = {
    {SDL_SCANCODE_ESCAPE, "Escape"},
    {SDL_SCANCODE_BACKSPACE, "Backspace"},
    {SDL_SCANCODE_TAB, "Tab"},
    {SDL_SCANCODE_RETURN, "Enter"},
    {SDL_SCANCODE_KP_ENTER, "NumpadEnter"},
    {SDL_SCANCODE_F1, "F1"},
    {SDL_SCANCODE_F2, "F2"},
    {SDL_SCANCODE_F3, "F3"},
    {SDL_SCANCODE_F4, "F4"},
    {SDL_SCANCODE_F5, "F5"},
    {SDL_SCANCODE_F6, "F6"},
    {SDL_SCANCODE_F7, "F7"},
    {SDL_SCANCODE_F8, "F8"},
    {SDL_SCANCODE_F9, "F9"},
    {SDL_SCANCODE_F10, "F10"},
    {SDL_SCANCODE_F11, "F11"},
    {SDL_SCANCODE_F12, "F12"},
    {SDL_SCANCODE_UP, "ArrowUp"},
    {SDL_SCANCODE_DOWN, "ArrowDown"},
    {SDL_SCANCODE_LEFT, "ArrowLeft"},
    {SDL_SCANCODE_RIGHT, "ArrowRight"},
    {SDL_SCANCODE_PAGEUP, "PageUp"},
    {SDL_SCANCODE_PAGEDOWN, "PageDown"},
    {SDL_SCANCODE_HOME, "Home"},
    {SDL_SCANCODE_END, "End"},
    {SDL_SCANCODE_INSERT, "Insert"},
    {SDL_SCANCODE_DELETE, "Delete"},
    {SDL_SCANCODE_KP_PLUS, "NumpadAdd"},
    {SDL_SCANCODE_KP_MINUS, "NumpadSubtract"},
    {SDL_SCANCODE_KP_MULTIPLY, "NumpadMultiply"},
    {SDL_SCANCODE_KP_DIVIDE, "NumpadDivide"},
    {SDL_SCANCODE_KP_PERIOD, "NumpadDecimal"},
    {SDL_SCANCODE_PRINTSCREEN, "PrintScreen"},
    {SDL_SCANCODE_PAUSE, "Pause"},
};

TEST(KeyMapsAgree, GreyFunctionAndKeypadKeysUnderEveryModifier) {
  for (const GreyKey& k : kGreyKeys) {
    for (const Mods& m : kAllMods) {
      // The macro adds SDL's mask bit to the scancode, so Enter arrives as 0x40000028 and not as
      // SDL's usual 13: the keycode carries no character to go by. The typed character is 0, so if
      // the map left such a key to a text event the outcome would be "key 0".
      const std::string window_gets =
          outcome(window::map_key(SDL_SCANCODE_TO_KEYCODE(k.scancode), k.scancode, sdl_mod(m, false)), 0);
      EXPECT_EQ(window_gets, outcome(web::map_key(web_event(k.code, 0, m)))) << m.name << k.code;
    }
  }
}

TEST(KeyMapsAgree, KeypadDigitsWithAndWithoutNumLock) {
  for (int d = 0; d < 10; ++d) {
    // SDL numbers the keypad digits 1 to 9 and then 0, so 0 needs its own case: 9 gives KP_1 + 8,
    // which is KP_9, but 0 by the same sum would give KP_1 - 1, which is KP_ENTER.
    const auto scancode = static_cast<SDL_Scancode>(d == 0 ? SDL_SCANCODE_KP_0 : SDL_SCANCODE_KP_1 + d - 1);
    // Held in a string for the whole body of the loop, because the events built below only view
    // it.
    const std::string code = "Numpad" + std::to_string(d);
    for (const Mods& m : kAllMods) {
      for (const bool num_lock : {false, true}) {
        // The typed character is 0 even with Num Lock on, so the window's map must give the digit
        // itself: for 8 the page answers "key 56", and a text action here would give "key 0".
        const std::string window_gets =
            outcome(window::map_key(SDL_SCANCODE_TO_KEYCODE(scancode), scancode, sdl_mod(m, num_lock)), 0);
        // With Num Lock the browser names the key by its digit.
        const char32_t key = num_lock ? static_cast<char32_t>('0' + d) : 0;
        EXPECT_EQ(window_gets, outcome(web::map_key(web_event(code, key, m))))
            << m.name << code << (num_lock ? " with Num Lock" : "");
      }
    }
  }
}

// A character key of the US layout: what it types, unshifted and shifted.
struct CharacterKey {
  SDL_Scancode scancode;
  // Not owned: it points to a literal or into the static list in character_keys, so copies of the
  // struct stay valid.
  const char* code;
  // The plain character also serves as the SDL keycode, since SDL names a printable key by what it
  // types unshifted.
  char plain, shifted;
};

std::vector<CharacterKey> character_keys() {
  std::vector<CharacterKey> keys;
  // Static because the returned keys point into these strings; a local list would be gone by the
  // time the test reads them. It is filled once and is const, so the strings never move.
  static const std::vector<std::string> kLetterCodes = [] {
    std::vector<std::string> codes;
    for (char c = 'A'; c <= 'Z'; ++c) codes.push_back(std::string("Key") + c);
    return codes;
  }();
  // SDL's letter scancodes run in order from A to Z, so one index serves all four fields: 4 gives
  // SDL_SCANCODE_E, "KeyE", 'e' and 'E'.
  for (int i = 0; i < 26; ++i) {
    keys.push_back({static_cast<SDL_Scancode>(SDL_SCANCODE_A + i),
                    kLetterCodes[static_cast<std::size_t>(i)].c_str(), static_cast<char>('a' + i),
                    static_cast<char>('A' + i)});
  }
  // The shifted characters here are used under Shift alone, because the test skips Shift with Ctrl
  // or Alt for keys that are not letters.
  const CharacterKey others[] = {
      {SDL_SCANCODE_1, "Digit1", '1', '!'},
      {SDL_SCANCODE_6, "Digit6", '6', '^'},
      {SDL_SCANCODE_9, "Digit9", '9', '('},
      {SDL_SCANCODE_0, "Digit0", '0', ')'},
      {SDL_SCANCODE_MINUS, "Minus", '-', '_'},
      {SDL_SCANCODE_EQUALS, "Equal", '=', '+'},
      {SDL_SCANCODE_LEFTBRACKET, "BracketLeft", '[', '{'},
      {SDL_SCANCODE_BACKSLASH, "Backslash", '\\', '|'},
      {SDL_SCANCODE_RIGHTBRACKET, "BracketRight", ']', '}'},
      {SDL_SCANCODE_SPACE, "Space", ' ', ' '},
      {SDL_SCANCODE_COMMA, "Comma", ',', '<'},
      {SDL_SCANCODE_PERIOD, "Period", '.', '>'},
  };
  keys.insert(keys.end(), std::begin(others), std::end(others));
  return keys;
}

// Ctrl with Alt is left out: the window reads it as left Alt with Ctrl (no
// value), the page as AltGr (the character). So is Shift with Ctrl or Alt
// on other keys than letters: the browser then names the shifted character
// ('^' for Ctrl-Shift-6), SDL the key's own.
TEST(KeyMapsAgree, CharacterKeys) {
  for (const CharacterKey& k : character_keys()) {
    // Letters can keep their Ctrl-Shift and Alt-Shift cases, although the page is given 'R' and
    // the window 'r': the page's table gives 18 for Ctrl-R and Ctrl-Shift-R alike.
    const bool letter = k.plain >= 'a' && k.plain <= 'z';
    for (const Mods& m : kAllMods) {
      if (m.ctrl && m.alt) continue;
      // With the line above, this leaves six combinations for a letter and four for another key:
      // none, Shift, Ctrl and Alt.
      if (m.shift && (m.ctrl || m.alt) && !letter) continue;
      const char typed = m.shift ? k.shifted : k.plain;
      // The keycode stays unshifted, as SDL reports it, and Shift is told through the modifiers.
      // The typed character counts only when the map answers with text: for Shift-1 the keycode is
      // '1' and the outcome "key 33", the '!'.
      const std::string window_gets =
          outcome(window::map_key(static_cast<SDL_Keycode>(k.plain), k.scancode, sdl_mod(m, false)),
                  static_cast<char32_t>(typed));
      EXPECT_EQ(window_gets, outcome(web::map_key(web_event(k.code, static_cast<char32_t>(typed), m))))
          << m.name << k.code;
    }
  }
}

}  // namespace
