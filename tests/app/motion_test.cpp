// Motion on the main screen, headless: the slow drawing ends on the
// figure's own screen and texts, a key stops it with the whole figure; the
// walk played repeats the last walk key at its pace, the pace keys change
// it, any other key stops it; the words that name the cycle being drawn.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/motion.h"
#include "rosace_run.h"

namespace {

using rosace_test::RunResult;
using rosace_test::RunSetup;

RunSetup on_pair(std::int32_t n, std::int32_t b, const std::string& keys) {
  RunSetup setup;
  setup.keys = keys;
  setup.files = {{"INIT.TXT", rosace_test::init_txt(n, b)}};
  setup.snapshots = true;
  return setup;
}

// The trace's lines from the last clear on: what the last screen drew.
std::vector<std::string> last_screen_lines(const RunResult& r) {
  std::vector<std::string> lines;
  for (const std::string& line : r.trace) {
    if (line == "clear") lines.clear();
    if (line.rfind("text ", 0) == 0 || line.rfind("palette ", 0) == 0 || line == "bell")
      lines.push_back(line);
  }
  return lines;
}

struct Pair {
  std::int32_t n, b;
};

// One polygon, three cycles, a composite that ends on a terminating
// fraction, base 0, a large prime.
const Pair kPairs[] = {{13, 2}, {13, 5}, {12, 2}, {13, 0}, {1013, 170}, {5501, 2}};

void PrintTo(const Pair& p, std::ostream* os) { *os << p.n << " " << p.b; }

class SlowDrawing : public ::testing::TestWithParam<Pair> {};

TEST_P(SlowDrawing, EndsOnTheFiguresOwnScreen) {
  const Pair p = GetParam();
  const RunResult figure = rosace_test::run_rosace(on_pair(p.n, p.b, "Enter"));
  const RunResult slow = rosace_test::run_rosace(on_pair(p.n, p.b, "d wait:9"));
  ASSERT_EQ(slow.status, 0) << rosace_test::describe(slow);
  ASSERT_TRUE(figure.snapshot && slow.snapshot);
  EXPECT_EQ(slow.snapshot->pixels, figure.snapshot->pixels);
  EXPECT_EQ(slow.snapshot->palette, figure.snapshot->palette);
  EXPECT_EQ(last_screen_lines(slow), last_screen_lines(figure));
}

TEST_P(SlowDrawing, AKeyStopsItWithTheWholeFigure) {
  const Pair p = GetParam();
  if (p.b == 0) GTEST_SKIP() << "no cycle to watch";
  const RunResult figure = rosace_test::run_rosace(on_pair(p.n, p.b, "Enter"));
  const RunResult stopped = rosace_test::run_rosace(on_pair(p.n, p.b, "d wait:0.3 Right"));
  ASSERT_EQ(stopped.status, 0) << rosace_test::describe(stopped);
  ASSERT_TRUE(figure.snapshot && stopped.snapshot);
  EXPECT_EQ(stopped.snapshot->pixels, figure.snapshot->pixels) << "the whole figure, of the same pair";
  EXPECT_EQ(rosace_test::written_pair(stopped), std::make_pair(p.n, p.b)) << "the key is taken, not acted on";
  // When the key came the drawing was partway.
  const std::optional<rosace_test::Image> partway = stopped.snapshot_at(2);
  ASSERT_TRUE(partway.has_value());
  EXPECT_NE(partway->pixels, figure.snapshot->pixels);
}

INSTANTIATE_TEST_SUITE_P(Pairs, SlowDrawing, ::testing::ValuesIn(kPairs));

// Base 0 draws no cycle: nothing to watch, the figure is there at once.
TEST(SlowDrawing, AFigureWithoutCyclesIsDrawnAtOnce) {
  const RunResult r = rosace_test::run_rosace(on_pair(13, 0, "d Right"));
  EXPECT_EQ(rosace_test::written_pair(r), std::make_pair(13, 1)) << "the key after it is the main loop's";
}

TEST(SlowDrawing, TakesTwoToEightSecondsWhateverTheNumber) {
  // Keys pressed 2 s and 8 s after it begins: the first finds it drawing
  // (the screen then is not yet the figure), the second the figure done.
  for (const Pair p : {Pair{13, 2}, Pair{5501, 2}, Pair{5501, 5500}}) {
    SCOPED_TRACE(std::to_string(p.n) + " " + std::to_string(p.b));
    const RunResult figure = rosace_test::run_rosace(on_pair(p.n, p.b, "Enter"));
    const RunResult early = rosace_test::run_rosace(on_pair(p.n, p.b, "d wait:1.9 Enter"));
    const RunResult late = rosace_test::run_rosace(on_pair(p.n, p.b, "d wait:8.1 Enter"));
    ASSERT_TRUE(figure.snapshot && early.snapshot_at(2) && late.snapshot_at(2));
    EXPECT_NE(early.snapshot_at(2)->pixels, figure.snapshot->pixels);
    EXPECT_EQ(late.snapshot_at(2)->pixels, figure.snapshot->pixels);
  }
}

// ---------------------------------------------------------------- the walk

struct Play {
  std::string keys;
  std::pair<std::int32_t, std::int32_t> pair;  // where it ends, from 13 in base 2
};

// At a pace of 1 s the steps come at once, then at 1, 2, 3 s; the last walk
// key is the move; the pace keys step the pace (1 s, 0.75 s, 0.5 s ...);
// the key that stops it is taken.
const Play kPlays[] = {
    {"w wait:3.5 x", {13, 6}},
    {"Left w wait:2.5 Enter", {13, 11}},
    {"Alt-Up w wait:1.5 Esc", {23, 2}},
    {"w wait:0.1 > > wait:2.15 Enter", {13, 7}},
    {"w wait:0.1 < wait:3.2 Enter", {13, 5}},
    // At the fastest pace, four steps a second.
    {"w wait:0.1 > > > wait:1.85 Enter", {13, 10}},
};

void PrintTo(const Play& p, std::ostream* os) { *os << p.keys; }

class PlayedWalk : public ::testing::TestWithParam<Play> {};

TEST_P(PlayedWalk, RepeatsTheLastWalkKeyAtItsPace) {
  const Play& play = GetParam();
  const RunResult r = rosace_test::run_rosace(on_pair(13, 2, play.keys));
  ASSERT_EQ(r.status, 0) << rosace_test::describe(r);
  EXPECT_EQ(rosace_test::written_pair(r), play.pair);
}

INSTANTIATE_TEST_SUITE_P(Plays, PlayedWalk, ::testing::ValuesIn(kPlays));

TEST(PlayedWalk, EachStepShowsTheFigureTheKeyGives) {
  const RunResult played = rosace_test::run_rosace(on_pair(1013, 170, "w wait:2.5 x"));
  const RunResult walked = rosace_test::run_rosace(on_pair(1013, 170, "Right Right Right"));
  ASSERT_TRUE(played.snapshot && walked.snapshot);
  EXPECT_EQ(played.snapshot->pixels, walked.snapshot->pixels);
}

TEST(PlayedWalk, ThePageChoosesAWalkKeyAndAPaceWithinTheirBounds) {
  EXPECT_TRUE(choose_play("Alt-Up", 0.25));
  EXPECT_EQ(play_choice().move, dos_key::kAltUp);
  EXPECT_EQ(play_choice().pace_ms, 250);
  EXPECT_TRUE(choose_play("PgDn", 5));
  EXPECT_EQ(play_choice().pace_ms, 5000);
  for (const auto& [word, pace] :
       {std::pair{"Right", 0.2}, {"Right", 5.01}, {"Enter", 1.0}, {"right ", 1.0}}) {
    EXPECT_FALSE(choose_play(word, pace)) << word << " " << pace;
  }
  EXPECT_EQ(play_choice().move, dos_key::kPgDn) << "a refused choice changes nothing";
  for (const WalkKey& key : kWalkKeys) EXPECT_TRUE(choose_play(key.word, 1)) << key.word;
}

// ---------------------------------------------------------------- the cycle's words

TEST(CycleDetail, NamesTheCycleAndAtMostTwelveRemainders) {
  setenv("LC_ALL", "en_GB.UTF-8", 1);
  const std::vector<std::int32_t> six = {2, 6, 4, 5, 1, 3};
  EXPECT_EQ(cycle_detail(3, 6, six, false), "cycle 3 of 6: 2 \u2192 6 \u2192 4 \u2192 5 \u2192 1 \u2192 3");
  const std::vector<std::int32_t> twelve = {1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 11, 22};
  EXPECT_EQ(
      cycle_detail(1, 1, twelve, true),
      "cycle 1 of 1: 1 \u2192 2 \u2192 4 \u2192 8 \u2192 16 \u2192 32 \u2192 64 \u2192 128 \u2192 256 \u2192 "
      "512 \u2192 11 \u2192 22 \u2192 \u2026");
  setenv("LC_ALL", "fr_FR.UTF-8", 1);
  EXPECT_EQ(cycle_detail(2, 3, std::vector<std::int32_t>{7}, false), "cycle 2 sur 3 : 7");
  unsetenv("LC_ALL");
}

}  // namespace
