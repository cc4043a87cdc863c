// Time of a full plan, headless, for the largest prime the keys reach (5501)
// and for the largest number the tables take (5550, composite). Prints one
// line a number; not part of the test suite.
//
//   plan_bench [REPEATS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "graphics/platform/platform.h"
#include "graphics/platform/run.h"
#include "graphics/screen.h"
#include "plan/plan.h"

namespace {

int g_repeats = 3;

int bench_main(int, char**) {
  DebGraph();
  for (std::int32_t n : {5501, 5550}) {
    double best = 1e9;
    for (int k = 0; k < g_repeats; ++k) {
      std::int32_t number = n, base = 2;
      const auto t0 = std::chrono::steady_clock::now();
      // The used-up script answers the first wait with Esc: one full drawing.
      AfficheRepartition(number, base);
      const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      if (s < best) best = s;
    }
    std::printf("plan of %d: %.3f s (best of %d)\n", n, best, g_repeats);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) g_repeats = std::max(1, std::atoi(argv[1]));
  char a0[] = "plan_bench", a1[] = "--headless", a2[] = "--keys", a3[] = "";
  char* args[] = {a0, a1, a2, a3, nullptr};
  return gfx::run(4, args, &bench_main);
}
