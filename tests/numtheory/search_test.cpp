// Neighbour searches: the documented cases, then every prime up to 5501
// against a brute-force walk.
#include "numtheory/search.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "reference.h"

namespace {

// The bounds decide several cases: a downward search from 2 or below gives 2, and an upward one
// from 5500 or more turns downward, so 5500 gives 5483 although 5501 is next to it.
TEST(PremProche, DocumentedCases) {
  const struct {
    std::int32_t n, d, p;
  } cases[] = {
      {14, 1, 17},     {14, -1, 13},    {13, 1, 13},     {2, -1, 2},      {1, -1, 2},
      {5484, 1, 5501}, {5502, 1, 5501}, {5500, 1, 5483}, {5501, 1, 5501}, {6000, 1, 5987},
      {1, 1, 1},       {0, -1, 2},      {3, -1, 3},      {4, -1, 3},      {5500, -1, 5483},
  };
  for (const auto& c : cases) EXPECT_EQ(of_getpremproche(c.n, c.d), c.p) << c.n << "," << c.d;
}

// The program's primality test passes 1 as well as the primes.
bool passes_the_test(std::int64_t n) { return n == 1 || reference::is_prime(n); }

TEST(PremProche, MatchesAWalk) {
  for (std::int32_t n = -5; n <= 5700; ++n) {
    for (std::int32_t d : {1, -1}) {
      std::int32_t expected;
      if (n <= 2 && d < 0) {
        expected = 2;
      } else {
        expected = n;
        // The direction is fixed from the starting n, not from where the walk has got to: 5484 may
        // therefore climb past 5500 to reach 5501.
        const std::int32_t step = (n >= 5500 && d > 0) ? -1 : d;
        while (!passes_the_test(expected)) expected += step;
      }
      ASSERT_EQ(of_getpremproche(n, d), expected) << n << "," << d;
    }
  }
}

// The start is reduced modulo n and the search wraps: 25 becomes 12 and, going up, passes 0 and 1
// to reach 2. A start that is itself a single-period base is returned in either direction.
TEST(BaseProche, DocumentedCases) {
  // For 13 the single-period bases are 2, 6, 7 and 11.
  const struct {
    std::int32_t n, b, d, s;
  } cases[] = {
      {13, 3, 1, 6},  {13, 12, 1, 2},  {13, -1, -1, 11}, {3, -1, -1, 2}, {13, 2, 1, 2},  {13, 2, -1, 2},
      {13, 5, -1, 2}, {13, 1, -1, 11}, {2, 0, 1, 1},     {2, 0, -1, 1},  {13, 25, 1, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(of_getprembaseproche(c.n, c.b, c.d), c.s) << c.n << "," << c.b << "," << c.d;
  }
}

// A pair is a base and its inverse, as 2 x 7 = 14 and 6 x 11 = 66 are both 1 modulo 13; only the
// smaller of each is accepted, so 7 going up wraps to 2.
TEST(PetiteBaseProche, DocumentedCases) {
  // Pairs for 13: 2 with 7, 6 with 11.
  const struct {
    std::int32_t n, b, d, s;
  } cases[] = {
      {13, 3, 1, 6}, {13, 7, 1, 2}, {13, 5, -1, 2}, {13, -1, -1, 6},
      {3, 0, 1, 2},  {2, 0, 1, 1},  {13, 6, 1, 6},  {13, 11, -1, 6},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(of_getprempetitebaseproche(c.n, c.b, c.d), c.s) << c.n << "," << c.b << "," << c.d;
  }
}

// The first residue from the start in the direction that passes the test.
template <typename Test>
std::int32_t walk(std::int32_t p, std::int32_t b, std::int32_t d, Test test) {
  // The remainder of a negative b is negative in C++, so p is added before the second reduction:
  // -1 becomes p - 1.
  std::int64_t s = ((b % p) + p) % p;
  for (std::int32_t k = 0; k < p; ++k) {
    if (test(s)) return static_cast<std::int32_t>(s);
    // Adding p keeps a downward step from 0 out of the negatives.
    s = (s + d + p) % p;
  }
  ADD_FAILURE() << "no base found for " << p;
  return -1;
}

TEST(BaseProche, FindsTheNearestPrimitiveRootOfEveryPrime) {
  int prime_count = 0;
  for (std::int32_t p = 2; p <= 5501; ++p) {
    if (!reference::is_prime(p)) continue;
    const auto single = [p](std::int64_t s) { return reference::is_primitive_root(p, s); };
    const auto small = [p](std::int64_t s) {
      // The comparison admits equality because a base can be its own inverse, as 2 is modulo 3.
      return reference::is_primitive_root(p, s) && reference::inverse(p, s) >= s;
    };
    // One start a prime, in turn -1 (wrapping), the middle and the top.
    const std::int32_t starts[] = {-1, p / 2 + 1, p - 1};
    const std::int32_t b = starts[prime_count++ % 3];
    for (std::int32_t d : {1, -1}) {
      ASSERT_EQ(of_getprembaseproche(p, b, d), walk(p, b, d, single)) << p << "," << b << "," << d;
      ASSERT_EQ(of_getprempetitebaseproche(p, b, d), walk(p, b, d, small)) << p << "," << b << "," << d;
    }
  }
}

}  // namespace
