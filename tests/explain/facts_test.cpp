// The facts of a pair against plain arithmetic, for a table of pairs that
// covers primes and composites, the bases 0, 1 and n - 1, a base sharing a
// factor with n, terminating fractions and both ends of the range.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

#include "explain/facts.h"
#include "numtheory/decimal.h"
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

// The base as given, read by the one reader of whole numbers: its text
// kept, its residue the figure's base.
TEST(FactsBase, IsKeptAsGivenAndTakenModuloTheNumber) {
  struct Case {
    std::int32_t n;
    const char* given;
    const char* kept;
    std::int32_t reduced;
  };
  for (const Case c : {Case{13, "15", "15", 2},
                       {13, "-1", "-1", 12},
                       {13, "-13", "-13", 0},
                       {13, "+026", "26", 0},
                       {13, "-0", "0", 0},
                       {2, "-3", "-3", 1},
                       {13, "123456789012345678901234567891", "123456789012345678901234567891", 1}}) {
    const std::optional<DecimalText> given = read_decimal(c.given);
    ASSERT_TRUE(given) << c.given;
    const explain::PairFacts f = explain::compute_facts(c.n, *given);
    EXPECT_EQ(f.base, c.reduced) << c.n << " " << c.given;
    EXPECT_EQ(f.base_given.text(), c.kept) << c.given;
  }
  EXPECT_FALSE(read_decimal("1e3"));
  EXPECT_FALSE(read_decimal("+"));
  EXPECT_EQ(decimal_value(*read_decimal("-9223372036854775808")), INT64_MIN);
  EXPECT_FALSE(decimal_value(*read_decimal("9223372036854775808")));
}

// The length of the cycle of r -> r b mod n through r, walked step by
// step: 0 when r is on none.
std::int32_t cycle_through(std::int64_t n, std::int64_t b, std::int64_t r) {
  if (r == 0) return 0;
  std::int64_t x = r * b % n;
  std::int32_t steps = 1;
  while (x != r && steps <= n) {
    x = x * b % n;
    ++steps;
  }
  return x == r ? steps : 0;
}

// The lengths of the cycles over every non-zero r: (length, how many
// cycles).
std::vector<std::pair<std::int32_t, std::int32_t>> reference_cycle_lengths(std::int64_t n, std::int64_t b) {
  std::map<std::int32_t, std::int32_t> on_cycles;  // length -> residues on cycles of that length
  for (std::int64_t r = 1; r < n; ++r) {
    if (const std::int32_t length = cycle_through(n, b, r); length != 0) ++on_cycles[length];
  }
  std::vector<std::pair<std::int32_t, std::int32_t>> out;
  for (const auto& [length, residues] : on_cycles) out.emplace_back(length, residues / length);
  return out;
}

// The pairs the added facts were first found wanting on: a terminating
// part, a composite, a base given above n, a self-inverse base, n = 2, a
// large prime, a Carmichael number and the top of the range.
TEST(FactsOfThePicture, AgreeWithPlainArithmetic) {
  struct Case {
    std::int32_t n;
    const char* given;
    int level;
  };
  const Case cases[] = {{7, "3", 0}, {14, "4", 0},   {9, "2", 0},      {3, "10", 0},  {17, "16", 0},
                        {2, "1", 0}, {4999, "2", 2}, {1013, "170", 0}, {561, "2", 0}, {5550, "7", 3}};
  for (const Case& c : cases) {
    const explain::PairFacts f = explain::compute_facts(c.n, *read_decimal(c.given));
    const std::int64_t given = std::stoll(c.given);
    const std::int64_t b = given % c.n;
    EXPECT_EQ(f.palette_level, c.level) << c.n;
    EXPECT_EQ(f.cycle_lengths, reference_cycle_lengths(c.n, b)) << c.n << " " << c.given;

    // The digits are those of the base as given (from 2 on), else none.
    ASSERT_EQ(f.repetend.has_value(), given >= 2) << c.n << " " << c.given;
    if (!f.repetend) {
      EXPECT_TRUE(f.division.empty());
      continue;
    }
    const reference::RemainderWalk walk = reference::remainders_of_one(c.n, given);
    const std::ptrdiff_t before = walk.preperiod;
    const std::ptrdiff_t cycle = std::min<std::ptrdiff_t>(walk.period, 60);
    const std::vector<std::int64_t> digits =
        reference::digits_of_one(c.n, given, static_cast<std::size_t>(before + cycle));
    EXPECT_EQ(f.repetend->base, given);
    EXPECT_EQ(f.repetend->before, std::vector<std::int64_t>(digits.begin(), digits.begin() + before)) << c.n;
    EXPECT_EQ(f.repetend->cycle, std::vector<std::int64_t>(digits.begin() + before, digits.end())) << c.n;
    EXPECT_EQ(f.repetend->cycle_length, walk.period) << c.n;

    // The rows: r × D = q × n + r', six at most, none after a 0.
    std::int64_t r = 1;
    std::size_t rows = 0;
    for (const explain::DivisionRow& row : f.division) {
      EXPECT_EQ(row.remainder, r) << c.n << " row " << rows;
      EXPECT_EQ(row.times_base, r * given);
      EXPECT_EQ(row.digit * c.n + row.next, row.times_base);
      EXPECT_LT(row.next, c.n);
      r = row.next;
      ++rows;
    }
    const bool ends = std::find(walk.sequence.begin(), walk.sequence.end(), 0) != walk.sequence.end();
    EXPECT_EQ(rows, ends ? std::min<std::size_t>(walk.sequence.size() - 1, 6) : 6) << c.n;
  }
}

// A residue asked about: on its cycle, before one, or 0, with the smallest
// fraction that reaches it, against a walk from every k.
TEST(PointFacts, AgreeWithAWalkFromEveryFraction) {
  for (const auto& [n, b] : {std::pair{14, 4}, {9, 2}, {7, 3}, {12, 10}, {1013, 170}, {17, 16}}) {
    for (std::int32_t r = 0; r<n; r += n> 100 ? 97 : 1) {
      const explain::PointFacts p = explain::compute_point_facts(n, b, r);
      EXPECT_EQ(p.next, static_cast<std::int64_t>(r) * b % n);
      std::optional<std::int32_t> first;
      for (std::int32_t k = n - 1; k >= 1; --k) {
        std::int64_t x = k;
        for (std::int32_t i = 0; i <= n && x != r; ++i) x = x * b % n;
        if (x == r) first = k;
      }
      EXPECT_EQ(p.first_k, first) << n << " " << b << " r=" << r;
      const std::int32_t length = cycle_through(n, b, r);
      EXPECT_EQ(p.cycle.size(), static_cast<std::size_t>(length)) << n << " " << b << " r=" << r;
    }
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
