// Arithmetic primitives: the documented cases, then every n up to 5501
// against brute force.
#include "numtheory/arith.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "reference.h"

namespace {

// The tests check each arithmetic function in two ways: a short table fixes its conventions, such
// as 0 for "none", and most functions also get a sweep against a slow, independent reference. The
// tables use EXPECT, so every wrong row is reported; the sweeps mostly use ASSERT, so the first
// wrong number ends the test instead of flooding the output. The streamed arguments name the
// failing case. A change to a convention therefore shows in a table, and a change to the
// computation in a sweep.
TEST(Pgcd, DocumentedCases) {
  const struct {
    std::int32_t a, b, pgcd;
  } cases[] = {
      {12, 18, 6}, {18, 12, 6}, {7, 0, 7},          {0, 5, 5}, {5, -3, 5},
      {0, 0, 0},   {17, 5, 1},  {5500, 1100, 1100}, {1, 1, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(of_getpgcd(c.a, c.b), c.pgcd) << c.a << "," << c.b;
}

// Negative arguments stay out of the sweep because they follow a convention of their own: the
// table above expects 5 for the pair 5 and -3, where Euclid's algorithm would give 1.
TEST(Pgcd, MatchesEuclidForNonNegativePairs) {
  for (std::int32_t a = 0; a <= 300; ++a) {
    for (std::int32_t b = 0; b <= 300; ++b) {
      ASSERT_EQ(of_getpgcd(a, b), reference::gcd(a, b)) << a << "," << b;
    }
  }
}

// The result is 0 when there is no inverse, as for 12 and 4, which share a factor, and also for
// any negative base in the table. A base above the number counts by its remainder: 18 is 5 modulo
// 13, and 5 * 8 = 40 = 3 * 13 + 1, hence 8.
TEST(Inverse, DocumentedCases) {
  const struct {
    std::int32_t n, b, inv;
  } cases[] = {
      {13, 5, 8}, {13, 14, 1}, {13, 0, 0},   {13, 26, 0}, {12, 4, 0},  {3, 2, 2},
      {2, 1, 1},  {13, 1, 1},  {13, 12, 12}, {13, 18, 8}, {13, -5, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(of_getinverse(c.n, c.b), c.inv) << c.n << "," << c.b;
}

TEST(Inverse, MatchesExtendedEuclid) {
  for (std::int32_t n = 2; n <= 400; ++n) {
    // Going up to 2n - 1 covers each residue twice, once as a base below the number and once as a
    // base above it.
    for (std::int32_t b = 0; b < 2 * n; ++b) {
      ASSERT_EQ(of_getinverse(n, b), reference::inverse(n, b)) << n << "," << b;
    }
  }
  for (std::int32_t n = 401; n <= 5501; ++n) {
    // A full sweep of bases would be slow for these numbers, so a few are sampled: small ones,
    // some near a half, a third and seven elevenths of n, and the values around n itself.
    for (std::int32_t b : {2, 3, 10, n / 2 + 1, n / 3 + 2, (n * 7) / 11, n - 2, n - 1, n + 5}) {
      const std::int32_t inv = of_getinverse(n, b);
      ASSERT_EQ(inv, reference::inverse(n, b)) << n << "," << b;
      if (inv != 0) {
        // This checks the definition of an inverse directly, without leaning on the reference.
        ASSERT_EQ(static_cast<std::int64_t>(inv) * b % n, 1) << n << "," << b;
      }
    }
  }
}

// The arguments are modulus, base and target, and the result is the smallest exponent from 1
// upwards: 2^9 = 512 = 39 * 13 + 5 gives 9. A target of 1 yields the full period 12, not exponent
// 0, which leaves 0 free to mean "none".
TEST(Puissance, DocumentedCases) {
  EXPECT_EQ(of_getPuissance(13, 2, 5), 9);
  EXPECT_EQ(of_getPuissance(13, 2, 1), 12);
  EXPECT_EQ(of_getPuissance(13, 2, 2), 1);
  EXPECT_EQ(of_getPuissance(13, 4, 0), 0);  // 0 is no power of 4 modulo 13
  EXPECT_EQ(of_getPuissance(12, 2, 0), 0);  // never reached: 2, 4, 8, 4, ...
  EXPECT_EQ(of_getPuissance(12, 6, 0), 2);
}

// Every residue t against the first k in 1..n with b^k = t, else none.
TEST(Puissance, MatchesFirstPowerForSmallNumbers) {
  for (std::int32_t n = 1; n <= 60; ++n) {
    for (std::int32_t b = 0; b <= n + 1; ++b) {
      std::vector<std::int32_t> first(static_cast<std::size_t>(n), 0);
      std::int64_t x = 1;
      // There are only n residues, so the powers must start to repeat within n steps and no first
      // occurrence can come later.
      for (std::int32_t k = 1; k <= n; ++k) {
        x = x * b % n;
        // Only the first exponent is kept: modulo 12 the powers of 2 run 2, 4, 8, 4, and the entry
        // for 4 has to stay at 2.
        if (first[static_cast<std::size_t>(x)] == 0) first[static_cast<std::size_t>(x)] = k;
      }
      for (std::int32_t t = 0; t < n; ++t) {
        ASSERT_EQ(of_getPuissance(n, b, t), first[static_cast<std::size_t>(t)]) << n << "," << b << "," << t;
      }
    }
  }
}

TEST(Puissance, IsTheDiscreteLogarithmToThePrimitiveRoot) {
  for (std::int32_t p = 2; p <= 5501; ++p) {
    if (!reference::is_prime(p)) continue;
    // The search needs no upper bound, because every prime has a primitive root.
    std::int32_t g = 2;
    while (!reference::is_primitive_root(p, g)) ++g;
    for (std::int64_t e : {std::int64_t{1}, std::int64_t{2}, std::int64_t{p / 3 + 1},
                           std::int64_t{(p - 1) / 2}, std::int64_t{p - 2}, std::int64_t{p - 1}}) {
      // This matters for p = 2 only, where the list also holds 0 and 2 while 1 is the one valid
      // exponent.
      if (e < 1 || e > p - 1) continue;
      // The first p - 1 powers of a primitive root are all different, so the exponent that comes
      // back must be e itself and not a smaller one.
      ASSERT_EQ(of_getPuissance(p, g, static_cast<std::int32_t>(reference::pow_mod(g, e, p))), e)
          << p << " g=" << g << " e=" << e;
    }
  }
}

TEST(PowerMod, AgreesWithTheReferenceAndKeepsTheSignOfTheBase) {
  for (std::int64_t n = 1; n <= 60; ++n) {
    for (std::int64_t b = 0; b <= 2 * n; ++b) {
      for (std::int64_t e = 0; e <= 2 * n; ++e) {
        ASSERT_EQ(power_mod(b, e, n), reference::pow_mod(b, e, n)) << b << "^" << e << " mod " << n;
      }
    }
  }
  // Products of residues below 5551 stay within 64 bits.
  EXPECT_EQ(power_mod(5549, 5549, 5550), reference::pow_mod(5549, 5549, 5550));
  // A negative base gives remainders of its sign.
  EXPECT_EQ(power_mod(-2, 3, 13), -8);
  // The remainder is not lifted into 0..n-1: (-2)^3 stays -8 rather than becoming 5, while an even
  // exponent gives a positive result. A caller that indexes with the result has to normalise a
  // negative base first.
  EXPECT_EQ(power_mod(-2, 2, 13), 4);
}

// Squares of primes make sure the root itself is tried: 1369 = 37 * 37 has no smaller factor. The
// rows for 1 and 0 fix conventions, 1 for 1 and 2 for 0.
TEST(Premdiv, DocumentedCases) {
  const struct {
    std::int32_t n, p;
  } cases[] = {
      {1, 1},
      {0, 2},
      {2, 2},
      {3, 3},
      {4, 2},
      {1369, 37},
      {5500, 2},
      {5501, 5501},
      {1327103, 1151},
      {1329409, 1153},
      {1151 * 1151, 1151},
  };
  for (const auto& c : cases) EXPECT_EQ(of_getpremdiv(c.n), c.p) << c.n;
}

TEST(Premdiv, MatchesTrialDivision) {
  for (std::int32_t n = 2; n <= 5550; ++n) ASSERT_EQ(of_getpremdiv(n), reference::smallest_factor(n)) << n;
  // The whole range of the prime table, sampled.
  for (std::int32_t n = 5551; n <= 1327103; n += 37) {
    // With a step of 37 even and odd numbers alternate, and multiples of the other small primes
    // still turn up.
    ASSERT_EQ(of_getpremdiv(n), reference::smallest_factor(n)) << n;
  }
}

// Reads "p^e" terms joined by "x" back into a product, checking the form.
std::int64_t product_of_text(const std::string& text, std::int32_t n) {
  std::int64_t product = 1, previous = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t used;
    // stoll stops at the first character that is not a digit and reports the length it read, so
    // "2^2x5^3x11" first yields 2 with one character used.
    const long long p = std::stoll(text.substr(i), &used);
    i += used;
    long long e = 1;
    if (i < text.size() && text[i] == '^') {
      e = std::stoll(text.substr(i + 1), &used);
      i += 1 + used;
      // An exponent of 1 must be left out of the text, so a written one is at least 2.
      EXPECT_GE(e, 2) << n << ": " << text;
    }
    // The text for 1 is "1", the one case where a term is not a prime.
    EXPECT_TRUE(n == 1 || reference::is_prime(p)) << n << ": " << text;
    EXPECT_GT(p, previous) << n << ": " << text;  // increasing, each prime once
    previous = p;
    for (long long k = 0; k < e; ++k) product *= p;
    if (i < text.size()) {
      EXPECT_EQ(text[i], 'x') << n << ": " << text;
      ++i;
    }
  }
  return product;
}

TEST(Decomposition, DocumentedCases) {
  const struct {
    std::int32_t n;
    const char* text;
  } cases[] = {
      {2, "2"},           {5482, "2x2741"},       {1, "1"},
      {360, "2^3x3^2x5"}, {5500, "2^2x5^3x11"},   {1024, "2^10"},
      {5501, "5501"},     {1327103, "1151x1153"},
  };
  for (const auto& c : cases) EXPECT_STREQ(of_getdecomposition(c.n), c.text) << c.n;
}

TEST(Decomposition, TwoCallsLeaveOnlyTheSecondText) {
  const char* first = of_getdecomposition(5500);
  const char* second = of_getdecomposition(7);
  // On two char pointers EXPECT_EQ compares the addresses, which is the point here; EXPECT_STREQ
  // below compares the characters.
  EXPECT_EQ(first, second);  // one buffer, refilled
  EXPECT_STREQ(second, "7");
}

TEST(Decomposition, ProductIsTheNumber) {
  for (std::int32_t n = 1; n <= 5550; ++n) {
    // The std::string copies the text out of the shared buffer, so later calls cannot change it.
    const std::string text = of_getdecomposition(n);
    ASSERT_EQ(product_of_text(text, n), n) << text;
  }
}

TEST(NbBase, DocumentedCases) {
  EXPECT_EQ(of_getNbBase(5501), 2000);
  EXPECT_EQ(of_getNbBase(2), 0);
  EXPECT_EQ(of_getNbBase(3), 1);
  EXPECT_EQ(of_getNbBase(13), 4);
}

// The sweep starts at 3 because 2 is an exception: its result is 0, although the totient of 1 is
// 1. Composite numbers follow the same formula.
TEST(NbBase, IsTheTotientOfTheNumberMinusOne) {
  for (std::int32_t n = 3; n <= 5501; ++n) ASSERT_EQ(of_getNbBase(n), reference::totient(n - 1)) << n;
}

// The C++ remainder keeps the sign of the dividend, so -14 % 13 is -1 and has to be raised to 12,
// while -13 must give 0 and not 13. The last row computes its expectation in 64 bits, since 2^31
// does not fit in 32.
TEST(ResidueOf, AnyValueLandsInZeroToNMinusOne) {
  const struct {
    std::int32_t n, b, r;
  } cases[] = {{13, 5, 5},
               {13, 0, 0},
               {13, 13, 0},
               {13, 14, 1},
               {13, 27, 1},
               {13, -1, 12},
               {13, -13, 0},
               {13, -14, 12},
               {2, -3, 1},
               {2, 2, 0},
               {5501, INT32_MIN, 5501 - 2147483648LL % 5501}};
  for (const auto& c : cases) {
    EXPECT_EQ(residue_of(c.n, c.b), c.r) << c.n << " " << c.b;
  }
}

// -32768 stays as it is because 32768 has no 16-bit representation, so a caller cannot count on a
// result of 0 or more.
TEST(Abs16, SixteenBitValues) {
  const struct {
    std::int16_t x, a;
  } cases[] = {
      {0, 0}, {5, 5}, {-5, 5}, {32767, 32767}, {-32767, 32767}, {-32768, -32768},
  };
  for (const auto& c : cases) EXPECT_EQ(abs16(c.x), c.a) << c.x;
}

}  // namespace
