// The explanation against the screens themselves: the figure and the plan
// view drawn in this process under the headless platform, their traces read
// for the labels they draw. The facts must give the figures those labels
// show, and the glossary must explain every label drawn.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "explain/facts.h"
#include "explain/texts.h"
#include "figure/drawing_state.h"
#include "figure/figure.h"
#include "graphics/screen.h"
#include "in_process_run.h"
#include "numtheory/period_tables.h"
#include "numtheory/periods.h"
#include "plan/plan.h"

namespace {

using rosace_test::Trace;

// The texts a trace drew, as their bytes.
std::vector<std::string> drawn_texts(const Trace& trace) {
  std::vector<std::string> texts;
  for (const std::string& line : trace.lines_with("text ")) {
    const std::size_t quote = line.find('"');
    if (quote != std::string::npos) texts.push_back(rosace_test::trace_unquote(line.substr(quote)));
  }
  return texts;
}

Trace figure_trace(std::int32_t n, std::int32_t b) {
  return rosace_test::run_headless_in_process("",
                                              [n, b] {
                                                DebGraph();
                                                const PeriodTables tables;
                                                if (tables.missing() != nullptr) return 1;
                                                GraphePremBase(n, b);
                                                return 0;
                                              })
      .trace;
}

Trace plan_trace(std::int32_t n, std::int32_t b) {
  return rosace_test::run_headless_in_process("",
                                              [n, b] {
                                                DebGraph();
                                                std::int32_t number = n, base = b;
                                                AfficheRepartition(number, base);
                                                return 0;
                                              })
      .trace;
}

bool has(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

std::string joined(const std::vector<std::string>& texts) {
  std::string all;
  for (const std::string& t : texts) all += rosace_test::trace_quote(t) + "\n";
  return all;
}

struct Pair {
  std::int32_t n, b;
};

class FigureLabels : public testing::TestWithParam<Pair> {};

// The period, the seed, the exponents, the counts: what the figure writes
// is what the facts say.
TEST_P(FigureLabels, ShowTheFactsFigures) {
  const auto [n, b] = GetParam();
  const explain::PairFacts f = explain::compute_facts(n, b);
  const std::vector<std::string> texts = drawn_texts(figure_trace(n, b));
  ASSERT_FALSE(texts.empty());
  const std::string all = joined(texts);
  const auto s = [](std::int64_t v) { return std::to_string(v); };

  EXPECT_EQ(has(texts, "Prem=" + s(n)), f.prime) << all;
  EXPECT_EQ(has(texts, "Non premier"), !f.prime) << all;
  if (f.inverse) {
    EXPECT_TRUE(has(texts, "BInv=" + s(*f.inverse) + "+" + s(n) + "n")) << all;
  } else {
    EXPECT_EQ(all.find("BInv="), std::string::npos) << all;
  }
  EXPECT_EQ(has(texts, "LngPer=" + s(n - 1) + "=p-1"), b != 0 && f.single_period) << all;
  EXPECT_EQ(has(texts, "Seule periode"), b != 0 && f.single_period) << all;
  if (f.prime) {
    EXPECT_TRUE(has(texts, "Graine = " + s(*f.primitive_root))) << all;
    EXPECT_TRUE(has(texts, "Nb bases = " + s(*f.single_period_bases))) << all;
    char abundance[40];
    std::snprintf(abundance, sizeof abundance, "Abondance=%10.7f%%", *f.abundance_percent);
    EXPECT_TRUE(has(texts, abundance)) << all;
    if (b != 0) {
      const std::string g = s(*f.primitive_root);
      EXPECT_TRUE(has(texts, s(b) + "\xf0(" + g + "^" + s(*f.exponent) + ")" + s(n))) << all;
      EXPECT_TRUE(has(texts, s(*f.inverse) + "\xf0(" + g + "^" + s(*f.inverse_exponent) + ")" + s(n))) << all;
    }
  }
  if (b != 0 && f.total != 0) {
    EXPECT_TRUE(has(texts, "Fin \x85 :" + s(f.total))) << all;
    if (!f.single_period) {
      EXPECT_TRUE(has(texts, "NbPer:" + s(f.cycles))) << all;
    }
    // A single cycle of a prime's base: the first fraction shows its length.
    if (!f.single_period && f.gcd == 1) {
      EXPECT_TRUE(has(texts, "LngPer:" + s(f.period))) << all;
    }
  }
  if (b != 0 && f.total == 0) {
    EXPECT_TRUE(has(texts, "Toujours juste")) << all;
  }
}

INSTANTIATE_TEST_SUITE_P(Pairs, FigureLabels,
                         testing::Values(Pair{1013, 170}, Pair{13, 2}, Pair{13, 5}, Pair{13, 1}, Pair{13, 12},
                                         Pair{13, 0}, Pair{12, 5}, Pair{12, 10}, Pair{12, 2}, Pair{8, 2},
                                         Pair{21, 5}, Pair{10, 3}, Pair{6, 3}, Pair{2, 1}, Pair{3, 2},
                                         Pair{100, 10}, Pair{5501, 2}, Pair{5501, 5500}, Pair{5550, 7},
                                         Pair{5550, 0}, Pair{5550, 5549}),
                         [](const auto& test_info) {
                           return std::to_string(test_info.param.n) + "_in_base_" +
                                  std::to_string(test_info.param.b);
                         });

// Every distinct label of the figure (prime and composite panels), of the
// plan of a prime and of the plan of a composite number, gathered from the
// screens' own traces, has its entry in both glossaries.
TEST(Glossary, ExplainsEveryLabelTheScreensDraw) {
  std::map<std::string, std::string> shapes;  // shape -> one text drawn with it
  const auto gather = [&shapes](const Trace& trace) {
    for (const std::string& text : drawn_texts(trace)) shapes.emplace(explain::shape_of(text), text);
  };
  for (const Pair p :
       {Pair{13, 2}, Pair{13, 5}, Pair{13, 1}, Pair{13, 0}, Pair{13, 12}, Pair{3, 2}, Pair{7, 3}, Pair{12, 5},
        Pair{12, 2}, Pair{12, 10}, Pair{8, 2}, Pair{21, 5}, Pair{1013, 170}, Pair{2, 1}, Pair{100, 0}}) {
    gather(figure_trace(p.n, p.b));
  }
  for (const Pair p : {Pair{13, 2}, Pair{13, 5}, Pair{7, 3}, Pair{19, 2}, Pair{17, 3}, Pair{2, 1}, Pair{3, 2},
                       Pair{4951, 6}, Pair{13, 0}, Pair{8, 3}, Pair{9, 3}, Pair{12, 0}}) {
    gather(plan_trace(p.n, p.b));
  }
  // The screens' variety: both panels of the figure and both plans.
  for (const char* shape : {"Prem=#", "Non premier", "Premier=#", "Nombre=#", "Et d'autre...", "F# => #",
                            "TotPer=#", "Pas d'inverse", "#*#=# !"}) {
    EXPECT_TRUE(shapes.count(shape)) << "no screen drew " << shape;
  }
  for (const auto& [shape, text] : shapes) {
    const std::optional<explain::Label> label = explain::label_of(text);
    if (!label) {
      // Only the blocks that erase a field are no label.
      EXPECT_EQ(text.find_first_not_of('\xdb'), std::string::npos)
          << "no glossary entry for " << rosace_test::trace_quote(text);
      continue;
    }
    for (const explain::Language language : explain::kLanguages) {
      EXPECT_FALSE(explain::label_meaning(language, *label).empty()) << rosace_test::trace_quote(text);
    }
  }
}

}  // namespace
