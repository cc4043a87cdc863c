// The keys of the plan view: exits, moves of the base and the number, the
// choice of a multiple, interruptions, and the entry guard.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "dial_pixels.h"
#include "numtheory/search.h"
#include "plan/plan_internal.h"
#include "plan_harness.h"
#include "reference.h"

namespace plan_test {
namespace {

using rosace_test::right_text_line;
using rosace_test::text_line;

bool redraws_after(const PlanVisit& v, int key) {
  const auto t = v.trace.after_key(key - 1);
  return t.count("clear") == 1;
}

int bells_after(const PlanVisit& v, int key) {
  const auto t = v.trace.after_key(key - 1);
  return static_cast<int>(t.count("bell"));
}

struct KeyCase {
  const char* name;
  std::int32_t n, b;
  const char* key;
  std::int32_t n_after, b_after;
  bool full;  // full drawing, else the base panel only
  int bells;  // the plan of 2 rings its red verdict
};

class PlanKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(PlanKey, MovesThePairAndRedraws) {
  const KeyCase& c = GetParam();
  const PlanVisit v = open_plan(c.n, c.b, std::string(c.key) + " Enter");
  ASSERT_EQ(v.status, 0);
  EXPECT_EQ(v.number, c.n_after);
  EXPECT_EQ(v.base, c.b_after);
  EXPECT_EQ(redraws_after(v, 1), c.full);
  EXPECT_EQ(bells_after(v, 1), c.bells);
  // Every answer ends with the prompt.
  const auto t = v.trace.after_key(0);
  EXPECT_EQ(t.back(), text_line(1, 463, 13, "Appuyez sur une touche"));
}

// The expected bases of the multi-prime keys, searched the plain way.
std::int32_t small_base(std::int32_t p, std::int32_t from, int direction) {
  std::int32_t s = (from + p) % p;
  while (!(reference::is_primitive_root(p, s) && reference::inverse(p, s) >= s)) s = (s + direction + p) % p;
  return s;
}

std::int32_t primes_from(std::int32_t n, int times, int direction) {
  for (int k = 0; k < times; ++k) {
    do n += direction;
    while (!reference::is_prime(n));
  }
  return n;
}

INSTANTIATE_TEST_SUITE_P(
    PlanKeys, PlanKey,
    ::testing::Values(
        KeyCase{"Right", 13, 12, "Right", 13, 0, false, 0}, KeyCase{"Left", 13, 0, "Left", 13, 12, false, 0},
        KeyCase{"CtrlRightSmall", 59, 3, "Ctrl-Right", 59, 4, false, 0},
        KeyCase{"CtrlRight1000", 1000, 990, "Ctrl-Right", 1000, 21, false, 0},
        KeyCase{"CtrlLeft1000", 1000, 10, "Ctrl-Left", 1000, 979, false, 0},
        KeyCase{"PlusWraps", 7, 6, "+", 8, 0, true, 1}, KeyCase{"PlusInside", 7, 2, "+", 7, 3, false, 0},
        KeyCase{"PlusAtTheTop", 5500, 5499, "+", 5500, 0, false, 0},
        KeyCase{"MinusWraps", 8, 1, "-", 7, 0, true, 1}, KeyCase{"MinusAtTwo", 2, 1, "-", 2, 0, false, 0},
        KeyCase{"Up", 13, 5, "Up", 14, 5, true, 0}, KeyCase{"UpAtTheTop", 5500, 7, "Up", 5500, 7, true, 0},
        KeyCase{"Down", 13, 5, "Down", 12, 5, true, 0}, KeyCase{"DownAtTwo", 2, 1, "Down", 2, 1, true, 1},
        KeyCase{"AltUp", 13, 5, "Alt-Up", 17, 5, true, 0},
        KeyCase{"AltUpAtTheTop", 5501, 5, "Alt-Up", 5501, 5, true, 0},
        KeyCase{"AltDown", 13, 5, "Alt-Down", 11, 5, true, 0},
        KeyCase{"AltDownAtTwo", 2, 1, "Alt-Down", 2, 1, true, 1},
        KeyCase{"AltRightOnAPrime", 13, 2, "Alt-Right", 13, 6, false, 0},
        KeyCase{"AltRightOnAComposite", 14, 2, "Alt-Right", 17, 3, true, 0},
        KeyCase{"AltLeftAtThree", 3, 0, "Alt-Left", 3, 2, false, 0},
        KeyCase{"AltLeftOnAComposite", 14, 2, "Alt-Left", 13, 11, true, 0},
        KeyCase{"AltRightAtTheTop", 5500, 1, "Alt-Right", 5483, 2, true, 0},
        KeyCase{"CtrlUp", 13, 3, "Ctrl-Up", 53, small_base(53, 2, -1), true, 0},
        KeyCase{"CtrlDown", 101, 3, "Ctrl-Down", primes_from(101, 10, -1),
                small_base(primes_from(101, 10, -1), 4, +1), true, 0},
        KeyCase{"PgUp", 13, 0, "PgUp", primes_from(13, 50, +1), small_base(primes_from(13, 50, +1), -1, -1),
                true, 0},
        KeyCase{"PgDnStopsAtTwo", 101, 7, "PgDn", 2, 1, true, 1},
        KeyCase{"UnknownKey", 13, 5, "Space", 13, 5, true, 0}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(PlanKeys, HelpThenAFullDrawing) {
  for (const char* help_key : {"h", "H"}) {
    // The help page takes the next key itself; the plan is then drawn again.
    const PlanVisit v = open_plan(13, 5, std::string(help_key) + " Space Enter");
    EXPECT_EQ(v.number, 13);
    EXPECT_EQ(v.base, 5);
    const auto t = v.trace.after_key(1);
    EXPECT_EQ(t.count("clear"), 1);
    EXPECT_TRUE(t.has_line(text_line(1, 1, 2, "Premier=13")));
    EXPECT_EQ(v.trace.lines_with("key").size(), 3u);
  }
}

TEST(PlanKeys, AltRightOnAPrimeUsesThePrimePanel) {
  // From an interrupted or full plan alike, only MajBasePremier runs.
  const PlanVisit v = open_plan(13, 2, "Alt-Right Enter");
  const auto t = v.trace.after_key(0);
  EXPECT_TRUE(t.has_line(text_line(1, 15, 2, "Base   =6")));
  EXPECT_TRUE(t.has_line(text_line(1, 43, 14, "P\202riode unique")));
}

TEST(PlanKeys, EscRestoresTheEntryPairAfterMoves) {
  const PlanVisit v = open_plan(13, 5, "Up Alt-Up Right Right Ctrl-Up - Esc");
  EXPECT_EQ(v.status, 0);
  EXPECT_EQ(v.number, 13);
  EXPECT_EQ(v.base, 5);
  // Leaving draws nothing.
  EXPECT_EQ(v.trace.back().rfind("exit", 0), 0u);
  EXPECT_EQ(v.trace.after_key(6).size(), 1u);
}

TEST(PlanKeys, EnterAndEndLeaveWithTheMovedPair) {
  for (const char* exit_key : {"Enter", "End"}) {
    const PlanVisit v = open_plan(13, 5, std::string("Up Right ") + exit_key);
    EXPECT_EQ(v.number, 14) << exit_key;
    EXPECT_EQ(v.base, 6) << exit_key;
    EXPECT_EQ(v.trace.after_key(2).size(), 1u) << "nothing drawn on leaving";
  }
}

TEST(PlanKeys, UsedUpKeyboardLeavesLikeEsc) {
  const PlanVisit v = open_plan(13, 5, "Up");
  EXPECT_EQ(v.number, 13);
  EXPECT_EQ(v.base, 5);
}

TEST(PlanKeys, FunctionKeysPickAListedMultiple) {
  PlanVisit v = open_plan(7, 1, "F1");
  EXPECT_EQ(v.number, 7);
  EXPECT_EQ(v.base, 3);
  EXPECT_EQ(v.trace.after_key(0).size(), 1u);
  // Beyond the list: leave with the base unchanged.
  v = open_plan(7, 1, "F2");
  EXPECT_EQ(v.base, 1);
  EXPECT_EQ(v.trace.lines_with("key").size(), 1u);
  v = open_plan(13, 1, "F2");
  EXPECT_EQ(v.base, 6);
  v = open_plan(17, 4, "F1");
  EXPECT_EQ(v.base, 4);
  // The list survives moves of the base.
  v = open_plan(13, 1, "Right Right Left F1");
  EXPECT_EQ(v.base, 2);
  // The list follows a change of number.
  v = open_plan(13, 1, "Alt-Up F1");
  EXPECT_EQ(v.number, 17);
  EXPECT_EQ(v.base, 1);
  v = open_plan(4951, 1, "F10");
  EXPECT_EQ(v.base, 990);
}

TEST(PlanKeys, APendingKeyInterruptsTheSpokeLoop) {
  // Space starts a full drawing that x cuts short after base 1; x is then
  // read and draws the whole plan again.
  const PlanVisit v = open_plan(7, 1, "Space !x Enter");
  const auto cut = v.trace.after_key(0);
  for (const std::string& l : cut) {
    EXPECT_EQ(l.find("trique"), std::string::npos) << "no verdict: " << l;
    EXPECT_EQ(l.find("Multiples"), std::string::npos) << l;
  }
  EXPECT_TRUE(cut.has_line(text_line(1, 15, 2, "Base   =1")));
  const auto full = v.trace.after_key(1);
  EXPECT_TRUE(full.has_line(right_text_line(71, 15, "AntiSym\202trique")));
  EXPECT_TRUE(full.has_line(text_line(1, 99, 15, "3/5")));
}

TEST(PlanKeys, AMoveOnAnInterruptedPlanKeepsItIncomplete) {
  const PlanVisit v = open_plan(13, 1, "Space !Right Enter");
  EXPECT_EQ(v.base, 2);
  EXPECT_FALSE(redraws_after(v, 2));
  // Only base 1 was handled, and it has no spoke: the centre is dark, and no
  // hint was drawn; F1 then finds no multiple.
  EXPECT_EQ(v.at(319, 240), 0);
  const PlanVisit f = open_plan(13, 1, "Space !Right F1");
  EXPECT_EQ(f.base, 2);
}

TEST(PlanKeys, APendingKeyInterruptsBothCompositeLoops) {
  // Enter arrives with Space and stops the redraw it starts: the screen left
  // is the cut plan. Modulo 15 the self-inverse bases are 1, 4, 11 and 14.
  const PlanVisit v = open_plan(15, 2, "Space !Enter");
  EXPECT_EQ(v.trace.lines_with("key").size(), 2u);
  const auto cut = v.trace.after_key(0);
  EXPECT_TRUE(cut.has_line(text_line(1, 57, 13, "TotPer=14")));
  const auto pixel_at = [&](std::int32_t i, int r) {
    return v.at(point_of(15, i, r).first, point_of(15, i, r).second);
  };
  EXPECT_EQ(pixel_at(1, 239), 13);
  EXPECT_EQ(pixel_at(4, 239), 0);
  EXPECT_EQ(pixel_at(14, 239), 0);
  // The stroke loop drew base 1 (total period 14 of 14: to the centre) only.
  const auto [x1, y1] = point_of(15, 1, 220);
  for (const auto& [x, y] : bres_pixels(x1, y1, 319, 240)) EXPECT_NE(v.at(x, y), 0);
  EXPECT_EQ(pixel_at(3, 220), 0);
  EXPECT_EQ(pixel_at(7, 220), 0);
}

TEST(PlanKeys, ACutPrimePlanHasNoHintNorVerdict) {
  const PlanVisit v = open_plan(13, 1, "Space !Enter");
  EXPECT_EQ(v.at(319, 240), 0);  // base 1 has no spoke, and no other was drawn
  for (const std::string& l : v.trace.after_key(0)) {
    EXPECT_EQ(l.find("trique"), std::string::npos) << l;
    EXPECT_EQ(l.find("=> "), std::string::npos) << l;
  }
  EXPECT_EQ(v.trace.lines_with("bell").size(), 0u);
}

TEST(PlanEntry, ANumberOutsideTheTablesDoesNotOpenTheView) {
  for (std::int32_t n : {-3, 0, 1, 5551, 100000}) {
    const PlanVisit v = open_plan(n, 0, "Enter");
    EXPECT_EQ(v.status, 0);
    EXPECT_EQ(v.number, n);
    EXPECT_EQ(v.trace.lines_with("clear").size(), 0u) << n;
    EXPECT_EQ(v.trace.lines_with("key").size(), 0u) << n;
  }
  const PlanVisit negative = open_plan(13, -1, "Enter");
  EXPECT_EQ(negative.trace.lines_with("clear").size(), 0u);
  // The largest number the tables hold opens (composite, 5550 = 2x3x5^2x37).
  const PlanVisit high = open_plan(5550, 1, "Enter");
  EXPECT_TRUE(high.trace.has_line(text_line(1, 15, 13, "n=2x3x5^2x37")));
}

TEST(PlanEntry, AllocationFailureEndsTheProgramWithStatusOne) {
  ::setenv("ROSACE_FAIL_PLAN_ALLOC", "1", 1);
  const PlanVisit v = open_plan(13, 5, "Enter");
  ::unsetenv("ROSACE_FAIL_PLAN_ALLOC");
  EXPECT_EQ(v.status, 1);
  EXPECT_FALSE(v.screen_read);
  EXPECT_TRUE(v.trace.has_line("clear"));
  EXPECT_TRUE(v.trace.has_line("console \"Erreur d'allocation m\\x82moire pour li_PerUniq\\x0a\""));
  EXPECT_EQ(v.trace.back(), "exit 1");
  EXPECT_EQ(v.trace.lines_with("key").size(), 0u);
}

TEST(PlanUnit, CoarseStep) {
  EXPECT_EQ(coarse_step(59), 1);
  EXPECT_EQ(coarse_step(60), 2);
  EXPECT_EQ(coarse_step(1000), 31);
  EXPECT_EQ(coarse_step(5501), 181);
}

TEST(PlanUnit, VerdictSteps) {
  const auto sym = verdict_steps(13, true, false);
  ASSERT_EQ(sym.size(), 1u);
  EXPECT_EQ(sym[0].colour, 15);
  EXPECT_EQ(sym[0].y, 71);
  EXPECT_TRUE(sym[0].bells.empty());
  const auto sym_red = verdict_steps(7, true, false);
  EXPECT_EQ(sym_red[0].colour, 5);
  EXPECT_EQ(sym_red[0].bells, std::vector<std::string>{"\a"});
  const auto antisym = verdict_steps(7, false, true);
  ASSERT_EQ(antisym.size(), 1u);
  EXPECT_EQ(antisym[0].text, "AntiSym\202trique");
  EXPECT_EQ(antisym[0].colour, 15);
  const auto antisym_red = verdict_steps(13, false, true);
  EXPECT_EQ(antisym_red[0].colour, 5);
  EXPECT_EQ(antisym_red[0].bells.size(), 1u);
  const auto neither = verdict_steps(13, false, false);
  ASSERT_EQ(neither.size(), 1u);
  EXPECT_EQ(neither[0].text, "ASym\202trique");
  EXPECT_EQ(neither[0].y, 85);
  EXPECT_EQ(neither[0].colour, 5);
  EXPECT_EQ(neither[0].bells.size(), 1u);
  // Both: "Symétrique", then over it "AntiSym et Sym!" in 14 with three bells at once.
  const auto two = verdict_steps(13, true, true);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0].text, "Sym\202trique");
  EXPECT_EQ(two[1].text, "AntiSym et Sym!");
  EXPECT_EQ(two[1].colour, 14);
  EXPECT_EQ(two[1].y, 71);
  EXPECT_EQ(two[1].bells, (std::vector<std::string>{"\a", "\a\a\a"}));
  const auto two_expected = verdict_steps(3, true, true);
  EXPECT_EQ(two_expected[0].bells.size(), 1u);
  EXPECT_EQ(two_expected[1].bells, std::vector<std::string>{"\a\a\a"});
}

}  // namespace
}  // namespace plan_test
