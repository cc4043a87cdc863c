// The plan of a prime number: texts, colours, spokes, the base panel, the
// multiples and the symmetry verdict.
#include <gtest/gtest.h>

#include <algorithm>

#include "dial_pixels.h"
#include "graphics/screen.h"
#include "plan_harness.h"
#include "reference.h"

namespace plan_test {
namespace {

using rosace_test::right_text_line;
using rosace_test::text_line;

// The octal escape \202 takes three digits at most, so the letter after it stays a separate
// character.
const std::string kSinglePeriod = "P\202riode unique";
const std::string kSym = "Sym\202trique";
const std::string kAntisym = "AntiSym\202trique";
const std::string kAsym = "ASym\202trique";

// The right-hand column and the multiples of a fully drawn plan of the prime
// p, worked out independently of the program.
std::vector<std::string> expected_texts(std::int32_t p) {
  std::vector<std::string> t;
  t.push_back(text_line(1, 1, 2, "Premier=" + std::to_string(p)));
  t.push_back(right_text_line(435, 13, "p-1=" + reference::factorisation(p - 1)));
  // The search stops at the smallest number of order p - 1. A prime has at least one, so the loop
  // ends; for p = 7 it passes 2, of order 3, and stops at 3.
  std::int64_t seed = 2;
  while (reference::order(p, seed) != p - 1) ++seed;
  t.push_back(right_text_line(57, 14, "Graine = " + std::to_string(seed)));
  std::int64_t nb = 0;
  // Each primitive root adds 1. The p > 2 test keeps the count at 0 for 2, whose sole residue 1
  // would otherwise count.
  for (std::int64_t i = 1; i < p; ++i) nb += p > 2 && reference::is_primitive_root(p, i);
  t.push_back(right_text_line(15, 14, "Nb bases = " + std::to_string(nb)));
  t.push_back(
      right_text_line(1, 14, strprintf("Abondance=%10.7f%%", 100.0 * static_cast<double>(nb) / (p - 1))));
  t.push_back(right_text_line(29, 13, "Abond.=" + std::to_string(nb) + "/" + std::to_string(p - 1)));
  // For p = 7 the roots are 3 and 5, so nb = 2: the line above reads 2/6, and dividing both by
  // their gcd 2 gives 1/3 here.
  const std::int64_t g = reference::gcd(p - 1, nb);
  t.push_back(
      right_text_line(43, 13, "Abond.=" + std::to_string(nb / g) + "/" + std::to_string((p - 1) / g)));
  t.push_back(right_text_line(463, 12, "Ru.Dalvennec"));

  // The single-period divisors of p - 1, ten at most, each pair once.
  std::vector<std::pair<std::int64_t, std::int64_t>> list;
  // Carried from one divisor to the next: the line for further divisors is expected in the colour
  // set by the divisor before it, not by its own.
  int colour = 0;
  for (std::int64_t i = 1; i < p; ++i) {
    // A divisor must itself be a primitive root to be listed. For p = 13 the divisors of 12 are 1,
    // 2, 3, 4, 6 and 12, and 2 and 6 remain.
    if (!reference::is_primitive_root(p, i) || (p - 1) % i != 0) continue;
    const std::int64_t inv = reference::inverse(p, i);
    if (list.size() == 10) {
      t.push_back(text_line(1, 225, colour, "Et d'autre..."));
    } else if (std::none_of(list.begin(), list.end(),
                            [&](auto m) { return m.first == i || m.second == i; })) {
      if (list.empty()) t.push_back(text_line(1, 85, 15, "Multiples:"));
      // Rows are 14 apart, so the tenth pair stands at 99 + 14 * 9 = 225, the very row of the line
      // for further divisors. Colour 14 marks an inverse not above its base, 15 one above it.
      t.push_back(text_line(1, 99 + 14 * static_cast<int>(list.size()), inv <= i ? 14 : 15,
                            std::to_string(i) + "/" + std::to_string(inv)));
      list.emplace_back(i, inv);
    }
    // Set even for a divisor skipped as already listed, so the next one still sees the colour of
    // its immediate predecessor.
    colour = inv <= i ? 5 : 13;
  }
  // An empty list, as for 17, gets no hint at all. The space after \x85 in the longer hint ends
  // the escape; an F right behind it would be read as another hex digit.
  if (list.size() == 1) t.push_back(text_line(1, 449, 15, "F1 => " + std::to_string(list[0].first)));
  if (list.size() >= 2)
    t.push_back(text_line(1, 449, 15, "F1 \x85 F" + std::to_string(list.size()) + " => multiples"));
  return t;
}

// The texts of the full drawing, in the order drawn, without the blanking.
rosace_test::Trace drawn_texts(const PlanVisit& v, int key = 0) {
  rosace_test::Trace r;
  for (const std::string& l : v.trace.after_key(key - 1)) {
    // The trace spells the byte 0xDB out as a backslash and xdb, hence the doubled backslash. A
    // text in colour 0 that starts with it is a blanking.
    if (l.rfind("text ", 0) == 0 && l.find(" 0 \"\\xdb") == std::string::npos) r.push_back(l);
  }
  return r;
}

// Must stay void for ASSERT_EQ, which on failure returns from here alone, so the calling loops go
// on with the next prime.
void check_prime(std::int32_t p) {
  SCOPED_TRACE("p = " + std::to_string(p));
  const PlanVisit v = open_plan(p, 1, "Enter");
  ASSERT_EQ(v.status, 0);
  const rosace_test::Trace drawn = drawn_texts(v);
  for (const std::string& expected : expected_texts(p)) {
    EXPECT_TRUE(drawn.has_line(expected)) << expected;
  }
  // The verdict follows the residue of p - 1 modulo 4, in white, silent.
  const std::string verdict = (p - 1) % 4 == 0 ? kSym : kAntisym;
  // For 13, 12 % 4 = 0 gives the symmetric text; for 7, 6 % 4 = 2 gives the antisymmetric one.
  EXPECT_TRUE(v.trace.has_line(right_text_line(71, 15, verdict)));
  EXPECT_EQ(v.trace.lines_with("bell").size(), 0u);
  // Texts at x = 1 are the left column, so the difference counts the right one and catches a text
  // drawn twice or a second verdict. The space after the 1 keeps x = 10 or 100 from matching.
  EXPECT_EQ(v.trace.lines_with("text").size() - v.trace.lines_with("text 1 ").size(), 8u)
      << "right column: 7 texts and one verdict";
}

// Starts at 3 because 2 breaks the residue rule that check_prime applies;
// TwoIsSymmetricAgainstItsResidue covers it.
TEST(PlanPrime, TextsAndVerdictOfEveryPrimeBelow700) {
  for (std::int32_t p = 3; p < 700; p += 2) {
    if (reference::is_prime(p)) check_prime(p);
  }
}

TEST(PlanPrime, TextsAndVerdictOfLargePrimes) {
  for (std::int32_t p : {1009, 2003, 3001, 4999, 5483, 5501}) check_prime(p);
}

// Every prime the keys reach; under two minutes, so run by hand with
// --gtest_also_run_disabled_tests.
TEST(PlanPrime, DISABLED_TextsAndVerdictOfEveryPrimeTo5501) {
  for (std::int32_t p = 3; p <= 5501; p += 2) {
    if (reference::is_prime(p)) check_prime(p);
  }
}

// 3 * 5 = 15 = 2 * 7 + 1, so 5 is the inverse. 3 is a primitive root that divides 6, which calls
// for both the period line and the product 3*2=6.
TEST(PlanPrime, SevenInBaseThree) {
  const PlanVisit v = open_plan(7, 3, "Enter");
  const auto t = drawn_texts(v);
  const std::vector<std::string> panel = {
      text_line(1, 15, 2, "Base   =3"),    text_line(1, 29, 13, "BaseInv=5"),
      text_line(1, 43, 14, kSinglePeriod), text_line(1, 57, 15, "3*2=6"),
      text_line(1, 85, 15, "Multiples:"),  text_line(1, 99, 15, "3/5"),
      text_line(1, 449, 15, "F1 => 3"),    text_line(1, 463, 13, "Appuyez sur une touche")};
  for (const std::string& l : panel) EXPECT_TRUE(t.has_line(l)) << l;
  // The inverse 5 does not divide 6: the blanking and one product line.
  EXPECT_EQ(v.trace.lines_with("text 1 57 ").size(), 2u);

  // Spokes of 3 and 5 only, through the own rasteriser: one pass each, and
  // the centre pixel, the start of both, twice.
  EXPECT_EQ(v.at(319, 240), 4);
  for (std::int32_t i = 1; i < 7; ++i) {
    const auto [x, y] = point_of(7, i, 220);
    const auto pixels = bres_pixels(319, 240, x, y);
    int lit = 0;
    // Leaves out the first 3 pixels, where the spokes run together, and the last 30, hence the 33
    // taken off below. Writing k + 30 on the left avoids an unsigned subtraction that would wrap
    // on a short line.
    for (std::size_t k = 3; k + 30 < pixels.size(); ++k) lit += v.at(pixels[k].first, pixels[k].second) != 0;
    if (i == 3 || i == 5) {
      EXPECT_EQ(lit, static_cast<int>(pixels.size()) - 33) << "spoke " << i;
      // One pass leaves colour 2 and the centre, passed twice, holds 4: the passes add up.
      EXPECT_EQ(v.at(pixels[100].first, pixels[100].second), 2);
    } else {
      EXPECT_EQ(lit, 0) << "no spoke at " << i;
    }
  }
  // Marks: the base in white and its inverse in colour 2 out to radius 237;
  // both are multiples, marked in 13 out to 239 (3 < its inverse 5).
  EXPECT_EQ(v.at(point_of(7, 3, 237).first, point_of(7, 3, 237).second), 15);
  EXPECT_EQ(v.at(point_of(7, 5, 237).first, point_of(7, 5, 237).second), 2);
  EXPECT_EQ(v.at(point_of(7, 3, 239).first, point_of(7, 3, 239).second), 13);
  EXPECT_EQ(v.at(point_of(7, 5, 239).first, point_of(7, 5, 239).second), 13);
  EXPECT_EQ(v.at(point_of(7, 1, 239).first, point_of(7, 1, 239).second), 0);
}

TEST(PlanPrime, ThreeInBaseTwoIsItsOwnInverse) {
  const PlanVisit v = open_plan(3, 2, "Enter");
  // 2 * 2 = 4 = 3 + 1. Across these tests the inverse is written in 5 when equal to the base, 13
  // when above it and 7 when below.
  EXPECT_TRUE(v.trace.has_line(text_line(1, 29, 5, "BaseInv=2")));
  // Base and inverse are both 2 and both divide p - 1 = 2, so the same product line is drawn once
  // for each.
  EXPECT_EQ(v.trace.count(text_line(1, 57, 15, "2*1=2")), 2);
  // The inverse mark, drawn last, covers the base mark.
  const auto [x, y] = point_of(3, 2, 237);
  // An inverse mark is normally in colour 2; 5 tells that it coincides with the base.
  EXPECT_EQ(v.at(x, y), 5);
  EXPECT_TRUE(v.trace.has_line(right_text_line(71, 15, kAntisym)));
}

TEST(PlanPrime, ThirteenInBaseFiveHasNoSinglePeriod) {
  // 5 * 5 = 25 is -1 modulo 13, so 5 has order 4, not 12, and gets neither period line nor product
  // nor spoke.
  const PlanVisit v = open_plan(13, 5, "Enter");
  EXPECT_TRUE(v.trace.has_line(text_line(1, 29, 13, "BaseInv=8")));
  EXPECT_TRUE(v.trace.lines_with("text 1 43 ").size() == 1u);  // only the blanking
  EXPECT_TRUE(v.trace.lines_with("text 1 57 ").size() == 1u);
  EXPECT_FALSE(v.trace.has_line(text_line(1, 43, 14, kSinglePeriod)));
  // The spoke of 5 is missing; 2, 6, 7 and 11 have theirs, all starting at
  // the centre, which is crossed four times.
  EXPECT_EQ(v.at(319, 240), 8);
  const auto [x5, y5] = point_of(13, 5, 150);
  EXPECT_EQ(v.at(x5, y5), 0);
  // 2 * 7 = 14 and 6 * 11 = 66 = 5 * 13 + 1; the second pair stands one row of 14 lower.
  EXPECT_TRUE(v.trace.has_line(text_line(1, 99, 15, "2/7")));
  EXPECT_TRUE(v.trace.has_line(text_line(1, 113, 15, "6/11")));
  EXPECT_TRUE(v.trace.has_line(text_line(1, 449, 15, "F1 \x85 F2 => multiples")));
  EXPECT_TRUE(v.trace.has_line(right_text_line(71, 15, kSym)));
}

// The residue 1 would call for the antisymmetric verdict, so the symmetric one comes in colour 5
// with a bell. The seed search starts at 2, which is 0 modulo 2, and so ends at 3.
TEST(PlanPrime, TwoIsSymmetricAgainstItsResidue) {
  const PlanVisit v = open_plan(2, 1, "Enter");
  EXPECT_TRUE(v.trace.has_line(right_text_line(57, 14, "Graine = 3")));
  EXPECT_TRUE(v.trace.has_line(right_text_line(15, 14, "Nb bases = 0")));
  EXPECT_TRUE(v.trace.has_line(right_text_line(1, 14, "Abondance= 0.0000000%")));
  EXPECT_TRUE(v.trace.has_line(right_text_line(43, 13, "Abond.=0/1")));
  // 1 is its own inverse and is listed although the count of bases above is 0.
  EXPECT_TRUE(v.trace.has_line(text_line(1, 99, 14, "1/1")));
  EXPECT_TRUE(v.trace.has_line(right_text_line(71, 5, kSym)));
  EXPECT_EQ(v.trace.lines_with("bell").size(), 1u);
}

struct MultiplesCase {
  std::int32_t p;
  std::vector<std::string> list;  // "i/inv" in order
  std::string hint;               // "" for none
  // True when more single-period divisors follow the tenth listed pair.
  bool and_others;
};

class Multiples : public ::testing::TestWithParam<MultiplesCase> {};

TEST_P(Multiples, ListedHintAndMarks) {
  const MultiplesCase& c = GetParam();
  const PlanVisit v = open_plan(c.p, 1, "Enter");
  std::vector<std::string> lists;
  for (const std::string& l : v.trace.before_first_key()) {
    for (int k = 0; k < 10; ++k) {
      // Tries the ten possible rows, 99 to 225. Lines are kept in trace order, so the comparison
      // below also checks the order of drawing.
      const std::string start = "text 1 " + std::to_string(99 + 14 * k) + " ";
      if (l.rfind(start, 0) == 0 && l.find("\\xdb") == std::string::npos &&
          l.find("Et d'autre") == std::string::npos) {
        lists.push_back(l);
      }
    }
  }
  ASSERT_EQ(lists.size(), c.list.size());
  for (std::size_t k = 0; k < c.list.size(); ++k) {
    // The quotes are part of the search, so 3/5 cannot match inside 13/5 or 3/50.
    EXPECT_NE(lists[k].find("\"" + c.list[k] + "\""), std::string::npos) << lists[k];
  }
  EXPECT_EQ(v.trace.has_line(text_line(1, 85, 15, "Multiples:")), !c.list.empty());
  if (c.hint.empty()) {
    EXPECT_TRUE(v.trace.lines_with("text 1 449 ").empty());
  } else {
    EXPECT_TRUE(v.trace.has_line(text_line(1, 449, 15, c.hint)));
  }
  // Colour 13 comes from the tenth divisor: the inverse of 990 is 4951 - 5 = 4946, above 990.
  EXPECT_EQ(!v.trace.lines_with("text 1 225 13 \"Et d'autre...\"").empty(), c.and_others);
  // Row 225 holds the tenth pair and, over it, the line for further divisors: two texts, one with
  // exactly ten pairs, none with fewer.
  EXPECT_EQ(v.trace.lines_with("text 1 225 ").size(), c.and_others ? 2u : (c.list.size() == 10 ? 1u : 0u));
  // Rim marks of neighbouring values overlap on large dials: look at the small ones.
  for (const std::string& m : c.p < 100 ? c.list : std::vector<std::string>{}) {
    const std::int32_t i = std::stoi(m.substr(0, m.find('/')));
    const std::int32_t inv = std::stoi(m.substr(m.find('/') + 1));
    // Both ends of a pair share one colour, decided by comparing the inverse with the listed base.
    const int colour = inv <= i ? 5 : 13;
    EXPECT_EQ(v.at(point_of(c.p, i, 239).first, point_of(c.p, i, 239).second), colour) << m;
    EXPECT_EQ(v.at(point_of(c.p, inv, 239).first, point_of(c.p, inv, 239).second), colour) << m;
  }
}

// 17 gives the empty list: the divisors of 16 are powers of 2, none of them a primitive root. The
// generated names carry only p, so a prime may appear once, as gtest wants unique names.
INSTANTIATE_TEST_SUITE_P(
    PlanPrime, Multiples,
    ::testing::Values(MultiplesCase{7, {"3/5"}, "F1 => 3", false},
                      MultiplesCase{13, {"2/7", "6/11"}, "F1 \x85 F2 => multiples", false},
                      MultiplesCase{17, {}, "", false},
                      MultiplesCase{19, {"2/10", "3/13"}, "F1 \x85 F2 => multiples", false},
                      MultiplesCase{4951,
                                    {"6/" + std::to_string(reference::inverse(4951, 6)),
                                     "15/" + std::to_string(reference::inverse(4951, 15)),
                                     "22/" + std::to_string(reference::inverse(4951, 22)),
                                     "30/" + std::to_string(reference::inverse(4951, 30)),
                                     "55/" + std::to_string(reference::inverse(4951, 55)),
                                     "75/" + std::to_string(reference::inverse(4951, 75)),
                                     "198/" + std::to_string(reference::inverse(4951, 198)),
                                     "275/" + std::to_string(reference::inverse(4951, 275)),
                                     "495/" + std::to_string(reference::inverse(4951, 495)),
                                     "990/" + std::to_string(reference::inverse(4951, 990))},
                                    "F1 \x85 F10 => multiples",
                                    true}),
    [](const auto& param_info) { return "p" + std::to_string(param_info.param.p); });

// The boundary case: ten divisors fill the list and no eleventh calls for the extra line, checked
// in both colours it could take.
TEST(PlanPrime, TwoThousandTwoHundredSixtyNineFillsTheListExactly) {
  const PlanVisit v = open_plan(2269, 1, "Enter");
  EXPECT_TRUE(v.trace.has_line(text_line(1, 449, 15, "F1 \x85 F10 => multiples")));
  EXPECT_TRUE(v.trace.lines_with("text 1 225 ").size() == 1u);
  EXPECT_TRUE(v.trace.lines_with("text 1 225 13 \"Et").empty() &&
              v.trace.lines_with("text 1 225 5 \"Et").empty());
  for (const std::string& expected : expected_texts(2269))
    EXPECT_TRUE(v.trace.has_line(expected)) << expected;
}

TEST(PlanPrime, BaseEqualToTheNumberHasInverseZero) {
  // Down from 8 with base 7: the plan of 7 with base 7.
  const PlanVisit v = open_plan(8, 7, "Down Enter");
  ASSERT_EQ(v.number, 7);
  ASSERT_EQ(v.base, 7);
  // Skips the plan of 8 drawn on opening, so the counts below concern the plan of 7 alone. The one
  // text left on each of rows 57 and 43 is the blanking.
  const auto t = v.trace.after_key(0);
  EXPECT_TRUE(t.has_line(text_line(1, 29, 7, "BaseInv=0")));
  EXPECT_TRUE(t.has_line(text_line(1, 15, 2, "Base   =7")));
  EXPECT_EQ(
      std::count_if(t.begin(), t.end(), [](const std::string& l) { return l.rfind("text 1 57 ", 0) == 0; }),
      1);
  EXPECT_EQ(
      std::count_if(t.begin(), t.end(), [](const std::string& l) { return l.rfind("text 1 43 ", 0) == 0; }),
      1);
  // Base 7 and inverse 0 both stand straight up; the inverse mark is drawn last.
  EXPECT_EQ(v.at(319, 240 - 237), 2);
}

TEST(PlanPrime, BaseZeroShowsNoPeriodLine) {
  const PlanVisit v = open_plan(7, 0, "Enter");
  // Base and inverse are both 0, so the colour is that of an equal pair.
  EXPECT_TRUE(v.trace.has_line(text_line(1, 29, 5, "BaseInv=0")));
  EXPECT_EQ(v.trace.lines_with("text 1 43 ").size(), 1u);
  EXPECT_EQ(v.trace.lines_with("text 1 57 ").size(), 1u);
}

TEST(PlanPrime, ABaseMoveRedrawsOnlyThePanelAndBlanksTheOldMarks) {
  const PlanVisit v = open_plan(7, 3, "Right Enter");
  ASSERT_EQ(v.base, 4);
  const auto t = v.trace.after_key(0);
  // Without a clear, whatever the panel does not redraw must survive from the first drawing, which
  // the pixel checks below rely on.
  EXPECT_EQ(t.count("clear"), 0);
  EXPECT_TRUE(t.has_line(text_line(1, 15, 2, "Base   =4")));
  // 4 * 2 = 8 = 7 + 1, and 2 lies below the base, hence colour 7.
  EXPECT_TRUE(t.has_line(text_line(1, 29, 7, "BaseInv=2")));
  for (const std::string& l : t) {
    EXPECT_EQ(l.find("Premier="), std::string::npos);
    EXPECT_EQ(l.find("Graine"), std::string::npos);
  }
  // Old marks of 3 and 5 blanked out to 237; the multiple marks beyond stay.
  EXPECT_EQ(v.at(point_of(7, 3, 237).first, point_of(7, 3, 237).second), 0);
  EXPECT_EQ(v.at(point_of(7, 5, 237).first, point_of(7, 5, 237).second), 0);
  // The blanking stops at radius 237, so a longer black mark would wipe this one, which a base
  // move does not draw again.
  EXPECT_EQ(v.at(point_of(7, 3, 239).first, point_of(7, 3, 239).second), 13);
  EXPECT_EQ(v.at(point_of(7, 4, 237).first, point_of(7, 4, 237).second), 15);
  EXPECT_EQ(v.at(point_of(7, 2, 237).first, point_of(7, 2, 237).second), 2);
  // The spokes are where they were.
  EXPECT_EQ(v.at(319, 240), 4);
}

TEST(PlanPrime, TheNewBaseMarkSurvivesTheBlankingOfTheOldInverse) {
  // 3 and 5 are inverses modulo 7: Alt-Right moves the base onto the old
  // inverse, whose black mark must not cut the new white one.
  const PlanVisit v = open_plan(7, 3, "Alt-Right Enter");
  ASSERT_EQ(v.base, 5);
  // Holds if the old marks are blanked before the new ones are drawn; in the other order this
  // point would end up 0.
  EXPECT_EQ(v.at(point_of(7, 5, 237).first, point_of(7, 5, 237).second), 15);
  EXPECT_EQ(v.at(point_of(7, 3, 237).first, point_of(7, 3, 237).second), 2);
}

}  // namespace
}  // namespace plan_test
