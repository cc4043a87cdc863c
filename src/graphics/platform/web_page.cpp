// What the page asks the program about its own surroundings, so that each
// rule has one home in C++: how the canvas fills its box (window_fit.h),
// when a key button acts (gestures.h), the keyboard's way off the screen
// and how long a status line stays (page_rules.h), and the name of a
// picture of the screen (picture_name.h). The page calls them as
// Module._rosace_web_... (page.js's Rosace.rules).
#include <emscripten.h>

#include <cstdint>
#include <ctime>
#include <string>

#include "graphics/platform/gestures.h"
#include "graphics/platform/page_rules.h"
#include "graphics/platform/picture_name.h"
#include "graphics/platform/window_fit.h"

// The canvas for a box of `width` x `height` device pixels, filled sharply
// or (`integer` 1) by whole factors: `what` 0 asks its factor, 1 and 2 the
// device pixels it is shown at across and down.
extern "C" EMSCRIPTEN_KEEPALIVE int rosace_web_canvas_fit(int width, int height, int integer, int what);
// 1 when a press that went down at (x0, y0) is still a tap at (x1, y1).
extern "C" EMSCRIPTEN_KEEPALIVE int rosace_web_still(double x0, double y0, double x1, double y1);
// The page's timings in milliseconds: `which` 0 a held button's first
// repeat, 1 the repeats after it, 2 how long a status line stays.
extern "C" EMSCRIPTEN_KEEPALIVE int rosace_web_page_ms(int which);
// 1 when this key down (KeyboardEvent.code, a held key's repeat or not, at
// `ms`) takes the keyboard off the screen.
extern "C" EMSCRIPTEN_KEEPALIVE int rosace_web_leaves_screen(const char* code, int repeat, double ms);
// The name of a picture of the screen showing `number` in base `base`,
// enlarged `factor` times, taken now (local time).
extern "C" EMSCRIPTEN_KEEPALIVE const char* rosace_web_picture_name(int number, int base, int factor);

namespace {

gfx::page::LeaveKey g_leave;

}  // namespace

int rosace_web_canvas_fit(int width, int height, int integer, int what) {
  const gfx::CanvasFit fit =
      gfx::fit_canvas({width, height}, integer != 0 ? gfx::ScaleMode::kInteger : gfx::ScaleMode::kSharp);
  switch (what) {
    case 0: return fit.factor;
    case 1: return fit.shown.width;
    default: return fit.shown.height;
  }
}

int rosace_web_still(double x0, double y0, double x1, double y1) {
  return gfx::gestures::still(x0, y0, x1, y1) ? 1 : 0;
}

int rosace_web_page_ms(int which) {
  switch (which) {
    case 0: return gfx::gestures::kHoldMs;
    case 1: return gfx::gestures::kRepeatMs;
    default: return gfx::page::kStatusShownMs;
  }
}

int rosace_web_leaves_screen(const char* code, int repeat, double ms) {
  return g_leave.key_down(code, repeat != 0, ms) ? 1 : 0;
}

const char* rosace_web_picture_name(int number, int base, int factor) {
  static std::string name;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  name = gfx::picture_name(number, base, factor, local);
  return name.c_str();
}
