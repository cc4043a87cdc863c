// The plan view inside the real program: opened with End from the main loop,
// the pair it hands back seen in the INIT.TXT written at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "dial_pixels.h"
#include "reference.h"
#include "support/rosace_run.h"

namespace plan_test {
namespace {

using rosace_test::init_txt;
using rosace_test::run_rosace;
using rosace_test::RunResult;
using rosace_test::RunSetup;
using rosace_test::text_line;

// Runs the whole program once, with the pair (n, b) supplied through INIT.TXT and the keys played
// in order, and returns the result that each test below checks. The checks read three parts of it:
// the exit status, the trace cut into segments by key, and the INIT.TXT left at the end. Keys go
// to the main loop first, so every script starts with End to enter the plan. Snapshots stay off
// unless a test reads pixels.
RunResult run_plan(std::int32_t n, std::int32_t b, const std::string& keys, bool snapshots = false) {
  RunSetup setup;
  setup.keys = keys;
  setup.files["INIT.TXT"] = init_txt(n, b);
  setup.snapshots = snapshots;
  return run_rosace(setup);
}

struct PairCase {
  const char* name;
  std::int32_t n, b;
  const char* keys;
  std::int32_t n_end, b_end;
};

class PlanPair : public ::testing::TestWithParam<PairCase> {};

TEST_P(PlanPair, TheMainLoopGetsThePairBack) {
  const PairCase& c = GetParam();
  const RunResult r = run_plan(c.n, c.b, c.keys);
  // Checked first because a run that ends with an error leaves INIT.TXT as it was given, which
  // would make the comparison below meaningless.
  ASSERT_EQ(r.status, 0) << rosace_test::describe(r);
  EXPECT_EQ(r.file("INIT.TXT"), init_txt(c.n_end, c.b_end)) << rosace_test::describe(r);
}

// F1 and F2 on a prime leave the view by themselves, so those scripts need no Enter. Modulo 13 the
// listed bases are 2 and 6, so F2 gives 6; modulo 7 only 3 is listed, so F2 leaves base 1 alone.
// On the composite 8, F1 stays in the view, and Right then moves 3 to 4. Plus on the last base, 6
// of 7, goes on to base 0 of 8.
INSTANTIATE_TEST_SUITE_P(
    PlanInProgram, PlanPair,
    ::testing::Values(PairCase{"EscAfterMovesRestores", 13, 5, "End Up Alt-Up Right Ctrl-Right - Down Esc",
                               13, 5},
                      PairCase{"EnterKeepsTheMoves", 13, 5, "End Up Right Right Enter", 14, 7},
                      PairCase{"EndKeepsTheMoves", 13, 5, "End Alt-Up End", 17, 5},
                      PairCase{"FirstMultiple", 7, 1, "End F1", 7, 3},
                      PairCase{"BeyondTheList", 7, 1, "End F2", 7, 1},
                      PairCase{"SecondMultiple", 13, 1, "End F2", 13, 6},
                      PairCase{"CompositeFunctionKeyRedraws", 8, 3, "End F1 Right Enter", 8, 4},
                      PairCase{"PlusCarriesIntoTheNumber", 7, 6, "End + Enter", 8, 0}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(PlanInProgram, EndOpensThePlanAndItsTexts) {
  const RunResult r = run_plan(7, 3, "End Enter");
  ASSERT_EQ(r.status, 0) << rosace_test::describe(r);
  const auto plan = r.trace.after_key(0);
  EXPECT_EQ(plan.front(), "clear");
  // The inverse of 3 is 5 because 3*5 = 15 = 2*7 + 1, which also makes 3/5 the one listed pair.
  // The verdict is right-aligned: 14 characters of 8 pixels, with \202 as the single byte for é.
  for (const std::string& l :
       {text_line(1, 1, 2, "Premier=7"), text_line(1, 15, 2, "Base   =3"), text_line(1, 29, 13, "BaseInv=5"),
        text_line(1, 43, 14, "P\202riode unique"), text_line(1, 57, 15, "3*2=6"), text_line(1, 99, 15, "3/5"),
        text_line(1, 449, 15, "F1 => 3"), text_line(640 - 8 * 14, 71, 15, "AntiSym\202trique"),
        text_line(1, 463, 13, "Appuyez sur une touche")}) {
    EXPECT_TRUE(plan.has_line(l)) << l;
  }
}

TEST(PlanInProgram, ThePlanOnTheSnapshot) {
  // The screen before Enter is released is the plan of 13 in base 2.
  const RunResult r = run_plan(13, 2, "End Enter", true);
  ASSERT_EQ(r.status, 0) << rosace_test::describe(r);
  // Snapshots are numbered from 1, so 2 is Enter, while after_key counts from 0.
  const auto image = r.snapshot_at(2);
  ASSERT_TRUE(image.has_value());
  // Four spokes (2, 6, 7, 11) start at the centre: 0 -> 2 -> 4 -> 6 -> 8.
  EXPECT_EQ(image->at(319, 240), 8);
  for (std::int32_t i = 1; i < 13; ++i) {
    const auto [x, y] = point_of(13, i, 220);
    const auto pixels = bres_pixels(319, 240, x, y);
    const bool spoke = reference::is_primitive_root(13, i);
    // Ten pixels are skipped at each end: near the centre the lines converge, so a dark base would
    // meet its neighbours' lit pixels. Writing k + 10 < size avoids the unsigned wrap of size -
    // 10.
    for (std::size_t k = 10; k + 10 < pixels.size(); ++k) {
      ASSERT_EQ(image->at(pixels[k].first, pixels[k].second) != 0, spoke) << "base " << i << " pixel " << k;
    }
  }
  // Base 2 in white, its inverse 7 in colour 2; the multiples 2/7 and 6/11
  // in 13 (each below its inverse) out to 239.
  EXPECT_EQ(image->at(point_of(13, 2, 237).first, point_of(13, 2, 237).second), 15);
  EXPECT_EQ(image->at(point_of(13, 7, 237).first, point_of(13, 7, 237).second), 2);
  // The pairs are inverses: 2*7 = 14 and 6*11 = 66 both leave 1 modulo 13.
  for (std::int32_t m : {2, 7, 6, 11}) {
    EXPECT_EQ(image->at(point_of(13, m, 239).first, point_of(13, m, 239).second), 13) << m;
  }
}

TEST(PlanInProgram, AKeyWithEndInterruptsTheSpokes) {
  // x comes with End: the first plan of 1013 stops after base 1 (no spoke,
  // no verdict); x then draws it in full.
  const RunResult r = run_plan(1013, 3, "End !x Enter");
  ASSERT_EQ(r.status, 0) << rosace_test::describe(r);
  const auto cut = r.trace.after_key(0);
  EXPECT_TRUE(cut.has_line(text_line(1, 1, 2, "Premier=1013")));
  // "trique" ends all three verdict texts, so one search rules out each of them.
  for (const std::string& l : cut) EXPECT_EQ(l.find("trique"), std::string::npos) << l;
  const auto full = r.trace.after_key(1);
  EXPECT_TRUE(full.has_line(text_line(640 - 8 * 10, 71, 15, "Sym\202trique")));
  EXPECT_EQ(r.file("INIT.TXT"), init_txt(1013, 3));
}

TEST(PlanInProgram, CompositeFunctionKeysStayInTheView) {
  const RunResult r = run_plan(8, 3, "End F1 F10 Enter");
  ASSERT_EQ(r.status, 0) << rosace_test::describe(r);
  // k is the position of F1 and then F10 in the script, counted from 1. Both must redraw the
  // composite plan, even F10.
  for (int k = 2; k <= 3; ++k) {
    const auto segment = r.trace.after_key(k - 1);
    EXPECT_EQ(segment.front(), "clear") << k;
    EXPECT_TRUE(segment.has_line(text_line(1, 1, 2, "Nombre=8"))) << k;
  }
}

TEST(PlanInProgram, AFailedAllocationEndsTheProgramWithStatusOne) {
  ::setenv("ROSACE_FAIL_PLAN_ALLOC", "1", 1);
  const RunResult r = run_plan(13, 5, "End Right Enter");
  ::unsetenv("ROSACE_FAIL_PLAN_ALLOC");
  EXPECT_EQ(r.status, 1) << rosace_test::describe(r);
  const auto after = r.trace.after_key(0);
  // Guards the indexing below: the clear, the message and the exit line make at least three
  // entries.
  ASSERT_GE(after.size(), 3u);
  EXPECT_EQ(after[0], "clear");
  // The trace spells non-printing bytes as escapes, so the doubled backslashes match literal text.
  EXPECT_EQ(after[1], "console \"Erreur d'allocation m\\x82moire pour li_PerUniq\\x0a\"");
  EXPECT_EQ(r.trace.back(), "exit 1");
  // No shutdown: INIT.TXT stays as it was given.
  EXPECT_EQ(r.file("INIT.TXT"), init_txt(13, 5));
}

}  // namespace
}  // namespace plan_test
