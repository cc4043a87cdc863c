// The figure's screens, drawn by the figure driver under the headless
// platform: texts and their colours, counters, chord keys, pixels, the stop
// on a key, and pairs outside the usual ranges.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "figure_run.h"

namespace {

using figure_test::FigureResult;
using figure_test::FigureSetup;
using figure_test::run_figure;
using rosace_test::text_line;

// Drawn in colour 0 over an old counter before a new one is written. Thirteen characters cover a
// text as long as "Seule periode".
const std::string kErased(13, '\xdb');

struct Text {
  int x, y, c;
  std::string s;
};
// The three helpers give the position a text must have on the 640-pixel line from its length, so
// the expected tables below state only height, colour and wording.
Text left_text(int y, int c, std::string s) { return {1, y, c, std::move(s)}; }
// Characters are 8 pixels wide and the last one ends at column 80. "2*6=12" has 6 characters and
// so starts at (80 - 6) * 8 = 592. The length is taken before the string is moved away.
Text right_text(int y, int c, std::string s) {
  const int x = (80 - static_cast<int>(s.size())) * 8;
  return {x, y, c, std::move(s)};
}
// Half the length is rounded down to whole characters before it is turned into pixels: "Toujours
// juste" has 14, so it starts at 321 - 8 * 7 = 265, and a text of 15 would start there too.
Text centred_text(int y, int c, std::string s) {
  const int x = 321 - 8 * (static_cast<int>(s.size()) / 2);
  return {x, y, c, std::move(s)};
}
std::string line_of(const Text& t) { return text_line(t.x, t.y, t.c, t.s); }

int bell_count(const FigureResult& r) { return r.figure_lines().count("bell"); }

// Tells whether any text of the figure, at any place and any moment, holds the part, even if it
// was erased later. The whole trace line is searched, position and colour included, so the part
// needs something other than digits to be told from a coordinate.
bool any_text_contains(const FigureResult& r, const std::string& part) {
  // text_line gives the escaped form of the bytes between its quotes.
  const std::string quoted = text_line(0, 0, 0, part);
  const std::size_t open = quoted.find('"');
  // Two characters come off the length for the two quotes, the closing one being the last of the
  // line.
  const std::string inner = quoted.substr(open + 1, quoted.size() - open - 2);
  for (const std::string& line : r.texts()) {
    if (line.find(inner) != std::string::npos) return true;
  }
  return false;
}

// With an empty script the driver still reads its first key, and gets an Esc, so the figure is
// drawn to its end.
FigureResult figure_of(std::int32_t n, std::int32_t b, std::string keys = "") {
  FigureSetup setup;
  setup.n = n;
  setup.b = b;
  setup.keys = std::move(keys);
  return run_figure(setup);
}

// ---------------------------------------------------------------- order

TEST(FigureOrder, ThirteenInBaseTwoDrawsEveryLineInTurn) {
  // 2 generates all the nonzero residues of 13, so this one pair brings out the prime number's
  // texts, the labels and the single-period ending together.
  const FigureResult r = figure_of(13, 2);
  ASSERT_EQ(r.status, 0) << r.description;
  std::vector<std::string> want = {
      "clear",
      "palette 0 0 54 9 9 9 9 7 0 0 4 4 24 52 36 63",
      line_of(left_text(29, 2, "Base=2+13n")),
      line_of(left_text(449, 13, "2 premier")),
      text_line(316, 0, 14, "0"),
  };
  // The labels go clockwise round the circle from residue 0 at the top, in the order of the
  // residues and not in that of the cycle.
  const Text labels[] = {{421, 27, 7, "1"},  {507, 103, 7, "2"}, {548, 211, 7, "3"},  {534, 315, 7, "4"},
                         {469, 409, 7, "5"}, {367, 463, 7, "6"}, {261, 463, 7, "7"},  {159, 409, 7, "8"},
                         {94, 315, 7, "9"},  {80, 211, 7, "10"}, {121, 103, 7, "11"}, {207, 27, 7, "12"}};
  for (const Text& t : labels) want.push_back(line_of(t));
  // The values can be checked by hand. 2 * 7 = 14 leaves 1, so 7 is the inverse. 2^11 = 2048 = 157
  // * 13 + 7 gives its exponent. Four of the twelve bases have the full period, hence 4/12, which
  // reduces to 1/3. The counters start at 0 and are erased again before "Fin", since a single
  // period needs no running count.
  for (const Text& t : {
           left_text(43, 13, "BInv=7+13n"),     left_text(463, 13, "7 premier"),
           left_text(1, 2, "Prem=13"),          left_text(15, 13, "p-1=2^2x3"),
           left_text(407, 14, "Graine = 2"),    left_text(421, 2, "2\xf0(2^1)13"),
           left_text(435, 2, "7\xf0(2^11)13"),  right_text(435, 15, "2*6=12"),
           right_text(15, 2, "Nb bases = 4"),   right_text(1, 14, "Abondance=33.3333333%"),
           right_text(29, 13, "Abond.=4/12"),   right_text(43, 13, "Abond.=1/3"),
           right_text(463, 12, "Ru.Dalvennec"), left_text(379, 0, kErased),
           left_text(393, 0, kErased),          left_text(379, 13, "CptPer:0"),
           left_text(393, 13, "Fin \x85 :12"),  left_text(71, 13, "LngPer=12=p-1"),
           left_text(85, 14, "Seule periode"),  left_text(379, 0, kErased),
           left_text(393, 0, kErased),          left_text(239, 14, "Fin"),
       }) {
    want.push_back(line_of(t));
  }
  // The whole list is compared, so an extra line, a missing one or two lines exchanged all fail,
  // not only a wrong text.
  EXPECT_EQ(r.figure_lines(), want);
  EXPECT_EQ(r.period_counter, 1);
  // One cycle through twelve residues closes on itself with twelve different chords.
  EXPECT_EQ(r.stored_count, 12);
  // The key read after the figure is the Esc of the ended script.
  EXPECT_EQ(r.trace.count("key 27"), 2);
  EXPECT_EQ(r.trace.back(), "exit 0");
}

// Rebuilds the running counters from the arithmetic of the cycles and compares them line by line.
// A counter written without its erase would leave old characters showing behind a shorter text,
// and only the order of the lines reveals that.
TEST(FigureOrder, CountersOfThirteenInBaseFiveAreErasedBeforeEachRewrite) {
  const FigureResult r = figure_of(13, 5);
  const std::vector<std::string> texts = r.texts();
  // The credit is the last of the fixed texts, so what follows it comes from the loop over the
  // fractions. The assertion has to come first, because credit + 1 is no valid position when the
  // line is not found.
  const auto credit = std::find(texts.begin(), texts.end(), line_of(right_text(463, 12, "Ru.Dalvennec")));
  ASSERT_NE(credit, texts.end());
  const std::vector<std::string> loop(credit + 1, texts.end());

  std::vector<std::string> want;
  auto erase = [&](std::initializer_list<int> ys) {
    for (int y : ys) want.push_back(line_of(left_text(y, 0, kErased)));
  };
  auto write = [&](int y, const std::string& s) { want.push_back(line_of(left_text(y, 13, s))); };
  erase({379, 393});
  write(379, "CptPer:0");
  write(393, "Fin \x85 :12");
  // Written for each fraction k/13 the loop tries, whether or not its cycle turns out to be new.
  auto divider = [&](int k) {
    erase({113, 127});
    write(113, "Divid:" + std::to_string(k));
    write(127, "LngPer:4");
  };
  // Written only when k opens a cycle not met before. The counter is the sum of the residues
  // covered so far, four more for each cycle here.
  auto new_cycle = [&](int no, int k, int counter) {
    erase({71, 85, 99});
    write(71, "NoPer:" + std::to_string(no));
    write(85, "LngPer:4");
    write(99, "DerDiv:" + std::to_string(k));
    erase({379});
    write(379, "CptPer:" + std::to_string(counter));
  };
  divider(1);
  // The first cycle has its number and length written once with no erase before them, then goes
  // through the same erasing and writing as the later ones.
  write(71, "NoPer:1");
  write(85, "LngPer:4");
  new_cycle(1, 1, 4);
  divider(2);
  new_cycle(2, 2, 8);
  // 3 lies already in the cycle 2, 10, 11, 3, so it gets its divider lines but no new cycle. 4
  // then opens the third cycle, the counter reaches 12, and with all the residues covered no
  // further fraction is tried.
  divider(3);
  divider(4);
  new_cycle(3, 4, 12);
  // The total takes the place of the last cycle's number, on the same line of the screen.
  erase({71});
  write(71, "NbPer:3");
  want.push_back(line_of(left_text(239, 14, "Fin")));
  EXPECT_EQ(loop, want);
}

// ---------------------------------------------------------------- pairs

struct Case {
  // One pair and what its screen must hold. The texts in present need only have been drawn at some
  // moment, while finals states what was drawn last at a place, which is how a counter's closing
  // value is told from its earlier ones.
  std::int32_t n, b;
  std::vector<Text> present;
  std::vector<std::string> missing;  // no text contains these
  int period_counter;                // gl_CompteurPeriode, -1: not checked
  int stored_count;                  // gl_NbDeja, -1: not checked
  int bells;
  int end_colour;                               // colour of "Fin" at (1, 239), -1: none
  std::vector<Text> finals;                     // the last text at these places
  // The default lets a case leave this list out. The entries are given by position, so a new field
  // belongs after this one or every case has to change.
  std::vector<std::pair<int, int>> blank = {};  // no text at all here
};

// GoogleTest finds this by its name and argument type and shows a failing case as "13/5" instead
// of its raw bytes. It has to stay in the namespace of Case to be found.
void PrintTo(const Case& c, std::ostream* os) { *os << c.n << "/" << c.b; }

class FigurePairs : public ::testing::TestWithParam<Case> {};

// Runs the driver once per case and holds all the checks against that run. Apart from the exit
// status these are expectations, so one failing text does not hide the others.
TEST_P(FigurePairs, TextsColoursAndCounters) {
  const Case& c = GetParam();
  const FigureResult r = figure_of(c.n, c.b);
  ASSERT_EQ(r.status, 0) << r.description;
  for (const Text& t : c.present)
    EXPECT_TRUE(r.figure_lines().has_line(text_line(t.x, t.y, t.c, t.s))) << line_of(t);
  // This looks through the complete drawing, so a text that was written and then erased counts as
  // present and fails here.
  for (const std::string& a : c.missing) EXPECT_FALSE(any_text_contains(r, a)) << a;
  if (c.period_counter >= 0) {
    EXPECT_EQ(r.period_counter, c.period_counter);
  }
  if (c.stored_count >= 0) {
    EXPECT_EQ(r.stored_count, c.stored_count);
  }
  EXPECT_EQ(bell_count(r), c.bells);
  if (c.end_colour >= 0) {
    EXPECT_EQ(r.last_text_at(1, 239), text_line(1, 239, c.end_colour, "Fin"));
  } else {
    EXPECT_EQ(r.last_text_at(1, 239), "");
  }
  // The colour is compared along with the text, and an erase that came last would fail too, being
  // itself a text at that place.
  for (const Text& t : c.finals) EXPECT_EQ(r.last_text_at(t.x, t.y), line_of(t));
  for (const auto& [x, y] : c.blank) EXPECT_EQ(r.last_text_at(x, y), "") << x << "," << y;
}

// The counts follow from the cycles. For 12 in base 5, residues 3, 6 and 9 are fixed and the other
// eight go in pairs: 7 cycles, but only 4 chords, since a pair shares one chord and a fixed
// residue has none. For 12 in base 2, only 4 and 8 lie on a cycle, hence the share 2/11, and the
// loop ends at k = 3, which goes 3, 6, 0. A share that cannot be reduced, like that one, gets no
// second fraction, so its place at (608, 29) stays blank.
INSTANTIATE_TEST_SUITE_P(
    Figure, FigurePairs,
    ::testing::Values(
        // Period 4: three cycles, new at k = 1, 2 and 4; no self-check fires.
        Case{13,
             5,
             {left_text(29, 2, "Base=5+13n"),     left_text(449, 13, "5 premier"),
              left_text(43, 13, "BInv=8+13n"),    left_text(463, 13, "8=2^3"),
              left_text(421, 13, "5\xf0(2^9)13"), left_text(435, 13, "8\xf0(2^3)13"),
              left_text(379, 13, "CptPer:0"),     left_text(393, 13, "Fin \x85 :12"),
              left_text(113, 13, "Divid:1"),      left_text(127, 13, "LngPer:4"),
              left_text(113, 13, "Divid:4"),      left_text(71, 13, "NoPer:1"),
              left_text(71, 13, "NoPer:2"),       left_text(71, 13, "NoPer:3"),
              left_text(85, 13, "LngPer:4"),      left_text(99, 13, "DerDiv:1"),
              left_text(99, 13, "DerDiv:2"),      left_text(99, 13, "DerDiv:4"),
              left_text(379, 13, "CptPer:4"),     left_text(379, 13, "CptPer:8"),
              left_text(379, 13, "CptPer:12")},
             {"Seule", "Aie", "Divid:5", "DerDiv:3", "*", "/11"},
             3,
             12,
             0,
             14,
             {left_text(71, 13, "NbPer:3"), left_text(99, 13, "DerDiv:4"), left_text(379, 13, "CptPer:12"),
              left_text(113, 13, "Divid:4")}},
        // Its own inverse: the inverse line in white; six chords of two.
        Case{
            13,
            12,
            {left_text(43, 15, "BInv=12+13n"), left_text(449, 13, "12=2^2x3"), left_text(463, 13, "12=2^2x3"),
             left_text(421, 13, "12\xf0(2^6)13"), left_text(435, 13, "12\xf0(2^6)13")},
            {"Seule", "Aie", "*"},
            6,
            6,
            0,
            14,
            {left_text(71, 13, "NbPer:6"), left_text(99, 13, "DerDiv:6"), left_text(379, 13, "CptPer:12")}},
        // Base 1: no factorisation of the base, twelve fixed residues.
        Case{13,
             1,
             {left_text(29, 2, "Base=1+13n"), left_text(43, 15, "BInv=1+13n"),
              left_text(463, 13, "1 premier"), left_text(421, 13, "1\xf0(2^12)13"),
              left_text(435, 13, "1\xf0(2^12)13"), left_text(71, 13, "NoPer:12")},
             {"Seule", "Aie"},
             12,
             0,
             0,
             14,
             {left_text(71, 13, "NbPer:12"), left_text(379, 13, "CptPer:12"), left_text(85, 13, "LngPer:1")},
             {{1, 449}}},
        // Above its inverse: the inverse line in grey.
        Case{13,
             8,
             {left_text(43, 7, "BInv=5+13n"), left_text(463, 13, "5 premier"), left_text(449, 13, "8=2^3")},
             {"Aie"},
             3,
             12,
             0,
             14,
             {left_text(71, 13, "NbPer:3")}},
        // The smallest prime: base 1 is a single period of length 1, and the
        // larger of base and inverse divides n - 1.
        Case{2,
             1,
             {left_text(29, 2, "Base=1+2n"), left_text(43, 15, "BInv=1+2n"), left_text(463, 13, "1 premier"),
              left_text(1, 2, "Prem=2"), left_text(15, 13, "p-1=1"), left_text(407, 14, "Graine = 3"),
              left_text(421, 2, "1\xf0(3^1)2"), left_text(435, 2, "1\xf0(3^1)2"),
              right_text(435, 15, "1*1=1"), right_text(421, 5, "1*1=1 !"), right_text(15, 2, "Nb bases = 0"),
              right_text(1, 14, "Abondance= 0.0000000%"), right_text(29, 13, "Abond.=0/1"),
              right_text(43, 13, "Abond.=0/1"), left_text(71, 13, "LngPer=1=p-1"),
              left_text(85, 14, "Seule periode")},
             {"Aie", "NbPer"},
             1,
             0,
             2,
             14,
             {}},
        Case{3,
             2,
             {left_text(43, 15, "BInv=2+3n"), right_text(435, 15, "2*1=2"), right_text(421, 5, "2*1=2 !"),
              right_text(1, 14, "Abondance=50.0000000%"), right_text(43, 13, "Abond.=1/2"),
              left_text(71, 13, "LngPer=2=p-1")},
             {"Aie"},
             1,
             1,
             2,
             14,
             {}},
        // Composite, coprime: seven cycles adding up to 11, stop at k = 9.
        Case{12,
             5,
             {left_text(1, 2, "12=2^2x3"), left_text(15, 13, "Non premier"),
              right_text(449, 12, "\x01 Morvel"), right_text(463, 12, "Ru.Dalvennec"),
              left_text(43, 15, "BInv=5+12n"), left_text(463, 13, "5 premier"),
              left_text(449, 13, "5 premier"), left_text(393, 13, "Fin \x85 :11")},
             {"Prem=", "Graine", "Nb bases", "Abond", "Aie", "Divid:10", "/11"},
             7,
             4,
             0,
             14,
             {left_text(71, 13, "NbPer:7"), left_text(99, 13, "DerDiv:9"), left_text(379, 13, "CptPer:11"),
              left_text(113, 13, "Divid:9")}},
        // A base sharing a factor: the bar and its fraction, no inverse, the
        // loop ends at the first terminating fraction.
        Case{12,
             2,
             {right_text(15, 5, "2/11"), left_text(393, 13, "Fin \x85 :2"), left_text(71, 13, "NoPer:1"),
              left_text(85, 13, "LngPer:2"), left_text(113, 13, "Divid:3"), left_text(127, 13, "LngPer:0")},
             {"BInv", "Aie", "Divid:4", "Toujours"},
             1,
             1,
             0,
             14,
             {left_text(71, 13, "NbPer:1"), left_text(99, 13, "DerDiv:1"), left_text(379, 13, "CptPer:2")},
             {{1, 463}, {608, 29}}},
        // T = 10 of 20: the reduced fraction too.
        Case{21,
             3,
             {right_text(15, 5, "6/20"), right_text(29, 5, "3/10"), left_text(393, 13, "Fin \x85 :6")},
             {"BInv", "Aie"},
             -1,
             -1,
             0,
             14,
             {}},
        // Every fraction terminates: no counters at all.
        Case{8,
             2,
             {left_text(1, 2, "8=2^3"), centred_text(43, 15, "Toujours juste"), right_text(15, 5, "0/7"),
              right_text(29, 5, "0/1")},
             {"CptPer", "NoPer", "NbPer", "Divid", "Fin \x85", "Aie"},
             0,
             0,
             0,
             14,
             {}},
        Case{10,
             3,
             {left_text(43, 13, "BInv=7+10n"), left_text(99, 13, "DerDiv:5")},
             {"Aie", "Divid:6"},
             3,
             8,
             0,
             14,
             {left_text(71, 13, "NbPer:3"), left_text(379, 13, "CptPer:9")}},
        Case{21,
             5,
             {left_text(43, 13, "BInv=17+21n"), left_text(393, 13, "Fin \x85 :20")},
             {"Aie"},
             4,
             19,
             0,
             14,
             {left_text(71, 13, "NbPer:4"), left_text(379, 13, "CptPer:20")}},
        // Base 0: the figure ends after the texts.
        Case{100,
             0,
             {left_text(29, 15, "Base=100n"), left_text(1, 2, "100=2^2x5^2"),
              centred_text(43, 15, "Toujours juste")},
             {"BInv", "CptPer", "NoPer"},
             -1,
             -1,
             0,
             15,
             {},
             {{1, 449}, {1, 463}, {316, 0}}},
        Case{13,
             0,
             {left_text(29, 15, "Base=13n"), left_text(1, 2, "Prem=13"), left_text(407, 14, "Graine = 2"),
              right_text(15, 2, "Nb bases = 4"), centred_text(43, 15, "Toujours juste")},
             {"BInv", "\xf0", "*", "CptPer"},
             -1,
             -1,
             0,
             15,
             {},
             {{1, 421}, {1, 435}, {1, 43}, {1, 463}}}));

// 61 is the last number with labels: 60 in colour 7, and residue 0 in its own colour 14. Base 0 is
// used because it has no inverse line, which can also be in colour 7 and would upset the count.
TEST(FigureLabels, OnlyBelowSixtyTwo) {
  const FigureResult a = figure_of(61, 0);
  EXPECT_TRUE(a.figure_lines().has_line(text_line(316, 0, 14, "0")));
  EXPECT_EQ(a.texts_in_colour(7), 60);
  const FigureResult b = figure_of(62, 0);
  EXPECT_FALSE(b.figure_lines().has_line(text_line(316, 0, 14, "0")));
  EXPECT_EQ(b.texts_in_colour(7), 0);
  ASSERT_TRUE(a.snapshot && b.snapshot);
  // Without labels the circle grows from radius 220 to 239 about y = 240, so residue 0 moves up
  // from row 20 to row 1.
  EXPECT_EQ(a.snapshot->at(319, 20), 15);
  EXPECT_EQ(b.snapshot->at(319, 1), 15);
}

// ---------------------------------------------------------------- pixels

TEST(FigurePixels, BaseZeroLeavesOneWhitePointAtResidueZero) {
  // 100 is above the limit for labels, so the point lies on the larger circle, at row 240 - 239 =
  // 1.
  const FigureResult r = figure_of(100, 0);
  ASSERT_TRUE(r.snapshot);
  EXPECT_EQ(r.snapshot->at(319, 1), 15);
  // Nothing else of the circle is drawn: the middle band of the screen,
  // clear of every text, stays black.
  for (int y = 60; y < 420; ++y) {
    // Stops at the first wrong pixel, as the band holds 144000 of them and each could otherwise
    // report a failure.
    for (int x = 120; x < 520; ++x) ASSERT_EQ(r.snapshot->at(x, y), 0) << x << "," << y;
  }
}

TEST(FigurePixels, RatioBarTurnsToColourFiveUpToItsShare) {
  // T = 2 of 11: 241 * 2 / 11 pixels past x = 399, truncated, end at 442.
  const FigureResult r = figure_of(12, 2);
  ASSERT_TRUE(r.snapshot);
  // The bar runs from x = 399 to 639 on rows 1 to 3. 241 * 2 / 11 is 43 once truncated, so 399 +
  // 43 = 442 is the last pixel in colour 5 and 443 the first left in colour 2. The pixels just
  // outside are checked to fix its edges.
  for (int row = 1; row <= 3; ++row) {
    EXPECT_EQ(r.snapshot->at(399, row), 5);
    EXPECT_EQ(r.snapshot->at(442, row), 5);
    EXPECT_EQ(r.snapshot->at(443, row), 2);
    EXPECT_EQ(r.snapshot->at(639, row), 2);
    EXPECT_EQ(r.snapshot->at(398, row), 0);
  }
  EXPECT_EQ(r.snapshot->at(442, 0), 0);
  EXPECT_EQ(r.snapshot->at(442, 4), 0);
  // The terminating fraction 3/12 ends on residue 0: a white point.
  EXPECT_EQ(r.snapshot->at(319, 20), 15);
}

// Each chord passing over a pixel raises its colour by 2, so the colour tells how many chords
// cross there. A chord drawn twice or left out would change these values even where the picture
// looks much the same.
TEST(FigurePixels, CrossingsStepTheColourOnEveryPass) {
  // Pixels of 100 in base 3 crossed by one to five chords, found with an
  // independent rendering of the chords: 2, 4, 6, 8, then 10.
  const FigureResult r = figure_of(100, 3);
  ASSERT_TRUE(r.snapshot);
  const struct {
    int x, y, colour;
  } cases[] = {{479, 105, 2}, {477, 101, 4}, {457, 244, 6},  {452, 243, 6},
               {448, 242, 6}, {445, 241, 8}, {440, 239, 10}, {442, 239, 10}};
  for (const auto& c : cases) EXPECT_EQ(r.snapshot->at(c.x, c.y), c.colour) << c.x << "," << c.y;
  // The fixed residue 50 is a plain white point at the bottom.
  EXPECT_EQ(r.snapshot->at(319, 479), 15);
}

// In base 1 every residue is its own successor, so each of the twelve cycles is one point and no
// chord crosses the circle. The points are those of the residues 1 to 12, clockwise, on the circle
// of radius 220.
TEST(FigurePixels, FixedResiduesAreWhitePoints) {
  const FigureResult r = figure_of(13, 1);
  ASSERT_TRUE(r.snapshot);
  const std::pair<int, int> points[] = {{421, 45},  {500, 115}, {537, 213}, {524, 318},
                                        {464, 404}, {371, 453}, {266, 453}, {173, 404},
                                        {113, 318}, {100, 213}, {137, 115}, {216, 45}};
  for (const auto& [x, y] : points) EXPECT_EQ(r.snapshot->at(x, y), 15) << x << "," << y;
  EXPECT_EQ(r.snapshot->at(319, 20), 0);  // residue 0 is no fraction's remainder
}

// ---------------------------------------------------------------- chords

TEST(FigureChords, EachChordIsStoredOnceWithItsKey) {
  // A chord's key is its smaller end times 8192 plus its larger end, so its direction does not
  // matter: the step from 12 to 8 is stored as 8 * 8192 + 12 = 65548. Residues stay below 8192,
  // the tables taking no number above 5550, so two different chords cannot share a key.
  const FigureResult r = figure_of(13, 5);
  ASSERT_EQ(r.stored_count, 12);
  // A set drops repeated keys. Together with the count of 12 asserted above, finding twelve
  // different keys shows that none was stored twice.
  const std::set<std::int32_t> keys(r.chord_keys.begin(), r.chord_keys.end());
  const std::set<std::int32_t> want = {
      1 * 8192 + 5,  5 * 8192 + 12,  8 * 8192 + 12, 1 * 8192 + 8,   // 1 5 12 8
      2 * 8192 + 10, 10 * 8192 + 11, 3 * 8192 + 11, 2 * 8192 + 3,   // 2 10 11 3
      4 * 8192 + 7,  7 * 8192 + 9,   6 * 8192 + 9,  4 * 8192 + 6};  // 4 7 9 6
  EXPECT_EQ(keys, want);
  // Of the 20 residues of 21, three cycles of six give 18 chords, and the pair 7 and 14 gives a
  // single one used both ways, 19 in all.
  EXPECT_EQ(figure_of(21, 5).stored_count, 19);
}

// ---------------------------------------------------------------- a key

TEST(FigureKey, KeyDuringTheDrawingStopsItAndStaysWaiting) {
  // Three kinds of drawing have to notice the key: several cycles, one single period, and fixed
  // residues without chords.
  for (const std::int32_t b : {5, 2, 1}) {
    SCOPED_TRACE(b);
    const FigureResult r = figure_of(13, b, "Enter !x");
    ASSERT_EQ(r.status, 0) << r.description;
    EXPECT_EQ(r.last_text_at(1, 239), "");
    EXPECT_EQ(bell_count(r), 0);
    EXPECT_FALSE(any_text_contains(r, "Aie"));
    // The figure reads nothing: the x is the next key read after it.
    const auto at = std::find(r.trace.begin(), r.trace.end(), "key 13");
    ASSERT_NE(at, r.trace.end());
    const auto next =
        std::find_if(at + 1, r.trace.end(), [](const std::string& l) { return l.rfind("key ", 0) == 0; });
    ASSERT_NE(next, r.trace.end());
    EXPECT_EQ(*next, "key 120");
  }
  // The first polygon stops before its first chord.
  const FigureResult r = figure_of(13, 5, "Enter !x");
  EXPECT_EQ(r.stored_count, 0);
  // The closing count is still written after a stop. It tells the cycles completed, none here.
  EXPECT_EQ(r.last_text_at(1, 71), text_line(1, 71, 13, "NbPer:0"));
}

// The counterpart of the test above: without the "!" the x is not waiting during the drawing,
// which therefore runs to its end with all twelve chords.
TEST(FigureKey, ScriptedKeysAfterAFullFigureDoNotCutIt) {
  const FigureResult r = figure_of(13, 5, "Enter x");
  EXPECT_EQ(r.last_text_at(1, 239), text_line(1, 239, 14, "Fin"));
  EXPECT_EQ(r.stored_count, 12);
}

// ---------------------------------------------------------------- palette

TEST(FigurePalette, LevelFollowsTheThresholds) {
  const struct {
    std::int32_t n;
    std::vector<std::int32_t> thresholds;
    const char* palette;
  } cases[] = {
      {2499, {}, "palette 0 0 54 9 9 9 9 7 0 0 4 4 24 52 36 63"},
      {2500, {}, "palette 0 0 54 54 9 9 9 7 0 0 4 4 24 52 36 63"},
      {3200, {}, "palette 0 0 54 54 54 9 9 7 7 0 0 4 24 52 36 63"},
      {5000, {}, "palette 0 0 54 0 54 0 9 7 54 9 0 36 24 52 36 63"},
      {13, {10, 20, 30}, "palette 0 0 54 54 9 9 9 7 0 0 4 4 24 52 36 63"},
      {13, {5, 6, 7}, "palette 0 0 54 0 54 0 9 7 54 9 0 36 24 52 36 63"},
  };
  for (const auto& c : cases) {
    FigureSetup setup;
    setup.n = c.n;
    // Base 0 ends the figure after its texts, so the large numbers cost no time in chords, and the
    // palette is set before that.
    setup.b = 0;
    setup.thresholds = c.thresholds;
    const FigureResult r = run_figure(setup);
    const auto lines = r.figure_lines();
    // Both lines are indexed below, so a shorter trace has to end the test here.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "clear");
    EXPECT_EQ(lines[1], c.palette) << c.n;
  }
}

// ---------------------------------------------------------------- out of range

TEST(FigureOutOfRange, BaseIsTakenModuloTheNumber) {
  // 18 and -8 draw the cycles of 5; their own texts name them as given, and
  // the exponent and product lines, which speak of a base in 1..n-1, are
  // left out.
  for (const std::int32_t b : {18, -8}) {
    SCOPED_TRACE(b);
    const FigureResult r = figure_of(13, b);
    ASSERT_EQ(r.status, 0) << r.description;
    EXPECT_TRUE(r.figure_lines().has_line(text_line(1, 29, 2, "Base=" + std::to_string(b) + "+13n")));
    EXPECT_TRUE(r.figure_lines().has_line(text_line(1, 43, 13, "BInv=8+13n")));
    EXPECT_EQ(r.last_text_at(1, 421), "");
    EXPECT_EQ(r.last_text_at(1, 435), "");
    EXPECT_EQ(r.period_counter, 3);
    EXPECT_EQ(r.stored_count, 12);
    EXPECT_EQ(r.last_text_at(1, 239), text_line(1, 239, 14, "Fin"));
  }
  // The factorisation is that of the base as given, not of its residue 5. A negative base has
  // none, so its line stays empty.
  EXPECT_TRUE(figure_of(13, 18).figure_lines().has_line(text_line(1, 449, 13, "18=2x3^2")));
  EXPECT_EQ(figure_of(13, -8).last_text_at(1, 449), "");
  // -1 is 12: its own inverse, six chords, and a single period for 14 = 1.
  const FigureResult m = figure_of(13, -1);
  EXPECT_TRUE(m.figure_lines().has_line(text_line(1, 43, 15, "BInv=12+13n")));
  EXPECT_EQ(m.stored_count, 6);
  // 14 leaves 1, so all twelve residues are fixed and each counts as a cycle.
  const FigureResult u = figure_of(13, 14);
  EXPECT_TRUE(u.figure_lines().has_line(text_line(1, 43, 15, "BInv=1+13n")));
  EXPECT_EQ(u.period_counter, 12);
  // The extremes of 32 bits: 2^31 - 1 is 10 modulo 13, -2^31 is 2; too large
  // for the prime table, they get no factorisation line.
  const FigureResult hi = figure_of(13, INT32_MAX);
  EXPECT_TRUE(hi.figure_lines().has_line(text_line(1, 29, 2, "Base=2147483647+13n")));
  EXPECT_TRUE(hi.figure_lines().has_line(text_line(1, 43, 7, "BInv=4+13n")));
  EXPECT_EQ(hi.last_text_at(1, 449), "");
  EXPECT_EQ(hi.last_text_at(1, 239), text_line(1, 239, 14, "Fin"));
  // The residue is 2, so the cycles are those of base 2: inverse 7, one single period and twelve
  // chords.
  const FigureResult lo = figure_of(13, INT32_MIN);
  EXPECT_TRUE(lo.figure_lines().has_line(text_line(1, 29, 2, "Base=-2147483648+13n")));
  EXPECT_TRUE(lo.figure_lines().has_line(text_line(1, 43, 13, "BInv=7+13n")));
  EXPECT_TRUE(lo.figure_lines().has_line(text_line(1, 85, 14, "Seule periode")));
  EXPECT_EQ(lo.stored_count, 12);
}

// The residue is 0 here, so there is no inverse and no power of the seed to show. Only the first
// line differs from base 0: it names the multiple as given, in colour 2, where base 0 has
// "Base=13n" in white.
TEST(FigureOutOfRange, MultiplesOfTheNumberEndLikeBaseZero) {
  for (const auto& [n, b] : {std::pair{13, 13}, {13, 26}, {13, -13}, {2, 2}, {2, -4}, {12, 24}}) {
    SCOPED_TRACE(std::to_string(n) + "/" + std::to_string(b));
    const FigureResult r = figure_of(n, b);
    ASSERT_EQ(r.status, 0) << r.description;
    EXPECT_TRUE(r.figure_lines().has_line(
        text_line(1, 29, 2, "Base=" + std::to_string(b) + "+" + std::to_string(n) + "n")));
    EXPECT_FALSE(any_text_contains(r, "BInv"));
    EXPECT_EQ(r.last_text_at(1, 421), "");
    EXPECT_TRUE(r.figure_lines().has_line(
        text_line(centred_text(43, 15, "Toujours juste").x, 43, 15, "Toujours juste")));
    EXPECT_EQ(r.last_text_at(1, 239), text_line(1, 239, 15, "Fin"));
    ASSERT_TRUE(r.snapshot);
    // Every fraction ends at once on residue 0, which is marked white. All these numbers are small
    // enough for the labels, hence row 20.
    EXPECT_EQ(r.snapshot->at(319, 20), 15);
  }
}

// A number below 2 or above 5550 gets the line naming the base, the base's own factorisation if it
// has one, and the credit. The extremes of 32 bits are paired both ways, so that arithmetic on
// either of them would show.
TEST(FigureOutOfRange, NumbersTheTablesCannotTakeGetOnlyTheirSafeTexts) {
  const struct {
    std::int32_t n, b;
    std::vector<std::string> texts;
  } cases[] = {
      {1, 0, {line_of(left_text(29, 15, "Base=1n"))}},
      {0, 5, {line_of(left_text(29, 2, "Base=5+0n")), line_of(left_text(449, 13, "5 premier"))}},
      {-7, 4, {line_of(left_text(29, 2, "Base=4+-7n")), line_of(left_text(449, 13, "4=2^2"))}},
      {5551, 2, {line_of(left_text(29, 2, "Base=2+5551n")), line_of(left_text(449, 13, "2 premier"))}},
      {INT32_MAX, INT32_MIN, {line_of(left_text(29, 2, "Base=-2147483648+2147483647n"))}},
      {INT32_MIN, INT32_MAX, {line_of(left_text(29, 2, "Base=2147483647+-2147483648n"))}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.n) + "/" + std::to_string(c.b));
    const FigureResult r = figure_of(c.n, c.b);
    ASSERT_EQ(r.status, 0) << r.description;
    std::vector<std::string> want = c.texts;
    want.push_back(line_of(right_text(463, 12, "Ru.Dalvennec")));
    // The lists are compared whole, so any text about the number itself, a counter or "Fin" would
    // fail.
    EXPECT_EQ(r.texts(), want);
    EXPECT_EQ(bell_count(r), 0);
    EXPECT_EQ(r.trace.back(), "exit 0");
  }
}

TEST(FigureOutOfRange, LargestNumbersStayOnTheScreen) {
  // 5550 with a base of small cycles: the largest number the tables take.
  const FigureResult r = figure_of(5550, 5549);
  ASSERT_EQ(r.status, 0) << r.description;
  EXPECT_TRUE(r.figure_lines().has_line(text_line(1, 1, 2, "5550=2x3x5^2x37")));
  EXPECT_EQ(r.last_text_at(1, 239), text_line(1, 239, 14, "Fin"));
  EXPECT_FALSE(any_text_contains(r, "Aie"));
  EXPECT_LE(r.stored_count, 5549);
}

// Checks the plain transcription for a single fraction k/n, outside the loop that would choose k.
// It returns the length of the cycle reached: 1/13 in base 5 goes 1, 5, 12, 8 and gives 4. It
// returns 0 both for a fraction that terminates and for one it refuses, with k outside 1 to n - 1
// or n outside the tables.
TEST(FigureOutOfRange, OneCycleAloneKeepsToTheTables) {
  const struct {
    std::int32_t n, b, k, returned, period_counter, stored_count;
    bool point_zero;  // a white point at residue 0 (radius 220)
  } cases[] = {
      {13, 5, 1, 4, 1, 4, false},                                // the first quadrilateral of 13 in base 5
      {13, 1, 3, 1, 1, 0, false},                                // a fixed residue
      {12, 2, 3, 0, 0, 0, true},                                 // terminates
      {2, 2, 1, 0, 0, 0, true},                                  // a multiple of 2: terminates at once
      {13, 26, 4, 0, 0, 0, true},   {13, 5, 0, 0, 0, 0, false},  // no such fraction: nothing drawn
      {13, 5, 13, 0, 0, 0, false},  {1, 0, 1, 0, 0, 0, false},   // no number the tables can take
      {5551, 2, 1, 0, 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.n) + "/" + std::to_string(c.b) + " k=" + std::to_string(c.k));
    FigureSetup setup;
    setup.n = c.n;
    setup.b = c.b;
    // The thresholds stay empty, because the driver expects the word divnb right after the base.
    setup.divnb = true;
    setup.divnb_k = c.k;
    const FigureResult r = run_figure(setup);
    ASSERT_EQ(r.status, 0) << r.description;
    EXPECT_EQ(r.returned, c.returned);
    EXPECT_EQ(r.period_counter, c.period_counter);
    EXPECT_EQ(r.stored_count, c.stored_count);
    ASSERT_TRUE(r.snapshot);
    // The white point tells the two zeros apart: 3/12 in base 2 goes 3, 6, 0 and marks residue 0,
    // while a refused fraction leaves the pixel black.
    EXPECT_EQ(r.snapshot->at(319, 20), c.point_zero ? 15 : 0);
  }
}

}  // namespace
