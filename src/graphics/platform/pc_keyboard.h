// The PC keyboard as every front end sees it: the keys whose meaning does not
// depend on the layout, named once, with what each gives under Shift, Ctrl
// and Alt, and the rules for the character keys. A front end only names the
// key its event stands for; the DOS values all come from dos_keys.h.
#pragma once

#include <string>
#include <string_view>

namespace gfx::pc_keyboard {

// The grey keys, the function keys and the keypad.
enum class Key {
  kEscape,
  kBackspace,
  kTab,
  kEnter,
  kPadEnter,
  kF1,
  kF2,
  kF3,
  kF4,
  kF5,
  kF6,
  kF7,
  kF8,
  kF9,
  kF10,
  kF11,
  kF12,
  kUp,
  kDown,
  kLeft,
  kRight,
  kPgUp,
  kPgDn,
  kHome,
  kEnd,
  kIns,
  kDel,
  kPadPlus,
  kPadMinus,
  kPadStar,
  kPadSlash,
  kPadPoint,
  kPad0,
  kPad1,
  kPad2,
  kPad3,
  kPad4,
  kPad5,
  kPad6,
  kPad7,
  kPad8,
  kPad9,
  kPrintScreen,
  kPause,
};

struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

enum class Effect {
  kUnbound,     // the combination has no value; the system may act on it
  kNone,        // the key is the program's, but gives nothing now
  kKey,         // `value` is delivered
  kBreak,       // Ctrl-Break: the console break
  kFullscreen,  // Alt-Enter: the front end toggles full screen
  kScreenshot,  // PrintScreen: the front end saves the screen
};

struct Press {
  Effect effect = Effect::kUnbound;
  int value = 0;

  friend bool operator==(const Press&, const Press&) = default;
};

// What `key` gives under `modifiers`. Ctrl-Shift stands for Alt, for the Alt
// combinations that desktops and browsers keep for themselves (Alt-F4, Alt
// with the arrows, ...); Ctrl-Alt stands for Ctrl with PgUp and PgDn, which
// browsers keep for their tabs. The keypad's digits are digits with Num Lock and
// the grey key of their place without it; its point is always '.'.
Press press(Key key, Modifiers modifiers, bool num_lock);

// Ctrl with the character key that types `lower` (unshifted, lower case):
// its control character, 0 if it has none. Ctrl-C gives dos_key::kCtrlC,
// which the front ends take as the console break.
int ctrl_character(char32_t lower);

// Alt with the character key that types `lower`: its Alt scan code (a
// negative key value), 0 if it has none.
int alt_character(char32_t lower);

// The code page 437 byte of a Unicode character, or 0 when it has none
// (characters 0x20..0x7E are themselves, control characters have none).
int cp437_of(char32_t c);

// The characters of a UTF-8 text; bytes that begin no well-formed character
// are passed over, and a character cut short at the end ends the text.
std::u32string code_points(std::string_view utf8);

}  // namespace gfx::pc_keyboard
