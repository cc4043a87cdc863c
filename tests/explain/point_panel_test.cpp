// The residue under a pointer: the one whose point is nearest, only on the
// circle; the page's answer with the words of --at and the points of its
// cycle or of its way to one.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "explain/explanation.h"
#include "explain/facts.h"
#include "explain/point_panel.h"
#include "figure/geometry.h"

namespace {

TEST(ResidueAt, IsTheResidueWhosePointIsNearest) {
  for (const std::int32_t n : {2, 7, 61, 62, 97, 180}) {
    for (std::int32_t v = 0; v < n; ++v) {
      const ScreenPoint p = residue_point(n, v);
      EXPECT_EQ(explain::residue_at(n, p.x, p.y), v) << n << " " << v;
    }
  }
  // Where the points stand closer than a pixel: the nearest by angle.
  for (const std::int32_t n : {1013, 5501, 5550}) {
    for (std::int32_t v = 0; v < n; v += 37) {
      const double angle = 2 * std::numbers::pi * v / n;
      const double r = points_radius(n);
      EXPECT_EQ(explain::residue_at(n, 319.0 + std::sin(angle) * r, 240.0 - std::cos(angle) * r), v) << n;
    }
  }
}

TEST(ResidueAt, IsNoneOffTheCircle) {
  struct Case {
    std::int32_t n;
    double x, y;
    bool on;
  };
  const Case cases[] = {
      {1013, 319, 240, false},                             // the centre
      {1013, 319, 240 - 200, false},                       // inside, 39 pixels from the circle
      {1013, 319, 240 - 216, true},                        // 23 pixels inside
      {1013, 319 + 262, 240, true},                        // 23 pixels outside
      {1013, 319 + 264, 240, false}, {1013, 5, 5, false},  // a corner of the screen
      {13, 319 + 254, 240, true},                          // the labels of a small number, outside its circle
      {13, 319 + 258, 240, false},   {1, 319, 20, false},  // a number the figure never draws
      {5551, 319, 1, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(explain::residue_at(c.n, c.x, c.y).has_value(), c.on) << c.n << " at " << c.x << ", " << c.y;
  }
}

std::string points_of(std::int32_t n, std::initializer_list<std::int32_t> residues) {
  std::string out = "[";
  for (const std::int32_t v : residues) {
    const ScreenPoint p = residue_point(n, v);
    out += (out.size() > 1 ? "," : "") + std::to_string(p.x) + "," + std::to_string(p.y);
  }
  return out + "]";
}

TEST(PointPanel, GivesTheRowOfAtAndTheWayOfTheResidue) {
  struct Case {
    std::int32_t n, base, residue;
    std::string cycle, path;
  };
  const Case cases[] = {
      // On a cycle: the triangle 2 -> 8 -> 4 of 14 in base 4.
      {14, 4, 2, points_of(14, {2, 8, 4}), "[]"},
      // Before one: 1 -> 4, on the triangle; 7 -> 0, where the division ends.
      {14, 4, 1, "[]", points_of(14, {1, 4})},
      {14, 4, 7, "[]", points_of(14, {7, 0})},
      // 0 itself; a fixed point; a base given above n.
      {14, 4, 0, "[]", points_of(14, {0})},
      {7, 1, 3, points_of(7, {3}), "[]"},
      {7, 10, 1, points_of(7, {1, 3, 2, 6, 4, 5}), "[]"},
  };
  for (const Case& c : cases) {
    const ScreenPoint p = residue_point(c.n, c.residue);
    const std::string json = explain::point_panel_json(c.n, c.base, p.x, p.y);
    EXPECT_NE(json.find("{\"residue\":" + std::to_string(c.residue) + ","), std::string::npos) << json;
    EXPECT_NE(json.find("\"cycle\":" + c.cycle + ","), std::string::npos) << json;
    EXPECT_NE(json.find("\"path\":" + c.path + ","), std::string::npos) << json;
    // The words of --at, in both languages.
    const std::int32_t b = c.base % c.n;
    const explain::PairFacts facts = explain::compute_facts(c.n, b);
    const explain::PointFacts point = explain::compute_point_facts(c.n, b, c.residue);
    for (const explain::Language language : explain::kLanguages) {
      const explain::Explanation e = explain::explain_point(facts, point, language);
      EXPECT_NE(json.find(e.paragraphs.front().substr(0, 20)), std::string::npos) << json;
    }
  }
  EXPECT_EQ(explain::point_panel_json(1013, 170, 319, 240), "null");
}

}  // namespace
