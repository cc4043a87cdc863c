// The drawings of the desktop's benchmark (tests/bench/drawings.h) timed in
// the browser's WebAssembly, built with the web page's own compile and link
// options. Each drawing is repeated until one repetition lasts long enough
// for the page's clock; the repetitions of all the drawings are interleaved,
// and the median time of each drawing is printed as one JSON line that
// bench_web.mjs reads from the page's console.
#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "drawings.h"
#include "graphics/platform/run.h"
#include "graphics/screen.h"
#include "numtheory/period_tables.h"

namespace {

constexpr int kRepetitions = 7;
// performance.now() is coarse in a page that is not cross-origin isolated
// (0.1 ms): a repetition lasts at least this long.
constexpr double kRepetitionMs = 100.0;
constexpr double kWarmUpMs = 500.0;

struct Drawing {
  std::string key, title;
  drawings::Pair pair;
  bool plan;
  std::int64_t iterations = 1;
  std::vector<double> ms;
};

std::vector<std::int16_t> g_plan_table;

void draw(const Drawing& d) {
  if (!d.plan) {
    GraphePremBase(d.pair.n, d.pair.b);
    return;
  }
  drawings::enter_plan(d.pair.n, g_plan_table.data());
  if (is_prime(d.pair.n)) {
    DessinePlanPremier();
  } else {
    DessinePlanCompose();
  }
  drawings::leave_plan();
}

// Milliseconds that `iterations` drawings take together.
double time_of(const Drawing& d, std::int64_t iterations) {
  const double start = emscripten_get_now();
  for (std::int64_t i = 0; i < iterations; ++i) draw(d);
  return emscripten_get_now() - start;
}

int bench_main(int, char**) {
  DebGraph();
  const PeriodTables tables;
  g_plan_table.assign(kTableCapacity, 0);

  std::vector<Drawing> list;
  for (const drawings::Pair p : drawings::kFigures) {
    list.push_back({"figure/" + std::to_string(p.n) + "/" + std::to_string(p.b),
                    drawings::figure_title(p),
                    p,
                    false,
                    1,
                    {}});
  }
  for (const std::int32_t n : drawings::kPlans) {
    list.push_back({"plan/" + std::to_string(n), drawings::plan_title(n), {n, 2}, true, 1, {}});
  }

  // The browser compiles the WebAssembly in two tiers, the optimised one
  // in the background once a function has run for a while: each drawing
  // runs first for a while untimed.
  for (Drawing& d : list) {
    const double start = emscripten_get_now();
    while (emscripten_get_now() - start < kWarmUpMs) draw(d);
  }
  for (Drawing& d : list) {
    while (time_of(d, d.iterations) < kRepetitionMs) d.iterations *= 2;
  }
  for (int r = 0; r < kRepetitions; ++r) {
    for (Drawing& d : list) d.ms.push_back(time_of(d, d.iterations) / static_cast<double>(d.iterations));
  }

  std::string json = "[";
  for (Drawing& d : list) {
    std::sort(d.ms.begin(), d.ms.end());
    char row[256];
    std::snprintf(row, sizeof row,
                  "%s{\"key\":\"%s\",\"title\":\"%s\",\"n\":%d,\"b\":%d,\"plan\":%s,\"ms\":%.4f}",
                  json.size() > 1 ? "," : "", d.key.c_str(), d.title.c_str(), static_cast<int>(d.pair.n),
                  static_cast<int>(d.pair.b), d.plan ? "true" : "false", d.ms[d.ms.size() / 2]);
    json += row;
  }
  json += "]";
  std::printf("rosace-bench %s\n", json.c_str());
  std::fflush(stdout);
  g_plan_table.clear();
  return 0;
}

}  // namespace

int main() {
  char name[] = "drawing_bench_web", headless[] = "--headless";
  char* run_args[] = {name, headless, nullptr};
  const int status = gfx::run(2, run_args, &bench_main);
  std::printf("rosace-bench-end %d\n", status);
  return status;
}
