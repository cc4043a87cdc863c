// Draw time of full figures, headless: the largest prime the program
// reaches (5501) with a single-period base, bases of short and of middling
// cycles, base 1, and the largest number the tables take. Prints one line a
// pair; not part of the test suite.
//
//   figure_bench [REPEATS]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "figure/figure.h"
#include "graphics/platform/platform.h"
#include "graphics/platform/run.h"
#include "graphics/screen.h"
#include "figure/drawing_state.h"
#include "numtheory/periods.h"

namespace {

int g_repeats = 3;

int bench_main(int, char**) {
  DebGraph();
  std::vector<std::int16_t> whole_periods(kTableCapacity), periods(kTableCapacity);
  std::vector<std::int32_t> stored(kTableCapacity);
  Nb_PeriodeEntiere = whole_periods.data();
  Nb_Periode = periods.data();
  gl_Deja = stored.data();

  const struct {
    std::int32_t n, b;
    const char* what;
  } pairs[] = {{5501, 2, "single period"},
               {5501, 5500, "2750 cycles of 2"},
               {5501, 1, "5500 fixed residues"},
               {5501, 3, "125 cycles of 44"},
               {5550, 7, "largest number, composite"}};
  for (const auto& p : pairs) {
    double best = 1e30;
    for (int i = 0; i < g_repeats; ++i) {
      const auto t0 = std::chrono::steady_clock::now();
      GraphePremBase(p.n, p.b);
      const auto t1 = std::chrono::steady_clock::now();
      const double s = std::chrono::duration<double>(t1 - t0).count();
      if (s < best) best = s;
    }
    std::fprintf(stderr, "GraphePremBase(%d, %d) %-28s best of %d: %8.3f s  (%d cycles, %d chords)\n",
                 p.n, p.b, p.what, g_repeats, best, gl_CompteurPeriode, gl_NbDeja);
  }
  gfx::exit_program(0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) g_repeats = std::atoi(argv[1]);
  char a0[] = "figure_bench", a1[] = "--headless";
  char* args[] = {a0, a1, nullptr};
  return gfx::run(2, args, &bench_main);
}
