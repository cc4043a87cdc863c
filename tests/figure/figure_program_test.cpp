// The figure inside the real program: the first figure is that of the pair
// in INIT.TXT, a key read by the main loop redraws it, and a key waiting
// during a drawing cuts it short and is the loop's next command.
#include <gtest/gtest.h>

#include <algorithm>

#include "rosace_run.h"

namespace {

using rosace_test::RunResult;
using rosace_test::RunSetup;
using rosace_test::text_line;

RunResult run_pair(std::int32_t n, std::int32_t b, const std::string& keys) {
  RunSetup setup;
  setup.keys = keys;
  setup.files["INIT.TXT"] = rosace_test::init_txt(n, b);
  return rosace_test::run_rosace(setup);
}

// The trace lines of each figure drawn: from a "clear" up to the next key.
std::vector<rosace_test::Trace> figures_of(const RunResult& r) {
  std::vector<rosace_test::Trace> figures;
  bool inside = false;
  for (const std::string& line : r.trace) {
    if (line == "clear") {
      figures.emplace_back();
      inside = true;
    } else if (line.rfind("key ", 0) == 0 || line.rfind("exit ", 0) == 0) {
      inside = false;
    }
    if (inside) figures.back().push_back(line);
  }
  return figures;
}

TEST(FigureInProgram, FirstFigureIsThatOfInitTxtAndEnterRedrawsIt) {
  const RunResult r = run_pair(13, 5, "Enter");
  ASSERT_EQ(r.status, 0) << rosace_test::describe(r);
  const auto figures = figures_of(r);
  ASSERT_EQ(figures.size(), 2u) << rosace_test::describe(r);
  EXPECT_EQ(figures[0], figures[1]);
  const auto& f = figures[0];
  EXPECT_EQ(f[1], "palette 0 0 54 9 9 9 9 7 0 0 4 4 24 52 36 63");
  EXPECT_TRUE(f.has_line(text_line(1, 29, 2, "Base=5+13n")));
  EXPECT_TRUE(f.has_line(text_line(1, 421, 13, "5\xf0(2^9)13")));
  EXPECT_TRUE(f.has_line(text_line(1, 71, 13, "NbPer:3")));
  EXPECT_EQ(f.back(), text_line(1, 239, 14, "Fin"));
  ASSERT_TRUE(r.snapshot);
  // Residue 1 of 13 stands at (421, 45): a vertex of the first polygon.
  EXPECT_NE(r.snapshot->at(421, 45), 0);
}

TEST(FigureInProgram, WaitingKeyCutsTheRedrawAndIsReadNext) {
  // Enter redraws; Esc, released with it, is waiting all through that
  // drawing: no "Fin", no alarm, and the loop reads the Esc and ends.
  const RunResult r = run_pair(5501, 2, "Enter !Esc");
  ASSERT_EQ(r.status, 0) << rosace_test::describe(r);
  const auto figures = figures_of(r);
  ASSERT_EQ(figures.size(), 2u) << rosace_test::describe(r);
  EXPECT_EQ(figures[0].back(), text_line(1, 239, 14, "Fin"));
  EXPECT_FALSE(figures[1].has_line(text_line(1, 239, 14, "Fin")));
  EXPECT_FALSE(figures[1].has_line("bell"));
  EXPECT_TRUE(figures[1].has_line(text_line(1, 85, 14, "Seule periode")));
  const auto keys = r.trace.lines_with("key ");
  ASSERT_GE(keys.size(), 2u);
  EXPECT_EQ(keys[0], "key 13");
  EXPECT_EQ(keys[1], "key 27");
  EXPECT_EQ(r.trace.back(), "exit 0");
}

TEST(FigureInProgram, DownKeyLeavingTheBaseEqualToTheNumberDrawsBaseZero) {
  // From 13 in base 12, Down gives 12 in base 12: a multiple of the number.
  const RunResult r = run_pair(13, 12, "Down");
  ASSERT_EQ(r.status, 0) << rosace_test::describe(r);
  const auto figures = figures_of(r);
  ASSERT_EQ(figures.size(), 2u) << rosace_test::describe(r);
  const auto& f = figures[1];
  EXPECT_TRUE(f.has_line(text_line(1, 29, 2, "Base=12+12n")));
  EXPECT_TRUE(f.has_line(text_line(1, 1, 2, "12=2^2x3")));
  EXPECT_TRUE(f.has_line(text_line(265, 43, 15, "Toujours juste")));
  EXPECT_EQ(f.back(), text_line(265, 43, 15, "Toujours juste"));
  EXPECT_TRUE(f.has_line(text_line(1, 239, 15, "Fin")));
  ASSERT_TRUE(r.snapshot);
  EXPECT_EQ(r.snapshot->at(319, 20), 15);
}

TEST(FigureInProgram, RatioBarAndWhitePointInTheSnapshot) {
  const RunResult bar = run_pair(12, 2, "");
  ASSERT_TRUE(bar.snapshot) << rosace_test::describe(bar);
  EXPECT_EQ(bar.snapshot->at(442, 2), 5);
  EXPECT_EQ(bar.snapshot->at(443, 2), 2);
  const RunResult zero = run_pair(100, 0, "");
  ASSERT_TRUE(zero.snapshot) << rosace_test::describe(zero);
  EXPECT_EQ(zero.snapshot->at(319, 1), 15);
}

}  // namespace
