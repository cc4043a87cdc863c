// The window's size and where the 640 x 480 picture goes in it: pure
// functions of the window's and the display's sizes, so that the choices can
// be checked without a display.
#pragma once

namespace gfx {

struct Size {
  int width = 0, height = 0;
  bool operator==(const Size&) const = default;
};

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Rect&) const = default;
};

enum class ScaleMode {
  // The whole window, 4:3 kept: the picture is first enlarged by a whole
  // factor with nearest neighbour, then that is drawn into the window with
  // linear filtering ("sharp bilinear"): crisp edges, no row doubled unevenly.
  kSharp,
  // Whole factors only, centred on black (a window smaller than the screen
  // still shows it shrunk, 4:3).
  kInteger,
};

// The largest --scale accepted: a window of 6400 x 4800, more than any
// display has. Larger values are refused, not clamped.
inline constexpr int kMaxWindowScale = 10;

// Room left around a window for its frame and the desktop's panels.
inline constexpr int kWindowMarginX = 32;
inline constexpr int kWindowMarginY = 72;

struct Placement {
  Rect target;       // where the picture is drawn in the window
  int prescale = 1;  // the whole factor of the nearest-neighbour step (kSharp)
};

// For a window of `output` pixels. `max_texture` (when not zero) bounds the
// enlarged picture, as the renderer's largest texture does.
Placement place_picture(Size output, ScaleMode mode, Size max_texture = {});

// The page's canvas in a box of `box` device pixels, filled as the window
// is: its own pixels a whole-factor enlargement of the screen (the sharp
// step's factor, or the whole factor that fits), shown at `shown` device
// pixels, which the browser's scaling reaches from them.
struct CanvasFit {
  int factor = 1;
  Size shown;
  bool operator==(const CanvasFit&) const = default;
};

CanvasFit fit_canvas(Size box, ScaleMode mode);

struct WindowChoice {
  Size size;
  // `--scale` asked for more than the display holds: `size` is the largest
  // that fits instead.
  bool clamped = false;
};

// The window to open on a display whose usable area is `usable` (zero when
// unknown), for `--scale` N (0: the largest that fits).
WindowChoice choose_window(Size usable, int requested_scale, ScaleMode mode);

}  // namespace gfx
