// Periods: the documented cases, then every n up to 5501 against brute
// force (multiplicative order, primitive roots, the remainder cycles).
#include "numtheory/periods.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "numtheory/arith.h"
#include "reference.h"
#include "tables.h"

namespace {

using Cycle = std::vector<std::int16_t>;

// The period is the least exponent that takes b to 1 modulo n: for 13 and 5 the powers 5, 12, 8, 1
// give 4. A base that n divides gives 0, as 26 does for 13, and a base congruent to 1 gives 1, as
// 8 does for 7.
TEST(Periode, DocumentedCases) {
  const struct {
    std::int32_t n, b, period;
  } cases[] = {
      {7, 3, 6}, {7, 2, 3},  {13, 5, 4},  {7, 6, 2},   {7, 8, 1}, {7, 1, 1},   {7, 0, 0},
      {2, 3, 1}, {13, 1, 1}, {13, 12, 2}, {13, 26, 0}, {2, 1, 1}, {13, 14, 1}, {1, 5, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(of_getperiode(c.n, c.b), c.period) << c.n << "," << c.b;
}

TEST(Periode, IsTheMultiplicativeOrder) {
  for (std::int32_t n = 2; n <= 200; ++n) {
    // Running to 2n + 1 passes every residue twice, so a base at or above n must give the period
    // of its residue.
    for (std::int32_t b = 0; b <= 2 * n + 1; ++b) {
      // Multiples of n stay in, since their period is defined as 0. Other bases sharing a factor
      // with n never reach 1: for 12, base 24 is tested and base 2 is not.
      if (b % n != 0 && reference::gcd(b, n) != 1) continue;  // outside the domain
      ASSERT_EQ(of_getperiode(n, b), reference::order(n, b)) << n << "," << b;
    }
  }
  for (std::int32_t n = 201; n <= 5501; ++n) {
    // For odd n, n / 2 + 1 is the inverse of 2 (101 for 201), n - 1 has order 2, and n + 2 must
    // behave as 2 does.
    for (std::int32_t b : {2, 3, 10, n - 1, n / 2 + 1, n + 2}) {
      if (b % n != 0 && reference::gcd(b, n) != 1) continue;
      ASSERT_EQ(of_getperiode(n, b), reference::order(n, b)) << n << "," << b;
    }
  }
}

TEST(Graine, DocumentedCases) {
  const struct {
    std::int32_t n, g;
  } cases[] = {
      {7, 3}, {13, 2}, {3, 2}, {5479, 3}, {5483, 2}, {5501, 2}, {2, 3},
  };
  for (const auto& c : cases) EXPECT_EQ(of_getgraine(c.n), c.g) << c.n;
}

TEST(Graine, IsTheSmallestPrimitiveRootOfEveryPrime) {
  for (std::int32_t p = 2; p <= 5501; ++p) {
    if (!reference::is_prime(p)) continue;
    // The search starts at 2 even for p = 2, where 2 is congruent to 0 and fails; 3 is congruent
    // to 1, whose order 1 equals p - 1, hence the documented answer 3. Every prime has a primitive
    // root, so the loop ends.
    std::int32_t g = 2;
    while (!reference::is_primitive_root(p, g)) ++g;
    ASSERT_EQ(of_getgraine(p), g) << p;
  }
}

TEST(Periode, SinglePeriodBasesAreThePrimitiveRoots) {
  for (std::int32_t p = 2; p <= 1000; ++p) {
    if (!reference::is_prime(p)) continue;
    std::int32_t count = 0;
    for (std::int32_t b = 1; b < p; ++b) {
      // A period of p - 1 means the powers of b visit every non-zero residue. For 13 this holds
      // for 2, 6, 7 and 11, so the count must be 4.
      const bool single = of_getperiode(p, b) == p - 1;
      ASSERT_EQ(single, reference::is_primitive_root(p, b)) << p << "," << b;
      count += single;
    }
    if (p > 2) {
      ASSERT_EQ(count, of_getNbBase(p)) << p;
    }
  }
}

TEST(SinglePeriodBases, AreTheBasesOfPeriodNMinusOneForEveryPrime) {
  // The fill value 9 is neither flag, so an entry left unwritten fails the check against 1 below.
  // The extra entry lets flags[p] be read even for a p equal to the capacity.
  std::vector<std::uint8_t> flags(kTableCapacity + 1, 9);
  // Every prime to 600, then a few large ones: the periods one by one take
  // long there.
  std::vector<std::int32_t> primes;
  for (std::int32_t p = 2; p <= 600; ++p) {
    if (reference::is_prime(p)) primes.push_back(p);
  }
  // The primes must stay in ascending order, because flags is not refilled between them: after a
  // larger prime, flags[p] would already hold a 0 or 1 and the check for 9 would fail.
  primes.insert(primes.end(), {1009, 2017, 4951, 5479, 5483, 5501, 5503, 5521});
  for (const std::int32_t p : primes) {
    single_period_bases(p, flags.data());
    ASSERT_EQ(flags[0], 0) << p;
    for (std::int32_t b = 1; b < p; ++b) {
      ASSERT_EQ(flags[static_cast<std::size_t>(b)] == 1, of_getperiode(p, b) == p - 1) << p << "," << b;
      ASSERT_LE(flags[static_cast<std::size_t>(b)], 1) << p << "," << b;
    }
    ASSERT_EQ(flags[static_cast<std::size_t>(p)], 9) << "written past its n entries, for " << p;
  }
}

// The total is what remains of n once the primes it shares with b are divided out, less one: 12
// with base 2 leaves 3, so 2; 8 with base 2 leaves 1, so 0.
TEST(TotalPeriode, DocumentedCases) {
  const struct {
    std::int32_t n, b, tot;
  } cases[] = {
      {13, 5, 12}, {12, 2, 2}, {10, 3, 9}, {8, 2, 0}, {13, 0, 0}, {1, 5, 0}, {13, 1, 12},
  };
  for (const auto& c : cases) EXPECT_EQ(of_gettotalperiode(c.n, c.b), c.tot) << c.n << "," << c.b;
}

// The largest divisor of n coprime to b, less one.
std::int64_t total_by_division(std::int64_t n, std::int64_t b) {
  // Going down from n makes the first hit the largest. For 12 and base 2, the divisors 12, 6 and 4
  // share a factor with the base and 3 does not, so the result is 2. At the latest s = 1 answers
  // for a positive n.
  for (std::int64_t s = n; s >= 1; --s) {
    if (n % s == 0 && reference::gcd(s, b) == 1) return s - 1;
  }
  return 0;
}

TEST(TotalPeriode, IsTheLargestCoprimeDivisorLessOne) {
  for (std::int32_t n = 1; n <= 5501; ++n) {
    for (std::int32_t b : {0, 1, 2, 3, 6, 10, 30, n - 1, n, n + 1}) {
      if (b < 0) continue;
      ASSERT_EQ(of_gettotalperiode(n, b), total_by_division(n, b)) << n << "," << b;
    }
  }
}

// The non-zero remainders that come back to themselves under x -> x b mod n.
TEST(TotalPeriode, CountsTheRecurringRemainders) {
  for (std::int32_t n = 1; n <= 60; ++n) {
    for (std::int32_t b = 1; b <= n; ++b) {
      std::int32_t recurring = 0;
      for (std::int32_t x = 1; x < n; ++x) {
        std::int64_t y = x;
        // A cycle of non-zero remainders has at most n - 1 members, so n steps decide. Modulo 12
        // with base 2, 4 goes to 8 and back, so both count; 3 goes to 6 and then stays at 0, so it
        // does not.
        for (std::int32_t k = 0; k < n; ++k) {
          y = y * b % n;
          if (y == x) {
            ++recurring;
            break;
          }
        }
      }
      ASSERT_EQ(of_gettotalperiode(n, b), recurring) << n << "," << b;
    }
  }
}

using PeriodeNb = GuardedTables;

// The cycle is taken from the end of the n remainders and includes its closing value. For 12, base
// 5, numerator 2 the remainders alternate 2, 10 and entry 11 is 10, so the cycle reads 10, 2, 10
// and does not start at the numerator.
TEST_F(PeriodeNb, DocumentedCases) {
  const struct {
    std::int32_t n, b, m, L;
    Cycle cycle;
  } cases[] = {
      {13, 5, 1, 4, {1, 5, 12, 8, 1}},
      {12, 5, 2, 2, {10, 2, 10}},
      {7, 1, 3, 1, {3, 3}},
      {12, 2, 3, 0, {0}},
      {13, 2, 1, 12, {1, 2, 4, 8, 3, 6, 12, 11, 9, 5, 10, 7, 1}},
      {2, 1, 1, 1, {1, 1}},
      {2, 3, 1, 1, {1, 1}},
      {13, 18, 1, 4, {1, 5, 12, 8, 1}},  // a base above n is taken modulo n
  };
  for (const auto& c : cases) {
    EXPECT_EQ(of_getperiodeNb(c.n, c.b, c.m), c.L) << c.n << "," << c.b << "," << c.m;
    // cycle_read takes its length from this global, so it must agree with the returned value
    // before the cycle is compared.
    EXPECT_EQ(Nb_LongPeriode, c.L);
    EXPECT_EQ(cycle_read(), c.cycle) << c.n << "," << c.b << "," << c.m;
  }
}

TEST_F(PeriodeNb, BaseCongruentToOneFixesEveryRemainder) {
  for (std::int32_t b : {1, 14, 27}) {
    for (std::int32_t m = 1; m < 13; ++m) {
      EXPECT_EQ(of_getperiodeNb(13, b, m), 1) << b << "," << m;
      EXPECT_EQ(cycle_read(), (Cycle{static_cast<std::int16_t>(m), static_cast<std::int16_t>(m)}));
    }
  }
}

TEST_F(PeriodeNb, TerminatingExpansionsGiveZero) {
  // Each base holds every prime factor of its n, so the remainders fall to 0: for 12 and base 6, 1
  // goes to 6 and then to 0.
  const struct { std::int32_t n, b; } cases[] = {{8, 2}, {12, 6}, {10, 10 * 3}, {5000, 10}, {3, 3}};
  for (const auto& c : cases) {
    // The stride keeps each n to at most seven numerators.
    for (std::int32_t m = 1; m < c.n; m += 1 + c.n / 7) {
      // Without this, the 0 left by the previous call would hide a call that does not set the
      // global.
      Nb_LongPeriode = -1;
      EXPECT_EQ(of_getperiodeNb(c.n, c.b, m), 0) << c.n << "," << c.b << "," << m;
      EXPECT_EQ(Nb_LongPeriode, 0);
    }
  }
}

// Only entries 0..n-1 of the remainders and 0..L of the cycle are written.
TEST_F(PeriodeNb, WritesOnlyItsEntries) {
  mark_again();
  ASSERT_EQ(of_getperiodeNb(13, 5, 1), 4);
  EXPECT_EQ(whole_[12], 1);  // 5^12 = 1 modulo 13
  EXPECT_EQ(whole_[13], kMark);
  EXPECT_EQ(period_[4], 1);
  EXPECT_EQ(period_[5], kMark);
  mark_again();
  // The largest number fills the whole table and no more.
  ASSERT_EQ(of_getperiodeNb(kTableCapacity, 7, 1), reference::order(kTableCapacity, 7));
  EXPECT_NE(whole_[kTableCapacity - 1], kMark);
}

// The long division as the figure has always done it: two divisions side by
// side, in bases B and B + n, whose digits differ by the remainder; then
// the backward search for the cycle. In 32 bits, for the domain only.
struct LongDivision {
  std::vector<std::int16_t> remainders, cycle;
  std::int32_t L = 0;

  LongDivision(std::int32_t n, std::int32_t b, std::int32_t m)
      : remainders(static_cast<std::size_t>(n)), cycle(static_cast<std::size_t>(n + 1)) {
    // Base 1 is written as n + 1, which is congruent to it and so leaves the same remainders.
    std::int32_t B = b % n;
    if (B == 1) B = n + 1;
    const std::int32_t B2 = B + n;
    std::int32_t r1 = m, r2 = m, q1 = 0, q2 = 0;
    for (std::int32_t i = 0; i < n; ++i) {
      // Each pass first takes the remainder of the last product. The second base is larger by n,
      // so its quotient is larger by exactly that remainder: for 13 and base 5, remainder 5 gives
      // 25 / 13 = 1 and 90 / 13 = 6, a difference of 5.
      const std::int32_t rem1 = r1 - n * q1;
      r1 = rem1 * B;
      q1 = r1 / n;
      const std::int32_t rem2 = r2 - n * q2;
      r2 = rem2 * B2;
      q2 = r2 / n;
      remainders[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(q2 - q1);
    }
    // The last remainder is already on the cycle, so the nearest equal entry before it lies one
    // full cycle back. There is no stop at the front: the caller must leave out inputs where no
    // equal entry exists.
    std::int32_t j = n - 1;
    do {
      --j;
      ++L;
    } while (remainders[static_cast<std::size_t>(j)] != remainders[static_cast<std::size_t>(n - 1)]);
    cycle.resize(static_cast<std::size_t>(L + 1));
    for (std::int32_t k = 0; k <= L; ++k)
      cycle[static_cast<std::size_t>(k)] = remainders[static_cast<std::size_t>(n - 1 - L + k)];
    // L drops to 0 only after the copy, so a terminating expansion keeps a cycle of two zeros, and
    // the comparisons below still check both.
    if (L == 1 && remainders[static_cast<std::size_t>(n - 1)] == 0) L = 0;
  }
};

TEST_F(PeriodeNb, SameAsTheTwoDivisionsForEveryFraction) {
  for (std::int32_t n = 2; n <= 80; ++n) {
    for (std::int32_t b = 0; b <= 2 * n; ++b) {
      // Here the remainders are 1, 0: nothing earlier equals the last, and the backward search of
      // LongDivision would run off the front.
      if (n == 2 && b % 2 == 0) continue;
      for (std::int32_t m = 1; m < n; ++m) {
        const LongDivision ref(n, b, m);
        ASSERT_EQ(of_getperiodeNb(n, b, m), ref.L) << n << "," << b << "," << m;
        ASSERT_EQ(std::vector<std::int16_t>(whole_.begin(), whole_.begin() + n), ref.remainders);
        ASSERT_EQ(std::vector<std::int16_t>(period_.begin(),
                                            period_.begin() + static_cast<std::ptrdiff_t>(ref.cycle.size())),
                  ref.cycle);
      }
    }
  }
  // With base 10, the numbers 5000, 4096 and 3125 terminate, while 5501 is prime and has no
  // lead-in before its cycle.
  for (std::int32_t n : {5501, 5550, 5000, 4096, 3125}) {
    for (std::int32_t b : {2, 3, 10, n - 1, n + 1, 2 * n - 1}) {
      for (std::int32_t m : {1, 2, n / 2, n - 1}) {
        const LongDivision ref(n, b, m);
        ASSERT_EQ(of_getperiodeNb(n, b, m), ref.L) << n << "," << b << "," << m;
        ASSERT_EQ(std::vector<std::int16_t>(whole_.begin(), whole_.begin() + n), ref.remainders);
        ASSERT_EQ(std::vector<std::int16_t>(period_.begin(),
                                            period_.begin() + static_cast<std::ptrdiff_t>(ref.cycle.size())),
                  ref.cycle);
      }
    }
  }
}

// The remainders m b^i mod n and their cycle, against a walk that records
// where each remainder was first seen.
TEST_F(PeriodeNb, RemaindersAndTheirCycleMatchTheLongDivision) {
  std::vector<std::int32_t> seen(kTableCapacity + 1);
  for (std::int32_t n = 2; n <= 5501; ++n) {
    // Three fractions a number, the bases and numerators varying with n.
    const struct {
      std::int32_t b, m;
    } fractions[] = {{n % 3 == 0 ? 10 : 2, 1}, {n / 2 + 1, n / 3 + 1}, {n - 1 - n % 5, n - 1}};
    for (const auto& f : fractions) {
      const std::int32_t b = f.b, m = f.m;
      if (n == 2 && b % 2 == 0) continue;  // outside the domain (a guard test covers it)
      // The third base is -1 for n from 2 to 4, and is passed over here.
      if (m < 1 || m >= n || b < 0) continue;
      const std::int32_t L = of_getperiodeNb(n, b, m);
      ASSERT_EQ(L, Nb_LongPeriode);
      // Remainders.
      std::int64_t x = m;
      for (std::int32_t i = 0; i < n; ++i) {
        ASSERT_EQ(whole_[static_cast<std::size_t>(i)], x) << n << "," << b << "," << m << " entry " << i;
        x = x * b % n;
      }
      // The cycle length: where the walk first meets a value seen before.
      std::fill(seen.begin(), seen.begin() + n, -1);
      x = m;
      std::int32_t step = 0;
      while (seen[static_cast<std::size_t>(x)] < 0) {
        seen[static_cast<std::size_t>(x)] = step++;
        x = x * b % n;
      }
      // The steps before the first sight of x are the lead-in and do not count. For 12, base 10,
      // numerator 1 the walk is 1, 10, 4, 4: three steps less the index 2 gives a length of 1.
      const std::int32_t expected = x == 0 ? 0 : step - seen[static_cast<std::size_t>(x)];
      ASSERT_EQ(L, expected) << n << "," << b << "," << m;
      if (L == 0) continue;
      // The cycle closes, steps by the base, and visits L distinct values.
      ASSERT_EQ(period_[static_cast<std::size_t>(L)], period_[0]) << n << "," << b << "," << m;
      std::fill(seen.begin(), seen.begin() + n, -1);
      // Stepping by the base, closing and not repeating must hold together: a cycle copied twice
      // over would still close and step properly, and only the repeat check would catch it.
      for (std::int32_t j = 0; j < L; ++j) {
        ASSERT_EQ(period_[static_cast<std::size_t>(j + 1)],
                  static_cast<std::int64_t>(period_[static_cast<std::size_t>(j)]) * b % n);
        ASSERT_LT(seen[static_cast<std::size_t>(period_[static_cast<std::size_t>(j)])], 0)
            << n << "," << b << "," << m << " repeats at " << j;
        seen[static_cast<std::size_t>(period_[static_cast<std::size_t>(j)])] = j;
      }
    }
  }
}

}  // namespace
