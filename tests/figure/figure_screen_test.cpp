// The figure's screens, drawn by the figure driver under the headless
// platform: texts and their colours, counters, chord keys, pixels, the stop
// on a key, and pairs outside the usual ranges.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "figure_run.h"

namespace {

using figure_test::FigureResult;
using figure_test::FigureSpec;
using figure_test::RunFigure;
using rosace_test::text_line;

const std::string kEfface(13, '\xdb');

struct Texte {
  int x, y, c;
  std::string s;
};
Texte G(int y, int c, std::string s) { return {1, y, c, std::move(s)}; }
Texte D(int y, int c, std::string s) {
  const int x = (80 - static_cast<int>(s.size())) * 8;
  return {x, y, c, std::move(s)};
}
Texte C(int y, int c, std::string s) {
  const int x = 321 - 8 * (static_cast<int>(s.size()) / 2);
  return {x, y, c, std::move(s)};
}
std::string Ligne(const Texte& t) { return text_line(t.x, t.y, t.c, t.s); }

int Bells(const FigureResult& r) { return r.figure_lines().count("bell"); }

bool AnyTextContains(const FigureResult& r, const std::string& part) {
  // text_line gives the escaped form of the bytes between its quotes.
  const std::string quoted = text_line(0, 0, 0, part);
  const std::size_t open = quoted.find('"');
  const std::string inner = quoted.substr(open + 1, quoted.size() - open - 2);
  for (const std::string& line : r.texts()) {
    if (line.find(inner) != std::string::npos) return true;
  }
  return false;
}

FigureResult Figure(std::int32_t n, std::int32_t b, std::string keys = "") {
  FigureSpec setup;
  setup.n = n;
  setup.b = b;
  setup.keys = std::move(keys);
  return RunFigure(setup);
}

// ---------------------------------------------------------------- order

TEST(FigureOrder, ThirteenInBaseTwoDrawsEveryLineInTurn) {
  const FigureResult r = Figure(13, 2);
  ASSERT_EQ(r.status, 0) << r.description;
  std::vector<std::string> want = {
      "clear",
      "palette 0 0 54 9 9 9 9 7 0 0 4 4 24 52 36 63",
      Ligne(G(29, 2, "Base=2+13n")),
      Ligne(G(449, 13, "2 premier")),
      text_line(316, 0, 14, "0"),
  };
  const Texte etiquettes[] = {{421, 27, 7, "1"},  {507, 103, 7, "2"}, {548, 211, 7, "3"},
                              {534, 315, 7, "4"}, {469, 409, 7, "5"}, {367, 463, 7, "6"},
                              {261, 463, 7, "7"}, {159, 409, 7, "8"}, {94, 315, 7, "9"},
                              {80, 211, 7, "10"}, {121, 103, 7, "11"}, {207, 27, 7, "12"}};
  for (const Texte& t : etiquettes) want.push_back(Ligne(t));
  for (const Texte& t : {
           G(43, 13, "BInv=7+13n"),
           G(463, 13, "7 premier"),
           G(1, 2, "Prem=13"),
           G(15, 13, "p-1=2^2x3"),
           G(407, 14, "Graine = 2"),
           G(421, 2, "2\xf0(2^1)13"),
           G(435, 2, "7\xf0(2^11)13"),
           D(435, 15, "2*6=12"),
           D(15, 2, "Nb bases = 4"),
           D(1, 14, "Abondance=33.3333333%"),
           D(29, 13, "Abond.=4/12"),
           D(43, 13, "Abond.=1/3"),
           D(463, 12, "Ru.Dalvennec"),
           G(379, 0, kEfface),
           G(393, 0, kEfface),
           G(379, 13, "CptPer:0"),
           G(393, 13, "Fin \x85 :12"),
           G(71, 13, "LngPer=12=p-1"),
           G(85, 14, "Seule periode"),
           G(379, 0, kEfface),
           G(393, 0, kEfface),
           G(239, 14, "Fin"),
       }) {
    want.push_back(Ligne(t));
  }
  EXPECT_EQ(r.figure_lines(), want);
  EXPECT_EQ(r.compteur, 1);
  EXPECT_EQ(r.nb_deja, 12);
  // The key read after the figure is the Esc of the ended script.
  EXPECT_EQ(r.trace.count("key 27"), 2);
  EXPECT_EQ(r.trace.back(), "exit 0");
}

TEST(FigureOrder, CountersOfThirteenInBaseFiveAreErasedBeforeEachRewrite) {
  const FigureResult r = Figure(13, 5);
  const std::vector<std::string> texts = r.texts();
  const auto credit = std::find(texts.begin(), texts.end(), Ligne(D(463, 12, "Ru.Dalvennec")));
  ASSERT_NE(credit, texts.end());
  const std::vector<std::string> loop(credit + 1, texts.end());

  std::vector<std::string> want;
  auto erase = [&](std::initializer_list<int> ys) {
    for (int y : ys) want.push_back(Ligne(G(y, 0, kEfface)));
  };
  auto write = [&](int y, const std::string& s) { want.push_back(Ligne(G(y, 13, s))); };
  erase({379, 393});
  write(379, "CptPer:0");
  write(393, "Fin \x85 :12");
  auto divid = [&](int k) {
    erase({113, 127});
    write(113, "Divid:" + std::to_string(k));
    write(127, "LngPer:4");
  };
  auto new_cycle = [&](int no, int k, int cpt) {
    erase({71, 85, 99});
    write(71, "NoPer:" + std::to_string(no));
    write(85, "LngPer:4");
    write(99, "DerDiv:" + std::to_string(k));
    erase({379});
    write(379, "CptPer:" + std::to_string(cpt));
  };
  divid(1);
  write(71, "NoPer:1");
  write(85, "LngPer:4");
  new_cycle(1, 1, 4);
  divid(2);
  new_cycle(2, 2, 8);
  divid(3);
  divid(4);
  new_cycle(3, 4, 12);
  erase({71});
  write(71, "NbPer:3");
  want.push_back(Ligne(G(239, 14, "Fin")));
  EXPECT_EQ(loop, want);
}

// ---------------------------------------------------------------- pairs

struct Cas {
  std::int32_t n, b;
  std::vector<Texte> presents;
  std::vector<std::string> absents;  // no text contains these
  int compteur;                      // gl_CompteurPeriode, -1: not checked
  int nb_deja;                       // gl_NbDeja, -1: not checked
  int bells;
  int fin_couleur;                   // colour of "Fin" at (1, 239), -1: none
  std::vector<Texte> finals;         // the last text at these places
  std::vector<std::pair<int, int>> vides = {};  // no text at all here
};

void PrintTo(const Cas& c, std::ostream* os) { *os << c.n << "/" << c.b; }

class FigurePairs : public ::testing::TestWithParam<Cas> {};

TEST_P(FigurePairs, TextsColoursAndCounters) {
  const Cas& c = GetParam();
  const FigureResult r = Figure(c.n, c.b);
  ASSERT_EQ(r.status, 0) << r.description;
  for (const Texte& t : c.presents) EXPECT_TRUE(r.figure_lines().has_line(text_line(t.x, t.y, t.c, t.s))) << Ligne(t);
  for (const std::string& a : c.absents) EXPECT_FALSE(AnyTextContains(r, a)) << a;
  if (c.compteur >= 0) {
    EXPECT_EQ(r.compteur, c.compteur);
  }
  if (c.nb_deja >= 0) {
    EXPECT_EQ(r.nb_deja, c.nb_deja);
  }
  EXPECT_EQ(Bells(r), c.bells);
  if (c.fin_couleur >= 0) {
    EXPECT_EQ(r.last_text_at(1, 239), text_line(1, 239, c.fin_couleur, "Fin"));
  } else {
    EXPECT_EQ(r.last_text_at(1, 239), "");
  }
  for (const Texte& t : c.finals) EXPECT_EQ(r.last_text_at(t.x, t.y), Ligne(t));
  for (const auto& [x, y] : c.vides) EXPECT_EQ(r.last_text_at(x, y), "") << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(
    Figure, FigurePairs,
    ::testing::Values(
        // Period 4: three cycles, new at k = 1, 2 and 4; no self-check fires.
        Cas{13, 5,
            {G(29, 2, "Base=5+13n"), G(449, 13, "5 premier"), G(43, 13, "BInv=8+13n"),
             G(463, 13, "8=2^3"), G(421, 13, "5\xf0(2^9)13"), G(435, 13, "8\xf0(2^3)13"),
             G(379, 13, "CptPer:0"), G(393, 13, "Fin \x85 :12"), G(113, 13, "Divid:1"),
             G(127, 13, "LngPer:4"), G(113, 13, "Divid:4"), G(71, 13, "NoPer:1"),
             G(71, 13, "NoPer:2"), G(71, 13, "NoPer:3"), G(85, 13, "LngPer:4"),
             G(99, 13, "DerDiv:1"), G(99, 13, "DerDiv:2"), G(99, 13, "DerDiv:4"),
             G(379, 13, "CptPer:4"), G(379, 13, "CptPer:8"), G(379, 13, "CptPer:12")},
            {"Seule", "Aie", "Divid:5", "DerDiv:3", "*", "/11"},
            3, 12, 0, 14,
            {G(71, 13, "NbPer:3"), G(99, 13, "DerDiv:4"), G(379, 13, "CptPer:12"),
             G(113, 13, "Divid:4")}},
        // Its own inverse: the inverse line in white; six chords of two.
        Cas{13, 12,
            {G(43, 15, "BInv=12+13n"), G(449, 13, "12=2^2x3"), G(463, 13, "12=2^2x3"),
             G(421, 13, "12\xf0(2^6)13"), G(435, 13, "12\xf0(2^6)13")},
            {"Seule", "Aie", "*"},
            6, 6, 0, 14,
            {G(71, 13, "NbPer:6"), G(99, 13, "DerDiv:6"), G(379, 13, "CptPer:12")}},
        // Base 1: no factorisation of the base, twelve fixed residues.
        Cas{13, 1,
            {G(29, 2, "Base=1+13n"), G(43, 15, "BInv=1+13n"), G(463, 13, "1 premier"),
             G(421, 13, "1\xf0(2^12)13"), G(435, 13, "1\xf0(2^12)13"), G(71, 13, "NoPer:12")},
            {"Seule", "Aie"},
            12, 0, 0, 14,
            {G(71, 13, "NbPer:12"), G(379, 13, "CptPer:12"), G(85, 13, "LngPer:1")},
            {{1, 449}}},
        // Above its inverse: the inverse line in grey.
        Cas{13, 8, {G(43, 7, "BInv=5+13n"), G(463, 13, "5 premier"), G(449, 13, "8=2^3")},
            {"Aie"}, 3, 12, 0, 14, {G(71, 13, "NbPer:3")}},
        // The smallest prime: base 1 is a single period of length 1, and the
        // larger of base and inverse divides n - 1.
        Cas{2, 1,
            {G(29, 2, "Base=1+2n"), G(43, 15, "BInv=1+2n"), G(463, 13, "1 premier"),
             G(1, 2, "Prem=2"), G(15, 13, "p-1=1"), G(407, 14, "Graine = 3"),
             G(421, 2, "1\xf0(3^1)2"), G(435, 2, "1\xf0(3^1)2"), D(435, 15, "1*1=1"),
             D(421, 5, "1*1=1 !"), D(15, 2, "Nb bases = 0"), D(1, 14, "Abondance= 0.0000000%"),
             D(29, 13, "Abond.=0/1"), D(43, 13, "Abond.=0/1"), G(71, 13, "LngPer=1=p-1"),
             G(85, 14, "Seule periode")},
            {"Aie", "NbPer"},
            1, 0, 2, 14,
            {}},
        Cas{3, 2,
            {G(43, 15, "BInv=2+3n"), D(435, 15, "2*1=2"), D(421, 5, "2*1=2 !"),
             D(1, 14, "Abondance=50.0000000%"), D(43, 13, "Abond.=1/2"),
             G(71, 13, "LngPer=2=p-1")},
            {"Aie"},
            1, 1, 2, 14,
            {}},
        // Composite, coprime: seven cycles adding up to 11, stop at k = 9.
        Cas{12, 5,
            {G(1, 2, "12=2^2x3"), G(15, 13, "Non premier"), D(449, 12, "\x01 Morvel"),
             D(463, 12, "Ru.Dalvennec"), G(43, 15, "BInv=5+12n"), G(463, 13, "5 premier"),
             G(449, 13, "5 premier"), G(393, 13, "Fin \x85 :11")},
            {"Prem=", "Graine", "Nb bases", "Abond", "Aie", "Divid:10", "/11"},
            7, 4, 0, 14,
            {G(71, 13, "NbPer:7"), G(99, 13, "DerDiv:9"), G(379, 13, "CptPer:11"),
             G(113, 13, "Divid:9")}},
        // A base sharing a factor: the bar and its fraction, no inverse, the
        // loop ends at the first terminating fraction.
        Cas{12, 2,
            {D(15, 5, "2/11"), G(393, 13, "Fin \x85 :2"), G(71, 13, "NoPer:1"),
             G(85, 13, "LngPer:2"), G(113, 13, "Divid:3"), G(127, 13, "LngPer:0")},
            {"BInv", "Aie", "Divid:4", "Toujours"},
            1, 1, 0, 14,
            {G(71, 13, "NbPer:1"), G(99, 13, "DerDiv:1"), G(379, 13, "CptPer:2")},
            {{1, 463}, {608, 29}}},
        // T = 10 of 20: the reduced fraction too.
        Cas{21, 3,
            {D(15, 5, "6/20"), D(29, 5, "3/10"), G(393, 13, "Fin \x85 :6")},
            {"BInv", "Aie"},
            -1, -1, 0, 14,
            {}},
        // Every fraction terminates: no counters at all.
        Cas{8, 2,
            {G(1, 2, "8=2^3"), C(43, 15, "Toujours juste"), D(15, 5, "0/7"), D(29, 5, "0/1")},
            {"CptPer", "NoPer", "NbPer", "Divid", "Fin \x85", "Aie"},
            0, 0, 0, 14,
            {}},
        Cas{10, 3,
            {G(43, 13, "BInv=7+10n"), G(99, 13, "DerDiv:5")},
            {"Aie", "Divid:6"},
            3, 8, 0, 14,
            {G(71, 13, "NbPer:3"), G(379, 13, "CptPer:9")}},
        Cas{21, 5, {G(43, 13, "BInv=17+21n"), G(393, 13, "Fin \x85 :20")}, {"Aie"},
            4, 19, 0, 14, {G(71, 13, "NbPer:4"), G(379, 13, "CptPer:20")}},
        // Base 0: the figure ends after the texts.
        Cas{100, 0,
            {G(29, 15, "Base=100n"), G(1, 2, "100=2^2x5^2"), C(43, 15, "Toujours juste")},
            {"BInv", "CptPer", "NoPer"},
            -1, -1, 0, 15,
            {},
            {{1, 449}, {1, 463}, {316, 0}}},
        Cas{13, 0,
            {G(29, 15, "Base=13n"), G(1, 2, "Prem=13"), G(407, 14, "Graine = 2"),
             D(15, 2, "Nb bases = 4"), C(43, 15, "Toujours juste")},
            {"BInv", "\xf0", "*", "CptPer"},
            -1, -1, 0, 15,
            {},
            {{1, 421}, {1, 435}, {1, 43}, {1, 463}}}));

TEST(FigureLabels, OnlyBelowSixtyTwo) {
  const FigureResult a = Figure(61, 0);
  EXPECT_TRUE(a.figure_lines().has_line(text_line(316, 0, 14, "0")));
  EXPECT_EQ(a.texts_in_colour(7), 60);
  const FigureResult b = Figure(62, 0);
  EXPECT_FALSE(b.figure_lines().has_line(text_line(316, 0, 14, "0")));
  EXPECT_EQ(b.texts_in_colour(7), 0);
  ASSERT_TRUE(a.snapshot && b.snapshot);
  EXPECT_EQ(a.snapshot->at(319, 20), 15);
  EXPECT_EQ(b.snapshot->at(319, 1), 15);
}

// ---------------------------------------------------------------- pixels

TEST(FigurePixels, BaseZeroLeavesOneWhitePointAtResidueZero) {
  const FigureResult r = Figure(100, 0);
  ASSERT_TRUE(r.snapshot);
  EXPECT_EQ(r.snapshot->at(319, 1), 15);
  // Nothing else of the circle is drawn: the middle band of the screen,
  // clear of every text, stays black.
  for (int y = 60; y < 420; ++y) {
    for (int x = 120; x < 520; ++x) ASSERT_EQ(r.snapshot->at(x, y), 0) << x << "," << y;
  }
}

TEST(FigurePixels, RatioBarTurnsToColourFiveUpToItsShare) {
  // T = 2 of 11: 241 * 2 / 11 pixels past x = 399, truncated, end at 442.
  const FigureResult r = Figure(12, 2);
  ASSERT_TRUE(r.snapshot);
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

TEST(FigurePixels, CrossingsStepTheColourOnEveryPass) {
  // Pixels of 100 in base 3 crossed by one to five chords, found with an
  // independent rendering of the chords: 2, 4, 6, 8, then 10.
  const FigureResult r = Figure(100, 3);
  ASSERT_TRUE(r.snapshot);
  const struct {
    int x, y, colour;
  } cases[] = {{479, 105, 2}, {477, 101, 4}, {457, 244, 6}, {452, 243, 6},
               {448, 242, 6}, {445, 241, 8}, {440, 239, 10}, {442, 239, 10}};
  for (const auto& c : cases) EXPECT_EQ(r.snapshot->at(c.x, c.y), c.colour) << c.x << "," << c.y;
  // The fixed residue 50 is a plain white point at the bottom.
  EXPECT_EQ(r.snapshot->at(319, 479), 15);
}

TEST(FigurePixels, FixedResiduesAreWhitePoints) {
  const FigureResult r = Figure(13, 1);
  ASSERT_TRUE(r.snapshot);
  const std::pair<int, int> points[] = {{421, 45},  {500, 115}, {537, 213}, {524, 318},
                                        {464, 404}, {371, 453}, {266, 453}, {173, 404},
                                        {113, 318}, {100, 213}, {137, 115}, {216, 45}};
  for (const auto& [x, y] : points) EXPECT_EQ(r.snapshot->at(x, y), 15) << x << "," << y;
  EXPECT_EQ(r.snapshot->at(319, 20), 0);  // residue 0 is no fraction's remainder
}

// ---------------------------------------------------------------- chords

TEST(FigureChords, EachChordIsStoredOnceWithItsKey) {
  const FigureResult r = Figure(13, 5);
  ASSERT_EQ(r.nb_deja, 12);
  const std::set<std::int32_t> keys(r.cles.begin(), r.cles.end());
  const std::set<std::int32_t> want = {
      1 * 8192 + 5,  5 * 8192 + 12, 8 * 8192 + 12, 1 * 8192 + 8,   // 1 5 12 8
      2 * 8192 + 10, 10 * 8192 + 11, 3 * 8192 + 11, 2 * 8192 + 3,  // 2 10 11 3
      4 * 8192 + 7,  7 * 8192 + 9,  6 * 8192 + 9,  4 * 8192 + 6};  // 4 7 9 6
  EXPECT_EQ(keys, want);
  EXPECT_EQ(Figure(21, 5).nb_deja, 19);
}

// ---------------------------------------------------------------- a key

TEST(FigureKey, KeyDuringTheDrawingStopsItAndStaysWaiting) {
  for (const std::int32_t b : {5, 2, 1}) {
    SCOPED_TRACE(b);
    const FigureResult r = Figure(13, b, "Enter !x");
    ASSERT_EQ(r.status, 0) << r.description;
    EXPECT_EQ(r.last_text_at(1, 239), "");
    EXPECT_EQ(Bells(r), 0);
    EXPECT_FALSE(AnyTextContains(r, "Aie"));
    // The figure reads nothing: the x is the next key read after it.
    const auto at = std::find(r.trace.begin(), r.trace.end(), "key 13");
    ASSERT_NE(at, r.trace.end());
    const auto next = std::find_if(at + 1, r.trace.end(),
                                   [](const std::string& l) { return l.rfind("key ", 0) == 0; });
    ASSERT_NE(next, r.trace.end());
    EXPECT_EQ(*next, "key 120");
  }
  // The first polygon stops before its first chord.
  const FigureResult r = Figure(13, 5, "Enter !x");
  EXPECT_EQ(r.nb_deja, 0);
  EXPECT_EQ(r.last_text_at(1, 71), text_line(1, 71, 13, "NbPer:0"));
}

TEST(FigureKey, ScriptedKeysAfterAFullFigureDoNotCutIt) {
  const FigureResult r = Figure(13, 5, "Enter x");
  EXPECT_EQ(r.last_text_at(1, 239), text_line(1, 239, 14, "Fin"));
  EXPECT_EQ(r.nb_deja, 12);
}

// ---------------------------------------------------------------- palette

TEST(FigurePalette, LevelFollowsTheThresholds) {
  const struct {
    std::int32_t n;
    std::vector<std::int32_t> paliers;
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
    FigureSpec setup;
    setup.n = c.n;
    setup.b = 0;
    setup.paliers = c.paliers;
    const FigureResult r = RunFigure(setup);
    const auto lines = r.figure_lines();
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
    const FigureResult r = Figure(13, b);
    ASSERT_EQ(r.status, 0) << r.description;
    EXPECT_TRUE(r.figure_lines().has_line(text_line(1, 29, 2, "Base=" + std::to_string(b) + "+13n")));
    EXPECT_TRUE(r.figure_lines().has_line(text_line(1, 43, 13, "BInv=8+13n")));
    EXPECT_EQ(r.last_text_at(1, 421), "");
    EXPECT_EQ(r.last_text_at(1, 435), "");
    EXPECT_EQ(r.compteur, 3);
    EXPECT_EQ(r.nb_deja, 12);
    EXPECT_EQ(r.last_text_at(1, 239), text_line(1, 239, 14, "Fin"));
  }
  EXPECT_TRUE(Figure(13, 18).figure_lines().has_line(text_line(1, 449, 13, "18=2x3^2")));
  EXPECT_EQ(Figure(13, -8).last_text_at(1, 449), "");
  // -1 is 12: its own inverse, six chords, and a single period for 14 = 1.
  const FigureResult m = Figure(13, -1);
  EXPECT_TRUE(m.figure_lines().has_line(text_line(1, 43, 15, "BInv=12+13n")));
  EXPECT_EQ(m.nb_deja, 6);
  const FigureResult u = Figure(13, 14);
  EXPECT_TRUE(u.figure_lines().has_line(text_line(1, 43, 15, "BInv=1+13n")));
  EXPECT_EQ(u.compteur, 12);
  // The extremes of 32 bits: 2^31 - 1 is 10 modulo 13, -2^31 is 2; too large
  // for the prime table, they get no factorisation line.
  const FigureResult hi = Figure(13, INT32_MAX);
  EXPECT_TRUE(hi.figure_lines().has_line(text_line(1, 29, 2, "Base=2147483647+13n")));
  EXPECT_TRUE(hi.figure_lines().has_line(text_line(1, 43, 7, "BInv=4+13n")));
  EXPECT_EQ(hi.last_text_at(1, 449), "");
  EXPECT_EQ(hi.last_text_at(1, 239), text_line(1, 239, 14, "Fin"));
  const FigureResult lo = Figure(13, INT32_MIN);
  EXPECT_TRUE(lo.figure_lines().has_line(text_line(1, 29, 2, "Base=-2147483648+13n")));
  EXPECT_TRUE(lo.figure_lines().has_line(text_line(1, 43, 13, "BInv=7+13n")));
  EXPECT_TRUE(lo.figure_lines().has_line(text_line(1, 85, 14, "Seule periode")));
  EXPECT_EQ(lo.nb_deja, 12);
}

TEST(FigureOutOfRange, MultiplesOfTheNumberEndLikeBaseZero) {
  for (const auto& [n, b] : {std::pair{13, 13}, {13, 26}, {13, -13}, {2, 2}, {2, -4}, {12, 24}}) {
    SCOPED_TRACE(std::to_string(n) + "/" + std::to_string(b));
    const FigureResult r = Figure(n, b);
    ASSERT_EQ(r.status, 0) << r.description;
    EXPECT_TRUE(r.figure_lines().has_line(text_line(1, 29, 2, "Base=" + std::to_string(b) + "+" + std::to_string(n) + "n")));
    EXPECT_FALSE(AnyTextContains(r, "BInv"));
    EXPECT_EQ(r.last_text_at(1, 421), "");
    EXPECT_TRUE(r.figure_lines().has_line(text_line(C(43, 15, "Toujours juste").x, 43, 15, "Toujours juste")));
    EXPECT_EQ(r.last_text_at(1, 239), text_line(1, 239, 15, "Fin"));
    ASSERT_TRUE(r.snapshot);
    EXPECT_EQ(r.snapshot->at(319, 20), 15);
  }
}

TEST(FigureOutOfRange, NumbersTheTablesCannotTakeGetOnlyTheirSafeTexts) {
  const struct {
    std::int32_t n, b;
    std::vector<std::string> texts;
  } cases[] = {
      {1, 0, {Ligne(G(29, 15, "Base=1n"))}},
      {0, 5, {Ligne(G(29, 2, "Base=5+0n")), Ligne(G(449, 13, "5 premier"))}},
      {-7, 4, {Ligne(G(29, 2, "Base=4+-7n")), Ligne(G(449, 13, "4=2^2"))}},
      {5551, 2, {Ligne(G(29, 2, "Base=2+5551n")), Ligne(G(449, 13, "2 premier"))}},
      {INT32_MAX, INT32_MIN, {Ligne(G(29, 2, "Base=-2147483648+2147483647n"))}},
      {INT32_MIN, INT32_MAX, {Ligne(G(29, 2, "Base=2147483647+-2147483648n"))}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.n) + "/" + std::to_string(c.b));
    const FigureResult r = Figure(c.n, c.b);
    ASSERT_EQ(r.status, 0) << r.description;
    std::vector<std::string> want = c.texts;
    want.push_back(Ligne(D(463, 12, "Ru.Dalvennec")));
    EXPECT_EQ(r.texts(), want);
    EXPECT_EQ(Bells(r), 0);
    EXPECT_EQ(r.trace.back(), "exit 0");
  }
}

TEST(FigureOutOfRange, LargestNumbersStayOnTheScreen) {
  // 5550 with a base of small cycles: the largest number the tables take.
  const FigureResult r = Figure(5550, 5549);
  ASSERT_EQ(r.status, 0) << r.description;
  EXPECT_TRUE(r.figure_lines().has_line(text_line(1, 1, 2, "5550=2x3x5^2x37")));
  EXPECT_EQ(r.last_text_at(1, 239), text_line(1, 239, 14, "Fin"));
  EXPECT_FALSE(AnyTextContains(r, "Aie"));
  EXPECT_LE(r.nb_deja, 5549);
}

TEST(FigureOutOfRange, OneCycleAloneKeepsToTheTables) {
  const struct {
    std::int32_t n, b, k, retour, compteur, nb_deja;
    bool point_zero;  // a white point at residue 0 (radius 220)
  } cases[] = {
      {13, 5, 1, 4, 1, 4, false},   // the first quadrilateral of 13 in base 5
      {13, 1, 3, 1, 1, 0, false},   // a fixed residue
      {12, 2, 3, 0, 0, 0, true},    // terminates
      {2, 2, 1, 0, 0, 0, true},     // a multiple of 2: terminates at once
      {13, 26, 4, 0, 0, 0, true},
      {13, 5, 0, 0, 0, 0, false},   // no such fraction: nothing drawn
      {13, 5, 13, 0, 0, 0, false},
      {1, 0, 1, 0, 0, 0, false},    // no number the tables can take
      {5551, 2, 1, 0, 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.n) + "/" + std::to_string(c.b) + " k=" + std::to_string(c.k));
    FigureSpec setup;
    setup.n = c.n;
    setup.b = c.b;
    setup.divnb = true;
    setup.divnb_k = c.k;
    const FigureResult r = RunFigure(setup);
    ASSERT_EQ(r.status, 0) << r.description;
    EXPECT_EQ(r.retour, c.retour);
    EXPECT_EQ(r.compteur, c.compteur);
    EXPECT_EQ(r.nb_deja, c.nb_deja);
    ASSERT_TRUE(r.snapshot);
    EXPECT_EQ(r.snapshot->at(319, 20), c.point_zero ? 15 : 0);
  }
}

}  // namespace
