// The page of help end to end: its 49 pieces at their places and colours,
// and the key that leaves it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "rosace_run.h"

namespace {

using rosace_test::RunResult;
using rosace_test::RunSetup;

struct Piece {
  int y;
  int colour;
  bool centred;
  std::string text;  // code page 437
};

// The page as rows of pieces. x is not written here: it follows from the
// layout of the page (centred titles; on a row, the first piece at x = 1 and
// each further one after one empty cell), so that a piece out of place shows.
const std::vector<Piece>& page() {
  static const std::vector<Piece> pieces = {
      {1, 2, true, "G E N E R A L"},
      {15, 15, false, "\x18 \x19"},
      {15, 7, false, "Variation des nombres en continu"},
      {29, 15, false, "\x1b \x1a"},
      {29, 7, false, "Variation des bases en continu"},
      {43, 15, false, "<Ctrl> \x18 \x19 \x1b \x1a"},
      {43, 7, false, "Variation rapide des premiers et des bases"},
      {57, 15, false, "<Alt>  \x18 \x19 \x1b \x1a"},
      {57, 7, false, "Les nombres deviennent premiers, et les bases \x85 p\x82riodes uniques."},
      {71, 15, false, "<PgUp><PgDn>"},
      {71, 7, false, "Variation tr\x8as rapide des premiers"},
      {85, 15, false, "- +"},
      {85, 7, false, "Variation continue de la base, puis du nombre"},
      {99, 2, false, "N'h\x82sitez pas \x85 appuyer en continu sur les touches ci-dessus."},
      {113, 15, false, "<Fin>"},
      {113, 7, false, "Affichage du plan, sortie avec ESC ou <Enter>"},
      {127, 7, false, "Les touches ci-dessus permettent alors de situer la base par rapport au nombre"},
      {141, 15, false, "<Enter>"},
      {141, 7, false, "Affiche le nombre et la base en cours"},
      {169, 2, true, "A L E A T O I R E"},
      {183, 15, false, "x ou X"},
      {183, 7, false, "Affichage al\202atoire du nombre et de la base"},
      {197, 15, false, "c ou C"},
      {197, 7, false, "De m\x88me avec une p\x82riode unique"},
      {211, 15, false, "v ou V"},
      {211, 7, false, "Affichage al\202atoire d'une base pour un nombre donn\202"},
      {225, 7, false, "La variation al\202atoire du nombre admet comme param\212tres ceux de INIT.TXT"},
      {239, 7, false, "La base varie entre 2 et le premier moins un"},
      {253, 15, false, "e ou E"},
      {253, 7, false, "Economiseur d'ecran:ESC pour sortir, <Enter> pour garder nombre et base"},
      {281, 2, true, "E D I T I O N"},
      {295, 7, false, "Le point d\202cimal"},
      {295, 15, false, "[.]"},
      {295, 7, false, "du pav\202 num\202rique passe en mode \202dition"},
      {309, 7, false, "On entre alors un nombre entre 2 et 5500,"},
      {323, 7, false, "puis une base plus petite que le nombre"},
      {337, 7, false, "<Entr\202e> est une touche valide (m\202morisation nombre, base)"},
      {365, 2, true, "P O R T R A I T S"},
      {379, 15, false, "F1 \x85 F12"},
      {379, 7, false, "associ\x82s \x85"},
      {379, 15, false, "<Shift>"},
      {379, 7, false, "(Majuscule) sont une galerie de portraits"},
      {393, 15, false, "<Ctrl>Fx ou <Alt>Fx"},
      {393, 7, false, "sauvegardent respectivement Fx ou <Shift>Fx"},
      {421, 15, false, "h ou H"},
      {421, 7, false, "affiche cette page d'aide"},
      {435, 15, false, "<Esc>"},
      {435, 7, false, "sort du programme"},
      {463, 7, false, "Appuyez sur une touche pour continuer"},
  };
  return pieces;
}

// The trace lines of the page, in the order they are drawn.
std::vector<std::string> page_lines() {
  std::vector<std::string> lines;
  int row_y = -1;
  int used = 0;  // character cells of the row used so far
  for (const Piece& p : page()) {
    const int len = static_cast<int>(p.text.size());
    int x;
    if (p.centred) {
      x = 321 - 8 * (len / 2);
    } else if (p.y != row_y) {
      x = 1;
      used = len;
    } else {
      x = 1 + 8 * (used + 1);
      used += 1 + len;
    }
    row_y = p.y;
    lines.push_back(rosace_test::text_line(x, p.y, p.colour, p.text));
  }
  return lines;
}

TEST(HelpLayout, TitlesAndPiecesFallWhereThePageSaysThey) {
  // A few places of the page as plain numbers, against the rule above.
  const std::vector<std::string> lines = page_lines();
  ASSERT_EQ(lines.size(), 49u);
  EXPECT_EQ(lines[0].rfind("text 273 1 2 ", 0), 0u);
  EXPECT_EQ(lines[19].rfind("text 257 169 2 ", 0), 0u);
  EXPECT_EQ(lines[30].rfind("text 273 281 2 ", 0), 0u);
  EXPECT_EQ(lines[37].rfind("text 257 365 2 ", 0), 0u);
  EXPECT_EQ(lines[6].rfind("text 121 43 7 ", 0), 0u);
  EXPECT_EQ(lines[32].rfind("text 137 295 15 ", 0), 0u);
  EXPECT_EQ(lines[33].rfind("text 169 295 7 ", 0), 0u);
  EXPECT_EQ(lines[41].rfind("text 225 379 7 ", 0), 0u);
  EXPECT_EQ(lines[43].rfind("text 161 393 7 ", 0), 0u);
}

RunResult run_keys(const std::string& keys, std::int32_t number = 1013, std::int32_t base = 170) {
  RunSetup setup;
  setup.keys = keys;
  setup.files["INIT.TXT"] = rosace_test::init_txt(number, base);
  return rosace_test::run_rosace(setup);
}

// The trace from the line after the n-th (1-based) occurrence of `line`.
std::vector<std::string>::const_iterator after(const RunResult& r, const std::string& line, int n = 1) {
  auto it = r.trace.begin();
  for (int i = 0; i < n; ++i) {
    it = std::find(it, r.trace.end(), line);
    if (it == r.trace.end()) return it;
    ++it;
  }
  return it;
}

using rosace_test::written_pair;

// The page as drawn after the n-th key H: a clear, then the 49 pieces, then
// the key that leaves it.
void expect_page_after_key(const RunResult& r, const std::string& key_line, int n,
                           const std::string& leaving_key) {
  auto it = after(r, key_line, n);
  ASSERT_NE(it, r.trace.end()) << key_line;
  EXPECT_EQ(*it, "clear");
  ++it;
  const std::vector<std::string> want = page_lines();
  ASSERT_GE(r.trace.end() - it, static_cast<std::ptrdiff_t>(want.size() + 1));
  const std::vector<std::string> got(it, it + static_cast<std::ptrdiff_t>(want.size()));
  EXPECT_EQ(got, want);
  EXPECT_EQ(*(it + static_cast<std::ptrdiff_t>(want.size())), leaving_key);
}

TEST(HelpPage, UpperAndLowerCaseDrawTheSamePage) {
  const RunResult r = run_keys("H Enter h Enter");
  expect_page_after_key(r, "key 72", 1, "key 13");
  expect_page_after_key(r, "key 104", 1, "key 13");
  EXPECT_EQ(r.status, 0) << r.stderr_text;
}

TEST(HelpPage, TwiceInARowGivesTheSamePageAndChangesNothing) {
  const RunResult r = run_keys("H Space H Space", 13, 5);
  expect_page_after_key(r, "key 72", 1, "key 32");
  expect_page_after_key(r, "key 72", 2, "key 32");
  const auto pair = written_pair(r);
  ASSERT_TRUE(pair.has_value());
  EXPECT_EQ(*pair, std::make_pair(13, 5));
}

struct LeavingKey {
  const char* name;
  const char* word;  // the script word
  int value;         // its key value
};

void PrintTo(const LeavingKey& k, std::ostream* os) { *os << k.word; }

class HelpLeaving : public testing::TestWithParam<LeavingKey> {};

// The key that leaves the page is read there, whole (an extended key's scan
// code too), and does nothing else: the pair stays and the program goes on,
// even after an Esc; the Up pressed afterwards is the next command.
TEST_P(HelpLeaving, AnyKeyLeavesThePageAndDoesNothingElse) {
  const LeavingKey& k = GetParam();
  const RunResult r = run_keys(std::string("H ") + k.word + " Up", 13, 5);
  expect_page_after_key(r, "key 72", 1, "key " + std::to_string(k.value));
  // The loop goes on to read the Up after the page.
  auto it = after(r, "key " + std::to_string(k.value));
  EXPECT_NE(std::find(it, r.trace.end(), "key -72"), r.trace.end());
  const auto pair = written_pair(r);
  ASSERT_TRUE(pair.has_value());
  EXPECT_EQ(*pair, std::make_pair(14, 5));
  EXPECT_EQ(r.status, 0) << r.stderr_text;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, HelpLeaving,
    testing::Values(LeavingKey{"Esc", "Esc", 27}, LeavingKey{"Enter", "Enter", 13},
                    LeavingKey{"Letter", "x", 120}, LeavingKey{"Plus", "+", 43}, LeavingKey{"Up", "Up", -72},
                    LeavingKey{"Right", "Right", -77}, LeavingKey{"F1", "F1", -59},
                    LeavingKey{"AltF12", "Alt-F12", -140}, LeavingKey{"CtrlPgUp", "Ctrl-PgUp", -132},
                    LeavingKey{"End", "End", -79}, LeavingKey{"Dot", ".", 46}, LeavingKey{"H", "H", 72}),
    [](const testing::TestParamInfo<LeavingKey>& param_info) { return std::string(param_info.param.name); });

}  // namespace
