// When a window backend shows the screen again: only a screen that changed
// or a window that lost its picture, and, while the program waits, a look
// at most every 100 ms of its clock, at once after a drawing or a key; and
// the palette as the backends' pixels.
#include "graphics/platform/shown_screen.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using gfx::ShownScreen;

TEST(ShownScreen, OnlyAChangedScreenOrALostPictureIsShownAgain) {
  ShownScreen shown;
  gfx::Screen screen;
  EXPECT_TRUE(shown.needs_showing(screen));  // a window just opened has no picture
  shown.shown(screen);
  EXPECT_FALSE(shown.dirty());
  EXPECT_FALSE(shown.needs_showing(screen));
  struct Change {
    const char* name;
    void (*apply)(gfx::Screen&, ShownScreen&);
  };
  const Change changes[] = {
      {"the last pixel", [](gfx::Screen& s, ShownScreen&) { s.pixels.back() = 1; }},
      {"the first pixel", [](gfx::Screen& s, ShownScreen&) { s.pixels.front() = 15; }},
      {"a palette entry", [](gfx::Screen& s, ShownScreen&) { s.palette[15] = 63; }},
      {"the window exposed", [](gfx::Screen&, ShownScreen& w) { w.invalidate(); }},
  };
  for (const Change& c : changes) {
    gfx::Screen changed = screen;
    ShownScreen window = shown;
    c.apply(changed, window);
    EXPECT_TRUE(window.needs_showing(changed)) << c.name;
    window.shown(changed);
    EXPECT_FALSE(window.needs_showing(changed)) << c.name;
    EXPECT_EQ(std::memcmp(window.screen().pixels.data(), changed.pixels.data(), changed.pixels.size()), 0);
    EXPECT_EQ(window.screen().palette, changed.palette);
  }
}

TEST(ShownScreen, WhileTheProgramWaitsItLooksAtMostEvery100Ms) {
  ShownScreen shown;
  shown.shown(gfx::Screen{});
  struct Step {
    const char* what;
    std::int64_t now_ms;
    bool look_soon;   // a drawing or a key came first
    bool frame_over;  // the frame of the last present has passed
    bool due;
  };
  const Step steps[] = {
      {"the first idle poll after the start", 1000, false, true, true},
      {"1 ms later", 1001, false, true, false},
      {"99 ms later", 1099, false, true, false},
      {"100 ms later", 1100, false, true, true},
      {"after a drawing, at once", 1101, true, true, true},
      {"and then waits again", 1102, false, true, false},
      {"after a key, within the frame: at the frame's end", 1103, true, false, false},
      {"the frame over", 1110, false, true, true},
      {"a long wait", 5000, false, true, true},
  };
  for (const Step& s : steps) {
    if (s.look_soon) shown.look_soon();
    EXPECT_EQ(shown.idle_look_due(s.now_ms, s.frame_over), s.due) << s.what;
    EXPECT_FALSE(shown.looking_soon() && s.due) << s.what;
  }
  // A window that lost its picture is looked at whatever the time.
  shown.invalidate();
  EXPECT_TRUE(shown.idle_look_due(5001, false));
}

TEST(PixelColours, ThePaletteAsWordsAndAsBytes) {
  gfx::Screen screen;
  screen.palette = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63 + 64};
  const auto words = gfx::pixel_colours(screen, gfx::PixelLayout::kArgbWords);
  EXPECT_EQ(words[0], 0xFF000000u);
  EXPECT_EQ(words[1], 0xFF0000AAu);
  EXPECT_EQ(words[6], 0xFFAA5500u);   // brown
  EXPECT_EQ(words[15], 0xFFFFFFFFu);  // only the 6 bits of an EGA value count
  const auto bytes = gfx::pixel_colours(screen, gfx::PixelLayout::kRgbaBytes);
  for (std::size_t i = 0; i < 16; ++i) {
    unsigned char b[4];
    std::memcpy(b, &bytes[i], sizeof b);
    const std::uint32_t rgb = gfx::ega_rgb(screen.palette[i] & 63);
    EXPECT_EQ(b[0], (rgb >> 16) & 0xFF) << i;
    EXPECT_EQ(b[1], (rgb >> 8) & 0xFF) << i;
    EXPECT_EQ(b[2], rgb & 0xFF) << i;
    EXPECT_EQ(b[3], 0xFF) << i;
  }
}

}  // namespace
