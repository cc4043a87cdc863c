// The figure's texts, panels and ratio bar: everything of the main screen
// but the cycles.
#include "figure/figure_frame.h"

#include "figure/figure.h"

#include "figure/geometry.h"
#include "graphics/platform/platform.h"
#include "graphics/screen.h"
#include "graphics/subject.h"
#include "numtheory/arith.h"
#include "numtheory/periods.h"

namespace {

// "7 premier" or "12=2^2x3".
std::string factor_line(std::int32_t v) {
  if (of_getpremdiv(v) == v) return strprintf("%d premier", v);
  return strprintf("%d=%s", v, of_getdecomposition(v));
}

// The colour of an exponent line. A power g^e of a primitive root has the
// full period exactly when e is coprime to n - 1; a line that contradicts it
// is drawn in colour 5 with the bells, as a check of the arithmetic itself.
int exponent_colour(bool full_period, std::int32_t d) {
  const bool wrong = full_period ? d != 1 : d == 1;
  if (wrong) {
    two_bells();
    return 5;
  }
  return full_period ? 2 : 13;
}

// The exponents of base and inverse in the prime panel, and the
// product lines when one of them divides n - 1. b is in 1..n-1 here.
void exponent_lines(std::int32_t n, std::int32_t b, Exponents& ex) {
  const std::int32_t per = of_getperiode(n, b);
  const bool full = per == n - 1;
  ex.e1 = of_getPuissance(n, ex.g, b);
  int colour = exponent_colour(full, of_getpgcd(n - 1, ex.e1));
  write_left(421, colour, exponent_line(b, ex.g, ex.e1, n));
  ex.e2 = of_getPuissance(n, ex.g, ex.inv);
  colour = exponent_colour(full, of_getpgcd(n - 1, ex.e2));
  write_left(435, colour, exponent_line(ex.inv, ex.g, ex.e2, n));
  ex.known = true;

  const std::int32_t lo = b < ex.inv ? b : ex.inv;
  const std::int32_t hi = b < ex.inv ? ex.inv : b;
  // n is prime and b in 1..n-1: the inverse is too, so lo >= 1.
  const std::int32_t q = (n - 1) / lo;  // NOLINT(clang-analyzer-core.DivideZero)
  if (lo * q == n - 1 && full) {
    colour = 15;
    if (q % 4 == 0 || q % 4 == 3) {
      two_bells();
      colour = 5;
    }
    write_right(435, colour, strprintf("%d*%d=%d", lo, q, n - 1));
  }
  const std::int32_t q2 = (n - 1) / hi;
  if (hi * q2 == n - 1 && full) {
    two_bells();
    write_right(421, 5, strprintf("%d*%d=%d !", hi, q2, n - 1));
  }
}

void prime_panel(std::int32_t n, std::int32_t b, Exponents& ex) {
  write_left(1, 2, strprintf("Prem=%d", n));
  write_left(15, 13, strprintf("p-1=%s", of_getdecomposition(n - 1)));
  ex.g = of_getgraine(n);
  write_left(407, 14, strprintf("Graine = %d", ex.g));
  // A base outside 1..n-1 is never a residue that the discrete exponent
  // reaches (and a multiple of n has none at all), so its lines are left out.
  if (b >= 1 && b <= n - 1) exponent_lines(n, b, ex);

  const std::int32_t nb = of_getNbBase(n);
  write_right(15, 2, strprintf("Nb bases = %d", nb));
  const double abundance = static_cast<double>(nb) / (n - 1) * 100;
  write_right(1, 14, strprintf("Abondance=%10.7f%%", abundance));
  write_right(29, 13, strprintf("Abond.=%d/%d", nb, n - 1));
  const std::int32_t d = of_getpgcd(n - 1, nb);
  write_right(43, 13, strprintf("Abond.=%d/%d", nb / d, (n - 1) / d));
}

void composite_panel(std::int32_t n) {
  write_left(1, 2, strprintf("%d=%s", n, of_getdecomposition(n)));
  write_left(15, 13, "Non premier");
  write_right(449, 12, strprintf("%c Morvel", 1));
}

// The thresholds of the palette levels, as the application last gave them.
PaletteThresholds g_palette_thresholds;

}  // namespace

void set_palette_thresholds(const PaletteThresholds& thresholds) { g_palette_thresholds = thresholds; }

void write_left(int y, int colour, const std::string& text) {
  gfx::setcolor(colour);
  gfx::outtextxy(1, y, text);
}

void write_right(int y, int colour, const std::string& text) {
  gfx::setcolor(colour);
  EcritDroite(static_cast<std::int16_t>(y), text);
}

void erase_left(int y) {
  static const std::string kBlocks(13, '\xdb');
  gfx::setcolor(0);
  gfx::outtextxy(1, y, kBlocks);
}

void two_bells() {
  gfx::bell();
  gfx::bell();
}

std::string exponent_line(std::int32_t v, std::int32_t g, std::int32_t e, std::int32_t n) {
  return strprintf("%d%c(%d^%d)%d", v, 240, g, e, n);
}

void ratio_bar(std::int32_t n, std::int32_t total) {
  draw_share_bar(static_cast<double>(total) / (n - 1));
  EcritDroite(15, strprintf("%d/%d", total, n - 1));
  const std::int32_t d = of_getpgcd(n - 1, total);
  if (d != 1) EcritDroite(29, strprintf("%d/%d", total / d, (n - 1) / d));
}

bool draw_figure_frame(std::int32_t n, std::int32_t b, std::int32_t& reduced_base, Exponents& ex) {
  if (n >= 2 && n <= kTableCapacity) gfx::show_subject(gfx::ScreenKind::kFigure, n, residue_of(n, b));
  gfx::clearviewport();
  apply_palette(kFigurePalettes[static_cast<std::size_t>(palette_level(n, g_palette_thresholds))]);

  // The texts name the base as the caller gave it; the arithmetic takes it
  // modulo n, 0 standing for every multiple of n.
  if (b == 0) {
    write_left(29, 15, strprintf("Base=%dn", n));
  } else {
    write_left(29, 2, strprintf("Base=%d+%dn", b, n));
  }
  if (b > 1 && b <= kFactorisableMax) write_left(449, 13, factor_line(b));

  // A number the period tables cannot hold, or one with no residues to
  // stand on the circle, gets no figure: only the texts that need nothing of
  // its arithmetic.
  const bool valid_number = n >= 2 && n <= kTableCapacity;
  if (!valid_number) {
    write_right(463, 12, "Ru.Dalvennec");
    return false;
  }
  const std::int32_t bm = residue_of(n, b);

  if (n < kLabelLimit) {
    gfx::setcolor(14);
    gfx::outtextxy(316, 0, "0");
    gfx::setcolor(7);
    for (std::int32_t k = 1; k <= n - 1; ++k) {
      const ScreenPoint p = label_position(n, k);
      gfx::outtextxy(p.x, p.y, strprintf("%d", k));
    }
  }

  ex = Exponents{};
  ex.inv = of_getinverse(n, bm);
  if (ex.inv != 0) {
    const int colour = bm < ex.inv ? 13 : (bm == ex.inv ? 15 : 7);
    write_left(43, colour, strprintf("BInv=%d+%dn", ex.inv, n));
    write_left(463, 13, factor_line(ex.inv));
  }

  if (of_getpremdiv(n) == n) {
    prime_panel(n, b, ex);
  } else {
    composite_panel(n);
  }
  write_right(463, 12, "Ru.Dalvennec");

  if (bm == 0) {
    gfx::putpixel(319, n < kLabelLimit ? 20 : 1, 15);
    write_left(239, 15, "Fin");
    gfx::setcolor(15);
    EcritCentre(43, "Toujours juste");
    return false;
  }
  reduced_base = bm;
  return true;
}
