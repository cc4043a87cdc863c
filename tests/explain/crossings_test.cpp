// The colours the explanation gives a pixel crossed 1 to 5 times, against
// the screen's own pixels: chords drawn by the figure's rasteriser through
// one pixel, under the palette the figure applies at each level.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "explain/colours.h"
#include "explain/facts.h"
#include "explain/texts.h"
#include "figure/geometry.h"
#include "graphics/bres.h"
#include "graphics/platform/platform.h"
#include "graphics/platform/test_hooks.h"
#include "graphics/screen.h"

namespace {

// The colour the screen shows at (x, y): its palette entry's EGA value in
// the palette record in force.
std::uint32_t shown_rgb(int x, int y) {
  const int entry = gfx::getpixel(x, y);
  return gfx::ega_rgb(Encre.colours[entry] & 0x3F);
}

TEST(CrossingColours, AreThoseOfThePixelsTheChordsCross) {
  struct Case {
    std::int32_t n;  // under the built-in thresholds
    int level;
    std::array<const char*, 5> names;  // crossed 1, 2, 3, 4, 5 or more times
  };
  const Case cases[] = {
      {7, 0, {"yellow", "blue", "blue", "black", "dark red"}},
      {2600, 1, {"yellow", "blue", "blue", "black", "dark red"}},
      {3300, 2, {"yellow", "yellow", "blue", "light grey", "black"}},
      {5501, 3, {"yellow", "yellow", "blue", "yellow", "black"}},
  };
  // Lines leaving one pixel in different directions share only that pixel.
  constexpr std::array<std::pair<int, int>, 6> kDirections = {
      {{30, 0}, {0, -30}, {-30, 0}, {0, 30}, {30, 30}, {-30, -30}}};
  for (const Case& c : cases) {
    gfx::HeadlessSession session;
    gfx::initgraph(nullptr, nullptr, "");
    gfx::clearviewport();
    apply_palette(kFigurePalettes[static_cast<std::size_t>(c.level)]);
    const explain::PairFacts facts = explain::compute_facts(c.n, 2);
    ASSERT_EQ(facts.palette_level, c.level) << c.n;
    for (int k = 1; k <= 6; ++k) {
      const int x = 40 + 90 * k;
      const int y = 240;
      for (int line = 0; line < k; ++line) {
        bres_moveto(x, y);
        bres_lineto(x + kDirections[static_cast<std::size_t>(line)].first,
                    y + kDirections[static_cast<std::size_t>(line)].second);
      }
      // Six crossings show as five or more.
      const explain::CrossingColour& said =
          facts.crossing_colours[static_cast<std::size_t>(std::min(k, 5) - 1)];
      EXPECT_EQ(said.rgb, shown_rgb(x, y)) << c.n << ", crossed " << k << " times";
      EXPECT_EQ(said.crossings, std::min(k, 5));
      EXPECT_EQ(explain::colour_word(explain::Language::kEnglish, explain::nearest_colour(said.rgb)),
                std::string_view(c.names[static_cast<std::size_t>(std::min(k, 5) - 1)]))
          << c.n << ", crossed " << k << " times";
      // A pixel of the first line away from the crossing: crossed once.
      EXPECT_EQ(facts.crossing_colours[0].rgb, shown_rgb(x + 20, y)) << c.n;
    }
  }
}

// The level follows the thresholds the page and the window read from
// INIT.TXT.
TEST(CrossingColours, FollowTheThresholdsGiven) {
  const PaletteThresholds low{2, 3, 4};
  EXPECT_EQ(explain::compute_facts(7, 3, low).palette_level, 3);
  EXPECT_EQ(explain::compute_facts(7, 3, low).crossing_colours[3].rgb, 0xFFFF00U);
  EXPECT_EQ(explain::compute_facts(7, 3).palette_level, 0);
}

}  // namespace
