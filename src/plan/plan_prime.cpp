// The plan of a prime number: a spoke for every single-period base, the
// figures of the number on the right, the base panel on the left.
#include <array>
#include <cstdint>

#include "graphics/bres.h"
#include "graphics/platform/platform.h"
#include "graphics/screen.h"
#include "numtheory/arith.h"
#include "numtheory/periods.h"
#include "plan/plan_internal.h"

void DessinePlanPremier() {
  const std::int32_t n = g_plan.number;
  const std::int32_t b = g_plan.base;

  gfx::clearviewport();
  write_xy(2, 1, 1, strprintf("Premier=%d", n));
  gfx::setcolor(13);
  EcritDroite(435, strprintf("p-1=%s", of_getdecomposition(n - 1)));

  // The marks of the base and its inverse go down before the spokes, which
  // pass over them; MajBasePremier draws them again at the end.
  gfx::setcolor(15);
  TraitRadial(b, kBaseRadius);
  const std::int32_t inv = of_getinverse(n, b);
  if (inv != 0) {
    gfx::setcolor(b == inv ? 5 : 2);
    TraitRadial(inv, kBaseRadius);
  }

  gfx::setcolor(14);
  EcritDroite(57, strprintf("Graine = %d", of_getgraine(n)));
  const std::int32_t nb = of_getNbBase(n);
  EcritDroite(15, strprintf("Nb bases = %d", nb));
  const double abundance = static_cast<double>(nb) / static_cast<double>(n - 1) * 100.0;
  EcritDroite(1, strprintf("Abondance=%10.7f%%", abundance));

  gfx::setcolor(13);
  EcritDroite(29, strprintf("Abond.=%d/%d", nb, n - 1));
  // n - 1 >= 1, so the gcd is at least 1.
  const std::int32_t g = of_getpgcd(n - 1, nb);
  EcritDroite(43, strprintf("Abond.=%d/%d", nb / g, (n - 1) / g));

  gfx::setcolor(12);
  EcritDroite(463, "Ru.Dalvennec");

  // One spoke a single-period base, the periods of all bases found at
  // once. It stops at a pending key, leaving the key for the cycle to read;
  // li_PerUniq is written base by base as far as the loop went.
  static std::array<std::uint8_t, kTableCapacity> single;
  single_period_bases(n, single.data());
  g_plan.multiple_count = 0;
  g_plan.interrupted = false;
  for (std::int32_t i = 1; i <= n - 1; ++i) {
    if (single[static_cast<std::size_t>(i)] != 0) {
      single_period_flag(i) = 1;
      const DialPoint end = point_of_value(n, i, kRadius);
      bres_moveto(kCentreX, kCentreY);
      bres_lineto(end.x, end.y);
      if (((n - 1) / i) * i == n - 1) {
        AjouteMultiple(i);
      }
    } else {
      single_period_flag(i) = 0;
    }
    if (gfx::kbhit()) {
      g_plan.interrupted = true;
      break;
    }
  }

  show_multiples_hint();
  // The verdict needs every entry of li_PerUniq.
  if (!g_plan.interrupted) {
    AfficheSymetrie();
  }

  MajBasePremier();
}

void MajBasePremier() {
  const std::int32_t n = g_plan.number;
  const std::int32_t b = g_plan.base;

  erase_left_line(15);
  erase_left_line(29);
  erase_left_line(43);
  erase_left_line(57);
  write_xy(2, 1, 15, strprintf("Base   =%d", b));

  // Both old marks go before either new one is drawn, so that the blanking
  // of the old inverse cannot cut the new base mark when they share an angle
  // (Alt-Right onto the old inverse, say).
  const std::int32_t inv = of_getinverse(n, b);
  gfx::setcolor(0);
  TraitRadial(g_plan.previous_base, kBaseRadius);
  TraitRadial(g_plan.previous_inverse, kBaseRadius);
  g_plan.previous_base = b;
  g_plan.previous_inverse = inv;
  gfx::setcolor(15);
  TraitRadial(b, kBaseRadius);

  // A multiple of n (0 after '+' wrapped, or n after Down) has inverse 0.
  const int inverse_colour = b == inv ? 5 : (b >= inv ? 7 : 13);
  write_xy(inverse_colour, 1, 29, strprintf("BaseInv=%d", inv));
  gfx::setcolor(b == inv ? 5 : 2);
  TraitRadial(inv, kBaseRadius);

  if (b != 0) {
    // b is coprime to the prime n or a multiple of it (period 0): the period
    // search always ends.
    if (of_getperiode(n, b) == n - 1) {
      write_xy(14, 1, 43, "P\202riode unique");
      gfx::setcolor(15);
    } else {
      gfx::setcolor(14);
    }
    std::int32_t q = (n - 1) / b;
    if (q * b == n - 1) {
      gfx::outtextxy(1, 57, strprintf("%d*%d=%d", b, q, n - 1));
    }
    if (inv != 0) {
      q = (n - 1) / inv;
      if (q * inv == n - 1) {
        gfx::outtextxy(1, 57, strprintf("%d*%d=%d", inv, q, n - 1));
      }
    }
  }
}
