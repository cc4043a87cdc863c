// Gestures on the screen as keys: swipes, taps and the wheel.
#include "graphics/platform/gestures.h"

#include <algorithm>
#include <cmath>

#include "graphics/platform/dos_keys.h"

namespace gfx::gestures {
namespace {

constexpr double kPixelsANotch = 100.0;
constexpr double kLinesANotch = 3.0;
constexpr int kDomPixel = 0;
constexpr int kDomLine = 1;

}  // namespace

bool still(double x0, double y0, double x1, double y1) {
  // Each axis is tested alone and strictly: a move of 9 by 9 is still, a move of 10 along one axis
  // is not.
  return std::abs(x1 - x0) < kTapSlop && std::abs(y1 - y0) < kTapSlop;
}

int drag_key(double x0, double y0, double x1, double y1) {
  if (still(x0, y0, x1, y1)) return dos_key::kEnter;
  const double dx = x1 - x0, dy = y1 - y0;
  const double ax = std::abs(dx), ay = std::abs(dy);
  // A move of (45, 20) gives Right, as 45 is at least twice 20; (45, 30) passes neither test and
  // gives 0.
  if (ax >= kSwipeMin && ax >= kSwipeRatio * ay) return dx > 0 ? dos_key::kRight : dos_key::kLeft;
  if (ay >= kSwipeMin && ay >= kSwipeRatio * ax) return dy > 0 ? dos_key::kDown : dos_key::kUp;
  return 0;
}

void Drag::press(double x, double y) {
  down_ = true;
  x0_ = x;
  y0_ = y;
}

int Drag::release(double x, double y) {
  if (!down_) return 0;
  // Cleared so that a second release without a press gives no key.
  down_ = false;
  return drag_key(x0_, y0_, x, y);
}

Keys Wheel::turn(double notches, bool shift) {
  // A NaN let through would stay in pending_ for good.
  if (!std::isfinite(notches) || notches == 0) return {};
  if (shift != shift_ || (pending_ > 0) != (notches > 0)) pending_ = 0;
  shift_ = shift;
  pending_ += notches;
  const double whole = std::floor(std::abs(pending_));
  if (whole < 1) return {};
  const bool away = pending_ > 0;
  pending_ = away ? pending_ - whole : pending_ + whole;
  // Capped before the cast, so a huge turn still fits an int. A turn of 10.5 gives 8 keys and
  // keeps 0.5 pending; the other two notches are dropped.
  const int count = static_cast<int>(std::min<double>(whole, kMaxKeys));
  if (shift) return {away ? dos_key::kUp : dos_key::kDown, count};
  return {away ? dos_key::kRight : dos_key::kLeft, count};
}

double browser_wheel_notches(double delta, int delta_mode) {
  if (!std::isfinite(delta) || delta == 0) return 0;
  const double size = std::abs(delta);
  double notches;
  if (delta_mode == kDomPixel) {
    // 120 pixels make 1 notch, 250 make 3, and 30 make 0.3, which Wheel::turn adds up.
    notches =
        size >= kPixelsANotch / 2 ? std::max(1.0, std::round(size / kPixelsANotch)) : size / kPixelsANotch;
  } else if (delta_mode == kDomLine) {
    notches = std::max(1.0, std::round(size / kLinesANotch));
  } else {
    notches = std::max(1.0, std::round(size));
  }
  // The sign flips because the browser counts towards the user and Wheel away from them.
  return delta > 0 ? -notches : notches;
}

}  // namespace gfx::gestures
