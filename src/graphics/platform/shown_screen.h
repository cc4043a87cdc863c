// What a window backend keeps of the screen it shows, and when it shows the
// core's screen again: only when the screen changed or the window lost its
// picture. While the program only waits, the screen is compared with the one
// shown (a pass over all of it, the main cost of waiting) at most every
// kIdleCompareEveryMs; right after a drawing or a key it is compared at once.
// Each window backend (the SDL window, the web page's canvas) holds one.
#pragma once

#include <array>
#include <cstdint>

#include "graphics/platform/backend.h"

namespace gfx {

class ShownScreen {
 public:
  static constexpr std::int64_t kIdleCompareEveryMs = 100;

  // The window must be drawn again whatever the screen holds (it was
  // exposed, resized, given a new renderer, or has just opened).
  void invalidate() { dirty_ = true; }
  bool dirty() const { return dirty_; }

  // The program drew (a busy poll) or was handed a key: the next idle poll
  // compares at once.
  void look_soon() { look_soon_ = true; }
  bool looking_soon() const { return look_soon_; }

  // At an idle poll at `now_ms`: whether to compare the screen now (and if
  // so, the next idle poll waits its turn again). `frame_over` is false
  // while a backend that paces its presents by the display's frames is still
  // within the frame of the last one: a look due soon then waits for it.
  bool idle_look_due(std::int64_t now_ms, bool frame_over = true);

  // Whether `screen` must be shown: the window lost its picture, or the
  // screen differs from the one shown.
  bool needs_showing(const Screen& screen) const;
  // `screen` has just been shown.
  void shown(const Screen& screen);
  // The screen as last shown.
  const Screen& screen() const { return shown_; }

 private:
  Screen shown_{};
  bool dirty_ = true;
  bool look_soon_ = true;
  std::int64_t last_compare_ms_ = 0;
};

// How a backend's pixels hold a colour: 0xAARRGGBB words (SDL's ARGB8888),
// or the bytes R, G, B, A in memory order (a canvas's image data).
enum class PixelLayout { kArgbWords, kRgbaBytes };

// The 16 entries of the screen's palette as opaque pixels of `layout`.
std::array<std::uint32_t, 16> pixel_colours(const Screen& screen, PixelLayout layout);

}  // namespace gfx
