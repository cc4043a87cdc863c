// The main screen: the figure of a number n in a base b. The n residues
// stand on a circle; the cycle of remainders of every fraction k/n in base b
// is drawn as a polygon of chords with the own rasteriser, so that crossings
// grow brighter, and the arithmetic facts of the pair stand around it.
#include "figure/figure.h"

#include "figure/cycles.h"
#include "figure/drawing_state.h"
#include "figure/figure_frame.h"
#include "figure/geometry.h"
#include "graphics/bres.h"
#include "graphics/platform/platform.h"
#include "numtheory/arith.h"
#include "numtheory/periods.h"

void GraphePremBase(std::int32_t n, std::int32_t b) {
  std::int32_t bm = 0;
  Exponents ex;
  if (draw_figure_frame(n, b, bm, ex)) draw_cycles(n, bm, b, ex);
}

std::int32_t GraphePremBaseDivNb(std::int32_t n, std::int32_t b, std::int32_t k) {
  // The remainders of k/n fill n entries of the period tables: nothing
  // outside their capacity or outside the fractions 1/n .. (n-1)/n.
  if (n < 2 || n > kTableCapacity || k < 1 || k >= n) return 0;
  // A multiple of n ends every expansion at once; the remainder search
  // must not see it for n = 2, where it would find no earlier remainder.
  std::int32_t lng = residue_of(n, b) == 0 ? 0 : of_getperiodeNb(n, b, k);
  Nb_LongPeriode = lng;
  if (lng < 2) {
    // A fixed residue, or the 0 where a terminating expansion ends: a plain
    // white point, outside the colour steps of the chords.
    std::int32_t v = 0;
    if (lng == 1) {
      v = Nb_Periode[0];
      ++gl_CompteurPeriode;
    }
    const ScreenPoint p = residue_point(n, v);
    gfx::putpixel(p.x, p.y, 15);
    return lng;
  }

  // A chord already stored means the whole cycle was drawn from another
  // fraction: its chords always come together.
  bool trace = false;
  std::int32_t previous = 0;
  for (std::int32_t j = 0; j <= lng; ++j) {
    const std::int32_t v = Nb_Periode[j];
    const ScreenPoint p = residue_point(n, v);
    if (j == 0) {
      bres_moveto(p.x, p.y);
    } else {
      const std::int32_t key = chord_key(previous, v);
      std::int32_t i = 0;
      while (i < gl_NbDeja && gl_Deja[i] != key) ++i;
      if (i == gl_NbDeja) {
        // At most n - 1 chords exist; the bound only guards the table.
        if (gl_NbDeja < kTableCapacity) gl_Deja[gl_NbDeja++] = key;
        trace = true;
        bres_lineto(p.x, p.y);
      } else {
        bres_moveto(p.x, p.y);
        j = lng + 1;
      }
    }
    previous = v;
    if (gfx::kbhit()) j = lng + 1;
  }
  if (trace) ++gl_CompteurPeriode;
  return lng;
}
