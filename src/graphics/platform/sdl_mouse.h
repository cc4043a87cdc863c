// The window's mouse as keys: SDL's button and wheel events through the
// gestures of gestures.h, a pure function of the events and the state they
// leave, so that the mapping can be checked without a display.
#pragma once

#include <SDL.h>

#include "graphics/platform/gestures.h"

namespace gfx::sdl_mouse {

// What the events before this one left: the left button's press, the part
// of a wheel notch not yet a key.
struct MouseState {
  gestures::Drag drag;
  gestures::Wheel wheel;
};

// The keys one event brings: a release of the left button ends a drag (an
// arrow) or a click (Enter); a wheel turn walks the base, or with Shift in
// `modifiers` the number. Other buttons and events bring none.
gestures::Keys keys_of(const SDL_Event& event, SDL_Keymod modifiers, MouseState& state);

}  // namespace gfx::sdl_mouse
