// The window's mouse as keys: its drags, clicks and wheel.
#include "graphics/platform/sdl_mouse.h"

namespace gfx::sdl_mouse {

gestures::Keys keys_of(const SDL_Event& event, SDL_Keymod modifiers, MouseState& state) {
  switch (event.type) {
    case SDL_MOUSEWHEEL: {
#if SDL_VERSION_ATLEAST(2, 0, 18)
      double notches = static_cast<double>(event.wheel.preciseY);
#else
      double notches = event.wheel.y;
#endif
      // A system that turns the wheel's sense round says so; the key
      // follows the user's hand.
      if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
      return state.wheel.turn(notches, (modifiers & KMOD_SHIFT) != 0);
    }
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) state.drag.press(event.button.x, event.button.y);
      return {};
    case SDL_MOUSEBUTTONUP: {
      if (event.button.button != SDL_BUTTON_LEFT) return {};
      const int key = state.drag.release(event.button.x, event.button.y);
      return key != 0 ? gestures::Keys{key, 1} : gestures::Keys{};
    }
    default: return {};
  }
}

}  // namespace gfx::sdl_mouse
