// The main screen: the figure of a number n in a base b. The n residues
// stand on a circle; the cycle of remainders of every fraction k/n in base b
// is drawn as a polygon of chords with the own rasteriser, so that crossings
// grow brighter, and the arithmetic facts of the pair stand around it.
#include "figure/figure.h"

#include "figure/cycles.h"
#include "figure/figure_frame.h"

void GraphePremBase(std::int32_t n, std::int32_t b) {
  std::int32_t bm = 0;
  Exponents ex;
  if (draw_figure_frame(n, b, bm, ex)) draw_cycles(n, bm, b, ex);
}
