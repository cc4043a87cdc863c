// The page's own rules around the program's screen, for the keyboard and
// the status line; the page's JavaScript asks them (web_page.cpp).
#pragma once

#include <string_view>

namespace gfx::page {

// A line of the page's status stays this long, unless a key the program
// takes comes before.
inline constexpr int kStatusShownMs = 8000;

// Shift pressed twice on its own within this time takes the keyboard off
// the screen, to the page's controls.
inline constexpr double kLeaveWithinMs = 600.0;

// The keyboard's way off the screen: Shift twice, alone. Shift alone gives
// the program nothing, so that every key it knows stays its own while the
// screen has the focus.
class LeaveKey {
 public:
  // A key down (KeyboardEvent.code, whether it is a held key's repeat) at
  // `ms`: whether it ends the way off the screen.
  bool key_down(std::string_view code, bool repeat, double ms);

 private:
  double first_ms_ = -1;  // the first Shift's time; < 0: none waiting
};

}  // namespace gfx::page
