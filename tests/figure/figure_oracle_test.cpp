// The figure's cycle drawing against its plain transcription: the same
// trace, pixels, counters, chord keys, period tables and keyboard polls, for
// every base of every number up to 150, the slow pairs of the largest
// numbers, seeded random pairs up to the tables' capacity, and drawings cut
// short by a key after any number of polls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "figure/drawing_state.h"
#include "figure/figure.h"
#include "figure/geometry.h"
#include "graphics/bres.h"
#include "graphics/platform/platform.h"
#include "graphics/screen.h"
#include "numtheory/arith.h"
#include "numtheory/periods.h"
#include "oracle_run.h"
#include "plain_figure.h"

namespace {

// Everything a drawing leaves that the screen or a later drawing can see.
struct Drawing {
  oracle::Captured run;
  std::vector<std::uint8_t> pixels;  // only when asked for
  std::int32_t cycle_count = 0, chord_count = 0, long_period = 0, org_x = 0, org_y = 0;
  std::vector<std::int32_t> chord_keys;
  std::vector<std::int16_t> whole_periods, cycle;
};

Drawing draw(const std::function<void()>& figure, std::int32_t n, std::int64_t key_at, bool keep_pixels) {
  Drawing d;
  // Stale state from the drawing before, so that neither form can lean on
  // what the other left.
  gl_CompteurPeriode = 77;
  gl_NbDeja = 99;
  Nb_LongPeriode = 55;
  gl_org_x = gl_org_y = 3;
  d.run = oracle::capture(figure, key_at);
  if (keep_pixels) {
    const std::uint8_t* fb = gfx::framebuffer();
    d.pixels.assign(fb, fb + gfx::kScreenWidth * gfx::kScreenHeight);
  }
  d.cycle_count = gl_CompteurPeriode;
  d.chord_count = gl_NbDeja;
  d.long_period = Nb_LongPeriode;
  d.org_x = gl_org_x;
  d.org_y = gl_org_y;
  d.chord_keys.assign(gl_Deja, gl_Deja + std::clamp(gl_NbDeja, 0, kTableCapacity));
  const std::int32_t entries = std::clamp(n, 0, kTableCapacity);
  d.whole_periods.assign(Nb_PeriodeEntiere, Nb_PeriodeEntiere + entries);
  d.cycle.assign(Nb_Periode, Nb_Periode + std::clamp(Nb_LongPeriode + 1, 0, kTableCapacity));
  return d;
}

// Draws (n, b) both ways, with a key at busy poll key_at (0: none), and
// reports every difference. Returns how many busy polls the plain drawing made.
std::int64_t expect_same(std::int32_t n, std::int32_t b, std::int64_t key_at = 0) {
  const Drawing plain = draw([&] { plain_GraphePremBase(n, b); }, n, key_at, true);
  const Drawing fast = draw([&] { GraphePremBase(n, b); }, n, key_at, false);
  const std::uint8_t* fast_pixels = gfx::framebuffer();
  const std::string pair =
      "n=" + std::to_string(n) + " b=" + std::to_string(b) + " key at poll " + std::to_string(key_at);
  EXPECT_TRUE(plain.run.trace == fast.run.trace)
      << pair << ", " << oracle::first_difference(plain.run.trace, fast.run.trace);
  if (const std::string pixel = oracle::first_pixel_difference(plain.pixels, fast_pixels); !pixel.empty()) {
    ADD_FAILURE() << pair << ": " << pixel;
  }
  EXPECT_EQ(plain.run.busy_polls, fast.run.busy_polls) << pair;
  EXPECT_EQ(plain.run.key_waiting, fast.run.key_waiting) << pair;
  EXPECT_EQ(plain.cycle_count, fast.cycle_count) << pair;
  EXPECT_EQ(plain.chord_count, fast.chord_count) << pair;
  EXPECT_EQ(plain.chord_keys, fast.chord_keys) << pair;
  EXPECT_EQ(plain.long_period, fast.long_period) << pair;
  EXPECT_EQ(plain.whole_periods, fast.whole_periods) << pair;
  EXPECT_EQ(plain.cycle, fast.cycle) << pair;
  EXPECT_EQ(plain.org_x, fast.org_x) << pair;
  EXPECT_EQ(plain.org_y, fast.org_y) << pair;
  return plain.run.busy_polls;
}

// The sanitizer build runs every check many times slower: there every base
// is drawn up to 100 only (one in seven above, with the first and last two),
// and a fifth of the random pairs.
#ifdef ROSACE_SANITIZED_BUILD
constexpr int kRandomPairs = 60;
constexpr std::int32_t kEveryBaseTo = 100;
#else
constexpr int kRandomPairs = 300;
constexpr std::int32_t kEveryBaseTo = 150;
#endif

bool in_sample(std::int32_t n, std::int32_t b) {
  return n <= kEveryBaseTo || b <= 2 || b >= n - 1 || b % 7 == n % 7;
}

// Every number to 150 in four runs of about the same work, so that they can
// run side by side.
class EveryBase : public ::testing::TestWithParam<std::pair<std::int32_t, std::int32_t>> {};

TEST_P(EveryBase, OfEveryNumberInTheRange) {
  // Plain copies: clang 14 cannot capture a structured binding in a lambda.
  const std::int32_t low = GetParam().first, high = GetParam().second;
  oracle::under_screen([low, high] {
    for (std::int32_t n = low; n <= high; ++n) {
      for (std::int32_t b = 0; b <= n; ++b) {
        if (in_sample(n, b)) expect_same(n, b);
      }
      expect_same(n, -1);
      expect_same(n, 2 * n + 3);
    }
  });
}

INSTANTIATE_TEST_SUITE_P(FigureOracle, EveryBase,
                         ::testing::Values(std::pair{2, 106}, std::pair{107, 126}, std::pair{127, 139},
                                           std::pair{140, 150}));

TEST(FigureOracle, TheSlowPairsOfTheLargestNumbers) {
  oracle::under_screen([] {
    for (auto [n, b] : {std::pair{5501, 1},
                        {5550, 7},
                        {5500, 5499},
                        {5501, 5500},
                        {4951, 4950},
                        {5501, 3},
                        {5501, 2},
                        {5550, 5549},
                        {5550, 2},
                        {5550, 1}}) {
      expect_same(n, b);
    }
  });
}

// The random pairs in six runs of their own seeds, side by side.
class RandomPairs : public ::testing::TestWithParam<int> {};

TEST_P(RandomPairs, ToTheCapacity) {
  std::mt19937 random(static_cast<std::size_t>(20010101 + GetParam()));
  oracle::under_screen([&] {
    for (int i = 0; i < kRandomPairs / 6; ++i) {
      const std::int32_t n = std::uniform_int_distribution<std::int32_t>(2, kTableCapacity)(random);
      std::int32_t b = std::uniform_int_distribution<std::int32_t>(1, n - 1)(random);
      // One pair in three with a base sharing a factor with n, when it has
      // one below itself.
      const std::int32_t p = of_getpremdiv(n);
      if (i % 3 == 0 && p != n) b = p * std::uniform_int_distribution<std::int32_t>(1, n / p - 1)(random);
      expect_same(n, b);
    }
  });
}

INSTANTIATE_TEST_SUITE_P(FigureOracle, RandomPairs, ::testing::Range(0, 6));

TEST(FigureOracle, DrawingsCutShortAfterAnyNumberOfPolls) {
  oracle::under_screen([] {
    // Small figures cut at every poll they make, and one poll further.
    for (auto [n, b] : {std::pair{13, 2},
                        {13, 5},
                        {13, 1},
                        {10, 3},
                        {12, 2},
                        {12, 5},
                        {21, 5},
                        {8, 2},
                        {97, 10},
                        {91, 3},
                        {100, 7}}) {
      const std::int64_t polls = expect_same(n, b);
      for (std::int64_t at = 1; at <= polls + 1; ++at) expect_same(n, b, at);
    }
    // Large ones at a spread of polls, between fractions and between chords.
    for (auto [n, b] : {std::pair{5501, 3}, {5501, 5500}, {5550, 7}}) {
      const std::int64_t polls = expect_same(n, b);
      for (std::int64_t at :
           {std::int64_t{1}, std::int64_t{2}, std::int64_t{3}, std::int64_t{45}, polls / 2 + 1, polls}) {
        expect_same(n, b, at);
      }
    }
    // The fixed residues of base 1 cut early and in the middle.
    const std::int64_t polls = expect_same(5501, 1);
    expect_same(5501, 1, 2);
    expect_same(5501, 1, polls / 3);
  });
}

}  // namespace
