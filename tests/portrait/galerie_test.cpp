// The gallery end to end, headless: loading the portrait file with its pages,
// the missing file, the recall keys and the save dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "portrait/fichier.h"
#include "rosace_run.h"

namespace {

using rosace_test::RunResult;
using rosace_test::RunSpec;
using Table = std::array<std::array<std::int32_t, 4>, 15>;

// Used both as the single default argument of Lance and as the name the tests read back with
// r.file, so the two have to stay the same.
constexpr const char* kNom = "G.GAL";

// A gallery whose every pair is valid and told apart from the others.
Table TableValide() {
  // Rows 0, 13 and 14 stay zero; the keys use rows 1 to 12. Columns 0 and 1 are the number and
  // base of the plain key, 2 and 3 those of the shifted key.
  Table t{};
  // Row 1 is {11, 3, 31, 4} and row 12 is {22, 14, 42, 15}. The numbers run over 11..22 and 31..42
  // without meeting, and each base is below its number, so a recalled pair points to exactly one
  // key and half.
  for (int k = 1; k <= 12; ++k) t[k] = {10 + k, 2 + k, 30 + k, 3 + k};
  return t;
}

// Turns a table into file bytes through the program's own writer, so an expected file follows any
// change of format. Comparisons with it check the values and that the form is the written one, not
// the form itself.
std::string Fichier(const Table& t) {
  std::int32_t brut[15][4];
  // TextePortrait is given a plain C array, hence the element by element copy out of the
  // std::array.
  for (int r = 0; r < 15; ++r)
    for (int c = 0; c < 4; ++c) brut[r][c] = t[r][c];
  return portrait::TextePortrait(brut);
}

// The 48 values of a file as the positional reader sees them, unchecked.
Table TableDe(const std::string& octets) {
  // Reading is by position: five reads for each key, one for the heading and four for the values.
  // An extra or lost line in the file therefore shifts everything after it.
  portrait::LecteurPortrait lecteur{gfx::DosTextReader(octets)};
  Table t{};
  for (int k = 1; k <= 12; ++k) {
    // The heading is read like a value and thrown away; without this read the first number of each
    // key would be taken from the heading.
    lecteur.LitValeur();
    for (int c = 0; c < 4; ++c) t[k][c] = lecteur.LitValeur();
  }
  return t;
}

// Small pairs keep every figure quick.
RunResult Lance(const std::string& keys, std::optional<std::string> galerie,
                std::vector<std::string> args = {kNom}, std::int32_t n = 13,
                std::int32_t b = 2) {
  // Runs the program once on a folder holding INIT.TXT with the pair n, b and, if given, the
  // gallery. An absent optional leaves the gallery file out, while an empty string makes an empty
  // file: the two lead to different pages.
  RunSpec setup;
  setup.keys = keys;
  setup.args = args;
  setup.files["INIT.TXT"] = rosace_test::init_txt(n, b);
  // With one argument the gallery goes under that name; with none or several it goes under the
  // default name PORTRAIT.GAL.
  if (galerie) setup.files[args.size() == 1 ? args[0] : "PORTRAIT.GAL"] = *galerie;
  return run_rosace(setup);
}

// One "text" line of the trace, its three integers kept in the order in which the trace gives
// them.
struct Texte {
  int x = 0, y = 0, c = 0;
  std::string s;  // code page 437 bytes
};

// Undoes the escapes of the trace: \xHH becomes one byte, and a backslash before another character
// gives that character. Expects whole escapes, with two hex digits after the x.
std::string Decode(const std::string& echappe) {
  std::string s;
  for (std::size_t i = 0; i < echappe.size(); ++i) {
    if (echappe[i] != '\\') {
      s += echappe[i];
    } else if (echappe[i + 1] == 'x') {
      // Exactly two digits are taken, so in "\x82a" the letter stays text: "82" gives byte 130 and
      // 'a' is copied on the next turn.
      s += static_cast<char>(std::stoi(echappe.substr(i + 2, 2), nullptr, 16));
      // Three here and one from the loop step over the four characters of \xHH.
      i += 3;
    } else {
      s += echappe[++i];
    }
  }
  return s;
}

// The texts of each screen, a screen starting at every clear.
std::vector<std::vector<Texte>> Ecrans(const RunResult& r) {
  // The whole trace line has to match, and the greedy last group runs to the final quote, so
  // quotes inside a text stay part of it. Static, so that the expression is built only once.
  static const std::regex kTexte(R"re(^text (-?\d+) (-?\d+) (\d+) "(.*)"$)re");
  // Starts with one screen for texts drawn before the first clear. It may stay empty, as may a
  // screen cleared twice in a row, which is why callers test empty() before looking at the first
  // text.
  std::vector<std::vector<Texte>> ecrans(1);
  for (const std::string& ligne : r.trace) {
    std::smatch m;
    if (ligne == "clear") {
      ecrans.emplace_back();
    } else if (std::regex_match(ligne, m, kTexte)) {
      ecrans.back().push_back({std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), Decode(m[4])});
    }
  }
  return ecrans;
}

// The first text of an error page, by which Erreurs and the layout test tell it from the other
// screens.
const std::string kTitreErreur = "E R R E U R  ! ! !";

// One error page as read back from its texts.
struct Erreur {
  // The line number as the page states it. It counts the reads of the loader, so an overlong line
  // read in two pieces counts twice.
  int ligne = 0;
  // True when the page refuses a base, false when it refuses a number; with shift it gives the
  // column of the slot, and k gives the row.
  bool base = false;
  // The refused value and the upper end of the accepted range: 5500 for a number, the number of
  // the pair for a base.
  std::int32_t valeur = 0, borne = 0;
  bool shift = false;
  int k = 0;
  std::int32_t remplacement = 0;
};

// Collects the error pages in the order they were shown, which is the order of the refused slots
// in the file. Other screens are passed over.
std::vector<Erreur> Erreurs(const RunResult& r) {
  std::vector<Erreur> erreurs;
  for (const auto& ecran : Ecrans(r)) {
    if (ecran.empty() || ecran[0].s != kTitreErreur) continue;
    EXPECT_EQ(ecran.size(), 8u);
    // The texts are indexed up to 5 below, so a page of another size is skipped after its failure
    // is recorded. An ASSERT would not compile here, since it needs a function returning void.
    if (ecran.size() != 8) continue;
    Erreur e;
    EXPECT_EQ(std::sscanf(ecran[1].s.c_str(), "Ligne %d", &e.ligne), 1);
    // rfind with position 0 tests the prefix only. The result picks the wording for both the range
    // line and the replacement line.
    e.base = ecran[2].s.rfind("La base ", 0) == 0;
    const char* forme = e.base ? "La base %d n'est pas dans la fourchette [2,%d]"
                               : "Le nombre %d n'est pas dans la fourchette [2,%d]";
    // The count of 2 proves that the text matched up to the second number; what follows the last
    // %d is not covered by it. ErrorPageLayout compares the full wording.
    EXPECT_EQ(std::sscanf(ecran[2].s.c_str(), forme, &e.valeur, &e.borne), 2) << ecran[2].s;
    e.shift = ecran[4].s.find("<Shift>") != std::string::npos;
    EXPECT_EQ(std::sscanf(ecran[4].s.c_str(), e.shift ? "C'est la touche <Shift>F%d" : "C'est la touche F%d",
                          &e.k),
              1);
    // Byte 0x82 is the e acute of code page 437. The literal is cut after it because the next
    // letter, 'a', is a hex digit and would be taken into the escape.
    forme = e.base ? "Une base al\x82" "atoire sera choisie : %d"
                   : "Un nombre al\x82" "atoire sera choisi : %d";
    EXPECT_EQ(std::sscanf(ecran[5].s.c_str(), forme, &e.remplacement), 1) << ecran[5].s;
    erreurs.push_back(e);
  }
  return erreurs;
}

// Looks at the first text of each screen only, and for equality: the dialog's "A T T E N T I O N"
// is not mistaken for the title framed in equals signs.
bool AUnePage(const RunResult& r, const std::string& titre) {
  for (const auto& ecran : Ecrans(r))
    if (!ecran.empty() && ecran[0].s == titre) return true;
  return false;
}

// Checks for a silent start: no refused slot and no page of the missing file.
void AttendSansPage(const RunResult& r) {
  EXPECT_TRUE(Erreurs(r).empty());
  EXPECT_FALSE(AUnePage(r, "======= A T T E N T I O N ======="));
}

// ------------------------------------------------------------ loading

TEST(Chargement, OwnFileLoadsSilentlyAndTheKeysRecallIt) {
  // Lance starts on 13 in base 2, which is none of the expected pairs, so INIT.TXT can show the
  // expected pair only if the key recalled it. Both halves of the rows are covered, with the first
  // and the last key.
  const Table t = TableValide();
  for (const auto& [touche, n, b] :
       std::vector<std::tuple<std::string, int, int>>{{"F1", 11, 3}, {"F5", 15, 7}, {"F12", 22, 14},
                                                      {"Shift-F1", 31, 4}, {"Shift-F12", 42, 15}}) {
    const RunResult r = Lance(touche, Fichier(t));
    EXPECT_EQ(r.status, 0);
    AttendSansPage(r);
    EXPECT_EQ(r.file(kNom), Fichier(t)) << touche;
    EXPECT_EQ(r.file("INIT.TXT"), rosace_test::init_txt(n, b)) << touche;
  }
}

TEST(Chargement, BoundsOfNumbersAndBases) {
  Table t = TableValide();
  t[1] = {2, 2, 5500, 5500};  // both ends accepted
  t[2] = {7, 7, 1, 5};        // number 1 refused
  t[3] = {5501, 3, 7, 1};     // number 5501 and base 1 refused
  t[4] = {7, 8, -7, 2};       // base above its number, a negative number
  const RunResult r = Lance("", Fichier(t));
  const std::vector<Erreur> e = Erreurs(r);
  ASSERT_EQ(e.size(), 5u);
  const std::vector<std::tuple<int, bool, std::int32_t>> attendu = {
      {9, false, 1}, {12, false, 5501}, {15, true, 1}, {18, true, 8}, {19, false, -7}};
  for (std::size_t i = 0; i < e.size(); ++i) {
    EXPECT_EQ(e[i].ligne, std::get<0>(attendu[i]));
    EXPECT_EQ(e[i].base, std::get<1>(attendu[i]));
    EXPECT_EQ(e[i].valeur, std::get<2>(attendu[i]));
  }
  // A base is bounded by its own number, here 7 for both refused bases, while a number is bounded
  // by 5500.
  EXPECT_EQ(e[2].borne, 7);
  EXPECT_EQ(e[3].borne, 7);
  EXPECT_EQ(e[0].borne, 5500);
  const Table fin = TableDe(*r.file(kNom));
  EXPECT_EQ(fin[1], t[1]);
  EXPECT_EQ(fin[2][0], 7);
  EXPECT_EQ(fin[2][1], 7);
  EXPECT_EQ(fin[2][3], 5);  // the base line is checked against the replacement
  EXPECT_EQ(fin[2][2], e[0].remplacement);
}

// Every page is drawn as the program's error page is, line for line.
TEST(Chargement, ErrorPageLayout) {
  Table t = TableValide();
  t[3][3] = 0;  // base of Shift-F3
  const RunResult r = Lance("", Fichier(t));
  std::vector<Texte> page;
  for (const auto& ecran : Ecrans(r))
    if (!ecran.empty() && ecran[0].s == kTitreErreur) page = ecran;
  ASSERT_EQ(page.size(), 8u);
  const std::vector<std::tuple<int, int, std::string>> attendu = {
      {71, 2, kTitreErreur},
      {99, 13, "Ligne 15"},
      {127, 13, "La base 0 n'est pas dans la fourchette [2,33]"},
      {155, 2, "Revoyez votre fichier G.GAL"},
      {183, 15, "C'est la touche <Shift>F3 qui est concern\x82" "e"},
      {211, 2, ""},
      {253, 13, "A moins de sortir avec <Ctrl>C ou <Ctrl><Pause>"},
      {463, 13, "Appuyez sur une touche pour continuer"}};
  for (std::size_t i = 0; i < page.size(); ++i) {
    EXPECT_EQ(page[i].y, std::get<0>(attendu[i]));
    EXPECT_EQ(page[i].c, std::get<1>(attendu[i]));
    // Text 5 announces the random replacement, so only its place is checked here; its value is
    // checked below through Erreurs.
    if (i != 5) {
      EXPECT_EQ(page[i].s, std::get<2>(attendu[i]));
    }
    const int len = static_cast<int>(page[i].s.size());
    // Characters are 8 pixels wide and half the length is rounded down: "Ligne 15" has 8
    // characters and starts at 321 - 32 = 289. The last two texts start at x 1.
    EXPECT_EQ(page[i].x, i < 6 ? 321 - 8 * (len / 2) : 1) << page[i].s;  // centred or at x 1
  }
  const std::vector<Erreur> e = Erreurs(r);
  ASSERT_EQ(e.size(), 1u);
  EXPECT_GE(e[0].remplacement, 2);
  // The draw stops one short of the number, 33 - 1 = 32, although a base equal to its number is
  // accepted when it comes from the file.
  EXPECT_LE(e[0].remplacement, 32);
  EXPECT_EQ(TableDe(*r.file(kNom))[3][3], e[0].remplacement);
  // The page waits for a key, which the loader takes for itself.
  EXPECT_EQ(r.trace.lines_with("key ").size(), 2u);  // the page's, then the loop's Esc
}

// The replacement number comes from the random range of INIT.TXT.
void AttendRemplacements(const std::vector<Erreur>& erreurs, const Table& fin) {
  for (const Erreur& e : erreurs) {
    // Gives 0 and 1 for the number and base of the plain key, 2 and 3 for those of the shifted
    // one.
    const int colonne = (e.base ? 1 : 0) + (e.shift ? 2 : 0);
    EXPECT_EQ(fin[e.k][colonne], e.remplacement) << "line " << e.ligne;
    if (e.base) {
      // The number is taken from the final table, so if it was refused too this is its
      // replacement: the base was checked against that, not against what the file held.
      const std::int32_t n = fin[e.k][colonne - 1];
      EXPECT_EQ(e.borne, n);
      EXPECT_GE(e.remplacement, 2);
      // For the number 2 the only base is 2 itself; n - 1 would leave an empty range.
      EXPECT_LE(e.remplacement, n == 2 ? 2 : n - 1);
    } else {
      EXPECT_EQ(e.borne, 5500);
      EXPECT_GE(e.remplacement, 150);
      // The draw covers 2350 values from 150, so 2499 is the highest.
      EXPECT_LE(e.remplacement, 150 + 2350 - 1);
    }
  }
}

// A read past the end gives 0, which no slot accepts, so all 12 keys times 4 values are refused
// one after the other.
TEST(Chargement, EmptyFileGivesFortyEightPages) {
  const RunResult r = Lance("", std::string());
  EXPECT_EQ(r.status, 0);
  const std::vector<Erreur> e = Erreurs(r);
  ASSERT_EQ(e.size(), 48u);
  for (std::size_t i = 0; i < e.size(); ++i) {
    const int k = static_cast<int>(i) / 4 + 1;
    const int j = static_cast<int>(i) % 4;
    EXPECT_EQ(e[i].ligne, 5 * (k - 1) + 2 + j);
    EXPECT_EQ(e[i].k, k);
    EXPECT_EQ(e[i].base, j % 2 == 1);
    EXPECT_EQ(e[i].shift, j >= 2);
    EXPECT_EQ(e[i].valeur, 0);
  }
  AttendRemplacements(e, TableDe(*r.file(kNom)));
}

// The console break on a page ends the run there: nothing is written.
TEST(Chargement, BreakOnAPageWritesNothing) {
  const RunResult r = Lance("Space Ctrl-C", std::string("touche F1\r\n"));
  EXPECT_EQ(Erreurs(r).size(), 2u);
  EXPECT_EQ(r.file(kNom), "touche F1\r\n");
  EXPECT_FALSE(r.trace.has_line(rosace_test::text_line(1, 99, 13, "Ligne 4")));
}

TEST(Chargement, ThirtyLinesLoadTheFirstSixKeys) {
  const Table t = TableValide();
  const std::string entier = Fichier(t);
  std::size_t fin = 0;
  for (int i = 0; i < 30; ++i) fin = entier.find('\n', fin) + 1;
  const RunResult r = Lance("", entier.substr(0, fin));
  const std::vector<Erreur> e = Erreurs(r);
  ASSERT_EQ(e.size(), 24u);
  EXPECT_EQ(e.front().ligne, 32);
  EXPECT_EQ(e.front().k, 7);
  EXPECT_EQ(e.back().ligne, 60);
  EXPECT_EQ(e.back().k, 12);
  const Table lu = TableDe(*r.file(kNom));
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(lu[k], t[k]) << k;
  AttendRemplacements(e, lu);
}

TEST(Chargement, LastLineWithoutItsEndReadsAsZero) {
  std::string octets = Fichier(TableValide());
  std::size_t fin = 0;
  for (int i = 0; i < 60; ++i) fin = octets.find('\n', fin) + 1;
  octets.resize(fin - 2);  // line 60 loses its CR LF
  const RunResult r = Lance("", octets);
  const std::vector<Erreur> e = Erreurs(r);
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].ligne, 60);
  EXPECT_TRUE(e[0].base);
  EXPECT_TRUE(e[0].shift);
  EXPECT_EQ(e[0].k, 12);
  EXPECT_EQ(e[0].valeur, 0);  // although the line held 15
}

// A line of 100 characters is read in two pieces: every later value comes
// one read late, and the pages count the pieces.
TEST(Chargement, LongLineShiftsTheRestOfTheFile) {
  Table t{};
  for (int k = 1; k <= 12; ++k) t[k] = {2, 2, 2, 2};
  std::string octets = Fichier(t);
  // The first "2" standing alone on a line is the number of F1. Stretched to 100 characters it is
  // read as "2" and then as a blank piece, which becomes the base.
  octets.replace(octets.find("\r\n2\r\n") + 2, 1, "2" + std::string(99, ' '));
  const RunResult r = Lance("", octets);
  const std::vector<Erreur> e = Erreurs(r);
  ASSERT_EQ(e.size(), 12u);
  // The rest of the long line is the base of F1, blank: its number is 2.
  EXPECT_EQ(e[0].ligne, 3);
  EXPECT_TRUE(e[0].base);
  EXPECT_EQ(e[0].borne, 2);
  EXPECT_EQ(e[0].remplacement, 2);
  // Then each heading "touche Fk" is read as the number of Fk.
  for (int k = 2; k <= 12; ++k) {
    const Erreur& p = e[k - 1];
    // The same place as 5(k - 1) + 2: the count goes by reads, so the reported line is that of the
    // slot and not the real line of the file.
    EXPECT_EQ(p.ligne, 5 * k - 3);
    EXPECT_EQ(p.k, k);
    EXPECT_FALSE(p.base);
    EXPECT_FALSE(p.shift);
  }
  const Table lu = TableDe(*r.file(kNom));
  for (int k = 1; k <= 12; ++k) {
    // Only the number of F1 was read from its own line. The other keys have a replacement there,
    // and their remaining slots hold 2 because each late read still meets a line with 2.
    EXPECT_EQ(lu[k][0], k == 1 ? 2 : e[k - 1].remplacement);
    EXPECT_EQ(lu[k][1], 2);
    EXPECT_EQ(lu[k][2], 2);
    EXPECT_EQ(lu[k][3], 2);
  }
}

TEST(Chargement, NumberOutOfRangeThenBaseAgainstTheReplacement) {
  Table t = TableValide();
  // Replacements lie in 150..2499: base 100 is below all of them and base 3000 above, so the
  // result does not depend on the draw.
  t[1] = {9999, 100, 0, 3000};  // 100 fits any replacement, 3000 none
  const RunResult r = Lance("", Fichier(t));
  const std::vector<Erreur> e = Erreurs(r);
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0].ligne, 2);
  EXPECT_EQ(e[0].valeur, 9999);
  EXPECT_EQ(e[1].ligne, 4);
  EXPECT_EQ(e[2].ligne, 5);
  EXPECT_EQ(e[2].valeur, 3000);
  // The base page quotes the number just drawn on the page before it, which shows that the
  // replacement takes effect before the next line is checked.
  EXPECT_EQ(e[2].borne, e[1].remplacement);
  const Table lu = TableDe(*r.file(kNom));
  EXPECT_EQ(lu[1][1], 100);
  AttendRemplacements(e, lu);
}

TEST(Chargement, LettersDigitsBeyondRangeAndTheNumberTwo) {
  // These ten lines stand for F1 and F2. Each key still needs its heading line, though the text of
  // it is free, as "titre" shows.
  std::string octets = "touche F1\r\nsept\r\n3\r\n"
                       "99999999999999\r\n-99999999999999\r\n"
                       "titre\r\n2\r\n1\r\n2\r\ndeux\r\n";
  Table t = TableValide();
  const std::string reste = Fichier(t);
  std::size_t debut = 0;
  for (int i = 0; i < 10; ++i) debut = reste.find('\n', debut) + 1;
  const RunResult r = Lance("", octets + reste.substr(debut));
  const std::vector<Erreur> e = Erreurs(r);
  ASSERT_EQ(e.size(), 5u);
  EXPECT_EQ(e[0].valeur, 0);  // letters only
  EXPECT_EQ(e[0].ligne, 2);
  EXPECT_EQ(e[1].ligne, 4);
  EXPECT_EQ(e[1].valeur, INT32_MAX);  // too many digits: out of range
  EXPECT_EQ(e[2].ligne, 5);
  EXPECT_EQ(e[2].valeur, INT32_MIN);
  EXPECT_EQ(e[3].ligne, 8);  // base 1 of the number 2
  EXPECT_EQ(e[3].borne, 2);
  EXPECT_EQ(e[3].remplacement, 2);
  EXPECT_EQ(e[4].ligne, 10);  // base "deux" of the number 2
  EXPECT_EQ(e[4].remplacement, 2);
  const Table lu = TableDe(*r.file(kNom));
  // Base 3 follows a refused number but fits any replacement, so it stays as the file gave it.
  EXPECT_EQ(lu[1][1], 3);
  AttendRemplacements(e, lu);
}

// ------------------------------------------------------------ other tools

// Files made by hand or by other tools: bare LF, a final 0x1A, blanks, signs,
// words after the digits, other headings and no legend.
TEST(Chargement, OtherToolsFilesLoadAsTheirValues) {
  const Table t = TableValide();
  // Builds the 60 lines with the given line end. In the decorated form the number lines get
  // leading blanks and a trailing word, the base lines a tab, a plus sign and trailing blanks; the
  // digit in the heading must not be taken for a value.
  auto lignes = [&](const char* fin, bool decore) {
    std::string s;
    for (int k = 1; k <= 12; ++k) {
      s += decore ? "== cl\xe9 " + std::to_string(k) + " ==" : "touche F" + std::to_string(k);
      s += fin;
      for (int c = 0; c < 4; ++c) {
        const std::string v = std::to_string(t[k][c]);
        s += decore ? (c % 2 ? "\t+" + v + "   " : "  " + v + " portrait") : v;
        s += fin;
      }
    }
    return s;
  };
  const std::vector<std::pair<const char*, std::string>> cas = {
      {"LF", lignes("\n", false)},
      {"LF and 0x1A", lignes("\n", false) + "\x1a"},
      {"CR LF and 0x1A", lignes("\r\n", false) + "\x1a"},
      {"CR LF, legend, 0x1A, garbage", Fichier(t) + "\x1a" "n'importe quoi\n\x00\xff"},
      {"blanks, signs and words", lignes("\r\n", true)},
      {"blanks, LF, more lines", lignes("\n", true) + "ligne 61\n-5\nabc"},
  };
  for (const auto& [nom, octets] : cas) {
    const RunResult r = Lance("", octets);
    EXPECT_EQ(r.status, 0) << nom;
    EXPECT_TRUE(Erreurs(r).empty()) << nom;
    // This also shows that a load without any page is followed by a write at the end of the run:
    // LF files come back with CR LF and the legend of the writer.
    EXPECT_EQ(r.file(kNom), Fichier(t)) << nom;  // written back in the program's own form
  }
}

TEST(Chargement, EndByteInTheMiddleEndsTheFile) {
  std::string octets = Fichier(TableValide());
  std::size_t fin = 0;
  for (int i = 0; i < 40; ++i) fin = octets.find('\n', fin) + 1;
  octets.insert(fin, "\x1a");
  const RunResult r = Lance("", octets);
  const std::vector<Erreur> e = Erreurs(r);
  ASSERT_EQ(e.size(), 16u);
  EXPECT_EQ(e.front().ligne, 42);
  EXPECT_EQ(e.back().ligne, 60);
  const Table lu = TableDe(*r.file(kNom));
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(lu[k], TableValide()[k]) << k;
}

// Random damage to the program's own file: the load always ends, every page
// is well formed and every slot that was refused holds its replacement.
TEST(Chargement, DamagedFilesNeverBreakTheLoad) {
  // A fixed seed makes the six damaged files the same on every run, so a failure can be repeated
  // from its essai number.
  std::uint32_t graine = 12345;
  auto alea = [&graine](std::uint32_t n) {
    graine = graine * 1103515245u + 12345u;
    // The upper half of the state is used because the low bits of such a generator repeat after
    // short periods.
    return (graine >> 16) % n;
  };
  for (int essai = 0; essai < 6; ++essai) {
    std::string octets = Fichier(TableValide());
    for (int i = 0, fois = 1 + static_cast<int>(alea(12)); i < fois; ++i) {
      const std::size_t ou = alea(static_cast<std::uint32_t>(octets.size()));
      // One byte is changed, up to 39 bytes are erased, up to 119 copies of one character are put
      // in, or the file is cut at that point. The inserted characters are those the reader treats
      // specially: digit, signs, blank, line ends and the end byte.
      switch (alea(4)) {
        case 0: octets[ou] = static_cast<char>(alea(256)); break;
        case 1: octets.erase(ou, alea(40)); break;
        case 2: octets.insert(ou, std::string(alea(120), "9-+ \r\n\x1a"[alea(7)])); break;
        default: octets.resize(ou); break;
      }
    }
    const RunResult r = Lance("", octets);
    EXPECT_EQ(r.status, 0) << essai;
    const std::optional<std::string> fin = r.file(kNom);
    ASSERT_TRUE(fin) << essai;
    const std::vector<Erreur> e = Erreurs(r);
    for (const Erreur& p : e) {
      EXPECT_GE(p.ligne, 2);
      // Damage may shift the contents but not the count of reads, which stays at 60 with a heading
      // first.
      EXPECT_LE(p.ligne, 60);
    }
    // Whatever was read, every pair left is one the checks let through.
    const Table lu = TableDe(*fin);
    // The step of 2 visits the number of each pair and c + 1 its base. A base equal to its number
    // is allowed, hence the non-strict comparison.
    for (int k = 1; k <= 12; ++k)
      for (int c = 0; c < 4; c += 2) {
        EXPECT_GE(lu[k][c], 2) << essai;
        EXPECT_LE(lu[k][c], 5500) << essai;
        EXPECT_GE(lu[k][c + 1], 2) << essai;
        EXPECT_LE(lu[k][c + 1], lu[k][c]) << essai;
      }
  }
}

// ------------------------------------------------------------ missing file

TEST(FichierAbsent, PageThenTheFileIsCreatedWithSevenInBaseThree) {
  const RunResult r = Lance("", std::nullopt);
  EXPECT_EQ(r.status, 0);
  std::vector<Texte> page;
  for (const auto& ecran : Ecrans(r))
    if (!ecran.empty() && ecran[0].s == "======= A T T E N T I O N =======") page = ecran;
  // The order is that of drawing, not from top to bottom. An x of -1 stands for a centred text;
  // the other values are taken as they are.
  const std::vector<std::tuple<int, int, int, std::string>> attendu = {
      {-1, 71, 2, "======= A T T E N T I O N ======="},
      {-1, 155, 2, "======= F I C H I E R   P O R T R A I T ======="},
      {-1, 99, 13, "Le fichier G.GAL n'existe pas, il sera cr\x82\x82"},
      {-1, 127, 13, "Les portraits seront initialis\x82s \x85 7 en base 3."},
      {1, 253, 13, "A moins de sortir avec <Ctrl>C ou <Ctrl><Pause>"},
      {1, 463, 13, "Appuyez sur une touche pour continuer"}};
  ASSERT_EQ(page.size(), attendu.size());
  for (std::size_t i = 0; i < page.size(); ++i) {
    const auto& [x, y, c, s] = attendu[i];
    const int len = static_cast<int>(s.size());
    EXPECT_EQ(page[i].x, x < 0 ? 321 - 8 * (len / 2) : x);
    EXPECT_EQ(page[i].y, y);
    EXPECT_EQ(page[i].c, c);
    EXPECT_EQ(page[i].s, s);
  }
  EXPECT_TRUE(Erreurs(r).empty());
  Table sept{};
  // Both halves of each key get the pair, so F9 and Shift-F9 would recall the same one.
  for (int k = 1; k <= 12; ++k) sept[k] = {7, 3, 7, 3};
  EXPECT_EQ(r.file(kNom), Fichier(sept));

  // The next start finds it and says nothing; F9 recalls the pair.
  const RunResult suite = Lance("F9", *r.file(kNom));
  AttendSansPage(suite);
  EXPECT_EQ(suite.file("INIT.TXT"), rosace_test::init_txt(7, 3));
}

// Without an argument the program falls back to PORTRAIT.GAL. Shift-F4 recalls columns 2 and 3 of
// row 4, which are 30 + 4 and 3 + 4.
TEST(FichierAbsent, DefaultNameIsFoundBesideTheProgram) {
  RunSpec setup;
  setup.keys = "Shift-F4";
  setup.files["INIT.TXT"] = rosace_test::init_txt(13, 2);
  setup.files["PORTRAIT.GAL"] = Fichier(TableValide());
  const RunResult r = run_rosace(setup);
  AttendSansPage(r);
  EXPECT_EQ(r.file("INIT.TXT"), rosace_test::init_txt(34, 7));

  // The same setup is run again without the file, so the missing-file page and the seven in base
  // three are checked for the default name as well.
  setup.files.erase("PORTRAIT.GAL");
  setup.no_portrait = true;
  setup.keys = "";
  const RunResult absent = run_rosace(setup);
  EXPECT_TRUE(AUnePage(absent, "======= A T T E N T I O N ======="));
  Table sept{};
  for (int k = 1; k <= 12; ++k) sept[k] = {7, 3, 7, 3};
  EXPECT_EQ(absent.file("PORTRAIT.GAL"), Fichier(sept));
}

// Names the program cannot write: the page of the missing file (it cannot be
// read either), then nothing written and nothing said, also after a save.
TEST(FichierAbsent, UnwritableNamesWriteNothingAndSayNothing) {
  struct Cas {
    const char* nom;
    std::vector<std::string> args;
    std::string montre;  // the name as the page quotes it
  };
  for (const Cas& cas : {Cas{"folder", {"DOSSIER"}, "DOSSIER"},
                         Cas{"missing folder", {"ABSENT/G.GAL"}, "ABSENT/G.GAL"},
                         Cas{"below a file", {"F.TXT/G.GAL"}, "F.TXT/G.GAL"},
                         Cas{"empty name", {"un", "deux"}, ""}}) {
    RunSpec setup;
    // Space answers the page, then come three saves: Ctrl-F1 and Alt-F2, each confirmed, and Ins,
    // which asks nothing. Each of them has to fail silently.
    setup.keys = "Space Ctrl-F1 o Alt-F2 O Ins";
    setup.args = cas.args;
    setup.files["INIT.TXT"] = rosace_test::init_txt(13, 2);
    // Putting a file inside makes DOSSIER a folder, while F.TXT is a plain file; the arguments
    // then use each in the wrong role.
    setup.files["DOSSIER/dedans"] = "x";
    setup.files["F.TXT"] = "x";
    setup.no_portrait = true;
    const RunResult r = run_rosace(setup);
    EXPECT_EQ(r.status, 0) << cas.nom;
    const auto ecrans = Ecrans(r);
    int pages = 0;
    for (const auto& ecran : ecrans) {
      if (ecran.empty()) continue;
      if (ecran[0].s == "======= A T T E N T I O N =======") {
        ++pages;
        ASSERT_GE(ecran.size(), 3u);
        EXPECT_EQ(ecran[2].s, "Le fichier " + cas.montre + " n'existe pas, il sera cr\x82\x82");
      }
    }
    EXPECT_EQ(pages, 1) << cas.nom;
    EXPECT_TRUE(r.trace.lines_with("console ").empty()) << cas.nom;
    EXPECT_TRUE(Erreurs(r).empty()) << cas.nom;
    std::vector<std::string> laisses;
    for (const auto& f : std::filesystem::recursive_directory_iterator(r.dir))
      laisses.push_back(std::filesystem::relative(f.path(), r.dir).string());
    // Directory iteration has no defined order, so the names are sorted before they are compared.
    // The list proves that no file appeared under another name.
    std::sort(laisses.begin(), laisses.end());
    EXPECT_EQ(laisses, (std::vector<std::string>{"DOSSIER", "DOSSIER/dedans", "F.TXT", "INIT.TXT"}))
        << cas.nom;
    EXPECT_EQ(r.file("DOSSIER/dedans"), "x");
    EXPECT_EQ(r.file("F.TXT"), "x");
  }
}

// A name longer than a page line (and than 255 characters) is kept whole
// for the file and shortened at its start on the pages.
TEST(FichierAbsent, LongNameIsKeptWholeAndShownWithinTheScreen) {
  // The name has 3 * 121 + 11 = 374 characters, while each folder alone stays at 120, within what
  // common file systems accept for one component.
  const std::string dossiers = std::string(120, 'a') + "/" + std::string(120, 'b') + "/" +
                               std::string(120, 'c') + "/";
  const std::string nom = dossiers + "GALERIE.GAL";
  Table t = TableValide();
  // One refused number is enough to bring up an error page, the place where the name of the file
  // is quoted. Its base 4 fits any replacement.
  t[2][0] = 0;
  RunSpec setup;
  setup.args = {nom};
  setup.files["INIT.TXT"] = rosace_test::init_txt(13, 2);
  setup.files[nom] = Fichier(t);
  const RunResult r = run_rosace(setup);
  EXPECT_EQ(r.status, 0);
  const std::vector<Erreur> e = Erreurs(r);
  ASSERT_EQ(e.size(), 1u);
  bool vu = false;
  for (const auto& ecran : Ecrans(r))
    for (const Texte& tx : ecran) {
      EXPECT_GE(tx.x, 0) << tx.s;
      EXPECT_LE(tx.x + 8 * static_cast<int>(tx.s.size()), 640) << tx.s;
      if (tx.s.rfind("Revoyez votre fichier ...", 0) == 0) {
        vu = true;
        // 78 characters take 624 pixels and start at 321 - 8 * 39 = 9, so they end at 633, inside
        // the 640 of the screen.
        EXPECT_EQ(tx.s.size(), 78u);
        EXPECT_EQ(tx.s.substr(tx.s.size() - 15), "ccc/GALERIE.GAL");
      }
    }
  EXPECT_TRUE(vu);
  t[2][0] = e[0].remplacement;
  EXPECT_EQ(r.file(nom), Fichier(t));

  // Missing, it is created under its whole name.
  setup.files.erase(nom);
  // A neighbour file makes the three folders exist, so that only the gallery itself is missing and
  // can be created.
  setup.files[dossiers + "autre"] = "";
  const RunResult absent = run_rosace(setup);
  for (const auto& ecran : Ecrans(absent))
    for (const Texte& tx : ecran) {
      EXPECT_GE(tx.x, 0) << tx.s;
      EXPECT_LE(tx.x + 8 * static_cast<int>(tx.s.size()), 640) << tx.s;
    }
  // The fixed words take 14 and 27 characters, which leaves 37 for the end of the name: 78 in all,
  // hence x 9.
  EXPECT_TRUE(absent.trace.has_line(rosace_test::text_line(
      9, 99, 13, "Le fichier ..." + nom.substr(nom.size() - 37) + " n'existe pas, il sera cr\x82\x82")));
  ASSERT_TRUE(absent.file(nom));
  EXPECT_EQ(TableDe(*absent.file(nom))[12], (std::array<std::int32_t, 4>{7, 3, 7, 3}));
}

// ------------------------------------------------------------ save dialog

// The same gallery in LF form: a file the program rewrites comes back in
// CR LF, so that a rewrite shows even when the values stay.
std::string FichierLf(const Table& t) {
  std::string s = Fichier(t);
  std::string lf;
  for (char c : s)
    if (c != '\r') lf += c;
  return lf;
}

// Ctrl stores into the plain half of the row, columns 0 and 1, and Alt into the shifted half,
// columns 2 and 3; the other half and the other rows must stay. The pair 1013, 170 occurs nowhere
// in the table.
TEST(Enregistrement, ConfirmedSaveFillsOneHalfOfTheRowAndWritesAtOnce) {
  const Table t = TableValide();
  struct Cas {
    std::string touches;
    int colonne;
  };
  for (const Cas& cas : {Cas{"Ctrl-F5 O", 0}, Cas{"Ctrl-F5 o", 0}, Cas{"Alt-F5 o", 2},
                         Cas{"Alt-F5 O", 2}}) {
    // Ctrl-C ends the run without the shutdown's write: what the file holds
    // was written by the dialog.
    const RunResult r = Lance(cas.touches + " Ctrl-C", FichierLf(t), {kNom}, 1013, 170);
    Table attendu = t;
    attendu[5][cas.colonne] = 1013;
    attendu[5][cas.colonne + 1] = 170;
    EXPECT_EQ(r.file(kNom), Fichier(attendu)) << cas.touches;
  }
}

TEST(Enregistrement, AnyOtherKeyCancels) {
  const Table t = TableValide();
  // End has the scan code of 'O' (0x4F): as an extended key it is no answer.
  for (const std::string touche : {"n", "N", "Esc", "Enter", "Space", "0", "F1", "Up", "End",
                                   "Shift-F5", "Ctrl-F5", "Alt-Up"}) {
    for (const std::string combinaison : {"Ctrl-F5", "Alt-F12"}) {
      const RunResult r = Lance(combinaison + " " + touche + " Ctrl-C", FichierLf(t));
      // The run went as scripted: two keys read, then the break.
      EXPECT_EQ(r.trace.lines_with("key ").size(), 2u) << combinaison << " " << touche;
      // The bytes are still in LF form, so the file was not rewritten at all, not even with the
      // same values.
      EXPECT_EQ(r.file(kNom), FichierLf(t)) << combinaison << " " << touche;
    }
  }
}

TEST(Enregistrement, SavingTheSamePairStillRewrites) {
  Table t = TableValide();
  // Both halves already hold the current pair, so only the change from LF to CR LF can show that
  // the save was carried out.
  t[7] = {13, 2, 13, 2};
  const RunResult r = Lance("Alt-F7 O Ctrl-C", FichierLf(t));
  EXPECT_EQ(r.file(kNom), Fichier(t));
}

TEST(Enregistrement, RecalledAfterTheSave) {
  // F5 stores 1013, Up makes it 1014 for Shift-F6, and the two Downs move on before F5 is pressed.
  // The recall has to give 1013, the saved pair, and not the one left by the arrows.
  const RunResult r = Lance("Ctrl-F5 O Up Alt-F6 o Down Down F5", Fichier(TableValide()), {kNom}, 1013,
                            170);
  EXPECT_EQ(r.file("INIT.TXT"), rosace_test::init_txt(1013, 170));
  const Table lu = TableDe(*r.file(kNom));
  // The other half of each row is still that of TableValide: 35, 8 for Shift-F5 and 16, 8 for F6.
  EXPECT_EQ(lu[5], (std::array<std::int32_t, 4>{1013, 170, 35, 8}));
  EXPECT_EQ(lu[6], (std::array<std::int32_t, 4>{16, 8, 1014, 170}));

  const RunResult shift = Lance("Shift-F6", *r.file(kNom));
  AttendSansPage(shift);
  EXPECT_EQ(shift.file("INIT.TXT"), rosace_test::init_txt(1014, 170));
}

TEST(Enregistrement, PageOfTheDialog) {
  using Ligne = std::tuple<int, int, std::string>;
  // Texts are listed in drawing order. The two cases differ only in the key names: Ctrl is
  // announced as saving on the plain key, Alt on the shifted one.
  const std::vector<std::pair<std::string, std::vector<Ligne>>> cas = {
      {"Ctrl-F1",
       {{71, 2, "A T T E N T I O N"},
        {99, 15, "E N R E G I S T R E M E N T"},
        {183, 15, "Vous vous appr\x88tez \x85 enregistrer 13 en base 2"},
        {127, 13, "Vous venez d'appuyer sur <Ctrl>F1"},
        {211, 15, "En l'associant avec la touche F1"},
        {323, 2, "Bient\x93t sur F1"},
        {239, 2, "Dans votre galerie de portrait"},
        {281, 15, "Pour confirmer l'enregistrement, appuyez sur 'O' ou 'o' (comme oui)"},
        {295, 13, "(Toute autre touche sera consid\x82r\x82" "e comme une annulation)"},
        {463, 13, "Appuyez sur une touche (o) pour continuer"}}},
      {"Alt-F12",
       {{71, 2, "A T T E N T I O N"},
        {99, 15, "E N R E G I S T R E M E N T"},
        {183, 15, "Vous vous appr\x88tez \x85 enregistrer 13 en base 2"},
        {127, 13, "Vous venez d'appuyer sur <Alt>F12"},
        {211, 15, "En l'associant avec la touche <Shift>F12"},
        {323, 2, "Bient\x93t sur <Shift>F12"},
        {239, 2, "Dans votre galerie de portrait"},
        {281, 15, "Pour confirmer l'enregistrement, appuyez sur 'O' ou 'o' (comme oui)"},
        {295, 13, "(Toute autre touche sera consid\x82r\x82" "e comme une annulation)"},
        {463, 13, "Appuyez sur une touche (o) pour continuer"}}}};
  for (const auto& [touche, lignes] : cas) {
    // The answer n cancels, so the page is looked at without changing the gallery.
    const RunResult r = Lance(touche + " n", Fichier(TableValide()));
    std::vector<Texte> page;
    for (const auto& ecran : Ecrans(r))
      if (!ecran.empty() && ecran[0].s == "A T T E N T I O N") page = ecran;
    ASSERT_EQ(page.size(), lignes.size()) << touche;
    for (std::size_t i = 0; i < page.size(); ++i) {
      const auto& [y, c, s] = lignes[i];
      const int len = static_cast<int>(s.size());
      // The line at y 463 starts at the left edge; all the others are centred by the same rule as
      // on the error pages.
      EXPECT_EQ(page[i].x, y == 463 ? 1 : 321 - 8 * (len / 2)) << s;
      EXPECT_EQ(page[i].y, y) << s;
      EXPECT_EQ(page[i].c, c) << s;
      EXPECT_EQ(page[i].s, s);
    }
  }
}

// Ins keeps the current pair as F12 at once, without a question.
TEST(Enregistrement, InsKeepsThePairAsF12) {
  const Table t = TableValide();
  // Up turns 13 into 14 before Ins stores the pair. The break skips the write of the shutdown, so
  // the CR LF form found afterwards comes from Ins itself.
  const RunResult r = Lance("Up Ins Ctrl-C", FichierLf(t));
  Table attendu = t;
  // Only the plain half of F12 changes; Shift-F12 keeps 42 in base 15.
  attendu[12][0] = 14;
  attendu[12][1] = 2;
  EXPECT_EQ(r.file(kNom), Fichier(attendu));
  const RunResult rappel = Lance("F12", *r.file(kNom));
  EXPECT_EQ(rappel.file("INIT.TXT"), rosace_test::init_txt(14, 2));
}

}  // namespace
