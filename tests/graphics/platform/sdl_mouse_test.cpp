// The window's mouse as keys: SDL's events, made here as SDL makes them,
// through the gestures, with the state they leave from one to the next.
#include "graphics/platform/sdl_mouse.h"

#include <gtest/gtest.h>

#include <vector>

#include "graphics/platform/dos_keys.h"

namespace {

using gfx::gestures::Keys;
using gfx::sdl_mouse::keys_of;
using gfx::sdl_mouse::MouseState;

// Sends hand-made SDL mouse events through keys_of and compares the key and the count that come
// back. The keys belong to sequences, not to single events: a press gives nothing until its
// release, and small wheel turns add up. So the steps of a case share one MouseState and must run
// in order. The builders zero the event first and set only the fields the cases vary.
SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.button = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// y is in whole notches and precise in fractions, so a smooth wheel sends y = 0 with 0.5.
SDL_Event wheel(int y, float precise, bool flipped = false) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = y;
#if SDL_VERSION_ATLEAST(2, 0, 18)
  // SDL has this field only from 2.0.18 on.
  e.wheel.preciseY = precise;
#endif
  // A flipped wheel reports reversed signs, so -1 flipped must count as +1.
  e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
  return e;
}

// SDL's mouse events carry no modifier keys, so the state goes in beside the event.
struct Step {
  SDL_Event event;
  SDL_Keymod modifiers;
  Keys keys;
};

struct Case {
  const char* name;
  std::vector<Step> steps;
};

TEST(WindowMouse, EventsBecomeTheKeysOfTheirGestures) {
  const Keys none{};
  const Keys enter{dos_key::kEnter, 1};
  // The longer side of a drag picks the key: 80 across and 10 down is Right. A move of 2 by 1 is
  // still a click.
  const Case cases[] = {
    {"DragRight",
     {{button(SDL_MOUSEBUTTONDOWN, 100, 100), KMOD_NONE, none},
      {button(SDL_MOUSEBUTTONUP, 180, 110), KMOD_NONE, {dos_key::kRight, 1}}}},
    {"DragUp",
     {{button(SDL_MOUSEBUTTONDOWN, 300, 400), KMOD_NONE, none},
      {button(SDL_MOUSEBUTTONUP, 300, 300), KMOD_NONE, {dos_key::kUp, 1}}}},
    {"DragLeftWithShiftIsStillLeft",
     {{button(SDL_MOUSEBUTTONDOWN, 300, 100), KMOD_LSHIFT, none},
      {button(SDL_MOUSEBUTTONUP, 200, 100), KMOD_LSHIFT, {dos_key::kLeft, 1}}}},
    {"Click",
     {{button(SDL_MOUSEBUTTONDOWN, 5, 5), KMOD_NONE, none},
      {button(SDL_MOUSEBUTTONUP, 7, 4), KMOD_NONE, enter}}},
    {"RightButtonDoesNothing",
     {{button(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_BUTTON_RIGHT), KMOD_NONE, none},
      {button(SDL_MOUSEBUTTONUP, 0, 0, SDL_BUTTON_RIGHT), KMOD_NONE, none}}},
    {"RightButtonDoesNotEndALeftDrag",
     {{button(SDL_MOUSEBUTTONDOWN, 0, 0), KMOD_NONE, none},
      {button(SDL_MOUSEBUTTONUP, 0, 0, SDL_BUTTON_RIGHT), KMOD_NONE, none},
      {button(SDL_MOUSEBUTTONUP, 0, 90), KMOD_NONE, {dos_key::kDown, 1}}}},
    {"ReleaseWithoutPress", {{button(SDL_MOUSEBUTTONUP, 0, 0), KMOD_NONE, none}}},
    {"WheelAway", {{wheel(1, 1.0F), KMOD_NONE, {dos_key::kRight, 1}}}},
    {"WheelTowards", {{wheel(-2, -2.0F), KMOD_NONE, {dos_key::kLeft, 2}}}},
    {"WheelWithShift",
     {{wheel(1, 1.0F), KMOD_RSHIFT, {dos_key::kUp, 1}},
      {wheel(-1, -1.0F), KMOD_LSHIFT, {dos_key::kDown, 1}}}},
    {"WheelWithCtrlIsPlain", {{wheel(1, 1.0F), KMOD_LCTRL, {dos_key::kRight, 1}}}},
    {"FlippedWheelFollowsTheHand", {{wheel(-1, -1.0F, true), KMOD_NONE, {dos_key::kRight, 1}}}},
#if SDL_VERSION_ATLEAST(2, 0, 18)
    {"SmoothWheelAddsUp",
     {{wheel(0, 0.5F), KMOD_NONE, none},
      {wheel(0, 0.25F), KMOD_NONE, none},
      {wheel(1, 0.25F), KMOD_NONE, {dos_key::kRight, 1}}}},
#endif
  };
  for (const Case& c : cases) {
    // A new state for each case, so that no open press or wheel remainder carries over.
    MouseState state;
    int i = 0;
    for (const Step& step : c.steps) {
      EXPECT_EQ(keys_of(step.event, step.modifiers, state), step.keys) << c.name << " step " << i;
      ++i;
    }
  }
}

TEST(WindowMouse, OtherEventsBringNoKey) {
  MouseState state;
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  // This press stays open while the other events pass.
  EXPECT_EQ(keys_of(button(SDL_MOUSEBUTTONDOWN, 0, 0), KMOD_NONE, state), Keys{});
  EXPECT_EQ(keys_of(motion, KMOD_NONE, state), Keys{});
  EXPECT_EQ(keys_of(key, KMOD_NONE, state), Keys{});
  // The press still stands after them.
  EXPECT_EQ(keys_of(button(SDL_MOUSEBUTTONUP, 0, 0), KMOD_NONE, state), (Keys{dos_key::kEnter, 1}));
}

}  // namespace
