// The window's size on a display and the picture's place in a window, for
// the sizes people meet: a laptop, full HD, an exact double, windows just
// above and below the screen's own size.
#include <gtest/gtest.h>

#include <string>

#include "graphics/platform/window_fit.h"

namespace {

using gfx::Placement;
using gfx::Rect;
using gfx::ScaleMode;
using gfx::Size;

std::string text(Size s) { return std::to_string(s.width) + " x " + std::to_string(s.height); }

struct PlaceCase {
  Size window;
  Rect sharp;
  int prescale;  // of the sharp picture
  Rect integer;
};

// Sharp: the whole window, 4:3 kept, enlarged first by the whole factor
// just above it. Whole factors: the largest that fits, centred on black.
constexpr PlaceCase kPlaceCases[] = {
    {{1366, 768}, {171, 0, 1024, 768}, 2, {363, 144, 640, 480}},
    {{1920, 1080}, {240, 0, 1440, 1080}, 3, {320, 60, 1280, 960}},
    {{1280, 960}, {0, 0, 1280, 960}, 2, {0, 0, 1280, 960}},
    {{700, 500}, {17, 0, 666, 500}, 2, {30, 10, 640, 480}},
    // Smaller than the screen: shrunk to fit, 4:3, both ways.
    {{600, 400}, {33, 0, 533, 400}, 1, {33, 0, 533, 400}},
    // Taller than 4:3: black above and below.
    {{800, 1000}, {0, 200, 800, 600}, 2, {80, 260, 640, 480}},
    {{640, 480}, {0, 0, 640, 480}, 1, {0, 0, 640, 480}},
};

TEST(PlacePicture, SharpFillsTheWindowAndIntegerKeepsWholeFactors) {
  for (const PlaceCase& c : kPlaceCases) {
    SCOPED_TRACE(text(c.window));
    const Placement sharp = gfx::place_picture(c.window, ScaleMode::kSharp);
    EXPECT_EQ(sharp.target, c.sharp);
    EXPECT_EQ(sharp.prescale, c.prescale);
    const Placement integer = gfx::place_picture(c.window, ScaleMode::kInteger);
    EXPECT_EQ(integer.target, c.integer);
    EXPECT_EQ(integer.prescale, 1);
  }
}

TEST(PlacePicture, TheEnlargedPictureStaysWithinTheLargestTexture) {
  // 3840 x 2160 would enlarge by 5 (3200 x 2400); a renderer limited to
  // 2048 x 2048 gets 3, one that cannot hold even 2 gets 1.
  EXPECT_EQ(gfx::place_picture({3840, 2160}, ScaleMode::kSharp).prescale, 5);
  EXPECT_EQ(gfx::place_picture({3840, 2160}, ScaleMode::kSharp, {2048, 2048}).prescale, 3);
  EXPECT_EQ(gfx::place_picture({3840, 2160}, ScaleMode::kSharp, {1000, 1000}).prescale, 1);
  // A degenerate window (minimised) still gives a rectangle.
  const Placement none = gfx::place_picture({0, 0}, ScaleMode::kSharp);
  EXPECT_GE(none.target.width, 1);
  EXPECT_GE(none.target.height, 1);
}

struct CanvasCase {
  Size box;  // the page's box for the screen, in device pixels
  gfx::CanvasFit sharp, integer;
};

// The page's canvas: an exact whole-factor enlargement of the screen, by
// the window's sharp factor or the whole factor that fits, shown over the
// box or at its own size.
constexpr CanvasCase kCanvasCases[] = {
    // A laptop's 1366 x 657 page, at 100 % and 125 %.
    {{876, 657}, {2, {876, 657}}, {1, {640, 480}}},
    {{1095, 821}, {2, {1094, 821}}, {1, {640, 480}}},
    // An upright phone at 3 device pixels a CSS pixel.
    {{1170, 877}, {2, {1169, 877}}, {1, {640, 480}}},
    // A desktop at 150 %: 1938 x 1453 device pixels.
    {{1938, 1453}, {4, {1937, 1453}}, {3, {1920, 1440}}},
    // Exactly twice the screen, and a box smaller than it, shrunk.
    {{1280, 960}, {2, {1280, 960}}, {2, {1280, 960}}},
    {{500, 375}, {1, {500, 375}}, {1, {500, 375}}},
};

TEST(FitCanvas, TheCanvasIsAWholeFactorOfTheScreenShownAsTheWindowShowsIt) {
  for (const CanvasCase& c : kCanvasCases) {
    SCOPED_TRACE(text(c.box));
    EXPECT_EQ(gfx::fit_canvas(c.box, ScaleMode::kSharp), c.sharp);
    EXPECT_EQ(gfx::fit_canvas(c.box, ScaleMode::kInteger), c.integer);
  }
}

struct WindowCase {
  Size display;  // its usable area
  Size sharp;    // the window opened by default
  Size integer;  // with whole factors only
};

// The room is the display less 32 x 72 for the frame and panels.
constexpr WindowCase kWindowCases[] = {
    {{1366, 768}, {928, 696}, {640, 480}},
    {{1920, 1080}, {1344, 1008}, {1280, 960}},
    {{1280, 960}, {1184, 888}, {640, 480}},
    // Too small for the screen's own size: the largest 4:3 that fits.
    {{700, 500}, {570, 428}, {570, 428}},
    {{600, 400}, {437, 328}, {437, 328}},
};

TEST(ChooseWindow, TheLargestThatFitsTheDisplay) {
  for (const WindowCase& c : kWindowCases) {
    SCOPED_TRACE(text(c.display));
    for (auto [mode, expected] :
         {std::pair{ScaleMode::kSharp, c.sharp}, std::pair{ScaleMode::kInteger, c.integer}}) {
      const gfx::WindowChoice choice = gfx::choose_window(c.display, 0, mode);
      EXPECT_EQ(choice.size, expected);
      EXPECT_FALSE(choice.clamped);
    }
  }
}

TEST(ChooseWindow, AScaleThatFitsIsKeptOneThatDoesNotIsClampedAndSaid) {
  const Size laptop{1366, 768};
  for (ScaleMode mode : {ScaleMode::kSharp, ScaleMode::kInteger}) {
    const gfx::WindowChoice one = gfx::choose_window(laptop, 1, mode);
    EXPECT_EQ(one.size, (Size{640, 480}));
    EXPECT_FALSE(one.clamped);
  }
  const gfx::WindowChoice two = gfx::choose_window(laptop, 2, ScaleMode::kSharp);
  EXPECT_EQ(two.size, (Size{928, 696}));
  EXPECT_TRUE(two.clamped);
  const gfx::WindowChoice two_whole = gfx::choose_window(laptop, 2, ScaleMode::kInteger);
  EXPECT_EQ(two_whole.size, (Size{640, 480}));
  EXPECT_TRUE(two_whole.clamped);
  const gfx::WindowChoice largest =
      gfx::choose_window({1920, 1080}, gfx::kMaxWindowScale, ScaleMode::kInteger);
  EXPECT_EQ(largest.size, (Size{1280, 960}));
  EXPECT_TRUE(largest.clamped);
  // Exactly the room is a fit.
  EXPECT_FALSE(gfx::choose_window({1280 + 32, 960 + 72}, 2, ScaleMode::kSharp).clamped);
}

TEST(ChooseWindow, AnUnknownDisplayGetsWhatWasAsked) {
  EXPECT_EQ(gfx::choose_window({}, 0, ScaleMode::kSharp).size, (Size{640, 480}));
  EXPECT_EQ(gfx::choose_window({}, 3, ScaleMode::kInteger).size, (Size{1920, 1440}));
  EXPECT_FALSE(gfx::choose_window({}, 3, ScaleMode::kSharp).clamped);
}

}  // namespace
