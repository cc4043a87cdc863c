// The figure's cycle drawing. A remainder r goes to r*b mod n, so the
// fraction k/n reaches the cycle of k*b^(n-1) mod n after its n - 1 steps of
// long division; one walk along each cycle tells its length for every
// fraction that reaches it, and a mark on each residue tells which chords
// were drawn. The screen, the trace and the counters are those of the
// procedure as written, which refills the remainder table for every
// fraction and searches the chord keys one by one; only the cost differs.
#include "figure/cycles.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <string_view>

#include "figure/drawing_state.h"
#include "figure/drawing_watch.h"
#include "figure/geometry.h"
#include "graphics/bres.h"
#include "graphics/platform/platform.h"
#include "graphics/screen.h"
#include "numtheory/arith.h"
#include "numtheory/periods.h"

namespace {

// The residues of the figure being drawn. Kept in static storage: the
// program allocates nothing beyond its period tables.
class Residues {
 public:
  void reset(std::int32_t n, std::int32_t b) {
    n_ = n;
    b_ = b;
    std::fill_n(point_known_.begin(), n, std::uint8_t{0});
    std::fill_n(cycle_length_.begin(), n, std::int16_t{0});
    std::fill_n(chord_drawn_.begin(), n, std::uint8_t{0});
    // b^(n-1) mod n: where the n - 1 steps of the long division take k.
    power_ = power_mod(b, n - 1, n);
  }

  std::int32_t next(std::int32_t r) const { return r * b_ % n_; }
  // The point of residue v, worked out the first time it is needed: a
  // figure that ends at its first fractions needs only a few.
  const ScreenPoint& point(std::int32_t v) {
    const auto i = static_cast<std::size_t>(v);
    if (point_known_[i] == 0) {
      points_[i] = residue_point(n_, v);
      point_known_[i] = 1;
    }
    return points_[i];
  }

  // The residue the remainders of k/n stand on after n - 1 steps: the last
  // entry of the remainder table, and the first of its cycle.
  std::int32_t cycle_start(std::int32_t k) const {
    return static_cast<std::int32_t>(static_cast<std::int64_t>(k) * power_ % n_);
  }

  // The length of the cycle through c (c lies on a cycle), walked once.
  std::int32_t cycle_length(std::int32_t c) {
    if (cycle_length_[static_cast<std::size_t>(c)] == 0) {
      std::int32_t length = 1;
      for (std::int32_t r = next(c); r != c && length < n_; r = next(r)) ++length;
      std::int32_t r = c;
      for (std::int32_t i = 0; i < length; ++i, r = next(r)) {
        cycle_length_[static_cast<std::size_t>(r)] = static_cast<std::int16_t>(length);
      }
    }
    return cycle_length_[static_cast<std::size_t>(c)];
  }

  // Whether the chord between u and its successor v, or the same chord
  // walked the other way, is among those drawn: the chords drawn are always
  // from a residue to its successor, so this is the search of their keys.
  bool chord_known(std::int32_t u, std::int32_t v) const {
    return chord_drawn_[static_cast<std::size_t>(u)] != 0 ||
           (next(v) == u && chord_drawn_[static_cast<std::size_t>(v)] != 0);
  }
  void mark_chord(std::int32_t u) { chord_drawn_[static_cast<std::size_t>(u)] = 1; }

 private:
  std::int32_t n_ = 0;
  std::int32_t b_ = 0;
  std::int32_t power_ = 1;
  std::array<ScreenPoint, kTableCapacity> points_{};
  std::array<std::uint8_t, kTableCapacity> point_known_{};
  std::array<std::int16_t, kTableCapacity> cycle_length_{};
  std::array<std::uint8_t, kTableCapacity> chord_drawn_{};
};

Residues g_residues;

// The cycle of k/n as the remainder table would give it: its first residue
// and its length, 0 for an expansion that ends at residue 0.
struct FractionCycle {
  std::int32_t start = 0;
  std::int32_t length = 0;
};

FractionCycle fraction_cycle(Residues& residues, std::int32_t k) {
  // Without the period tables every fraction looks terminating, as the
  // remainder search then reports.
  if (Nb_PeriodeEntiere == nullptr || Nb_Periode == nullptr) return {};
  const std::int32_t c = residues.cycle_start(k);
  if (c == 0) return {};
  return {c, residues.cycle_length(c)};
}

// Draws the cycle of one fraction unless drawn before; the counterpart of
// the procedure as written (GraphePremBaseDivNb), polling the keyboard at
// the same places.
std::int32_t draw_fraction(Residues& residues, const FractionCycle& cycle) {
  const std::int32_t lng = cycle.length;
  Nb_LongPeriode = lng;
  if (lng < 2) {
    std::int32_t v = 0;
    if (lng == 1) {
      v = cycle.start;
      ++gl_CompteurPeriode;
    }
    const ScreenPoint& p = residues.point(v);
    gfx::putpixel(p.x, p.y, 15);
    if (DrawingWatch* watch = drawing_watch()) {
      if (lng == 1) watch->cycle_begins(v, 1);
      watch->marked();
    }
    return lng;
  }

  bool drew = false;
  std::int32_t previous = 0;
  std::int32_t v = cycle.start;
  for (std::int32_t j = 0; j <= lng; ++j) {
    if (j > 0) v = residues.next(previous);
    const ScreenPoint& p = residues.point(v);
    if (j == 0) {
      bres_moveto(p.x, p.y);
    } else if (!residues.chord_known(previous, v)) {
      if (gl_NbDeja < kTableCapacity) {
        gl_Deja[gl_NbDeja++] = chord_key(previous, v);
        residues.mark_chord(previous);
      }
      DrawingWatch* watch = drawing_watch();
      if (watch != nullptr && !drew) watch->cycle_begins(cycle.start, lng);
      drew = true;
      bres_lineto(p.x, p.y);
      if (watch != nullptr) watch->marked();
    } else {
      bres_moveto(p.x, p.y);
      j = lng + 1;
    }
    previous = v;
    if (gfx::kbhit()) j = lng + 1;
  }
  if (drew) ++gl_CompteurPeriode;
  return lng;
}

// A line of the left column that the loop writes for each fraction, in
// colour 13: a label, a value in decimal and what follows it, as
// write_left(y, 13, strprintf("label%dafter", value)) writes it, put
// together on the stack without a format or an allocation (the loop writes
// thousands of them).
void write_count(int y, std::string_view label, std::int32_t value, std::string_view after = {}) {
  constexpr std::size_t kPart = 16;   // a label, or what follows, at most (the loop's own literals)
  constexpr std::size_t kValue = 11;  // "-2147483648"
  char text[2 * kPart + kValue];
  char* end = text + label.copy(text, kPart);
  end = std::to_chars(end, end + kValue, value).ptr;
  end += after.copy(end, kPart);
  gfx::setcolor(13);
  gfx::outtextxy(1, y, std::string_view(text, static_cast<std::size_t>(end - text)));
}

}  // namespace

void draw_cycles(std::int32_t n, std::int32_t b, std::int32_t b_shown, const Exponents& ex) {
  Residues& residues = g_residues;
  residues.reset(n, b);
  gl_CompteurPeriode = 0;
  gl_NbDeja = 0;
  std::int32_t last_count = 0;
  std::int32_t cpt_per = 0;
  const std::int32_t total = of_gettotalperiode(n, b);
  if (total != n - 1) ratio_bar(n, total);
  if (total != 0) {
    erase_left(379);
    erase_left(393);
    write_left(379, 13, "CptPer:0");
    write_count(393, "Fin \x85 :", total);
  }

  if (DrawingWatch* watch = drawing_watch()) watch->cycles_begin(n, b);
  bool interrupted = false;
  bool done = false;
  std::int32_t r = 0;
  std::int32_t k = 1;
  // Ending the loop lets the rest of the current pass run, the key test
  // included.
  for (; k < n && !done; ++k) {
    const FractionCycle cycle = fraction_cycle(residues, k);
    const std::int32_t lng = cycle.length;
    if (lng == n - 1) {
      write_count(71, "LngPer=", lng, "=p-1");
      write_left(85, 14, "Seule periode");
      erase_left(379);
      erase_left(393);
    } else {
      if (total != 0) {
        erase_left(113);
        erase_left(127);
        write_count(113, "Divid:", k);
        write_count(127, "LngPer:", lng);
      }
      if (k == 1) {
        if (total != 0) {
          write_left(71, 13, "NoPer:1");
          write_count(85, "LngPer:", lng);
        } else {
          gfx::setcolor(15);
          EcritCentre(43, "Toujours juste");
        }
      }
    }

    r = draw_fraction(residues, cycle);
    if (r == 0) done = true;
    if (r == n - 1) {
      if (ex.known) {
        if (of_getpgcd(n - 1, ex.e1) != 1) {
          two_bells();
          write_left(421, 5, exponent_line(b_shown, ex.g, ex.e1, n));
        }
        if (of_getpgcd(n - 1, ex.e2) != 1) {
          two_bells();
          write_left(435, 5, exponent_line(ex.inv, ex.g, ex.e2, n));
        }
      }
      done = true;
    } else if (gl_CompteurPeriode != last_count) {
      last_count = gl_CompteurPeriode;
      cpt_per += Nb_LongPeriode;
      erase_left(71);
      erase_left(85);
      erase_left(99);
      write_count(71, "NoPer:", gl_CompteurPeriode);
      write_count(85, "LngPer:", Nb_LongPeriode);
      write_count(99, "DerDiv:", k);
      erase_left(379);
      write_count(379, "CptPer:", cpt_per);
      if (cpt_per == total && cpt_per == n - 1) done = true;
    }
    if (gfx::kbhit()) {
      interrupted = true;
      done = true;
    }
  }
  // The period tables are left as the remainders of the last fraction drawn
  // fill them.
  of_getperiodeNb(n, b, k - 1);

  if (r != n - 1 && total != 0) {
    erase_left(71);
    write_count(71, "NbPer:", gl_CompteurPeriode);
    if (cpt_per != total && !interrupted) {
      two_bells();
      write_left(337, 5, strprintf("Aie:%d/%d", total, cpt_per));
    }
  }
  if (interrupted) return;
  write_left(239, 14, "Fin");
}
