// The tables of words: every sentence and every glossary entry in both
// languages, the same figures in both, every field filled, the labels'
// shapes, and what the explanation says for a few pairs.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "explain/explanation.h"
#include "explain/facts.h"
#include "explain/texts.h"

namespace {

using explain::Label;
using explain::Language;
using explain::Topic;

// Collects the names between braces as a set, so order and repeats do not count: "{n} en base {b}"
// gives b and n. A brace that is never closed adds no name.
std::set<std::string> fields_named(std::string_view text) {
  std::set<std::string> names;
  for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
    const std::size_t close = text.find('}', open);
    if (close != std::string_view::npos) names.insert(std::string(text.substr(open + 1, close - open - 1)));
  }
  return names;
}

const char* name_of(Language l) { return l == Language::kFrench ? "French" : "English"; }

// Counts the rows of each topic, so a missing one shows as 0 and a doubled one as 2. The topics
// index the vector directly, so their values must run from 0 and stay below kCount.
TEST(Tables, HoldEverySentenceOnceInEachLanguage) {
  for (const Language language : explain::kLanguages) {
    std::vector<int> rows(static_cast<std::size_t>(Topic::kCount), 0);
    for (const auto& row : explain::topic_table(language)) {
      ++rows[static_cast<std::size_t>(row.topic)];
      EXPECT_FALSE(row.text.empty()) << name_of(language) << " topic " << static_cast<int>(row.topic);
    }
    for (std::size_t t = 0; t < rows.size(); ++t) {
      EXPECT_EQ(rows[t], 1) << name_of(language) << " topic " << t;
    }
  }
}

// Shapes must differ from one another as well as cover every label, since a drawn text is
// recognised by its shape and a shared one could not tell two labels apart.
TEST(Tables, HoldEveryGlossaryEntryOnceInEachLanguage) {
  std::vector<int> shapes(static_cast<std::size_t>(Label::kCount), 0);
  std::set<std::string_view> distinct;
  for (const auto& row : explain::label_shapes()) {
    ++shapes[static_cast<std::size_t>(row.label)];
    EXPECT_TRUE(distinct.insert(row.shape).second) << "shape given twice: " << row.shape;
  }
  for (std::size_t l = 0; l < shapes.size(); ++l) EXPECT_EQ(shapes[l], 1) << "label " << l;
  for (const Language language : explain::kLanguages) {
    std::vector<int> rows(static_cast<std::size_t>(Label::kCount), 0);
    for (const auto& row : explain::glossary_table(language)) {
      ++rows[static_cast<std::size_t>(row.label)];
      EXPECT_FALSE(row.text.empty());
    }
    for (std::size_t l = 0; l < rows.size(); ++l)
      EXPECT_EQ(rows[l], 1) << name_of(language) << " label " << l;
  }
}

// A translation that drops or adds a figure says something else.
TEST(Tables, GiveTheSameFiguresInBothLanguages) {
  // Only the names of the fields are compared, so each language may place them where its grammar
  // wants.
  for (int t = 0; t < static_cast<int>(Topic::kCount); ++t) {
    const auto topic = static_cast<Topic>(t);
    EXPECT_EQ(fields_named(explain::topic_text(Language::kFrench, topic)),
              fields_named(explain::topic_text(Language::kEnglish, topic)))
        << "topic " << t;
  }
}

struct Pair {
  std::int32_t n, b;
};
// Primes and composites, bases 0, 1 and n - 1, shared factors and n = 2 are mixed so that
// sentences for special cases get built too.
const Pair kPairs[] = {{1013, 170}, {13, 5},   {13, 1}, {13, 0}, {13, 12},  {12, 5}, {12, 10},
                       {12, 2},     {8, 2},    {6, 3},  {2, 1},  {2, 0},    {3, 2},  {7, 3},
                       {5501, 2},   {5550, 7}, {17, 3}, {19, 2}, {4951, 6}, {9, 3}};

// A field without a value stays in the text with its braces, so a '{' left in a paragraph shows
// that a sentence names a figure nobody supplied.
TEST(Explanation, FillsEveryFieldOfEverySentence) {
  for (const Pair p : kPairs) {
    const explain::PairFacts facts = explain::compute_facts(p.n, p.b);
    for (const Language language : explain::kLanguages) {
      for (const auto screen : {explain::Screen::kFigure, explain::Screen::kPlan}) {
        const explain::Explanation e = explain::explain_screen(facts, screen, language);
        EXPECT_FALSE(e.paragraphs.empty());
        for (const std::string& paragraph : e.paragraphs) {
          EXPECT_EQ(paragraph.find('{'), std::string::npos)
              << p.n << " in base " << p.b << ", " << name_of(language) << ": " << paragraph;
        }
      }
    }
  }
}

// Heading and paragraphs are joined by line breaks, so a phrase searched for must lie within a
// single one of them.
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
  // The labels are the same in both lists, because they quote the screen; the prose, the decimal
  // mark and the separators change. The figures can be checked by hand: 170 x 435 = 73 x 1013 + 1,
  // and 440/1012 = 10/23, or 43.48%.
  const Case cases[] = {
      {Language::kEnglish,
       {"1013 in base 170", "remainders", "Prem=1013", "p-1=2^2x11x23", "Base=170+1013n", "BInv=435+1013n",
        "LngPer=1012=p-1", "Seule periode", "primitive root", "Graine = 3", "170≡(3^457)1013", "457",
        "Nb bases = 440", "φ(1012)", "43.48%", "Abond.=10/23", "0, 28, 89"}},
      {Language::kFrench,
       {"1013 en base 170", "restes", "Prem=1013", "p-1=2^2x11x23", "Base=170+1013n", "BInv=435+1013n",
        "LngPer=1012=p-1", "Seule periode", "racine primitive", "Graine = 3", "170≡(3^457)1013", "457",
        "Nb bases = 440", "φ(1012)", "43,48", "Abond.=10/23", "0\u00a0; 28\u00a0; 89"}},
  };
  const explain::PairFacts facts = explain::compute_facts(1013, 170);
  for (const Case& c : cases) {
    const std::string text = all_of(explain::explain_screen(facts, explain::Screen::kFigure, c.language));
    std::size_t at = 0;
    // Each search starts where the last part was found, not after it, so parts must come in order
    // but may overlap: "457" can match inside "170≡(3^457)1013". A miss ends the test, as there is
    // no position to go on from.
    for (const std::string& part : c.in_order) {
      const std::size_t found = text.find(part, at);
      ASSERT_NE(found, std::string::npos)
          << name_of(c.language) << ": \"" << part << "\" after " << at << "\n"
          << text;
      at = found;
    }
  }
}

// What changes with a composite number or a base sharing a factor.
TEST(Explanation, SaysWhatChangesOffTheSinglePeriod) {
  struct Case {
    std::int32_t n, b;
    std::vector<std::string> parts;
  };
  // For 13 in base 5, 5 = 2^9 and gcd(9, 12) = 3, so the period is 12/3 = 4 and the 12 residues
  // make 3 cycles. For 12 in base 10, the factor 4 costs 2 digits before the period, and only the
  // residues 4 and 8 recur, 2 of 11. For 7 in base 3, 10 leaves 3 modulo 7, so decimal 1/7 runs
  // through the same remainders.
  const Case cases[] = {
      {13, 5, {"period of 5 modulo 13 is 4", "3 cycles", "5≡(2^9)13", "gcd of 9 and 12 is 3"}},
      {12, 10, {"Non premier", "common factor 2", "2 digits before", "multiple of 3", "Fin à :2", "2/11"}},
      {8,
       2,
       {"Every prime factor of 8 divides 2", "3 digits", "Toujours juste", "stops after 3 digits: 001."}},
      {13, 0, {"Base=13n", "Toujours juste"}},
      {12, 5, {"Non premier", "7 cycles", "Fin à :11"}},
      {7, 3, {"Since 10 ≡ 3 (mod 7)", "0.142857142857"}},
      {13, 1, {"white point"}},
      {2, 1, {"Nb bases = 0"}},
  };
  for (const Case& c : cases) {
    const std::string text = all_of(explain::explain_screen(explain::compute_facts(c.n, c.b),
                                                            explain::Screen::kFigure, Language::kEnglish));
    // Each part is searched from the start of the text, so order is not checked here, and a miss
    // does not stop the rest.
    for (const std::string& part : c.parts) {
      EXPECT_NE(text.find(part), std::string::npos) << c.n << " in base " << c.b << ": " << part << "\n"
                                                    << text;
    }
  }
}

TEST(Explanation, OfThePlanSaysWhatTheDialShows) {
  struct Case {
    std::int32_t n, b;
    Language language;
    std::vector<std::string> parts;
  };
  // For 13 the single-period bases are 2, 6, 7 and 11: 2 x 7 and 6 x 11 leave 1, and 13 minus each
  // is again in the set. For 19, base 2 belongs but 17 does not, hence the other word. 1014 and
  // 171 share the factor 3, so only the 337 nonzero multiples of 3 lie on cycles; 9 in base 3 has
  // none, as every residue runs to 0.
  const Case cases[] = {
      {13, 2, Language::kEnglish, {"spoke", "4 of them", "Période unique", "2/7, 6/11", "Symétrique"}},
      {19, 2, Language::kEnglish, {"AntiSymétrique", "2/10, 3/13"}},
      {17, 3, Language::kEnglish, {"None of these bases divides 16"}},
      {7, 3, Language::kEnglish, {"only one divides 6", "as 3/5", "AntiSymétrique"}},
      {1014,
       171,
       Language::kEnglish,
       {"A mark on the rim points to the base 171", "Pas d'inverse", "TotPer=337"}},
      {13, 5, Language::kFrench, {"rayon", "n'en fait pas partie", "période vaut 4"}},
      {8, 3, Language::kEnglish, {"4 bases that are their own inverse", "BaseInv=3", "TotPer=7"}},
      {9, 3, Language::kFrench, {"Pas d'inverse", "TotPer=0"}},
  };
  for (const Case& c : cases) {
    const std::string text =
        all_of(explain::explain_screen(explain::compute_facts(c.n, c.b), explain::Screen::kPlan, c.language));
    for (const std::string& part : c.parts) {
      EXPECT_NE(text.find(part), std::string::npos) << c.n << " in base " << c.b << ": " << part << "\n"
                                                    << text;
    }
  }
}

// The texts are given as the screens draw them, in single bytes: 0x85 and 0xf0 stand where the
// explanation prints à and ≡.
TEST(Labels, AreKnownByTheirShape) {
  struct Case {
    const char* drawn;
    std::optional<Label> label;
  };
  // The value of a number does not matter, so 43.4782609% and 100.0000000% share a label, as do
  // factorisations into two or three primes. Other characters can: "Base   =5", "Base=5" and
  // "Base=13n" are three labels, and a final "!" makes another. The last two texts have none.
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
  for (const Case& c : cases) EXPECT_EQ(explain::label_of(c.drawn), c.label) << c.drawn;
}

TEST(Title, NamesThePairInEachLanguage) {
  EXPECT_EQ(explain::window_title(1013, 170, Language::kFrench), "1013 en base 170 — rosace");
  EXPECT_EQ(explain::window_title(1013, 170, Language::kEnglish), "1013 in base 170 — rosace");
}

// With no value for x the text keeps {x}, and an opening brace without its end is copied as plain
// text.
TEST(Fill, ReplacesKnownFieldsAndLeavesOthers) {
  EXPECT_EQ(explain::fill("{n} en base {b}, {x}", {{"n", "7"}, {"b", "3"}}), "7 en base 3, {x}");
  EXPECT_EQ(explain::fill("no field {", {}), "no field {");
}

}  // namespace
