// Time of the figure and of the plan view's full drawing, the program's
// procedure beside the plain transcription of the same procedure, for the
// slowest pairs of the largest numbers; each pair's two forms are measured
// in the same run, their repetitions interleaved at random, and a table of
// medians and ratios is printed at the end. Headless, not part of the tests:
//
//   ./build.sh bench [GOOGLE BENCHMARK OPTIONS]
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "drawings.h"
#include "figure/drawing_state.h"
#include "graphics/platform/platform.h"
#include "graphics/platform/run.h"
#include "graphics/screen.h"
#include "numtheory/period_tables.h"
#include "plain_figure.h"
#include "plain_plan.h"

namespace {

using drawings::kFigures;
using drawings::kPlans;
using drawings::Pair;

// state.range(): n, b, and 1 for the plain transcription.
void bm_figure(benchmark::State& state) {
  const auto n = static_cast<std::int32_t>(state.range(0));
  const auto b = static_cast<std::int32_t>(state.range(1));
  const bool plain = state.range(2) != 0;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's own counter
    if (plain) {
      plain_GraphePremBase(n, b);
    } else {
      GraphePremBase(n, b);
    }
  }
  state.counters["cycles"] = gl_CompteurPeriode;
  state.counters["chords"] = gl_NbDeja;
}

// state.range(): n, and 1 for the plain transcription.
void bm_plan(benchmark::State& state) {
  const auto n = static_cast<std::int32_t>(state.range(0));
  const bool plain = state.range(1) != 0;
  std::vector<std::int16_t> table(kTableCapacity);
  const bool prime = is_prime(n);
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's own counter
    drawings::enter_plan(n, table.data());
    if (prime) {
      plain ? plain_DessinePlanPremier() : DessinePlanPremier();
    } else {
      plain ? plain_DessinePlanCompose() : DessinePlanCompose();
    }
  }
  drawings::leave_plan();
}

void figure_pairs(benchmark::internal::Benchmark* b) {
  for (const Pair& p : kFigures) {
    b->Args({p.n, p.b, 0});
    b->Args({p.n, p.b, 1});
  }
}

void plan_numbers(benchmark::internal::Benchmark* b) {
  for (const std::int32_t n : kPlans) {
    b->Args({n, 0});
    b->Args({n, 1});
  }
}

BENCHMARK(bm_figure)->Apply(figure_pairs)->Unit(benchmark::kMillisecond);
BENCHMARK(bm_plan)->Apply(plan_numbers)->Unit(benchmark::kMillisecond);

// The console table as usual, and the medians kept for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        medians[run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedCPUTime();
      }
    }
  }
  std::map<std::string, double> medians;  // ms, by "bm_figure/n/b/plain" or "bm_plan/n/plain"
};

int bench_main(int, char**) {
  DebGraph();
  const PeriodTables tables;

  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  std::printf("\n| pair | program (ms CPU) | plain transcription (ms CPU) | ratio |\n|---|---|---|---|\n");
  const auto row = [&](const std::string& title, const std::string& key) {
    const auto fast = reporter.medians.find(key + "/0");
    const auto plain = reporter.medians.find(key + "/1");
    if (fast == reporter.medians.end() || plain == reporter.medians.end()) return;
    std::printf("| %s | %.2f | %.1f | %.1f |\n", title.c_str(), fast->second, plain->second,
                plain->second / fast->second);
  };
  for (const Pair& p : kFigures) {
    row(drawings::figure_title(p), "bm_figure/" + std::to_string(p.n) + "/" + std::to_string(p.b));
  }
  for (const std::int32_t n : kPlans) row(drawings::plan_title(n), "bm_plan/" + std::to_string(n));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Repetitions interleaved at random, medians only, unless the command
  // line says otherwise.
  std::vector<char*> args(argv, argv + argc);
  char repetitions[] = "--benchmark_repetitions=7";
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  char aggregates[] = "--benchmark_report_aggregates_only=true";
  args.insert(args.begin() + 1, {repetitions, interleave, aggregates});
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 2;
  char name[] = "drawing_bench", headless[] = "--headless";
  char* run_args[] = {name, headless, nullptr};
  return gfx::run(2, run_args, &bench_main);
}
