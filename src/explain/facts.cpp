// The facts of a pair, from the program's own arithmetic: the primality
// test, the inverse, the seed, the discrete exponents, the count of
// single-period bases and the total period are the calls the figure makes;
// only the walk of the remainders of 1/n, which the figure keeps in its
// tables while it draws, is done here on its own.
#include "explain/facts.h"

#include <algorithm>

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

// The cycles of r -> r * b mod n among the non-zero residues: each residue
// is walked once, coloured by the walk that first reached it.
std::int32_t count_cycles(std::int32_t n, std::int32_t b) {
  std::vector<std::int32_t> walk_of(static_cast<std::size_t>(n), 0);
  std::int32_t cycles = 0;
  for (std::int32_t start = 1; start < n; ++start) {
    std::int32_t r = start;
    while (r != 0 && walk_of[static_cast<std::size_t>(r)] == 0) {
      walk_of[static_cast<std::size_t>(r)] = start;
      r = times_mod(r, b, n);
    }
    // Back on a residue of this same walk: a new cycle closes here.
    if (r != 0 && walk_of[static_cast<std::size_t>(r)] == start) ++cycles;
  }
  return cycles;
}

}  // namespace

std::int32_t reduce_base(std::int32_t n, std::int64_t base) {
  const std::int64_t r = base % n;
  return static_cast<std::int32_t>(r < 0 ? r + n : r);
}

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

PairFacts compute_facts(std::int32_t n, std::int32_t base) {
  PairFacts f;
  f.n = n;
  f.base = base;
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
  f.cycles = count_cycles(n, base);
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
