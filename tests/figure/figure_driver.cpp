// A tiny program around the figure alone, run under the real platform layer
// (headless, with a key script, trace and snapshot): it reads one key, draws
// GraphePremBase(n, b) for any pair, even one the start-up would never let
// through, writes the figure's counters and chord keys to figure.out, then
// reads the next key so that a key left waiting by the drawing shows in the
// trace.
//
//   figure_driver [PLATFORM OPTIONS] -- N B [PALIER1 PALIER2 PALIER3]
//   figure_driver [PLATFORM OPTIONS] -- N B divnb K
//       (only GraphePremBaseDivNb(N, B, K), on a cleared screen)
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "figure/figure.h"
#include "graphics/platform/platform.h"
#include "graphics/platform/run.h"
#include "graphics/screen.h"
#include "numtheory/periods.h"

namespace {

int DriverMain(int argc, char** argv) {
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
  std::vector<std::int16_t> entiere(kTableCapacity), periode(kTableCapacity);
  std::vector<std::int32_t> deja(kTableCapacity);
  Nb_PeriodeEntiere = entiere.data();
  Nb_Periode = periode.data();
  gl_Deja = deja.data();

  AttendTouche();
  std::int32_t retour = 0;
  if (divnb) {
    gfx::clearviewport();
    retour = GraphePremBaseDivNb(n, b, static_cast<std::int32_t>(std::strtol(argv[4], nullptr, 10)));
  } else {
    GraphePremBase(n, b);
  }

  if (std::FILE* f = std::fopen("figure.out", "w")) {
    std::fprintf(f, "compteur %d\nnbdeja %d\nlongperiode %d\nretour %d\ncles", gl_CompteurPeriode,
                 gl_NbDeja, Nb_LongPeriode, retour);
    for (std::int32_t i = 0; i < gl_NbDeja; ++i) std::fprintf(f, " %d", gl_Deja[i]);
    std::fprintf(f, "\n");
    std::fclose(f);
  }
  AttendTouche();
  Nb_PeriodeEntiere = nullptr;
  Nb_Periode = nullptr;
  gl_Deja = nullptr;
  gfx::exit_program(0);
}

}  // namespace

int main(int argc, char** argv) { return gfx::run(argc, argv, &DriverMain); }
