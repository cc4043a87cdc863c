// How the keys of a PC keyboard reach the program from SDL: a key pressed
// (its SDL key code, scan code and modifiers) becomes a key of the PC
// keyboard (pc_keyboard.h), and so the value the DOS key reader would give
// -- a character code, or the negated scan code of an extended key -- or one
// of the few keys the window keeps for itself.
//
// Printable characters depend on the keyboard layout, Shift and Caps Lock, so
// they are taken from SDL's text events (turned into code page 437); every
// other key is decided here from its key down event.
#pragma once

#include <SDL.h>

#include <string_view>
#include <vector>

namespace gfx::sdl_keymap {

enum class Kind {
  kIgnore,      // a lone modifier, a dead key or a key unknown to SDL: no
                // value, and a text event that follows may still come through
  kNone,        // a combination that gives no value: nothing, and the text
                // event that the same key may bring is dropped
  kKey,         // `value` is delivered; the text of the same key is dropped
  kText,        // a printable key: its character comes with the text event;
                // `value` (0 if unknown) stands in when no text event comes
  kBreak,       // Ctrl-C, Ctrl-Break: the console break
  kFullscreen,  // Alt-Enter: the window toggles full screen
  kScreenshot,  // PrintScreen: the screen is saved as a PNG
};

struct Action {
  Kind kind = Kind::kIgnore;
  int value = 0;

  friend bool operator==(const Action&, const Action&) = default;
};

// The action of a key down event. `mod` is SDL's modifier state (KMOD_*).
Action map_key(SDL_Keycode sym, SDL_Scancode scancode, Uint16 mod);

// The code page 437 bytes of a UTF-8 text event, as key values 32..255;
// characters that code page 437 lacks (and control characters) are dropped.
std::vector<int> text_values(std::string_view utf8);

}  // namespace gfx::sdl_keymap
