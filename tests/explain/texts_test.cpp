// The tables of words: every sentence and every glossary entry in both
// languages, the same figures in both, every field filled, the labels'
// shapes, and what the explanation says for a few pairs.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "explain/explanation.h"
#include "explain/facts.h"
#include "explain/texts.h"
#include "numtheory/decimal.h"

namespace {

using explain::Label;
using explain::Language;
using explain::Topic;

// Collects the names written between braces, as a set, so that neither their order nor their
// repetition counts: "{n} en base {b}, {n}" gives b and n. A name is what stands between a '{' and
// the next '}', taken as it is.
std::set<std::string> fields_named(std::string_view text) {
  std::set<std::string> names;
  // The search resumes one character after the opening brace, so a brace that is never closed does
  // not stop the walk.
  for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
    const std::size_t close = text.find('}', open);
    // Without this test an unclosed brace would give a huge length, and substr would take the
    // whole rest of the text as a name.
    if (close != std::string_view::npos) names.insert(std::string(text.substr(open + 1, close - open - 1)));
  }
  return names;
}

// The word for a language in failure messages; anything but French reads as English.
const char* name_of(Language l) { return l == Language::kFrench ? "French" : "English"; }

// Each table is complete by construction (texts.h's complete()); the
// shapes are looked up by value, so each must be there once.
TEST(Tables, KnowEveryLabelByOneShape) {
  // One counter per label, indexed by the enumerator's value. This needs the labels to be numbered
  // from 0 without gaps, with kCount last.
  std::vector<int> shapes(static_cast<std::size_t>(Label::kCount), 0);
  std::set<std::string_view> distinct;
  for (const auto& row : explain::label_shapes()) {
    ++shapes[static_cast<std::size_t>(row.label)];
    // insert tells by its second value whether the shape is new; false means that two rows share a
    // shape, and a lookup by shape could not tell their labels apart.
    EXPECT_TRUE(distinct.insert(row.shape).second) << "shape given twice: " << row.shape;
  }
  // A count of 0 is a label that has no shape, 2 a label that has two. With the distinct shapes
  // above, labels and shapes then match one to one.
  for (std::size_t l = 0; l < shapes.size(); ++l) EXPECT_EQ(shapes[l], 1) << "label " << l;
}

// A translation that drops or adds a figure says something else.
TEST(Tables, GiveTheSameFiguresInBothLanguages) {
  // Topics are walked by number up to kCount, so a topic added before it is tested with no change
  // here.
  for (int t = 0; t < static_cast<int>(Topic::kCount); ++t) {
    const auto topic = static_cast<Topic>(t);
    // Only the sets of names are compared: each language may order its fields as its grammar asks,
    // or repeat one.
    EXPECT_EQ(fields_named(explain::topic_text(Language::kFrench, topic)),
              fields_named(explain::topic_text(Language::kEnglish, topic)))
        << "topic " << t;
  }
}

// A number and a base that fit 32 bits; bases beyond them go through text_of as text.
struct Pair {
  std::int32_t n, b;
};
// The pairs that the field and typography tests walk, each base below its number. They mix primes
// with composites, and bases prime to the number with bases that share a factor: 10 with 12, 171
// with 1014. The ends are there too: base 0, base 1, and n - 1, which is its own inverse, as 16 ×
// 16 = 256 = 15 × 17 + 1.
const Pair kPairs[] = {{1013, 170}, {13, 5},   {13, 1},  {13, 0},   {13, 12},  {12, 5}, {12, 10},
                       {12, 2},     {8, 2},    {6, 3},   {2, 1},    {2, 0},    {3, 2},  {7, 3},
                       {5501, 2},   {5550, 7}, {17, 3},  {19, 2},   {4951, 6}, {9, 3},  {14, 4},
                       {17, 16},    {9, 2},    {561, 2}, {4999, 2}, {3, 1},    {8, 3},  {1014, 171}};

// Works because fill leaves a field it was not given in place, braces included: a '{' in a
// finished paragraph is a field that got no value. Both screens are asked, since each tells its
// own sentences.
TEST(Explanation, FillsEveryFieldOfEverySentence) {
  for (const Pair p : kPairs) {
    const explain::PairFacts facts = explain::compute_facts(p.n, p.b);
    for (const Language language : explain::kLanguages) {
      for (const auto screen : {explain::Screen::kFigure, explain::Screen::kPlan}) {
        const explain::Explanation e = explain::explain_screen(facts, screen, language);
        // An explanation without paragraphs would pass the loop below untested.
        EXPECT_FALSE(e.paragraphs.empty());
        for (const std::string& paragraph : e.paragraphs) {
          EXPECT_EQ(paragraph.find('{'), std::string::npos)
              << p.n << " in base " << p.b << ", " << name_of(language) << ": " << paragraph;
        }
      }
    }
  }
}

// The heading comes first and a line break precedes each paragraph, so the heading ends on a
// break. A part such as "3 in base 1\n" relies on it to tell that heading from "3 in base 10".
std::string all_of(const explain::Explanation& e) {
  std::string text = e.heading;
  for (const std::string& p : e.paragraphs) text += "\n" + p;
  return text;
}

// The facts in the order of the screen's story, each with its label.
TEST(Explanation, OfTheBuiltInPairNamesEachLabelInOrder) {
  struct Case {
    Language language;
    std::vector<std::string> in_order;
  };
  // The figures can be checked by hand. 170 × 435 = 73950 = 73 × 1013 + 1, hence BInv=435. φ(1012)
  // = 2 × 10 × 22 = 440, and 440/1012 = 10/23, about 43.48%. The first digits of 1/1013: 170 gives
  // 0, remainder 170; 170 × 170 = 28900 gives 28, remainder 536; 536 × 170 = 91120 gives 89.
  const Case cases[] = {
      {Language::kEnglish,
       {"1013 in base 170", "remainders", "Prem=1013", "p-1=2^2x11x23", "Base=170+1013n", "BInv=435+1013n",
        "LngPer=1012=p-1", "Seule periode", "primitive root", "Graine = 3", "170≡(3^457)1013", "457",
        "Nb bases = 440", "φ(1012)", "43.48%", "Abond.=10/23",
        "1\u00a0×\u00a0170\u00a0=\u00a0170\u00a0=\u00a00\u00a0×\u00a01013\u00a0+\u00a0170, digit 0",
        "0, 28, 89"}},
      {Language::kFrench,
       {"1013 en base 170", "restes", "Prem=1013", "p-1=2^2x11x23", "Base=170+1013n", "BInv=435+1013n",
        "LngPer=1012=p-1", "Seule periode", "racine primitive", "Graine = 3", "170≡(3^457)1013", "457",
        "Nb bases = 440", "φ(1012)", "43,48", "Abond.=10/23", "chiffre 0", "0\u00a0; 28\u00a0; 89"}},
  };
  // The facts hold no language, so one computation serves both cases.
  const explain::PairFacts facts = explain::compute_facts(1013, 170);
  for (const Case& c : cases) {
    const std::string text = all_of(explain::explain_screen(facts, explain::Screen::kFigure, c.language));
    std::size_t at = 0;
    for (const std::string& part : c.in_order) {
      const std::size_t found = text.find(part, at);
      // ASSERT rather than EXPECT: once a part is missing there is no position from which to look
      // for the next.
      ASSERT_NE(found, std::string::npos)
          << name_of(c.language) << ": \"" << part << "\" after " << at << "\n"
          << text;
      // The next search starts where this part begins, not where it ends, so a part may lie inside
      // the one before it: "457" is met within the label 170≡(3^457)1013.
      at = found;
    }
  }
}

// The explanation of a pair as one text. The base is given in decimal so that a negative one, or
// one beyond 32 bits, can be asked as a user would write it; it must be a text that read_decimal
// accepts, since the result is dereferenced at once.
std::string text_of(std::int32_t n, const char* base, Language language,
                    explain::Screen screen = explain::Screen::kFigure) {
  return all_of(explain::explain_screen(explain::compute_facts(n, *read_decimal(base)), screen, language));
}

// The pairs of the picture's questions: what each says, and what it must
// never say again. A no-break space is written \u00a0.
TEST(Explanation, SaysWhatThePictureShows) {
  // The parts in says may stand anywhere and in any order; those in never must be absent from the
  // heading as well as from the paragraphs.
  struct Case {
    std::int32_t n;
    const char* b;
    Language language;
    std::vector<std::string> says;
    std::vector<std::string> never;
  };
  // Worked by hand: 1/7 in base 3 leaves the remainders 3, 2, 6, 4, 5, 1 and gives the digits
  // 010212. 1/14 in base 4 leaves 4, 2, 8, then 4 again, so the first digit 0 stands before the
  // cycle 102. Modulo 9 in base 2, 3 and 6 form the cycle of length 2, and 1, 2, 4, 8, 7, 5 that
  // of length 6. For 561 = 3 × 11 × 17, each of 2, 10 and 16 divides 560, which makes it a
  // Carmichael number.
  const Case cases[] = {
      {7,
       "3",
       Language::kEnglish,
       {"crossed: once, yellow; 2 or 3 times, blue; 4 times, black; 5 times or more, dark red",
        "1/7\u00a0=\u00a00.(010212)", "full-reptend prime in base 3", "Fermat's little theorem",
        "discrete logarithm", "primitive root", "\"Abondance\", the program's own word",
        "the base is the seed itself"},
       {"lighter", "brighter", "a primitive root as well"}},
      {7,
       "3",
       Language::kFrench,
       {"une fois, jaune\u00a0; 2 ou 3 fois, bleu\u00a0; 4 fois, noir\u00a0; 5 fois ou plus, rouge foncé",
        "1/7\u00a0=\u00a00,(010212)", "petit théorème de Fermat", "logarithme discret", "L’ordre de 3"},
       {"plus sa couleur est claire", "'"}},
      {14,
       "4",
       Language::kEnglish,
       {"Only the cycles are drawn", "the remainder of 1/14 before its cycle, 1, stays unjoined",
        "1/14\u00a0=\u00a00.0(102)",
        "8\u00a0×\u00a04\u00a0=\u00a032\u00a0=\u00a02\u00a0×\u00a014\u00a0+\u00a04",
        "the remainder 4 has come back"},
       {"1, stay unjoined"}},
      {9,
       "2",
       Language::kEnglish,
       {"2 cycles", "1 of length 2 and 1 of length 6", "Euler's theorem", "φ(9)\u00a0=\u00a06",
        "gcd with 9 is 3: 3, 6."},
       {"6.."}},
      {9,
       "2",
       Language::kFrench,
       {"1 de longueur 2 et 1 de longueur 6", "indicatrice d’Euler", "3\u00a0; 6."},
       {"6.."}},
      {3,
       "10",
       Language::kEnglish,
       {"3 in base 10", "given as 10", "10\u00a0≡\u00a01\u00a0(mod\u00a03)", "figure is that of base 1",
        "in base 10, 1/3\u00a0=\u00a00.(3)"},
       {"3 in base 1\n"}},
      {7,
       "7000000000000",
       Language::kEnglish,
       {"given as 7000000000000", "lies beyond 2\u00a0147\u00a0483\u00a0647", "too large for its digits"},
       {"A base below 2"}},
      {7, "7000000000000", Language::kFrench, {"dépasse 2\u00a0147\u00a0483\u00a0647", "trop grande"}, {}},
      {7,
       "-3",
       Language::kEnglish,
       {"7 in base −3", "given as −3", "−3\u00a0≡\u00a04\u00a0(mod\u00a07)"},
       {"-3"}},
      {17,
       "16",
       Language::kEnglish,
       {"its own inverse", "each drawn as a single chord", "1/17\u00a0=\u00a00.(0F)",
        "Two steps therefore bring every remainder back to itself"},
       {"Base 16 has the same cycles", "one polygon per cycle"}},
      {17, "16", Language::kFrench, {"son propre inverse", "chacun dessiné en une seule corde"}, {}},
      {2,
       "1",
       Language::kEnglish,
       {"the smallest one", "1, which has no prime factor", "The one primitive root of 2 is 1",
        "A base below 2", "with 0 at the top and 1 at the bottom."},
       {"as 1\u00a0=\u00a01", "smallest primitive root of 2", "all 1 non-zero", "the others"}},
      {4999,
       "2",
       Language::kEnglish,
       {"a base whose fractions k/4999 all share one cycle", "each drawn as a polygon",
        "The repeating block has 357 digits, of which the first 60 are written", "…)"},
       {"1 have"}},
      {1013, "170", Language::kEnglish, {"crossed: once, yellow;", "5 times or more, dark red"}, {}},
      {1013, "170", Language::kFrench, {"PGCD(e,\u00a01012)\u00a0=\u00a01"}, {}},
      {7, "0", Language::kEnglish, {"the division of every fraction k/7 stops there"}, {"a single digit"}},
      {561,
       "2",
       Language::kEnglish,
       {"1 of length 2, 6 of length 8", "Euler's totient", "a Carmichael number"},
       {}},
      {561, "2", Language::kFrench, {"un nombre de Carmichael"}, {}},
      // Square-free but 6 does not divide 104; 2821 = 7 × 13 × 31 is one.
      {105, "2", Language::kEnglish, {"Euler's totient"}, {"Carmichael"}},
      {2821, "2", Language::kEnglish, {"2821 is moreover a Carmichael number"}, {}},
      {45, "2", Language::kEnglish, {"Euler's totient"}, {"Carmichael"}},
      {5550,
       "7",
       Language::kEnglish,
       {"stop at 5500", "no screen of the program draws 5550",
        "crossed: 1 or 2 times, yellow; 3 times, blue; 4 times, yellow; 5 times or more, black"},
       {}},
      {3,
       "2",
       Language::kEnglish,
       {"number 1", "The number just below it, 2, is prime too"},
       {"as 2\u00a0=\u00a02", "1 have"}},
      {13, "12", Language::kEnglish, {"its own inverse"}, {"Base 12 has the same cycles"}},
  };
  for (const Case& c : cases) {
    const std::string text = text_of(c.n, c.b, c.language);
    for (const std::string& part : c.says) {
      EXPECT_NE(text.find(part), std::string::npos) << c.n << " in base " << c.b << ": " << part << "\n"
                                                    << text;
    }
    // These are compared byte by byte: "-3" with the keyboard's hyphen is refused while "−3" with
    // the true minus sign is required, and "'" refuses the straight apostrophe but not the curly
    // one.
    for (const std::string& part : c.never) {
      EXPECT_EQ(text.find(part), std::string::npos) << c.n << " in base " << c.b << ": " << part << "\n"
                                                    << text;
    }
  }
}

// Typography a teacher would sign, over many pairs: French apostrophes and
// no-break spaces before the high signs outside the screen's own labels,
// and no line of the terminal's text broken inside an expression.
TEST(Explanation, IsTypesetInEachLanguagesWay) {
  for (const Pair p : kPairs) {
    const explain::PairFacts facts = explain::compute_facts(p.n, p.b);
    for (const auto screen : {explain::Screen::kFigure, explain::Screen::kPlan}) {
      const explain::Explanation e = explain::explain_screen(facts, screen, Language::kFrench);
      for (const std::string& paragraph : e.paragraphs) {
        // The screen's labels keep their own bytes: take them out.
        std::string prose;
        bool quoted = false;
        for (std::size_t i = 0; i < paragraph.size(); ++i) {
          // The signs « and » take two bytes each in UTF-8, hence the comparison of two. The flag
          // rises before the copy and falls after it, so the opening sign and the label are
          // dropped. The second byte of » does reach the prose, where it matches none of the signs
          // sought.
          if (paragraph.compare(i, 2, "«") == 0) quoted = true;
          if (!quoted) prose += paragraph[i];
          if (paragraph.compare(i, 2, "»") == 0) quoted = false;
        }
        EXPECT_EQ(prose.find('\''), std::string::npos) << p.n << " " << p.b << ": " << paragraph;
        // Each sign is sought after an ordinary space; a no-break space has other bytes and does
        // not match.
        for (const char* sign : {" :", " ;", " !", " ?", " %"}) {
          EXPECT_EQ(prose.find(sign), std::string::npos)
              << p.n << " " << p.b << " '" << sign << "': " << paragraph;
        }
      }
    }
    for (const Language language : explain::kLanguages) {
      // This text takes no screen, so it is read once per language, outside the loop over the
      // screens.
      const std::string text = explain::explanation_text(facts, language, 40);
      std::size_t start = 0;
      // Walks the text line by line. Each line must close with a line break for the walk to end:
      // the last start then equals the size.
      while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end - start);
        // A sign at either end of a line means that the break fell between an operator and one of
        // its operands.
        for (const char* sign : {"×", "=", "+", "≡", "−"}) {
          EXPECT_FALSE(line.ends_with(sign) || line.starts_with(sign)) << p.n << " " << p.b << ": " << line;
        }
        // A break after this comma would part the two arguments of the gcd, which no operator sign
        // would reveal.
        EXPECT_FALSE(line.ends_with("gcd(e,") || line.ends_with("PGCD(e,"))
            << p.n << " " << p.b << ": " << line;
        start = end + 1;
      }
    }
  }
}

TEST(Explanation, OfThePlanSaysWhatTheDialShows) {
  struct Case {
    std::int32_t n, b;
    Language language;
    std::vector<std::string> parts;
  };
  // The pairs named are inverses: for 13, 2 × 7 = 14 and 6 × 11 = 66 = 5 × 13 + 1; for 19, 2 × 10
  // = 20 and 3 × 13 = 39 = 2 × 19 + 1; for 7, 3 × 5 = 15. The "4 of them" for 13 are 2, 6, 7 and
  // 11, as φ(12) = 4. In base 5, 5 × 5 = 25 leaves 12, that is -1, so the period is 4.
  const Case cases[] = {
      {7, 3, Language::kEnglish, {"a base of period 6, whose fractions k/7 all share one cycle"}},
      {9, 2, Language::kEnglish, {"a multiple of 3 stays a multiple of 3", "never shares a cycle with 1"}},
      {9, 2, Language::kFrench, {"un multiple de 3 reste un multiple de 3"}},
      {13, 2, Language::kEnglish, {"spoke", "4 of them", "Période unique", "2/7, 6/11", "Symétrique"}},
      {19, 2, Language::kEnglish, {"AntiSymétrique", "2/10, 3/13"}},
      {17, 3, Language::kEnglish, {"None of these bases divides 16"}},
      {7, 3, Language::kEnglish, {"only one divides 6", "as 3/5", "AntiSymétrique"}},
      {1014,
       171,
       Language::kEnglish,
       {"A mark on the rim points to the base 171", "Pas d'inverse", "TotPer=337"}},
      {13, 5, Language::kFrench, {"rayon", "n’en fait pas partie", "période vaut 4"}},
      {17, 16, Language::kEnglish, {"A mark on the rim points to the base 16, which is its own inverse"}},
      {2, 1, Language::kEnglish, {"the program counts none for 2", "base 0 at the top, 1 at the bottom."}},
      {2, 1, Language::kFrench, {"la base 0 en haut, 1 en bas."}},
      {3, 2, Language::kFrench, {"la base 0 en haut, les autres dans le sens des aiguilles d’une montre."}},
      {8, 3, Language::kEnglish, {"4 bases that are their own inverse", "BaseInv=3", "TotPer=7"}},
      {9, 3, Language::kFrench, {"Pas d'inverse", "TotPer=0"}},
  };
  for (const Case& c : cases) {
    const std::string text =
        all_of(explain::explain_screen(explain::compute_facts(c.n, c.b), explain::Screen::kPlan, c.language));
    // Each part is sought from the start of the text: unlike the built-in pair's test, this one
    // does not check their order.
    for (const std::string& part : c.parts) {
      EXPECT_NE(text.find(part), std::string::npos) << c.n << " in base " << c.b << ": " << part << "\n"
                                                    << text;
    }
  }
}

TEST(Labels, AreKnownByTheirShape) {
  struct Case {
    const char* drawn;
    std::optional<Label> label;
  };
  // Many rows differ by little, to keep near shapes apart: the spaces in "Base   =5", the n that
  // ends "Base=13n", the " !" after a product. Others show what must not matter, such as the space
  // before the figure of Abondance or the number of prime factors. The escapes are the bytes the
  // screen draws, not UTF-8.
  const Case cases[] = {
      {"Prem=1013", Label::kPrem},
      {"p-1=2^2x11x23", Label::kPMinus1},
      {"12=2^2x3", Label::kFactorisation},
      {"170=2x5x17", Label::kFactorisation},
      {"7 premier", Label::kPremier},
      {"Abondance= 43.4782609%", Label::kAbondance},
      {"Abondance=100.0000000%", Label::kAbondance},
      {"170\xf0(3^457)1013", Label::kExponent},
      {"Graine = 3", Label::kGraine},
      {"2*6=12", Label::kProduct},
      {"2*6=12 !", Label::kProductLarger},
      {"Fin \x85 :12", Label::kFinA},
      {"F1 \x85 F2 => multiples", Label::kSomeMultiples},
      {"F1 => 3", Label::kOneMultiple},
      {"Base   =5", Label::kBasePlan},
      {"Base=5", Label::kBaseComposite},
      {"Base=13n", Label::kBaseMultiple},
      {"\x01 Morvel", Label::kMorvel},
      {"0", Label::kResidue},
      {"\xdb\xdb\xdb\xdb\xdb\xdb\xdb\xdb\xdb\xdb\xdb\xdb\xdb", std::nullopt},
      {"Bonjour", std::nullopt},
  };
  // An empty result equals only nullopt, so a text that is no label fails if any label is found
  // for it.
  for (const Case& c : cases) EXPECT_EQ(explain::label_of(c.drawn), c.label) << c.drawn;
}

TEST(Title, NamesThePairInEachLanguage) {
  EXPECT_EQ(explain::window_title(1013, 170, Language::kFrench), "1013 en base 170 — rosace");
  EXPECT_EQ(explain::window_title(1013, 170, Language::kEnglish), "1013 in base 170 — rosace");
}

// The field {x} has no value here and keeps its braces, which is what lets the test of every
// sentence see a forgotten field. A '{' that is never closed is plain text.
TEST(Fill, ReplacesKnownFieldsAndLeavesOthers) {
  EXPECT_EQ(explain::fill("{n} en base {b}, {x}", {{"n", "7"}, {"b", "3"}}), "7 en base 3, {x}");
  EXPECT_EQ(explain::fill("no field {", {}), "no field {");
}

}  // namespace
