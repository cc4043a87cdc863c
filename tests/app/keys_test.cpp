// The navigation keys of the main loop, end to end: a start pair in
// INIT.TXT, a key script, and the pair the program wrote back at the end.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app_run.h"
#include "rosace_run.h"

namespace {

using app_test::final_pair;
using rosace_test::init_txt;
using rosace_test::run_rosace;
using rosace_test::RunSetup;

struct KeyCase {
  const char* name;
  std::int32_t n, b;  // the pair at start
  const char* keys;
  std::int32_t want_n, want_b;
  int bells;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class KeyTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyTable, EndsOnThePairOfTheRows) {
  const KeyCase& c = GetParam();
  RunSetup setup;
  setup.keys = c.keys;
  setup.files["INIT.TXT"] = init_txt(c.n, c.b);
  const auto r = run_rosace(setup);
  ASSERT_EQ(r.status, 0) << rosace_test::describe(r);
  EXPECT_EQ(final_pair(r), std::make_pair(c.want_n, c.want_b)) << c.keys;
  EXPECT_EQ(app_test::loop_bells(r), c.bells) << c.keys;
}

// Expected pairs of the searches were worked out by hand from the primes and
// the single-period bases (for 13: 2, 6, 7, 11; for 17: 3, 5, 6, 7, 10, 11,
// 12, 14).
const KeyCase kCases[] = {
    // Bounds of the number: Up stops at 5500, Down at 2, without a word.
    {"UpStopsAt5500", 5500, 3, "Up Up", 5500, 3, 0},
    {"UpFrom5499", 5499, 3, "Up Up", 5500, 3, 0},
    {"DownStopsAt2", 3, 1, "Down Down Down", 2, 1, 0},
    {"DownKeepsAWideBase", 13, 12, "Down", 12, 12, 0},
    // '+' and '-' carry into the number, with the bell, within 2 .. 5500.
    {"PlusCarries", 1013, 1012, "+", 1014, 0, 1},
    {"PlusTwice", 1013, 1012, "+ +", 1014, 1, 1},
    {"PlusAt5500NoCarry", 5500, 5499, "+", 5500, 0, 0},
    {"PlusNoCarryInside", 13, 3, "+", 13, 4, 0},
    {"MinusCarries", 13, 1, "-", 12, 0, 1},
    {"MinusAt2Alternates", 2, 1, "- - -", 2, 0, 0},
    {"MinusFromZero", 13, 0, "-", 13, 12, 0},
    // Right and Left wrap the base and never touch the number.
    {"RightWraps", 13, 12, "Right", 13, 0, 0},
    {"LeftWraps", 13, 0, "Left", 13, 12, 0},
    {"RightLeft", 1013, 170, "Right Right Left", 1013, 171, 0},
    // The coarse step: 1 while n / 30 < 2, else the prime at or below n / 30.
    {"CtrlRightSmall", 59, 5, "Ctrl-Right", 59, 6, 0},
    {"CtrlRightStep31", 1013, 170, "Ctrl-Right", 1013, 201, 0},
    {"CtrlLeftStep31", 1013, 170, "Ctrl-Left", 1013, 139, 0},
    {"CtrlLeftWraps", 1013, 10, "Ctrl-Left", 1013, 992, 0},
    {"CtrlRightWraps", 1013, 1000, "Ctrl-Right", 1013, 18, 0},
    {"CtrlRightStepAt60", 60, 0, "Ctrl-Right", 60, 2, 0},
    // Alt: to the next or previous prime; with Right, Left also to the
    // next or previous single-period base.
    {"AltUp", 13, 2, "Alt-Up", 17, 2, 0},
    {"AltUpFromPrime", 17, 2, "Alt-Up Alt-Up", 23, 2, 0},
    {"AltDown", 13, 2, "Alt-Down", 11, 2, 0},
    {"AltDownAt2", 3, 2, "Alt-Down Alt-Down", 2, 2, 0},
    {"AltRight", 14, 3, "Alt-Right", 17, 5, 0},
    {"AltRightWrapsBase", 13, 11, "Alt-Right", 13, 2, 0},
    {"AltLeft", 13, 3, "Alt-Left", 13, 2, 0},
    {"AltLeftWrapsBase", 13, 2, "Alt-Left", 13, 11, 0},
    {"AltUpAtTheTop", 5501, 2, "Alt-Up", 5501, 2, 0},
    // Ten and fifty primes, then the small single-period base.
    {"CtrlUp", 13, 2, "Ctrl-Up", 53, 35, 0},
    {"CtrlDown", 1013, 170, "Ctrl-Down", 941, 171, 0},
    {"CtrlDownToTwo", 30, 3, "Ctrl-Down", 2, 1, 0},
    {"PgUp", 1013, 170, "PgUp", 1373, 162, 0},
    {"PgDn", 1013, 170, "PgDn", 659, 172, 0},
    {"PgUpAtTheTop", 5501, 100, "PgUp", 5501, 98, 0},
    // The rule of 8 modulo 16, upward and downward.
    {"CtrlPgUpToForm", 20, 3, "Ctrl-PgUp", 24, 5, 0},
    {"CtrlPgUpToThreeQuarters", 20, 3, "Ctrl-PgUp Ctrl-PgUp", 24, 17, 0},
    {"CtrlPgUpToNextForm", 20, 3, "Ctrl-PgUp Ctrl-PgUp Ctrl-PgUp", 40, 9, 0},
    {"CtrlPgUpOtherBase", 40, 3, "Ctrl-PgUp", 56, 13, 0},
    {"CtrlPgDnToQuarter", 24, 17, "Ctrl-PgDn", 24, 5, 0},
    {"CtrlPgDnToPreviousForm", 24, 17, "Ctrl-PgDn Ctrl-PgDn", 8, 5, 0},
    {"CtrlPgDnAtEight", 24, 17, "Ctrl-PgDn Ctrl-PgDn Ctrl-PgDn", 8, 1, 0},
    {"CtrlPgDnStaysAtEight", 8, 1, "Ctrl-PgDn", 8, 1, 0},
    {"CtrlPgDnToForm", 30, 0, "Ctrl-PgDn", 24, 17, 0},
    {"CtrlPgDnBelowEight", 5, 1, "Ctrl-PgDn", 5, 2, 0},
    // Past the limit: the walk may take the number to 5512, and the other
    // keys go on from there as their rows say.
    {"CtrlPgUpPastTheLimit", 5500, 3, "Ctrl-PgUp", 5512, 1377, 0},
    {"CtrlPgUpAt5512", 5512, 7, "Ctrl-PgUp", 5512, 4133, 0},
    {"AltUpFrom5512", 5500, 3, "Ctrl-PgUp Alt-Up", 5507, 1377, 0},
    {"UpFrom5512", 5500, 3, "Ctrl-PgUp Up", 5512, 1377, 0},
    {"PlusFrom5512", 5512, 5511, "+", 5512, 0, 0},
    {"DownFrom5512", 5500, 3, "Ctrl-PgUp Down", 5511, 1377, 0},
    // The inverse, and back.
    {"Inverse", 13, 5, "I", 13, 8, 0},
    {"InverseTwice", 13, 5, "i i", 13, 5, 0},
    {"InverseOfAWideBase", 13, 18, "I", 13, 8, 0},
    {"NoInverseKeepsTheBase", 12, 4, "I Enter", 12, 4, 0},
    {"NoInverseOfZero", 13, 0, "i Enter", 13, 0, 0},
    // Keys without a row change nothing.
    {"UnhandledKeys", 13, 5, "Home Del Ctrl-Home Ctrl-End Tab Space 3 0 z Z", 13, 5, 0},
    {"Enter", 13, 5, "Enter Enter", 13, 5, 0},
};

INSTANTIATE_TEST_SUITE_P(Keys, KeyTable, ::testing::ValuesIn(kCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// A base far outside 0 .. n - 1 (INIT.TXT does not bound it) still moves as
// a residue: the searches start from its remainder.
TEST(KeyTableWideBase, SearchesStartFromTheResidue) {
  RunSetup setup;
  setup.keys = "Alt-Right";
  setup.files["INIT.TXT"] = init_txt(13, 2000000004);  // 2000000004 mod 13 = 2
  const auto r = run_rosace(setup);
  ASSERT_EQ(r.status, 0) << rosace_test::describe(r);
  EXPECT_EQ(final_pair(r), std::make_pair(13, 6));
}

TEST(KeyTableWideBase, NegativeBaseHasNoInverse) {
  RunSetup setup;
  setup.keys = "I Enter";
  setup.files["INIT.TXT"] = init_txt(13, -5);
  const auto r = run_rosace(setup);
  ASSERT_EQ(r.status, 0) << rosace_test::describe(r);
  EXPECT_TRUE(app_test::drew_text(r, 127, 15, "La base -5 n'admet pas d'inverse pour 13"))
      << rosace_test::describe(r);
  EXPECT_EQ(final_pair(r), std::make_pair(13, -5));
}

}  // namespace
