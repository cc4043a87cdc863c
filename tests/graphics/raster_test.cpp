// The own rasteriser, pixel for pixel: the points of a line, the colour
// steps of every pass, the partial lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "graphics/bres.h"
#include "graphics/platform/platform.h"
#include "graphics/platform/test_hooks.h"

namespace {

using Points = std::vector<std::pair<int, int>>;

// An origin inside the screen, so that lines towards negative offsets show.
constexpr int kOx = 50;
constexpr int kOy = 50;

class Raster : public ::testing::Test {
 protected:
  gfx::HeadlessSession session_;
  void SetUp() override {
    gfx::initgraph(nullptr, nullptr, "");
    gfx::clearviewport();
  }
  // Every pixel that is not black, relative to the origin, in screen order.
  static Points lit(int* colour_of_all = nullptr) {
    Points points;
    for (int y = 0; y < gfx::kScreenHeight; ++y)
      for (int x = 0; x < gfx::kScreenWidth; ++x)
        if (int c = gfx::getpixel(x, y)) {
          points.emplace_back(x - kOx, y - kOy);
          if (colour_of_all && *colour_of_all != c) *colour_of_all = *colour_of_all == -1 ? c : -2;
        }
    return points;
  }
};

struct LineCase {
  int x0, y0, x1, y1;
  Points pixels;  // in drawing order
};

Points in_screen_order(Points p) {
  std::sort(p.begin(), p.end(),
            [](auto a, auto b) { return std::pair(a.second, a.first) < std::pair(b.second, b.first); });
  return p;
}

TEST_F(Raster, LinePixelsEachPlottedOnce) {
  const std::vector<LineCase> cases = {
      {0, 0, 5, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
      // A tie at every other step keeps the minor coordinate.
      {0, 0, 4, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
      {0, 0, 1, 3, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
      {5, 0, 0, 0, {{5, 0}, {4, 0}, {3, 0}, {2, 0}, {1, 0}, {0, 0}}},
      {0, 0, 2, -5, {{0, 0}, {0, -1}, {1, -2}, {1, -3}, {2, -4}, {2, -5}}},
      {0, 0, -3, -3, {{0, 0}, {-1, -1}, {-2, -2}, {-3, -3}}},
      {0, 0, -4, 1, {{0, 0}, {-1, 0}, {-2, 0}, {-3, 1}, {-4, 1}}},
      {3, 3, 3, 3, {{3, 3}}},
      {0, 0, 0, 4, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}},
  };
  for (const LineCase& c : cases) {
    gfx::clearviewport();
    bres_moveto(kOx + c.x0, kOy + c.y0);
    bres_lineto(kOx + c.x1, kOy + c.y1);
    int colour = -1;
    EXPECT_EQ(lit(&colour), in_screen_order(c.pixels))
        << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1;
    EXPECT_EQ(colour, 2) << "a pixel plotted more than once, to " << c.x1 << "," << c.y1;
    EXPECT_EQ(gl_org_x, kOx + c.x1);
    EXPECT_EQ(gl_org_y, kOy + c.y1);
  }
}

TEST_F(Raster, AJointOfAChainIsPlottedTwice) {
  bres_moveto(kOx, kOy);
  bres_lineto(kOx + 3, kOy);
  bres_lineto(kOx + 3, kOy + 3);
  EXPECT_EQ(gfx::getpixel(kOx + 3, kOy), 4);
  EXPECT_EQ(gfx::getpixel(kOx + 2, kOy), 2);
  EXPECT_EQ(gfx::getpixel(kOx + 3, kOy + 1), 2);
}

TEST_F(Raster, TheLibraryPositionStaysWhereBresMovetoPutIt) {
  bres_moveto(10, 10);
  bres_lineto(30, 10);
  gfx::setcolor(15);
  gfx::lineto(10, 12);  // from (10, 10), not from the rasteriser's end
  EXPECT_EQ(gfx::getpixel(10, 11), 15);
  EXPECT_EQ(gfx::getpixel(30, 11), 0);
}

TEST_F(Raster, EveryPassStepsThroughTheColourTable) {
  const int after[16] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 10, 11, 12, 13, 14, 15};
  for (int c = 0; c < 16; ++c) {
    gfx::putpixel(5, 5, c);
    bres_putpixel(5, 5);
    EXPECT_EQ(gfx::getpixel(5, 5), after[c]) << "colour " << c;
    EXPECT_EQ(kNextColour[c], after[c]);
  }
  // A black pixel crossed by n lines.
  const int crossed[] = {0, 2, 4, 6, 8, 10, 10, 10};
  for (int n = 0; n < 8; ++n) {
    gfx::clearviewport();
    for (int i = 0; i < n; ++i) {
      bres_moveto(100 - 10 + i, 100 - 10);
      bres_lineto(100 + 10 - i, 100 + 10);  // every one through (100, 100)
    }
    EXPECT_EQ(gfx::getpixel(100, 100), crossed[n]) << n << " lines";
  }
}

TEST_F(Raster, CoordinatesReachTheScreenAsTheirLow16Bits) {
  bres_putpixel(65536 + 5, 3);
  EXPECT_EQ(gfx::getpixel(5, 3), 2);
  // Off the screen: nothing, and no harm.
  bres_moveto(630, 479);
  bres_lineto(700, 479);
  EXPECT_EQ(gfx::getpixel(639, 479), 2);
  EXPECT_EQ(gfx::getpixel(629, 479), 0);
}

TEST_F(Raster, PartlinetoMeasuresItsFractionFromTheOrigin) {
  gfx::setcolor(15);
  bres_moveto(399, 1);
  partlineto(640, 1, 0.5);
  EXPECT_EQ(gfx::getpixel(399, 1), 15);
  EXPECT_EQ(gfx::getpixel(519, 1), 15);
  EXPECT_EQ(gfx::getpixel(520, 1), 0);
  EXPECT_EQ(gl_org_x, 399);
  EXPECT_EQ(gl_org_y, 1);

  gfx::clearviewport();
  bres_moveto(399, 3);
  partlineto(640, 3, 0.0);
  int colour = -1;
  EXPECT_EQ(lit(&colour), (Points{{399 - kOx, 3 - kOy}}));

  gfx::clearviewport();
  bres_moveto(399, 5);
  partlineto(639, 5, 1.0);
  EXPECT_EQ(lit().size(), 241u);
  EXPECT_EQ(gfx::getpixel(639, 5), 15);

  // A second call starts where the library's position was left, but takes
  // its fraction from the same origin.
  gfx::clearviewport();
  bres_moveto(100, 7);
  partlineto(200, 7, 0.5);   // 100..150
  partlineto(200, 7, 0.25);  // back from 150 to 125
  EXPECT_EQ(lit().size(), 51u);
}

TEST_F(Raster, BresPartlinetoMovesTheOrigin) {
  bres_moveto(kOx, kOy);
  bres_partlineto(kOx + 10, kOy + 3, 0.5);  // to (5, 1.5) truncated: (5, 1)
  EXPECT_EQ(gl_org_x, kOx + 5);
  EXPECT_EQ(gl_org_y, kOy + 1);
  int colour = -1;
  EXPECT_EQ(lit(&colour), in_screen_order({{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 1}}));
  EXPECT_EQ(colour, 2);
  // Truncation goes toward zero on the negative side too: -2.5 gives -2.
  bres_moveto(0, 0);
  bres_partlineto(-5, -3, 0.5);
  EXPECT_EQ(gl_org_x, -2);
  EXPECT_EQ(gl_org_y, -1);
}

}  // namespace
