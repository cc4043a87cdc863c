// The page's buttons as key downs: a button carries a word of the key
// script (`F5`, `Alt-Up`, `o`), and the modifiers latched before it (a
// phone's Shift, Ctrl and Alt, each for the next key only) join those the
// word names. The press is then the page's key map's (web_keymap.h), as if
// that key had been pressed with those modifiers on the keyboard: Ctrl then
// F5 is Ctrl-F5, Shift then a is A, Ctrl with Shift stands for Alt, Alt
// then Enter is full screen.
#pragma once

#include <string_view>

#include "graphics/platform/pc_keyboard.h"
#include "graphics/platform/web_keymap.h"

namespace gfx::web_buttons {

// What the button of `word` does under `latched`; Kind::kNone for a word
// that names no key of the script (no waits, texts or `!` keys).
web_keymap::Action press(std::string_view word, pc_keyboard::Modifiers latched);

}  // namespace gfx::web_buttons
