// Random pairs (X, C, V) and the screen saver (E, P, Ctrl-E) end to end. The
// draws are deterministic in headless mode but not fixed by their formulas,
// so the checks are on ranges and forms, with narrow random ranges where a
// single answer is due.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app_run.h"
#include "reference.h"
#include "rosace_run.h"

namespace {

using app_test::final_pair;
using rosace_test::describe;
using rosace_test::init_txt;
using rosace_test::run_rosace;
using rosace_test::RunResult;
using rosace_test::RunSetup;

RunResult run_random(const std::string& keys, std::int32_t n, std::int32_t b, std::int32_t inf,
                     std::int32_t len) {
  RunSetup setup;
  setup.keys = keys;
  setup.files["INIT.TXT"] = init_txt(n, b, inf, len);
  return run_rosace(setup);
}

std::string repeat(const std::string& key, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += key + " ";
  return s;
}

// ---------------------------------------------------------------- X, C, V

TEST(RandomPair, XDrawsWithinTheRange) {
  for (int times = 1; times <= 5; ++times) {
    const auto r = run_random(repeat("x", times), 1013, 170, 150, 2350);
    ASSERT_EQ(r.status, 0) << describe(r);
    const auto [n, b] = final_pair(r);
    EXPECT_GE(n, 150);
    EXPECT_LE(n, 2499);
    EXPECT_GE(b, 2);
    EXPECT_LE(b, n - 1);
  }
}

TEST(RandomPair, LengthOneDrawsTheBound) {
  const auto r = run_random("X X X", 1013, 170, 500, 1);
  const auto [n, b] = final_pair(r);
  EXPECT_EQ(n, 500);
  EXPECT_GE(b, 2);
  EXPECT_LE(b, 499);
}

TEST(RandomPair, CDrawsAPrimeWithASmallSinglePeriodBase) {
  for (const char* keys : {"C", "c c", "C c C"}) {
    const auto r = run_random(keys, 1013, 170, 150, 2350);
    ASSERT_EQ(r.status, 0) << describe(r);
    const auto [n, b] = final_pair(r);
    EXPECT_TRUE(reference::is_prime(n)) << n;
    EXPECT_GE(n, 150);
    EXPECT_LE(n, 2503);  // the first prime at or above 2499
    EXPECT_EQ(reference::order(n, b), n - 1) << n << " " << b;
    EXPECT_GE(reference::inverse(n, b), b) << n << " " << b;
  }
}

TEST(RandomPair, CFromANarrowRangeTakesTheNextPrime) {
  const auto r = run_random("C", 1013, 170, 500, 1);
  const auto [n, b] = final_pair(r);
  EXPECT_EQ(n, 503);
  EXPECT_EQ(reference::order(503, b), 502);
  EXPECT_GE(reference::inverse(503, b), b);
}

TEST(RandomPair, VKeepsTheNumber) {
  for (const char* keys : {"v", "V v", "V V V V"}) {
    const auto r = run_random(keys, 1013, 170, 150, 2350);
    const auto [n, b] = final_pair(r);
    EXPECT_EQ(n, 1013);
    EXPECT_GE(b, 2);
    EXPECT_LE(b, 1012);
  }
}

TEST(RandomPair, VOnThreeGivesTwo) {
  const auto r = run_random("V V V", 3, 1, 150, 2350);
  EXPECT_EQ(final_pair(r), std::make_pair(3, 2));
}

// The number 2 leaves no base from 2 to n - 1: the draw gives 2 and never
// divides by zero.
TEST(RandomPair, NumberTwo) {
  EXPECT_EQ(final_pair(run_random("V", 2, 1, 150, 2350)), std::make_pair(2, 2));
  EXPECT_EQ(final_pair(run_random("X", 1013, 170, 2, 1)), std::make_pair(2, 2));
  EXPECT_EQ(final_pair(run_random("C", 1013, 170, 2, 1)), std::make_pair(2, 1));
  const auto r = run_random("E wait:6 Space", 1013, 170, 2, 1);
  EXPECT_EQ(r.status, 0) << describe(r);
  EXPECT_EQ(final_pair(r), std::make_pair(2, 2));
}

// ---------------------------------------------------------------- screen saver

int figures_after(const RunResult& r, int key) {
  int n = 0;
  for (const std::string& l : r.trace.after_key(key)) n += (l == "clear");
  return n;
}

TEST(ScreenSaver, NewPairEveryFiveSecondsUntilAKey) {
  // E at the start; the pause of a figure ends at the fifth whole second.
  const auto one = run_random("E wait:4 Space", 1013, 170, 150, 2350);
  EXPECT_EQ(figures_after(one, 0), 1) << describe(one);
  const auto three = run_random("E wait:11 Space", 1013, 170, 150, 2350);
  EXPECT_EQ(figures_after(three, 0), 3) << describe(three);
}

TEST(ScreenSaver, EscRestoresThePairAndEnds) {
  const auto r = run_random("e wait:11 Esc Up", 1013, 170, 150, 2350);
  ASSERT_EQ(r.status, 0) << describe(r);
  EXPECT_EQ(figures_after(r, 0), 3);
  EXPECT_EQ(r.trace.keys_read(), (std::vector<std::string>{"key 101", "key 27"}));
  EXPECT_TRUE(r.trace.after_key(1).size() <= 1) << describe(r);  // no figure, only the exit
  EXPECT_EQ(final_pair(r), std::make_pair(1013, 170));
}

TEST(ScreenSaver, OtherKeyKeepsTheLastPairWithoutRedraw) {
  const auto r = run_random("E wait:6 Space", 1013, 170, 150, 2350);
  ASSERT_EQ(r.status, 0) << describe(r);
  // Space is no command: nothing is drawn after it, until the script's end.
  EXPECT_TRUE(r.trace.after_key(1).empty()) << describe(r);
  const auto [n, b] = final_pair(r);
  EXPECT_GE(n, 150);
  EXPECT_LE(n, 2499);
  EXPECT_GE(b, 2);
  EXPECT_LE(b, n - 1);
  EXPECT_NE(std::make_pair(n, b), std::make_pair(1013, 170));
  // Not a command either: an Up after the saver's Space goes on from the
  // random pair.
  const auto up = run_random("E wait:6 Space Up", 1013, 170, 150, 2350);
  EXPECT_EQ(final_pair(up), std::make_pair(n + 1, b));
}

class KeepKey : public ::testing::TestWithParam<const char*> {};

TEST_P(KeepKey, StoresTheLastPairAsF12) {
  const std::string key = GetParam();
  const auto r = run_random("E wait:6 " + key + " Up F12", 1013, 170, 150, 2350);
  ASSERT_EQ(r.status, 0) << describe(r);
  // The last random pair is current and F12 restores it after Up.
  const auto kept = final_pair(r);
  EXPECT_NE(kept, std::make_pair(1013, 170));
  const auto file = r.file("PORTRAIT.GAL");
  ASSERT_TRUE(file);
  EXPECT_EQ(app_test::gallery_pair(*file, 12, false), kept);
  EXPECT_EQ(app_test::gallery_pair(*file, 12, true), std::make_pair(7, 3));
  EXPECT_EQ(app_test::gallery_pair(*file, 11, false), std::make_pair(7, 3));
  // The screen is cleared, then the figure of the pair drawn again.
  EXPECT_EQ(figures_after(r, 1), 2);
}

INSTANTIATE_TEST_SUITE_P(EnterOrIns, KeepKey, ::testing::Values("Enter", "Ins"));

TEST(ScreenSaver, EnterWritesThePortraitFileAtOnce) {
  const auto r = run_random("E wait:6 Enter Ctrl-C", 1013, 170, 150, 2350);
  const auto file = r.file("PORTRAIT.GAL");
  ASSERT_TRUE(file) << describe(r);
  EXPECT_NE(app_test::gallery_pair(*file, 12, false), std::make_pair(7, 3));
}

// The rule of 8 modulo 16: a drawn 1001 goes to 1016, then to one of four
// pairs; a drawn 1000 (8 modulo 16) keeps its base.
class SaverRule : public ::testing::TestWithParam<const char*> {};

TEST_P(SaverRule, DrawnNumberGoesToThePairsOfTheRule) {
  const std::vector<std::pair<std::int32_t, std::int32_t>> allowed = {
      {1016, 761}, {1024, 767}, {1016, 253}, {1008, 251}};
  for (const char* wait : {"wait:1", "wait:6", "wait:11", "wait:16"}) {
    const auto r = run_random(std::string(GetParam()) + " " + wait + " Space", 1013, 170, 1001, 1);
    ASSERT_EQ(r.status, 0) << describe(r);
    const auto pair = final_pair(r);
    EXPECT_NE(std::find(allowed.begin(), allowed.end(), pair), allowed.end())
        << pair.first << " " << pair.second;
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, SaverRule, ::testing::Values("P", "p", "Ctrl-E"));

TEST(SaverRule, NumberOfTheFormKeepsItsBase) {
  const auto r = run_random("P wait:6 Space", 1013, 170, 1000, 1);
  const auto [n, b] = final_pair(r);
  EXPECT_EQ(n, 1000);
  EXPECT_GE(b, 2);
  EXPECT_LE(b, 999);
}

TEST(SaverRule, PlainSaverDoesNotFollowTheRule) {
  // The rule flag is cleared at every key: after a P, an E draws plain pairs.
  const auto r = run_random("P wait:1 Space E wait:1 Space", 1013, 170, 1001, 1);
  EXPECT_EQ(final_pair(r).first, 1001);
}

TEST(SaverRule, SmallNumbersStayAboveZero) {
  // Drawn 2 .. 9 go to 8 (or 24, 16 by the rule's further step), never 0.
  for (const char* wait : {"wait:1", "wait:6", "wait:11", "wait:16", "wait:21"}) {
    const auto r = run_random(std::string("P ") + wait + " Space", 1013, 170, 2, 7);
    ASSERT_EQ(r.status, 0) << describe(r);
    const auto [n, b] = final_pair(r);
    EXPECT_GE(n, 8) << n << " " << b;
    EXPECT_GE(b, 1) << n << " " << b;
    EXPECT_TRUE(n % 16 == 8 || n % 16 == 0) << n;
    if (n % 16 == 0) {
      EXPECT_TRUE(b == 3 * n / 4 - 1 || b == n / 4 - 1) << n << " " << b;
    }
  }
}

}  // namespace
