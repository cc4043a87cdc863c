// The facts of a pair (a number n and a base b), each computed by the same
// functions as the screens that show it, so that the explanation and the
// screen always agree.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace explain {

// The number's range: the figure's domain, the capacity of its tables.
inline constexpr std::int32_t kMinNumber = 2;
inline constexpr std::int32_t kMaxNumber = 5550;

// How many remainders and digits of 1/n are listed.
inline constexpr std::size_t kListedSteps = 24;

using Factorisation = std::vector<std::pair<std::int32_t, std::int32_t>>;  // (prime, exponent), ascending

struct PairFacts {
  std::int32_t n = 0;
  std::int32_t base = 0;  // in 0 .. n - 1
  bool prime = false;     // the program's test: n is its own smallest prime divisor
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
  bool single_period = false;
  std::optional<std::int32_t> primitive_root;
  std::optional<std::int32_t> exponent;
  std::optional<std::int32_t> inverse_exponent;
  std::optional<std::int32_t> single_period_bases;
  std::optional<double> abundance_percent;
  std::vector<std::int32_t> remainders;             // at most kListedSteps
  std::optional<std::vector<std::int32_t>> digits;  // base >= 2: kListedSteps digits

  // The part of n prime to the base (n stripped of the primes it shares
  // with it): the cycles fill its non-zero residues.
  std::int32_t coprime_part() const { return total + 1; }
};

// The base taken modulo n into 0 .. n - 1, as the figure takes it.
std::int32_t reduce_base(std::int32_t n, std::int64_t base);

// The facts of n (kMinNumber .. kMaxNumber) and base (already reduced).
PairFacts compute_facts(std::int32_t n, std::int32_t base);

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

}  // namespace explain
