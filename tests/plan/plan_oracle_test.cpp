// The plan view's full drawings against their plain transcription: the same
// trace, pixels, polls, single-period table, multiples and marks, for every
// number to 400 with a few bases, the largest numbers, and drawings cut
// short by a key after any number of polls.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "graphics/bres.h"
#include "graphics/platform/platform.h"
#include "numtheory/arith.h"
#include "oracle_run.h"
#include "plain_plan.h"
#include "plan/plan_internal.h"

namespace {

struct Drawing {
  oracle::Captured run;
  std::vector<std::uint8_t> pixels;  // only when asked for
  std::vector<std::int16_t> single_period_flags;
  std::vector<std::int32_t> multiples;  // base, inverse, base, inverse, ...
  std::int32_t previous_base = 0, previous_inverse = 0, org_x = 0, org_y = 0;
  int multiple_colour = 0;
  bool interrupted = false;
};

Drawing draw(const std::function<void()>& plan, std::int32_t n, std::int32_t b, std::int64_t key_at,
             bool keep_pixels) {
  // The view's state as a visit with a few moves behind it leaves it, and
  // a table of stale entries.
  std::vector<std::int16_t> table(kTableCapacity, 7);
  g_plan = PlanView{};
  g_plan.number = n;
  g_plan.base = b;
  g_plan.previous_base = 3;
  g_plan.previous_inverse = n / 2;
  g_plan.multiple_count = 4;
  g_plan.interrupted = true;
  g_plan.li_PerUniq = table.data();
  gl_org_x = gl_org_y = 5;

  Drawing d;
  d.run = oracle::capture(plan, key_at);
  if (keep_pixels) {
    const std::uint8_t* fb = gfx::framebuffer();
    d.pixels.assign(fb, fb + gfx::kScreenWidth * gfx::kScreenHeight);
  }
  d.single_period_flags = table;
  for (std::int32_t i = 0; i < g_plan.multiple_count; ++i) {
    d.multiples.push_back(g_plan.ll_Multiples[static_cast<std::size_t>(i)].base);
    d.multiples.push_back(g_plan.ll_Multiples[static_cast<std::size_t>(i)].inverse);
  }
  d.previous_base = g_plan.previous_base;
  d.previous_inverse = g_plan.previous_inverse;
  d.multiple_colour = g_plan.multiple_colour;
  d.interrupted = g_plan.interrupted;
  d.org_x = gl_org_x;
  d.org_y = gl_org_y;
  g_plan.li_PerUniq = nullptr;
  return d;
}

// Draws the plan of (n, b) both ways, with a key at busy poll key_at (0:
// none); returns the busy polls of the plain drawing.
std::int64_t expect_same(std::int32_t n, std::int32_t b, std::int64_t key_at = 0) {
  const bool prime = is_prime(n);
  const Drawing plain = draw(prime ? plain_DessinePlanPremier : plain_DessinePlanCompose, n, b, key_at, true);
  const Drawing fast = draw(prime ? DessinePlanPremier : DessinePlanCompose, n, b, key_at, false);
  const std::uint8_t* fast_pixels = gfx::framebuffer();
  const std::string pair =
      "plan of n=" + std::to_string(n) + " b=" + std::to_string(b) + " key at poll " + std::to_string(key_at);
  EXPECT_TRUE(plain.run.trace == fast.run.trace)
      << pair << ", " << oracle::first_difference(plain.run.trace, fast.run.trace);
  if (const std::string pixel = oracle::first_pixel_difference(plain.pixels, fast_pixels); !pixel.empty()) {
    ADD_FAILURE() << pair << ": " << pixel;
  }
  EXPECT_EQ(plain.run.busy_polls, fast.run.busy_polls) << pair;
  EXPECT_EQ(plain.run.key_waiting, fast.run.key_waiting) << pair;
  EXPECT_TRUE(plain.single_period_flags == fast.single_period_flags) << pair;
  EXPECT_EQ(plain.multiples, fast.multiples) << pair;
  EXPECT_EQ(plain.previous_base, fast.previous_base) << pair;
  EXPECT_EQ(plain.previous_inverse, fast.previous_inverse) << pair;
  EXPECT_EQ(plain.multiple_colour, fast.multiple_colour) << pair;
  EXPECT_EQ(plain.interrupted, fast.interrupted) << pair;
  EXPECT_EQ(plain.org_x, fast.org_x) << pair;
  EXPECT_EQ(plain.org_y, fast.org_y) << pair;
  return plain.run.busy_polls;
}

TEST(PlanOracle, EveryNumberTo400WithAFewBases) {
  oracle::under_screen([] {
    for (std::int32_t n = 2; n <= 400; ++n) {
      for (std::int32_t b : {0, 1, 2, n / 3, n - 1, n}) expect_same(n, b);
    }
  });
}

TEST(PlanOracle, TheLargestNumbers) {
  oracle::under_screen([] {
    for (std::int32_t n : {5501, 5483, 5479, 5550, 5500, 5549, 4951, 5040, 4096}) expect_same(n, 2);
  });
}

TEST(PlanOracle, DrawingsCutShortAfterAnyNumberOfPolls) {
  oracle::under_screen([] {
    for (std::int32_t n : {13, 41, 97, 12, 36, 105}) {
      const std::int64_t polls = expect_same(n, 5);
      for (std::int64_t at = 1; at <= polls + 1; ++at) expect_same(n, 5, at);
    }
    for (std::int32_t n : {5501, 5550}) {
      const std::int64_t polls = expect_same(n, 7);
      for (std::int64_t at : {std::int64_t{1}, std::int64_t{2}, polls / 2, polls - 1}) expect_same(n, 7, at);
    }
  });
}

}  // namespace
