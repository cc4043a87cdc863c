// A tiny program around the figure alone, run under the real platform layer
// (headless, with a key script, trace and snapshot): it reads one key, draws
// GraphePremBase(n, b) for any pair, even one the start-up would never let
// through, writes the figure's counters and chord keys to figure.out, then
// reads the next key so that a key left waiting by the drawing shows in the
// trace.
//
//   figure_driver [PLATFORM OPTIONS] -- N B [THRESHOLD1 THRESHOLD2 THRESHOLD3]
//   figure_driver [PLATFORM OPTIONS] -- N B divnb K
//       (only the cycle of K/N as GraphePremBaseDivNb draws it, in its plain
//       transcription, on a cleared screen)
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "figure/drawing_state.h"
#include "figure/figure.h"
#include "graphics/platform/platform.h"
#include "graphics/platform/run.h"
#include "graphics/screen.h"
#include "numtheory/period_tables.h"
#include "numtheory/periods.h"
#include "plain_figure.h"

namespace {

int driver_main(int argc, char** argv) {
  if (argc < 3) return 2;
  const auto n = static_cast<std::int32_t>(std::strtol(argv[1], nullptr, 10));
  const auto b = static_cast<std::int32_t>(std::strtol(argv[2], nullptr, 10));
  const bool divnb = argc >= 5 && std::strcmp(argv[3], "divnb") == 0;
  if (argc >= 6 && !divnb) {
    set_palette_thresholds({static_cast<std::int32_t>(std::strtol(argv[3], nullptr, 10)),
                            static_cast<std::int32_t>(std::strtol(argv[4], nullptr, 10)),
                            static_cast<std::int32_t>(std::strtol(argv[5], nullptr, 10))});
  }
  DebGraph();
  const PeriodTables tables;

  wait_for_key();
  std::int32_t returned = 0;
  if (divnb) {
    gfx::clearviewport();
    returned = plain_GraphePremBaseDivNb(n, b, static_cast<std::int32_t>(std::strtol(argv[4], nullptr, 10)));
  } else {
    GraphePremBase(n, b);
  }

  if (std::FILE* f = std::fopen("figure.out", "w")) {
    std::fprintf(f, "counter %d\nstored %d\nlong_period %d\nreturned %d\nchord_keys", gl_CompteurPeriode,
                 gl_NbDeja, Nb_LongPeriode, returned);
    for (std::int32_t i = 0; i < gl_NbDeja; ++i) std::fprintf(f, " %d", gl_Deja[i]);
    std::fprintf(f, "\n");
    std::fclose(f);
  }
  wait_for_key();
  gfx::exit_program(0);
}

}  // namespace

int main(int argc, char** argv) { return gfx::run(argc, argv, &driver_main); }
