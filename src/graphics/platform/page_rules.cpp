// The page's own rules around the program's screen (see page_rules.h).
#include "graphics/platform/page_rules.h"

namespace gfx::page {

bool LeaveKey::key_down(std::string_view code, bool repeat, double ms) {
  if (code != "ShiftLeft" && code != "ShiftRight") {
    first_ms_ = -1;
    return false;
  }
  if (repeat) return false;  // a Shift held down counts once
  if (first_ms_ >= 0 && ms - first_ms_ <= kLeaveWithinMs) {
    first_ms_ = -1;
    return true;
  }
  first_ms_ = ms;
  return false;
}

}  // namespace gfx::page
