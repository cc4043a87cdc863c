// The facts of a pair against plain arithmetic, for a table of pairs that
// covers primes and composites, the bases 0, 1 and n - 1, a base sharing a
// factor with n, terminating fractions and both ends of the range.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

#include "explain/facts.h"
#include "reference.h"

namespace {

// The reference's wide integers as the facts' 32-bit ones.
template <typename T>
std::vector<T> narrow(const std::vector<std::int64_t>& wide) {
  // The cast checks no range. It suits the remainders and digits passed here, which stay below n
  // or below the base.
  std::vector<T> out;
  for (const std::int64_t v : wide) out.push_back(static_cast<T>(v));
  return out;
}

// The result is compared as a vector, so the order of the primes counts too. It is also called
// with n - 1, hence with 1 when n is 2.
std::vector<std::pair<std::int32_t, std::int32_t>> factors_of(std::int64_t n) {
  std::vector<std::pair<std::int32_t, std::int32_t>> out;
  for (const auto& [p, e] : reference::prime_powers(n)) {
    out.emplace_back(static_cast<std::int32_t>(p), static_cast<std::int32_t>(e));
  }
  return out;
}

// The reference answers 0 when there is no inverse, which cannot be a real inverse for n >= 2, so
// it becomes an empty optional: 2 modulo 13 gives 7, 2 modulo 12 gives nothing.
std::optional<std::int32_t> inverse_of(std::int32_t n, std::int32_t b) {
  const std::int64_t i = reference::inverse(n, b);
  if (i == 0) return std::nullopt;
  return static_cast<std::int32_t>(i);
}

struct Pair {
  std::int32_t n, b;
};

// Every base lies in 0..n - 1, because the test expects f.base to be b unchanged. The pairs must
// stay distinct, since the test names are built from n and b.
const Pair kPairs[] = {
    {1013, 170},  // the built-in pair: a single period
    {13, 2},     {13, 5},   {13, 1},      {13, 12},   {13, 0},   {7, 3},    {7, 6},       {3, 2},
    {3, 1},      {2, 1},    {2, 0},       {12, 5},    {12, 10},  {12, 2},   {8, 2},       {6, 3},
    {10, 5},     {9, 3},    {21, 5},      {4, 3},     {100, 10}, {5501, 2}, {5501, 5500}, {5501, 0},
    {5550, 7},   {5550, 0}, {5550, 5549}, {5550, 30}, {4096, 2},
};

class Facts : public testing::TestWithParam<Pair> {};

TEST_P(Facts, AgreeWithPlainArithmetic) {
  const auto [n, b] = GetParam();
  const explain::PairFacts f = explain::compute_facts(n, b);
  const bool prime = reference::is_prime(n);
  EXPECT_EQ(f.n, n);
  EXPECT_EQ(f.base, b);
  EXPECT_EQ(f.prime, prime);
  EXPECT_EQ(f.factors, factors_of(n));
  EXPECT_EQ(f.factors_n_minus_1, factors_of(n - 1));
  EXPECT_EQ(f.gcd, std::gcd(n, b));
  EXPECT_EQ(f.inverse, inverse_of(n, b));

  const reference::RemainderWalk walk = reference::remainders_of_one(n, b);
  EXPECT_EQ(f.period, walk.period);
  EXPECT_EQ(f.preperiod, walk.preperiod);
  // The facts keep at most 24 remainders. Taking the minimum stops resize from padding a shorter
  // walk with zeros.
  std::vector<std::int64_t> listed = walk.sequence;
  listed.resize(std::min<std::size_t>(listed.size(), 24));
  EXPECT_EQ(f.remainders, narrow<std::int32_t>(listed));
  // This counts over all the residues, not just the walk from 1: for 13 in base 5, 12 residues in
  // cycles of 4 make 3 cycles.
  const reference::CycleCount cycles = reference::cycles_of_remainders(n, b);
  EXPECT_EQ(f.total, cycles.residues);
  EXPECT_EQ(f.cycles, cycles.cycles);
  EXPECT_EQ(f.single_period, walk.period == n - 1);

  if (prime) {
    // The smallest g from 2 up whose order is n - 1. Every prime has one, so the loop ends; for n
    // = 2 it passes 2, which is 0 modulo 2, and stops at 3.
    std::int32_t g = 2;
    while (reference::order(n, g) != n - 1) ++g;
    EXPECT_EQ(f.primitive_root, g);
    // Base 0 is no power of g and has no inverse. Any other base has both exponents: for 13, g is
    // 2, 5 = 2^9 and its inverse 8 = 2^3.
    if (b != 0) {
      EXPECT_EQ(f.exponent, reference::discrete_log(n, g, b));
      EXPECT_EQ(f.inverse_exponent, reference::discrete_log(n, g, reference::inverse(n, b)));
    } else {
      EXPECT_EQ(f.exponent, std::nullopt);
      EXPECT_EQ(f.inverse_exponent, std::nullopt);
    }
    // The bases of period n - 1; for 2 the screen's count differs (below).
    std::int32_t count = 0;
    for (std::int32_t i = 1; i < n; ++i) count += reference::order(n, i) == n - 1 ? 1 : 0;
    // The loop has just counted base 1, whose order 1 equals n - 1.
    if (n == 2) count = 0;
    EXPECT_EQ(f.single_period_bases, count);
    ASSERT_TRUE(f.abundance_percent.has_value());
    EXPECT_DOUBLE_EQ(*f.abundance_percent, 100.0 * count / (n - 1));
  } else {
    // These stay empty for every composite, even for 9, where 2 does generate all the residues
    // prime to 9.
    EXPECT_EQ(f.primitive_root, std::nullopt);
    EXPECT_EQ(f.exponent, std::nullopt);
    EXPECT_EQ(f.inverse_exponent, std::nullopt);
    EXPECT_EQ(f.single_period_bases, std::nullopt);
    EXPECT_EQ(f.abundance_percent, std::nullopt);
  }
  if (b >= 2) {
    EXPECT_EQ(f.digits, narrow<std::int32_t>(reference::digits_of_one(n, b, 24)));
  } else {
    EXPECT_EQ(f.digits, std::nullopt);
  }
}

INSTANTIATE_TEST_SUITE_P(Pairs, Facts, testing::ValuesIn(kPairs), [](const auto& test_info) {
  return std::to_string(test_info.param.n) + "_in_base_" + std::to_string(test_info.param.b);
});

// The screens count the numbers below n - 1 prime to n - 1, which for 2
// leaves out base 1, whose period 1 is 2 - 1: the facts keep the count the
// screen shows.
TEST(FactsOfTwo, KeepTheScreensCountOfSinglePeriodBases) {
  const explain::PairFacts f = explain::compute_facts(2, 1);
  EXPECT_TRUE(f.single_period);
  EXPECT_EQ(f.single_period_bases, 0);
  EXPECT_EQ(f.primitive_root, 3);
  EXPECT_EQ(f.exponent, 1);
}

// A closing 0 is listed but a repeated remainder is not, and the list stops at 24 although 1013 in
// base 170 has period 1012. The digits do not stop at the end of a fraction: they go on as zeros
// up to 24.
TEST(FactsLists, EndAtTheFirstRepeatOrAtZero) {
  EXPECT_EQ(explain::compute_facts(8, 2).remainders, (std::vector<std::int32_t>{1, 2, 4, 0}));
  EXPECT_EQ(explain::compute_facts(7, 3).remainders, (std::vector<std::int32_t>{1, 3, 2, 6, 4, 5}));
  EXPECT_EQ(
      explain::compute_facts(8, 2).digits,
      (std::vector<std::int32_t>{0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(explain::compute_facts(1013, 170).remainders.size(), 24U);
}

// In C++ -1 % 13 is -1, so a negative remainder must be raised by n, while -13 must give 0 and not
// 13. The base is 64 bits wide and must be reduced before it is narrowed: 9,000,000,000 modulo
// 5550 is 3450.
TEST(FactsBase, IsTakenModuloTheNumberWhateverItsSign) {
  struct Case {
    std::int32_t n;
    std::int64_t b;
    std::int32_t reduced;
  };
  for (const Case c : {Case{13, 15, 2},
                       {13, -1, 12},
                       {13, -13, 0},
                       {13, 26, 0},
                       {2, -3, 1},
                       {5550, 9'000'000'000LL, 9'000'000'000LL % 5550}}) {
    EXPECT_EQ(explain::reduce_base(c.n, c.b), c.reduced) << c.n << " " << c.b;
  }
}

TEST(PlanFacts, ListTheMultiplesAsThePlanDoes) {
  // 13: the single-period divisors of 12 are 2 and 6 (inverses 7 and 11).
  const auto thirteen = explain::compute_plan_facts(explain::compute_facts(13, 2));
  EXPECT_EQ(thirteen.multiples, (std::vector<std::pair<std::int32_t, std::int32_t>>{{2, 7}, {6, 11}}));
  // 4951: eleven of them, 2475 the eleventh.
  const auto big = explain::compute_plan_facts(explain::compute_facts(4951, 6));
  // Asserted, not just expected, because index 10 is read below.
  ASSERT_EQ(big.multiples.size(), 11U);
  EXPECT_EQ(big.multiples[0].first, 6);
  EXPECT_EQ(big.multiples[10].first, 2475);
  // 17: none divides 16. 8: the self-inverse bases 1, 3, 5, 7.
  EXPECT_TRUE(explain::compute_plan_facts(explain::compute_facts(17, 3)).multiples.empty());
  // The squares 1, 9, 25 and 49 all leave 1 modulo 8.
  EXPECT_EQ(explain::compute_plan_facts(explain::compute_facts(8, 3)).self_inverse_bases, 4);
}

}  // namespace
