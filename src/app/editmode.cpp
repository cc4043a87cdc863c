// The edit mode: a number, then a base, typed on the console, each either
// absolute or relative to the current value, with the single-period bases
// of a prime number or the factorisation of a composite one in between.
#include "app/editmode.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "graphics/dostext.h"
#include "graphics/platform/platform.h"
#include "numtheory/arith.h"
#include "numtheory/limits.h"
#include "numtheory/periods.h"

namespace {

// The line buffer is 128 bytes with its terminator: a longer line is cut at
// 127 characters as it is typed.
constexpr std::size_t kLineLength = 127;

// The list of single-period bases stops there; a large prime has up to 2000
// of them and the console keeps only 30 rows.
constexpr int kMaxListedBases = 450;

std::string read_typed_line() {
  std::string line = gfx::console_gets(kLineLength);
  if (line.size() > kLineLength) line.resize(kLineLength);
  return line;
}

bool is_relative(const std::string& line) { return !line.empty() && (line[0] == '+' || line[0] == '-'); }

// The value of a typed line: a number as it stands, or for a relative line
// "+N" or "-N" what `moved(up, N)` makes of the current value; a relative
// line whose step reads as 0 (a word, a bare sign) gives 0.
template <typename Move>
std::int64_t typed_value(const std::string& line, Move moved) {
  if (!is_relative(line)) return gfx::dos_atol(line);
  const std::int32_t step = gfx::dos_atol(std::string_view(line).substr(1));
  if (step == 0) return 0;
  return moved(line[0] == '+', step);
}

// The sums are taken in 64 bits, so that a huge typed offset cannot wrap
// round into an acceptable-looking value.
std::int32_t saturate(std::int64_t v) {
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<std::int32_t>(v);
}

std::int32_t enter_number(std::int32_t number) {
  gfx::console_printf(
      "Entrez un nombre entre 2 et %d \nou <Entr\202e> pour garder l'ancien (%d):", kNumberLimit, number);
  const std::string line = read_typed_line();

  // A relative step below 0 stops at 0.
  std::int64_t t = typed_value(line, [number](bool up, std::int32_t step) {
    const std::int64_t moved = up ? std::int64_t{number} + step : std::int64_t{number} - step;
    return moved < 0 ? 0 : moved;
  });

  // Nothing outside the program's own range of numbers, kMinNumber ..
  // kNumberLimit, leaves the dialogue: the figure's period tables hold 5550
  // entries, and a number below 2 has no base to draw. An empty line, a 0, a
  // word, a relative entry that falls to 1 or less, and any number below 2
  // all keep the current number.
  if (t < kMinNumber) {
    if (line.empty()) {
      gfx::console_printf("\nNombre = %d", number);
    } else {
      gfx::console_printf("\nLe nombre '%s' sera remplac\x82 par : %d", line.c_str(), number);
    }
    t = number;
  }
  if (t > kNumberLimit) {
    t = kNumberLimit;
    gfx::console_printf("\nLe nombre '%s' sera remplac\x82 par : %d", line.c_str(), kNumberLimit);
  }
  // Only a current number already below the range gets here.
  if (t < kMinNumber) {
    t = kMinNumber;
    gfx::console_printf("\nLe nombre '%s' sera remplac\x82 par : %d", line.c_str(), kMinNumber);
  }
  return static_cast<std::int32_t>(t);
}

void show_kind(std::int32_t t) {
  if (of_getpremdiv(t) == t) {
    gfx::console_printf("\nPremier :%d", t);
    gfx::console_write("\nListe de bases g\x82n\x82rant des p\x82riodes uniques: ");
    std::string listed;
    int count = 0;
    for (std::int32_t b = 2; b <= t - 1 && count < kMaxListedBases; ++b) {
      if (of_getperiode(t, b) == t - 1) {
        listed += std::to_string(b);
        listed += '-';
        ++count;
      }
    }
    gfx::console_write(listed);
  } else {
    gfx::console_printf("\n%d = %s", t, of_getdecomposition(t));
  }
}

void wait_for_enter() {
  gfx::console_write("\n<Entr\202e> pour continuer");
  read_typed_line();
}

std::int32_t enter_base(std::int32_t t, std::int32_t base) {
  gfx::console_printf("\nEntrez une base entre 2 et %d (ou <Entr\202e> pour %d):", t - 1, base);
  const std::string line = read_typed_line();

  // A relative step turns round the number.
  const std::int64_t tb = typed_value(line, [t, base](bool up, std::int32_t step) {
    return up ? (std::int64_t{base} + step) % t : (std::int64_t{t} + base - step) % t;
  });

  // A negative base (a blank before the minus sign, or a relative '-' larger
  // than the number plus the base) is refused like an empty line.
  if (tb <= 0) {
    // The current base taken into 0 .. t - 1: a negative current base would
    // otherwise keep its sign through the signed remainder.
    const std::int32_t replacement = residue_of(t, base);
    if (line.empty()) {
      gfx::console_printf("\nBase = %d", base);
    } else {
      gfx::console_printf("\nLa base '%s' sera remplac\202e par : %d", line.c_str(), replacement);
    }
    wait_for_enter();
    return replacement;
  }
  if (tb % t != tb) {
    const std::int32_t typed = saturate(tb);
    gfx::console_printf("\nLa base %d sera remplac\202e par : %d", typed, typed % t);
    wait_for_enter();
    return typed % t;
  }
  return static_cast<std::int32_t>(tb);
}

}  // namespace

void GetNbBaseEntree(std::int32_t& number, std::int32_t& base) {
  gfx::clearviewport();
  gfx::gotoxy(1, 1);
  const std::int32_t t = enter_number(number);
  show_kind(t);
  const std::int32_t tb = enter_base(t, base);
  number = t;
  base = tb;
}
