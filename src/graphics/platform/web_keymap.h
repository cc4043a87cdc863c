// How the keys of a PC keyboard reach the program in a browser: a key down
// event (its KeyboardEvent.code, the character its key types and the
// modifiers) becomes a key of the PC keyboard (pc_keyboard.h), and so a DOS
// key value or one of the page's own keys -- and whether the browser must not
// act on it too.
#pragma once

#include <string>
#include <string_view>

namespace gfx::web_keymap {

enum class Kind {
  kNone,        // nothing for the program
  kKey,         // `value` is delivered
  kBreak,       // Ctrl-C, Ctrl-Break: the console break
  kFullscreen,  // Alt-Enter: the page toggles full screen
  kScreenshot,  // PrintScreen, Ctrl-Shift-S: the page saves the screen
};

struct Action {
  Kind kind = Kind::kNone;
  int value = 0;
  bool keep_from_browser = false;  // the browser is kept from acting on the key

  friend bool operator==(const Action&, const Action&) = default;
};

// The modifiers held, as the page hands them to the front end: one bit
// each, named as KeyboardEvent names them (shiftKey ..) and as the page's
// buttons do (Shift, Ctrl, Alt). The page reads them from page_words.js.
inline constexpr int kShiftBit = 1;
inline constexpr int kCtrlBit = 2;
inline constexpr int kAltBit = 4;
inline constexpr int kMetaBit = 8;
struct ModifierBit {
  std::string_view name;
  int bit = 0;
};
inline constexpr ModifierBit kModifierBits[] = {
    {"Shift", kShiftBit}, {"Ctrl", kCtrlBit}, {"Alt", kAltBit}, {"Meta", kMetaBit}};

struct KeyDown {
  std::string_view code;  // KeyboardEvent.code: the key's place
  char32_t key = 0;       // KeyboardEvent.key when it is one character, else 0
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool meta = false;
};

Action map_key(const KeyDown& event);

// The kind as the page names it: "none", "key", "break", "fullscreen",
// "screenshot".
std::string_view kind_name(Kind kind);

// What a key down or a key button means, as the page reads it:
// {"kind":NAME,"value":DOS value,"used":whether the browser is kept from it}.
std::string action_json(const Action& action);

}  // namespace gfx::web_keymap
