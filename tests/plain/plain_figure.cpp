// The plain transcription of the figure's cycle drawing, its remainders and
// its rasteriser: the oracle of the program's faster forms.
#include "plain_figure.h"

#include <cstdlib>
#include <utility>

#include "figure/drawing_state.h"
#include "figure/figure_frame.h"
#include "figure/geometry.h"
#include "graphics/bres.h"
#include "graphics/platform/platform.h"
#include "graphics/screen.h"
#include "numtheory/arith.h"
#include "numtheory/periods.h"

namespace {

// Keeps the low 16 bits as a signed value, so 40000 becomes -25536.
int low16(std::int32_t v) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(v)); }

// The new colour depends on the one already there, so the number of times a pixel is visited shows
// in the picture. A line must therefore visit each of its pixels once.
void plain_bres_putpixel(std::int32_t x, std::int32_t y) {
  const int old = gfx::getpixel(low16(x), low16(y));
  gfx::putpixel(low16(x), low16(y), kNextColour[old & 15]);
}

void plain_cycles(std::int32_t n, std::int32_t b, std::int32_t b_shown, const Exponents& ex) {
  gl_CompteurPeriode = 0;
  // Resetting the count is enough to forget the old chords: the search reads gl_Deja only below
  // gl_NbDeja.
  gl_NbDeja = 0;
  std::int32_t last_count = 0;
  std::int32_t cpt_per = 0;
  const std::int32_t total = of_gettotalperiode(n, b);
  if (total != n - 1) ratio_bar(n, total);
  if (total != 0) {
    erase_left(379);
    erase_left(393);
    write_left(379, 13, "CptPer:0");
    write_left(393, 13, strprintf("Fin \x85 :%d", total));
  }
  bool interrupted = false;
  std::int32_t r = 0;
  for (std::int32_t k = 1; k < n; ++k) {
    bool end = false;
    // The length is needed for the text written before the drawing; the drawing call then computes
    // the same cycle again.
    const std::int32_t lng = plain_of_getperiodeNb(n, b, k);
    if (lng == n - 1) {
      write_left(71, 13, strprintf("LngPer=%d=p-1", lng));
      write_left(85, 14, "Seule periode");
      erase_left(379);
      erase_left(393);
    } else {
      if (total != 0) {
        erase_left(113);
        erase_left(127);
        write_left(113, 13, strprintf("Divid:%d", k));
        write_left(127, 13, strprintf("LngPer:%d", lng));
      }
      if (k == 1) {
        if (total != 0) {
          write_left(71, 13, "NoPer:1");
          write_left(85, 13, strprintf("LngPer:%d", lng));
        } else {
          gfx::setcolor(15);
          EcritCentre(43, "Toujours juste");
        }
      }
    }
    r = plain_GraphePremBaseDivNb(n, b, k);
    // A numerator whose expansion terminates ends the whole pass: for 12 and base 2 this is k = 3,
    // whose remainders are 3, 6, 0.
    if (r == 0) end = true;
    if (r == n - 1) {
      if (ex.known) {
        // With a full period the exponents must be coprime to n - 1, so any other divisor is a
        // contradiction and is reported with two bells.
        if (of_getpgcd(n - 1, ex.e1) != 1) {
          two_bells();
          write_left(421, 5, exponent_line(b_shown, ex.g, ex.e1, n));
        }
        if (of_getpgcd(n - 1, ex.e2) != 1) {
          two_bells();
          write_left(435, 5, exponent_line(ex.inv, ex.g, ex.e2, n));
        }
      }
      // The counter moves only when the drawing found a new cycle. For 13 and base 5, k = 1, 2 and
      // 4 each bring a cycle of 4, and at 12 every non-zero remainder is covered, so the pass ends
      // early.
      end = true;
    } else if (gl_CompteurPeriode != last_count) {
      last_count = gl_CompteurPeriode;
      cpt_per += Nb_LongPeriode;
      erase_left(71);
      erase_left(85);
      erase_left(99);
      write_left(71, 13, strprintf("NoPer:%d", gl_CompteurPeriode));
      write_left(85, 13, strprintf("LngPer:%d", Nb_LongPeriode));
      write_left(99, 13, strprintf("DerDiv:%d", k));
      erase_left(379);
      write_left(379, 13, strprintf("CptPer:%d", cpt_per));
      if (cpt_per == total && cpt_per == n - 1) end = true;
    }
    // The key is only noticed, not read, so it is still waiting after the drawing.
    if (gfx::kbhit()) {
      interrupted = true;
      end = true;
    }
    // Ending the loop sets its counter to n: the pass is over.
    if (end) k = n;
  }
  if (r != n - 1 && total != 0) {
    erase_left(71);
    write_left(71, 13, strprintf("NbPer:%d", gl_CompteurPeriode));
    // The lengths drawn should add up to the total computed beforehand; an interrupted pass is
    // spared the warning, as its sum may be short.
    if (cpt_per != total && !interrupted) {
      two_bells();
      write_left(337, 5, strprintf("Aie:%d/%d", total, cpt_per));
    }
  }
  if (interrupted) return;
  write_left(239, 14, "Fin");
}

}  // namespace

std::int32_t plain_of_getperiodeNb(std::int32_t n, std::int32_t b, std::int32_t m) {
  if (n < 2 || n > kTableCapacity || Nb_PeriodeEntiere == nullptr || Nb_Periode == nullptr || m < 0 ||
      m >= n) {
    Nb_LongPeriode = 0;
    return 0;
  }
  std::int32_t B = b % n;
  // A negative base leaves a negative remainder in C++: -1 with n = 13 becomes 12.
  if (B < 0) B += n;
  if (B == 1) B = n + 1;
  const std::int32_t B2 = B + n;
  std::int32_t r1 = m, r2 = m, q1 = 0, q2 = 0;
  for (std::int32_t i = 0; i <= n - 1; ++i) {
    const std::int32_t rem1 = r1 - n * q1;
    r1 = rem1 * B;
    q1 = r1 / n;
    const std::int32_t rem2 = r2 - n * q2;
    r2 = rem2 * B2;
    q2 = r2 / n;
    Nb_PeriodeEntiere[i] = static_cast<std::int16_t>(q2 - q1);
  }
  std::int32_t L = 0;
  std::int32_t j = n - 1;
  const std::int16_t last = Nb_PeriodeEntiere[n - 1];
  do {
    // For n = 2 and an even base the remainders are 1, 0 and no earlier entry equals the last, so
    // the search stops here instead of reading before the table.
    if (j == 0) {
      Nb_LongPeriode = 0;
      return 0;
    }
    j = j - 1;
    L = L + 1;
  } while (Nb_PeriodeEntiere[j] != last);
  // Copies L + 1 entries, the closing one included. For 12, base 2, numerator 1 the remainders are
  // 1, 2, 4, 8, 4, 8 and so on to a final 8, giving 8, 4, 8.
  for (j = 0; j <= L; ++j) Nb_Periode[j] = Nb_PeriodeEntiere[n - 1 - L + j];
  if (L == 1 && Nb_PeriodeEntiere[n - 1] == 0) L = 0;
  Nb_LongPeriode = L;
  return L;
}

void plain_bres_lineto(std::int32_t x2, std::int32_t y2) {
  std::int32_t x = gl_org_x, y = gl_org_y;
  std::int32_t dx = std::abs(static_cast<std::int32_t>(static_cast<std::int16_t>(x2 - x)));
  std::int32_t sx = x2 - x > 0 ? 1 : -1;
  std::int32_t dy = std::abs(static_cast<std::int32_t>(static_cast<std::int16_t>(y2 - y)));
  std::int32_t sy = y2 - y > 0 ? 1 : -1;
  const bool steep = dy > dx;
  if (steep) {
    // For a steep line the axes change places, so the loop can always step along the longer one;
    // the pixel call swaps them back.
    std::swap(x, y);
    std::swap(dx, dy);
    std::swap(sx, sy);
  }
  std::int32_t e = 2 * dy - dx;
  for (std::int32_t i = 0; i <= dx - 1; ++i) {
    if (steep) {
      plain_bres_putpixel(y, x);
    } else {
      plain_bres_putpixel(x, y);
    }
    // As dy is at most dx, this runs at most once a pixel. From (0, 0) to (4, 1), e starts at -2
    // and exceeds 0 at the third pixel, so y rises for the fourth.
    while (e > 0) {
      y = y + sy;
      e = e - 2 * dx;
    }
    x = x + sx;
    e = e + 2 * dy;
  }
  // The loop stops one pixel short and the end is drawn here, so a line of no length still gives
  // one pixel.
  plain_bres_putpixel(x2, y2);
  gl_org_x = x2;
  gl_org_y = y2;
}

void plain_bres_partlineto(std::int32_t x, std::int32_t y, double t) {
  // Both coordinates are worked out from the old pen position before the call moves it; the casts
  // cut toward zero.
  plain_bres_lineto(static_cast<std::int32_t>((x - gl_org_x) * t + gl_org_x),
                    static_cast<std::int32_t>((y - gl_org_y) * t + gl_org_y));
}

std::int32_t plain_GraphePremBaseDivNb(std::int32_t n, std::int32_t b, std::int32_t k) {
  // The figure asks only for the fractions 1/n .. (n - 1)/n of a number of
  // the tables; the figure driver may ask for any, and nothing is drawn then.
  if (n < 2 || n > kTableCapacity || k < 1 || k >= n) return 0;
  const std::int32_t L = plain_of_getperiodeNb(n, b, k);
  Nb_LongPeriode = L;
  // Fewer than two remainders make no chord: a fixed remainder is drawn as a point and counts as a
  // cycle, while a terminating expansion marks residue 0 and counts as none.
  if (L < 2) {
    std::int32_t v = 0;
    if (L == 1) {
      v = Nb_Periode[0];
      gl_CompteurPeriode = gl_CompteurPeriode + 1;
    }
    const ScreenPoint p = residue_point(n, v);
    gfx::putpixel(p.x, p.y, 15);
    return L;
  }
  bool drew = false;
  std::int32_t p = 0;
  for (std::int32_t j = 0; j <= L; ++j) {
    const std::int32_t v = Nb_Periode[j];
    const ScreenPoint point = residue_point(n, v);
    if (j == 0) {
      bres_moveto(point.x, point.y);
    } else {
      const std::int32_t key = chord_key(p, v);
      std::int32_t i = 0;
      while (i < gl_NbDeja && gl_Deja[i] != key) i = i + 1;
      // A chord already listed means this cycle has been drawn before, from another numerator, so
      // the pen moves on and the loop is ended by pushing j past L.
      if (i == gl_NbDeja) {
        gl_Deja[gl_NbDeja] = key;
        gl_NbDeja = gl_NbDeja + 1;
        drew = true;
        plain_bres_lineto(point.x, point.y);
      } else {
        bres_moveto(point.x, point.y);
        j = L + 1;
      }
    }
    p = v;
    if (gfx::kbhit()) j = L + 1;
  }
  // Counts a cycle once however many chords it has, which is how plain_cycles tells a new cycle
  // from a repeated one.
  if (drew) gl_CompteurPeriode = gl_CompteurPeriode + 1;
  return L;
}

void plain_GraphePremBase(std::int32_t n, std::int32_t b) {
  std::int32_t reduced = 0;
  Exponents ex;
  // The arithmetic uses the base as reduced by the frame, while the base as given is passed only
  // for display.
  if (draw_figure_frame(n, b, reduced, ex)) plain_cycles(n, reduced, b, ex);
}
