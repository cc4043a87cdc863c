// Gestures on the screen as keys, for a mouse in the window and a finger or
// a mouse in the page: a swipe is an arrow, a tap or a click is Enter, the
// wheel walks the base (with Shift, the number). Pure functions of the
// events, so that both front ends mean the same key by the same gesture and
// the rules can be checked without a display.
#pragma once

namespace gfx::gestures {

// A swipe moves at least this far (window points, CSS pixels in the page)
// along its axis, and at least kSwipeRatio times as far along it as across.
inline constexpr double kSwipeMin = 40.0;
inline constexpr double kSwipeRatio = 2.0;
// A press that moved less than this each way is a tap.
inline constexpr double kTapSlop = 10.0;
// A key button of the page acts when the finger lifts still (a tap); one
// held still this long acts, then again at each repeat, as a held key does.
inline constexpr int kHoldMs = 500;
inline constexpr int kRepeatMs = 67;  // about 15 times a second
// Keys a single wheel event may bring at most, however far it turned.
inline constexpr int kMaxKeys = 8;

// The key of a press that went down at (x0, y0) and up at (x1, y1), y
// growing downwards: Right, Left, Up (the finger moved up) or Down for a
// swipe, Enter for a tap, 0 for a drag that is neither.
int drag_key(double x0, double y0, double x1, double y1);

// Whether a press that went down at (x0, y0) is still a tap at (x1, y1):
// it moved less than kTapSlop each way. A key button acts only on such a
// release, so that a scroll begun on it presses nothing.
bool still(double x0, double y0, double x1, double y1);

// A pointer's press and release, seen one event at a time.
class Drag {
 public:
  void press(double x, double y);
  // The key of the gesture that ends here (drag_key), 0 without a press.
  int release(double x, double y);
  // The press is lost (the pointer left, the system took it): no key.
  void cancel() { down_ = false; }

 private:
  bool down_ = false;
  double x0_ = 0, y0_ = 0;
};

// The keys of a gesture: `key` `count` times.
struct Keys {
  int key = 0;
  int count = 0;  // 0: none (yet)
  bool operator==(const Keys&) const = default;
};

// The wheel: each notch away from the user is Right (base + 1), towards
// the user Left; with Shift, Up and Down. Parts of a notch (touchpads,
// smooth wheels) add up until they make a whole one; turning the other way
// or pressing or releasing Shift starts afresh.
class Wheel {
 public:
  // `notches` > 0 away from the user.
  Keys turn(double notches, bool shift);

 private:
  double pending_ = 0;  // signed, part of a notch
  bool shift_ = false;
};

// The notches of a browser's wheel event (WheelEvent.deltaY, > 0 towards
// the user, in the unit of deltaMode: 0 pixels, 1 lines, 2 pages), away from
// the user. A wheel's notch is some 50 to 120 pixels or 3 lines by browser
// and system: an event of at least half a notch (50 pixels, any line or
// page) counts at least one, smaller pixel steps add up, 100 to the notch.
double browser_wheel_notches(double delta, int delta_mode);

}  // namespace gfx::gestures
