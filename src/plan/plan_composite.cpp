// The plan of a composite number: the self-inverse bases on the rim, a stroke
// for every base as long as its total period, and the bars of the current
// base's total period.
#include "graphics/bres.h"
#include "graphics/platform/platform.h"
#include "graphics/screen.h"
#include "numtheory/arith.h"
#include "numtheory/periods.h"
#include "plan/plan_internal.h"

void DessinePlanCompose() {
  const std::int32_t n = g_plan.number;
  const std::int32_t b = g_plan.base;

  gfx::clearviewport();
  write_xy(2, 1, 1, strprintf("Nombre=%d", n));
  write_xy(13, 1, 15, strprintf("n=%s", of_getdecomposition(n)));

  // Drawn before the strokes, which pass over them; MajBaseCompose draws
  // them again at the end.
  const std::int32_t inv = of_getinverse(n, b);
  if (inv != 0) {
    gfx::setcolor(15);
    TraitRadial(b, kBaseRadius);
    gfx::setcolor(b == inv ? 5 : 2);
    TraitRadial(inv, kBaseRadius);
  } else {
    gfx::setcolor(14);
    TraitRadial(b, kBaseRadius);
  }

  gfx::setcolor(12);
  EcritDroite(449, strprintf("%c Morvel", 1));
  EcritDroite(463, "Ru.Dalvennec");

  // Both loops stop at a pending key without reading it; the second then
  // draws only the stroke of base 1.
  gfx::setcolor(13);
  for (std::int32_t i = 1; i <= n - 1; ++i) {
    // Its own inverse: of_getinverse(n, i) == i, i.e. i * i = 1 mod n.
    if (i * i % n == 1) {
      gfx::setcolor(13);
      TraitRadial(i, kMarkRadius);
    }
    if (gfx::kbhit()) break;
  }

  for (std::int32_t i = 1; i <= n - 1; ++i) {
    const std::int32_t ti = of_gettotalperiode(n, i);
    const DialPoint edge = point_of_value(n, i, kRadius);
    bres_moveto(edge.x, edge.y);
    bres_partlineto(kCentreX, kCentreY, static_cast<double>(ti) / static_cast<double>(n - 1));
    if (gfx::kbhit()) break;
  }

  MajBaseCompose();
}

void MajBaseCompose() {
  const std::int32_t n = g_plan.number;
  const std::int32_t b = g_plan.base;

  erase_left_line(29);
  write_xy(2, 1, 29, strprintf("Base=%d", b));
  // Both old marks go before either new one is drawn: with no inverse, the
  // old inverse (0 at entry) would otherwise cut the mark of base 0.
  gfx::setcolor(0);
  TraitRadial(g_plan.previous_base, kBaseRadius);
  g_plan.previous_base = b;

  erase_left_line(43);
  const std::int32_t inv = of_getinverse(n, b);
  gfx::setcolor(0);
  TraitRadial(g_plan.previous_inverse, kBaseRadius);
  g_plan.previous_inverse = inv;
  if (inv != 0) {
    gfx::setcolor(15);
    TraitRadial(b, kBaseRadius);
    write_xy(b == inv ? 15 : (b >= inv ? 7 : 13), 1, 43, strprintf("BaseInv=%d", inv));
    gfx::setcolor(b == inv ? 5 : 2);
    TraitRadial(inv, kBaseRadius);
  } else {
    gfx::setcolor(14);
    TraitRadial(b, kBaseRadius);
    write_xy(7, 1, 43, "Pas d'inverse");
  }

  const std::int32_t tp = of_gettotalperiode(n, b);
  erase_left_line(57);
  write_xy(13, 1, 57, strprintf("TotPer=%d", tp));
  draw_share_bar(static_cast<double>(tp) / static_cast<double>(n - 1));
}
