// The facts of a pair (a number n and a base b), each computed by the same
// functions as the screens that show it, so that the explanation and the
// screen always agree.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "figure/geometry.h"
#include "numtheory/decimal.h"
#include "numtheory/limits.h"

namespace explain {

// The number's range: the figure's domain, the capacity of its tables
// (above the program's own limit, which its screens stop at).
inline constexpr std::int32_t kMinNumber = ::kMinNumber;
inline constexpr std::int32_t kMaxNumber = kTableCapacity;

// How many remainders and digits of 1/n are listed.
inline constexpr std::size_t kListedSteps = 24;
// How many rows of the long division of 1/n are written out.
inline constexpr std::size_t kShownDivisionRows = 6;
// How many digits of a repeating block are written out.
inline constexpr std::size_t kShownCycleDigits = 60;
// A pixel crossed this often or more keeps the colour it has.
inline constexpr int kCrossingSteps = 5;

using Factorisation = std::vector<std::pair<std::int32_t, std::int32_t>>;  // (prime, exponent), ascending

// The colour of a figure pixel crossed `crossings` times, as the screen
// shows it.
struct CrossingColour {
  int crossings = 0;
  std::int16_t colour = 0;     // the palette entry (the rasteriser's colour)
  std::int16_t ega_value = 0;  // that entry's value in the figure's palette
  std::uint32_t rgb = 0;       // 0xRRGGBB
};

// The digits of 1/n in a digit base: those before the repeating block, and
// the block (at most kCycleDigits of them) with its whole length.
struct Repetend {
  std::int64_t base = 0;
  std::vector<std::int64_t> before;
  std::vector<std::int64_t> cycle;
  std::int32_t cycle_length = 0;  // 0 when 1/n terminates
};

// One row of a long division: r × D = q × n + r'.
struct DivisionRow {
  std::int32_t remainder = 0;
  std::int64_t times_base = 0;
  std::int64_t digit = 0;
  std::int32_t next = 0;
};

struct PairFacts {
  std::int32_t n = 0;
  std::int32_t base = 0;   // in 0 .. n - 1
  DecimalText base_given;  // the base as the user gave it
  bool prime = false;      // the program's test: n is its own smallest prime divisor
  Factorisation factors;
  Factorisation factors_n_minus_1;  // empty for n = 2
  std::int32_t gcd = 0;             // gcd(n, base); n for base 0
  std::optional<std::int32_t> inverse;
  // The cycle of the remainders 1, b, b^2, ... of 1/n: its length (0 when
  // they reach 0) and how many remainders come before it (for a
  // terminating 1/n, the number of its digits).
  std::int32_t period = 0;
  std::int32_t preperiod = 0;
  std::int32_t total = 0;   // total length of the cycles of non-zero remainders
  std::int32_t cycles = 0;  // distinct cycles of non-zero remainders
  // (length, how many cycles have it), ascending by length.
  std::vector<std::pair<std::int32_t, std::int32_t>> cycle_lengths;
  bool single_period = false;
  std::optional<std::int32_t> primitive_root;
  std::optional<std::int32_t> exponent;
  std::optional<std::int32_t> inverse_exponent;
  std::optional<std::int32_t> single_period_bases;
  std::optional<double> abundance_percent;
  std::vector<std::int32_t> remainders;             // at most kListedSteps
  std::optional<std::vector<std::int32_t>> digits;  // base >= 2: kListedSteps digits
  int palette_level = 0;
  std::array<CrossingColour, kCrossingSteps> crossing_colours{};
  // In the digit base: the base as given from 2 to 2^31 - 1, else the
  // reduced base from 2 on; none below that.
  std::optional<Repetend> repetend;
  std::vector<DivisionRow> division;  // at most kDivisionRows, empty without a digit base

  // The part of n prime to the base (n stripped of the primes it shares
  // with it): the cycles fill its non-zero residues.
  std::int32_t coprime_part() const { return total + 1; }
  // Whether the base was given outside 0 .. n - 1.
  bool base_reduced() const { return base_given.text() != std::to_string(base); }
};

// The facts of n (kMinNumber .. kMaxNumber) and a base as given, the
// palette level chosen by `thresholds`.
PairFacts compute_facts(std::int32_t n, const DecimalText& base, const PaletteThresholds& thresholds = {});
// The same for a base already in 0 .. n - 1 (or taken modulo n).
PairFacts compute_facts(std::int32_t n, std::int32_t base, const PaletteThresholds& thresholds = {});

// The first `count` digits of 1/n in `base` (>= 2) after the point.
std::vector<std::int32_t> digits_of(std::int32_t n, std::int32_t base, std::size_t count);

// What the plan view of n adds: for a prime, the single-period bases that
// divide n - 1 (the multiples F1 .. F10 take), for a composite the bases
// that are their own inverse (the marks on its rim).
struct PlanFacts {
  std::vector<std::pair<std::int32_t, std::int32_t>> multiples;  // (base, inverse)
  std::int32_t self_inverse_bases = 0;
};
PlanFacts compute_plan_facts(const PairFacts& facts);

// A residue of the circle asked about: its row of the division by the
// reduced base, the cycle through it (empty when it is on none: 0, or a
// remainder before a cycle) and the smallest k whose remainders k, k·b,
// k·b², … reach it.
struct PointFacts {
  std::int32_t residue = 0;
  std::int64_t times_base = 0;
  std::int64_t digit = 0;
  std::int32_t next = 0;
  std::vector<std::int32_t> cycle;  // from the residue on, in the order of the division
  std::optional<std::int32_t> first_k;
};
PointFacts compute_point_facts(std::int32_t n, std::int32_t base, std::int32_t residue);

}  // namespace explain
