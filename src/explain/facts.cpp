// The facts of a pair, from the program's own arithmetic: the primality
// test, the inverse, the seed, the discrete exponents, the count of
// single-period bases and the total period are the calls the figure makes;
// only the walk of the remainders of 1/n, which the figure keeps in its
// tables while it draws, is done here on its own.
#include "explain/facts.h"

#include <algorithm>
#include <limits>

#include "graphics/bres.h"
#include "graphics/platform/platform.h"
#include "numtheory/arith.h"
#include "numtheory/periods.h"

namespace explain {

namespace {

// The factorisation by repeated smallest prime divisors, as the screens'
// factorisation texts are made.
Factorisation factorise(std::int32_t m) {
  Factorisation out;
  while (m > 1) {
    const std::int32_t p = of_getpremdiv(m);
    if (!out.empty() && out.back().first == p) {
      ++out.back().second;
    } else {
      out.emplace_back(p, 1);
    }
    m /= p;
  }
  return out;
}

std::int32_t times_mod(std::int32_t r, std::int32_t b, std::int32_t n) {
  return static_cast<std::int32_t>(static_cast<std::int64_t>(r) * b % n);
}

// The cycles of r -> r * b mod n among the non-zero residues, as (length,
// count) ascending: each residue is walked once, marked by the walk that
// first reached it.
std::vector<std::pair<std::int32_t, std::int32_t>> cycle_lengths_of(std::int32_t n, std::int32_t b) {
  std::vector<std::int32_t> walk_of(static_cast<std::size_t>(n), 0);
  std::vector<std::int32_t> count_of_length(static_cast<std::size_t>(n), 0);
  for (std::int32_t start = 1; start < n; ++start) {
    std::int32_t r = start;
    while (r != 0 && walk_of[static_cast<std::size_t>(r)] == 0) {
      walk_of[static_cast<std::size_t>(r)] = start;
      r = times_mod(r, b, n);
    }
    // Back on a residue of this same walk: a new cycle closes here.
    if (r != 0 && walk_of[static_cast<std::size_t>(r)] == start) {
      std::int32_t length = 1;
      for (std::int32_t x = times_mod(r, b, n); x != r; x = times_mod(x, b, n)) ++length;
      ++count_of_length[static_cast<std::size_t>(length)];
    }
  }
  std::vector<std::pair<std::int32_t, std::int32_t>> lengths;
  for (std::int32_t length = 1; length < n; ++length) {
    if (const std::int32_t c = count_of_length[static_cast<std::size_t>(length)]; c != 0)
      lengths.emplace_back(length, c);
  }
  return lengths;
}

// The digit base of 1/n: the base as given while it fits the program's
// long, else the reduced one; none below 2.
std::optional<std::int64_t> digit_base(const DecimalText& given, std::int32_t reduced) {
  const std::optional<std::int64_t> value = decimal_value(given);
  if (value && *value >= 2 && *value <= std::numeric_limits<std::int32_t>::max()) return value;
  if (reduced >= 2) return reduced;
  return std::nullopt;
}

// The long division of 1/n in base d: the digits before the repeating
// block and the block, then its first rows.
void divide(PairFacts& f, std::int64_t d) {
  Repetend rep;
  rep.base = d;
  const auto before = static_cast<std::size_t>(f.preperiod);
  const std::size_t shown = before + std::min(static_cast<std::size_t>(f.period), kShownCycleDigits);
  std::int64_t r = 1;
  for (std::size_t i = 0; i < std::max(shown, kShownDivisionRows); ++i) {
    const std::int64_t t = r * d;
    if (i < kShownDivisionRows && (f.division.empty() || f.division.back().next != 0)) {
      f.division.push_back({static_cast<std::int32_t>(r), t, t / f.n, static_cast<std::int32_t>(t % f.n)});
    }
    if (i < shown) (i < before ? rep.before : rep.cycle).push_back(t / f.n);
    r = t % f.n;
  }
  rep.cycle_length = f.period;
  f.repetend = rep;
}

CrossingColour crossing_colour(int crossings, int level) {
  CrossingColour c;
  c.crossings = crossings;
  c.colour = colour_after_crossings(crossings);
  c.ega_value = figure_palette_value(level, c.colour);
  c.rgb = gfx::ega_rgb(c.ega_value);
  return c;
}

}  // namespace

std::vector<std::int32_t> digits_of(std::int32_t n, std::int32_t base, std::size_t count) {
  std::vector<std::int32_t> digits;
  std::int64_t r = 1;
  for (std::size_t i = 0; i < count; ++i) {
    const std::int64_t t = r * base;
    digits.push_back(static_cast<std::int32_t>(t / n));
    r = t % n;
  }
  return digits;
}

PairFacts compute_facts(std::int32_t n, std::int32_t base, const PaletteThresholds& thresholds) {
  DecimalText given;
  given.negative = base < 0;
  given.digits = std::to_string(base < 0 ? -static_cast<std::int64_t>(base) : base);
  return compute_facts(n, given, thresholds);
}

PairFacts compute_facts(std::int32_t n, const DecimalText& given, const PaletteThresholds& thresholds) {
  const auto base = static_cast<std::int32_t>(decimal_residue(given, n));
  PairFacts f;
  f.n = n;
  f.base = base;
  f.base_given = given;
  f.prime = is_prime(n);
  f.factors = factorise(n);
  f.factors_n_minus_1 = factorise(n - 1);
  f.gcd = of_getpgcd(n, base);
  if (const std::int32_t inv = of_getinverse(n, base); inv != 0) f.inverse = inv;

  // The remainders of 1/n up to the first one seen before (or the 0 where
  // the division ends): position of that first sighting and the step that
  // comes back to it.
  std::vector<std::int32_t> seen_at(static_cast<std::size_t>(n), -1);
  std::int32_t r = 1 % n;
  std::int32_t step = 0;
  while (seen_at[static_cast<std::size_t>(r)] < 0 && r != 0) {
    seen_at[static_cast<std::size_t>(r)] = step;
    if (f.remainders.size() < kListedSteps) f.remainders.push_back(r);
    r = times_mod(r, base, n);
    ++step;
  }
  if (r == 0) {
    if (f.remainders.size() < kListedSteps) f.remainders.push_back(0);
    f.preperiod = step;
    f.period = 0;
  } else {
    f.preperiod = seen_at[static_cast<std::size_t>(r)];
    f.period = step - f.preperiod;
  }
  // A base prime to n: its period as the screens compute it.
  if (f.gcd == 1) f.period = of_getperiode(n, base);

  f.total = of_gettotalperiode(n, base);
  f.cycle_lengths = cycle_lengths_of(n, base);
  for (const auto& [length, count] : f.cycle_lengths) f.cycles += count;
  f.single_period = f.period == n - 1;
  if (f.prime) {
    const std::int32_t g = of_getgraine(n);
    f.primitive_root = g;
    if (base != 0) {
      f.exponent = of_getPuissance(n, g, base);
      f.inverse_exponent = of_getPuissance(n, g, f.inverse.value_or(0));
    }
    const std::int32_t nb = of_getNbBase(n);
    f.single_period_bases = nb;
    f.abundance_percent = static_cast<double>(nb) / (n - 1) * 100;
  }
  if (base >= 2) f.digits = digits_of(n, base, kListedSteps);
  f.palette_level = palette_level(n, thresholds);
  for (int k = 1; k <= kCrossingSteps; ++k) {
    f.crossing_colours[static_cast<std::size_t>(k - 1)] = crossing_colour(k, f.palette_level);
  }
  if (const std::optional<std::int64_t> d = digit_base(given, base)) divide(f, *d);
  return f;
}

PlanFacts compute_plan_facts(const PairFacts& facts) {
  PlanFacts plan;
  const std::int32_t n = facts.n;
  if (facts.prime) {
    // The plan lists a single-period divisor of n - 1 unless it is already
    // listed as a base or as an inverse.
    for (std::int32_t i = 1; i < n; ++i) {
      if ((n - 1) % i != 0 || of_getperiode(n, i) != n - 1) continue;
      const bool listed = std::any_of(plan.multiples.begin(), plan.multiples.end(),
                                      [i](const auto& m) { return m.first == i || m.second == i; });
      if (!listed) plan.multiples.emplace_back(i, of_getinverse(n, i));
    }
  } else {
    // i is its own inverse when i x i leaves 1, as of_getinverse(n, i) = i
    // says, without its n steps for each base.
    for (std::int64_t i = 1; i < n; ++i) {
      if (i * i % n == 1) ++plan.self_inverse_bases;
    }
  }
  return plan;
}

}  // namespace explain

namespace explain {

PointFacts compute_point_facts(std::int32_t n, std::int32_t base, std::int32_t residue) {
  PointFacts p;
  p.residue = residue;
  p.times_base = static_cast<std::int64_t>(residue) * base;
  p.digit = p.times_base / n;
  p.next = static_cast<std::int32_t>(p.times_base % n);
  // On a cycle when its own walk comes back to it within n steps.
  std::int32_t r = p.next;
  for (std::int32_t step = 0; step < n && r != residue && r != 0; ++step) r = times_mod(r, base, n);
  if (residue != 0 && r == residue) {
    p.cycle.push_back(residue);
    for (std::int32_t x = p.next; x != residue; x = times_mod(x, base, n)) p.cycle.push_back(x);
  }
  // The residues whose walks reach it, back from it step by step: the
  // smallest non-zero one among them.
  std::vector<std::vector<std::int32_t>> before(static_cast<std::size_t>(n));
  for (std::int32_t x = 0; x < n; ++x) before[static_cast<std::size_t>(times_mod(x, base, n))].push_back(x);
  std::vector<bool> reached(static_cast<std::size_t>(n), false);
  std::vector<std::int32_t> queue = {residue};
  reached[static_cast<std::size_t>(residue)] = true;
  for (std::size_t i = 0; i < queue.size(); ++i) {
    const std::int32_t x = queue[i];
    if (x != 0 && (!p.first_k || x < *p.first_k)) p.first_k = x;
    for (const std::int32_t y : before[static_cast<std::size_t>(x)]) {
      if (!reached[static_cast<std::size_t>(y)]) {
        reached[static_cast<std::size_t>(y)] = true;
        queue.push_back(y);
      }
    }
  }
  return p;
}

}  // namespace explain
