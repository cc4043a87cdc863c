// Arguments outside the domains: every call returns (a documented value,
// mostly 0 for "none"), stays inside the tables and does not overflow.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "numtheory/arith.h"
#include "numtheory/periods.h"
#include "numtheory/search.h"
#include "reference.h"
#include "tables.h"

namespace {

// These tests call the number functions with zero, negative, composite and extreme arguments and
// fix what comes back, so that a caller can pass any 32-bit value and test the result for 0. The
// first group checks plain functions against tables of cases or the reference. The second works
// through the GuardedTables fixture, which fills the two remainder tables with a mark, so that a
// write where none is allowed becomes visible. Those tests share the tables and Nb_LongPeriode, so
// they set them again before they look for a change.
constexpr std::int32_t kMax = INT32_MAX;  // a prime (2^31 - 1)
// This value has no positive counterpart in 32 bits, so negating it or subtracting 1 from it would
// overflow.
constexpr std::int32_t kMin = INT32_MIN;

// 46337 * 46337 = 2147117569 still fits in 32 bits, but 46341 * 46341 = 2147488281 does not. A
// search that compares a squared candidate with a number this large must not do so in 32 bits. The
// row for 1327121 = 79 * 16799 shows that a number past the limit can still have a small factor.
TEST(Guards, PremdivPastThePrimeTable) {
  // No factor up to 1153: the table runs out and the search goes on.
  const struct {
    std::int32_t n, p;
  } cases[] = {
      {1327104, 2}, {1163 * 1163, 1163}, {1163 * 1171, 1163},      {46337 * 46337 + 0, 46337},
      {kMax, kMax}, {kMax - 1, 2},       {2147483629, 2147483629}, {1327121, 79},
  };
  for (const auto& c : cases) EXPECT_EQ(of_getpremdiv(c.n), c.p) << c.n;
  for (std::int32_t n = 1327104; n < 1327104 + 3000; ++n) {
    ASSERT_EQ(of_getpremdiv(n), reference::smallest_factor(n)) << n;
  }
  for (std::int64_t n = kMax; n > kMax - 300; --n) {
    ASSERT_EQ(of_getpremdiv(static_cast<std::int32_t>(n)), reference::smallest_factor(n)) << n;
  }
}

TEST(Guards, PremdivOfANegativeNumberIsNone) {
  for (std::int32_t n : {-1, -2, -7, -5500, kMin}) EXPECT_EQ(of_getpremdiv(n), 0) << n;
  // Zero is no "none" case: 2 divides it, so 2 comes back.
  EXPECT_EQ(of_getpremdiv(0), 2);
}

// Zero and negative numbers are written as plain decimals, without factors. The last row is the
// product of the first nine primes; a tenth, 29, would pass 2^31, so no positive argument has more
// distinct primes.
TEST(Guards, DecompositionOutsideItsDomain) {
  const struct {
    std::int32_t n;
    const char* text;
  } cases[] = {
      {0, "0"},
      {-12, "-12"},
      {kMin, "-2147483648"},
      {kMax, "2147483647"},
      {kMax - 1, "2x3^2x7x11x31x151x331"},
      {1 << 30, "2^30"},
      {1163 * 1171, "1163x1171"},
      {2 * 3 * 5 * 7 * 11 * 13 * 17 * 19 * 23, "2x3x5x7x11x13x17x19x23"},
  };
  for (const auto& c : cases) EXPECT_STREQ(of_getdecomposition(c.n), c.text) << c.n;
}

// The rows cover a base that is 0 modulo n, whose powers stay 0, targets outside 0..n-1, and
// moduli of 0 or less. In the wide case below them kMax is 10 modulo 13, with powers 10, 9, 12, 3,
// 4, 1, so the first exponent that gives 4 is 5.
TEST(Guards, PuissanceNeverReachedIsNone) {
  const struct {
    std::int32_t n, b, t;
  } cases[] = {
      {13, 2, 0}, {13, 0, 1}, {13, 13, 5},  {12, 2, 3},  {13, 2, 13},  {13, 2, -1},
      {0, 2, 1},  {-5, 2, 1}, {kMin, 3, 1}, {13, 15, 0}, {13, -2, 13},
  };
  for (const auto& c : cases) EXPECT_EQ(of_getPuissance(c.n, c.b, c.t), 0) << c.n << "," << c.b << "," << c.t;
  // Products that pass 2^31 in 32 bits: the residues are still right.
  EXPECT_EQ(of_getPuissance(13, kMax, static_cast<std::int32_t>(reference::pow_mod(kMax, 5, 13))),
            reference::order(13, kMax) >= 5 ? 5 : 0);
  // 46348 is -1 modulo 46349, so its square is 1 and the exponent is 2; a product cut to 32 bits
  // would miss that.
  EXPECT_EQ(of_getPuissance(46349, 46348, 1), 2);  // 46348^2 passes 2^31
}

// A negative base gives 0 even when its residue has an inverse, but a large positive one is
// reduced: kMax is 10 modulo 13, and 10 * 4 = 40 = 3 * 13 + 1 makes the inverse 4.
TEST(Guards, InverseOutsideItsDomain) {
  const struct {
    std::int32_t n, b, inv;
  } cases[] = {
      {0, 5, 0},
      {-7, 3, 0},
      {kMin, 3, 0},
      {1, 5, 0},
      {13, -1, 0},
      {13, kMin, 0},
      {13, kMax, static_cast<std::int32_t>(reference::inverse(13, kMax))},
      {13, (1 << 30) + 7, static_cast<std::int32_t>(reference::inverse(13, (1 << 30) + 7))},
  };
  for (const auto& c : cases) EXPECT_EQ(of_getinverse(c.n, c.b), c.inv) << c.n << "," << c.b;
}

TEST(Guards, NbBaseBelowThree) {
  for (std::int32_t n : {2, 1, 0, -1, kMin}) EXPECT_EQ(of_getNbBase(n), 0) << n;
}

// With a common factor the powers never come back to 1: modulo 12 those of 10 run 10, 4, 4. A
// search that waits for 1 would not end, so this case has to be recognised.
TEST(Guards, PeriodeOfABaseSharingAFactorIsNone) {
  const struct {
    std::int32_t n, b;
  } cases[] = {
      {12, 4}, {12, 10}, {12, 14}, {5500, 5}, {9, 3}, {0, 3}, {-7, 3}, {kMin, 3}, {1, 0}, {12, -4},
  };
  for (const auto& c : cases) EXPECT_EQ(of_getperiode(c.n, c.b), 0) << c.n << "," << c.b;
  // Large bases, where b + n and rem * b pass 2^31 in 32 bits.
  for (std::int32_t n : {7, 13, 5501, 46349}) {
    for (std::int32_t b : {kMax, kMax - 1, (1 << 30) + 1}) {
      // 7 divides kMax - 1, so one of these pairs has no period and the two functions have to
      // agree on that as well.
      EXPECT_EQ(of_getperiode(n, b), reference::order(n, b)) << n << "," << b;
    }
  }
  // A negative base coprime to n ends.
  EXPECT_GT(of_getperiode(13, -2), 0);
}

TEST(Guards, GraineOfACompositeIsNone) {
  // 5549 = 31 * 179 has no factor below 31, so trying only the smallest divisors would take it for
  // a prime.
  for (std::int32_t n : {4, 6, 9, 12, 5500, 5549, 0, -7, kMin}) EXPECT_EQ(of_getgraine(n), 0) << n;
  EXPECT_EQ(of_getgraine(1), 2);  // 1 passes the primality test; every period is 0
}

// A remainder modulo 0 is undefined in C++, so a number of 0 has to be answered before any
// division by it.
TEST(Guards, TotalPeriodeOutsideItsDomain) {
  const struct {
    std::int32_t n, b, tot;
  } cases[] = {
      {0, 5, 0}, {0, 0, 0}, {0, 1, 0}, {-4, 2, 0}, {kMin, 3, 0}, {5, -3, 0}, {1, 0, 0}, {kMax, 0, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(of_gettotalperiode(c.n, c.b), c.tot) << c.n << "," << c.b;
}

// Only the sign of the direction counts: from 5000 with -3 the answer is 4999, which steps of
// three would jump over. A start that is prime is its own answer, as kMax shows in both
// directions. With direction 0 only the start is looked at, so 14 gives 0.
TEST(Guards, PremProcheWithoutADirectionOrFarOut) {
  const struct {
    std::int32_t n, d, p;
  } cases[] = {
      {14, 0, 0},      {13, 0, 13},      {-100, 1, 1},     {kMin, 1, 1},
      {kMin, -1, 2},   {kMax, 1, kMax},  {kMax, -1, kMax}, {kMax - 1, 1, 2147483629},
      {5000, 3, 5003}, {5000, -3, 4999}, {14, kMin, 13},   {14, kMax, 17},
  };
  for (const auto& c : cases) EXPECT_EQ(of_getpremproche(c.n, c.d), c.p) << c.n << "," << c.d;
}

// The start is taken as a residue and is itself a candidate. For 13 the bases that can be found
// are 2, 6, 7 and 11: -100 is 4 modulo 13, so the search upwards gives 6, and kMin is 2, which is
// returned at once.
TEST(Guards, BaseSearchesForACompositeOrOddArguments) {
  const struct {
    std::int32_t n, b, d, s;
  } cases[] = {
      {12, 1, 1, 0},   {5500, 7, -1, 0}, {4, 0, 1, 0},      {0, 3, 1, 0},      {-13, 3, 1, 0},
      {kMin, 3, 1, 0}, {1, 5, 1, 0},     {13, 3, 0, 0},     {13, 2, 0, 2},     {13, -100, 1, 6},
      {13, 5, 7, 6},   {13, 5, kMin, 2}, {13, kMin, -1, 2}, {13, kMax, 1, 11},
  };
  // (-2^31 is 2 modulo 13 as a residue, 2^31 - 1 is 10.)
  for (const auto& c : cases) {
    EXPECT_EQ(of_getprembaseproche(c.n, c.b, c.d), c.s) << c.n << "," << c.b << "," << c.d;
  }
  EXPECT_EQ(of_getprempetitebaseproche(12, 1, 1), 0);
  EXPECT_EQ(of_getprempetitebaseproche(13, 3, 0), 0);
  EXPECT_EQ(of_getprempetitebaseproche(13, 6, 0), 6);
  EXPECT_EQ(of_getprempetitebaseproche(13, -100, 1), 6);
  EXPECT_EQ(of_getprempetitebaseproche(kMin, 3, 1), 0);
}

using GuardTables = GuardedTables;

// Outside 2..capacity the tables are never touched.
TEST_F(GuardTables, PeriodeNbOutsideTheCapacityLeavesTheTables) {
  for (std::int32_t n : {kTableCapacity + 1, 6000, kMax, 1, 0, -5, kMin}) {
    mark_again();
    // A value other than 0 is planted so that the reset to 0 can be told from a variable left
    // alone.
    Nb_LongPeriode = 7;
    EXPECT_EQ(of_getperiodeNb(n, 2, 1), 0) << n;
    EXPECT_EQ(Nb_LongPeriode, 0) << n;
    for (std::size_t i = 0; i < whole_.size(); ++i) {
      ASSERT_EQ(whole_[i], kMark) << n << " wrote entry " << i;
      ASSERT_EQ(period_[i], kMark) << n << " wrote entry " << i;
    }
  }
}

TEST_F(GuardTables, PeriodeNbWithoutTables) {
  Nb_PeriodeEntiere = nullptr;
  EXPECT_EQ(of_getperiodeNb(13, 2, 1), 0);
  // Each pointer is put back before the other is cleared, so each missing table is tested alone.
  // The final 12 shows that the call works again with both in place.
  Nb_PeriodeEntiere = whole_.data();
  Nb_Periode = nullptr;
  EXPECT_EQ(of_getperiodeNb(13, 2, 1), 0);
  Nb_Periode = period_.data();
  EXPECT_EQ(of_getperiodeNb(13, 2, 1), 12);
}

// n = 2 with an even base: the remainders are 1, 0 and no earlier entry
// equals the last; the expansion terminates.
TEST_F(GuardTables, PeriodeNbForTwoWithAnEvenBase) {
  for (std::int32_t b : {0, 2, 4, 5550}) {
    Nb_LongPeriode = 7;
    EXPECT_EQ(of_getperiodeNb(2, b, 1), 0) << b;
    EXPECT_EQ(Nb_LongPeriode, 0);
    EXPECT_EQ(whole_[0], 1);
    EXPECT_EQ(whole_[1], 0);
  }
}

TEST_F(GuardTables, PeriodeNbWithANumeratorOutOfRange) {
  // For 13 the numerators run from 0 to 12, so 13 is the first one refused at the upper end.
  for (std::int32_t m : {-1, 13, 14, 100, kMax, kMin}) {
    mark_again();
    EXPECT_EQ(of_getperiodeNb(13, 2, m), 0) << m;
    // The first entry is enough to look at, since an expansion starts by storing its numerator
    // there.
    EXPECT_EQ(whole_[0], kMark) << m;
  }
  EXPECT_EQ(of_getperiodeNb(13, 2, 0), 0);  // 0/13: nothing to expand
}

// Negative and huge bases are taken as residues: every entry stays a
// remainder in 0..n-1.
TEST_F(GuardTables, PeriodeNbWithAnyBase) {
  for (std::int32_t n : {2, 3, 13, 12, 5501, kTableCapacity}) {
    for (std::int32_t b : {-1, -2, -n, -n - 1, kMin, kMax, kMax - 1}) {
      for (std::int32_t m : {1, n - 1}) {
        const std::int32_t L = of_getperiodeNb(n, b, m);
        std::int64_t residue = b % n;
        // The remainder of a negative base is raised into 0..n-1: for n = 13 the base -n - 1 = -14
        // gives -1 and then 12.
        if (residue < 0) residue += n;
        ASSERT_GE(L, 0);
        ASSERT_LE(L, n - 1);
        // The entries have to be checked before the second call below, which refills the same
        // tables.
        for (std::int32_t i = 0; i < n; ++i) {
          ASSERT_GE(whole_[static_cast<std::size_t>(i)], 0) << n << "," << b << "," << m;
          ASSERT_LT(whole_[static_cast<std::size_t>(i)], n) << n << "," << b << "," << m;
        }
        // The number 2 with an even base has its own test above and is left out of the comparison.
        if (n != 2 || residue % 2 != 0) {
          // Same answer as for the residue itself.
          const std::int32_t period_of_residue = of_getperiodeNb(n, static_cast<std::int32_t>(residue), m);
          ASSERT_EQ(L, period_of_residue) << n << "," << b << "," << m;
        }
      }
    }
  }
}

}  // namespace
