// The plain transcription of the plan view's full drawings: the oracle of
// the program's faster forms.
#include "plain_plan.h"

#include <cmath>

#include "graphics/bres.h"
#include "graphics/platform/platform.h"
#include "graphics/screen.h"
#include "numtheory/arith.h"
#include "plain_figure.h"
#include "plan/plan_internal.h"

// The angle is rounded to a double first and only then widened, so the sine and cosine keep that
// rounding; a long double angle could move a point that lies close to a whole pixel.
PlainDirection plain_direction_of_value(std::int32_t n, std::int32_t v) {
  const double theta = static_cast<double>(v) * 2.0 / static_cast<double>(n) * 3.141592653589793;
  const long double t = theta;
  return PlainDirection{std::sin(t), std::cos(t)};
}

// Screen rows grow downward, so the cosine is subtracted: value 0 points straight up and values
// run clockwise. With n = 4, v = 1, r = 220, x is 539 and y falls just under 240.
PlainCoordinates plain_coordinates_at(const PlainDirection& direction, std::int32_t r) {
  return PlainCoordinates{direction.sin * static_cast<long double>(r) + 319.0L,
                          240.0L - direction.cos * static_cast<long double>(r)};
}

DialPoint plain_point_at(const PlainDirection& direction, std::int32_t r) {
  const PlainCoordinates c = plain_coordinates_at(direction, r);
  return DialPoint{static_cast<std::int16_t>(static_cast<std::int32_t>(c.x)),
                   static_cast<std::int16_t>(static_cast<std::int32_t>(c.y))};
}

DialPoint plain_point_of_value(std::int32_t n, std::int32_t v, std::int32_t r) {
  return plain_point_at(plain_direction_of_value(n, v), r);
}

// Follows the remainders of 1/n until the first returns. For n = 7, b = 3 they are 1, 3, 2, 6, 4,
// 5, 1: seven passes, so 6 is returned. Unless n divides b, the two must be coprime, or remainder
// 1 never comes back and the loop does not end.
std::int32_t plain_of_getperiode(std::int32_t n, std::int32_t b) {
  std::int32_t counter = 0;
  if (b % n == 0) return 0;
  if (b % n == 1) b = b + n;
  std::int32_t r = 1, q = 0, rem = 0, first = 0;
  do {
    rem = r - n * q;
    r = rem * b;
    q = r / n;
    if (counter == 0) first = rem;
    counter = counter + 1;
  } while (counter == 1 || rem != first);
  return counter - 1;
}

void plain_DessinePlanPremier() {
  const std::int32_t n = g_plan.number;
  const std::int32_t b = g_plan.base;

  gfx::clearviewport();
  write_xy(2, 1, 1, strprintf("Premier=%d", n));
  gfx::setcolor(13);
  EcritDroite(435, strprintf("p-1=%s", of_getdecomposition(n - 1)));
  gfx::setcolor(15);
  TraitRadial(b, kBaseRadius);
  const std::int32_t inv = of_getinverse(n, b);
  if (inv != 0) {
    // A base that is its own inverse gets colour 5, since this mark covers the one just drawn.
    gfx::setcolor(b == inv ? 5 : 2);
    TraitRadial(inv, kBaseRadius);
  }
  gfx::setcolor(14);
  EcritDroite(57, strprintf("Graine = %d", of_getgraine(n)));
  const std::int32_t nb = of_getNbBase(n);
  EcritDroite(15, strprintf("Nb bases = %d", nb));
  const double a = static_cast<double>(nb) / static_cast<double>(n - 1) * 100.0;
  EcritDroite(1, strprintf("Abondance=%10.7f%%", a));
  gfx::setcolor(13);
  EcritDroite(29, strprintf("Abond.=%d/%d", nb, n - 1));
  const std::int32_t g = of_getpgcd(n - 1, nb);
  EcritDroite(43, strprintf("Abond.=%d/%d", nb / g, (n - 1) / g));
  gfx::setcolor(12);
  EcritDroite(463, "Ru.Dalvennec");

  g_plan.multiple_count = 0;
  // Cleared on each drawing, or an earlier interruption would still suppress the symmetry step at
  // the end.
  g_plan.interrupted = false;
  for (std::int32_t i = 1; i <= n - 1; ++i) {
    if (plain_of_getperiode(n, i) == n - 1) {
      single_period_flag(i) = 1;
      const DialPoint end = plain_point_of_value(n, i, kRadius);
      bres_moveto(kCentreX, kCentreY);
      plain_bres_lineto(end.x, end.y);
      // Integer division makes this true only when i divides n - 1: for n = 7, 3 passes (2 * 3 =
      // 6) and 5 fails (1 * 5 = 5).
      if (((n - 1) / i) * i == n - 1) AjouteMultiple(i);
    } else {
      single_period_flag(i) = 0;
    }
    if (gfx::kbhit()) {
      g_plan.interrupted = true;
      // Ends the loop after the current base is complete.
      i = n;
    }
  }
  show_multiples_hint();
  if (!g_plan.interrupted) AfficheSymetrie();
  MajBasePremier();
}

void plain_DessinePlanCompose() {
  const std::int32_t n = g_plan.number;
  const std::int32_t b = g_plan.base;

  gfx::clearviewport();
  write_xy(2, 1, 1, strprintf("Nombre=%d", n));
  write_xy(13, 1, 15, strprintf("n=%s", of_getdecomposition(n)));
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
  gfx::setcolor(13);
  for (std::int32_t i = 1; i <= n - 1; ++i) {
    if (of_getinverse(n, i) == i) {
      gfx::setcolor(13);
      TraitRadial(i, kMarkRadius);
    }
    // The key is only detected, not read, so the stroke loop below sees it too and stops after its
    // first stroke.
    if (gfx::kbhit()) i = n;
  }
  for (std::int32_t i = 1; i <= n - 1; ++i) {
    const std::int32_t ti = of_gettotalperiode(n, i);
    const DialPoint rim = plain_point_of_value(n, i, kRadius);
    bres_moveto(rim.x, rim.y);
    // The stroke runs inward from the rim by the share ti / (n - 1): 6 of 8 gives 0.75. The casts
    // matter, as integer division would give 0 for any smaller ti than n - 1.
    plain_bres_partlineto(kCentreX, kCentreY, static_cast<double>(ti) / static_cast<double>(n - 1));
    if (gfx::kbhit()) i = n;
  }
  MajBaseCompose();
}
