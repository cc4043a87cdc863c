// The moves of the pair that the keys of the main loop and of the plan view
// make, as pure functions: the bounds of the number, the wrap of the base
// and its carry with the bell, the coarse step, the searches, the rule of 8
// modulo 16, and bases anywhere in the 32-bit range.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>

#include "numtheory/limits.h"
#include "numtheory/moves.h"

namespace {

using moves::MovedPair;

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

struct MoveCase {
  const char* name;
  moves::PairMove move;
  std::int32_t n, b;
  MovedPair want;
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class Move : public ::testing::TestWithParam<MoveCase> {};

TEST_P(Move, GivesThePairOfItsRule) {
  const MoveCase& c = GetParam();
  const MovedPair got = c.move(c.n, c.b);
  EXPECT_EQ(got.number, c.want.number) << c.n << " " << c.b;
  EXPECT_EQ(got.base, c.want.base) << c.n << " " << c.b;
  EXPECT_EQ(got.bell, c.want.bell) << c.n << " " << c.b;
}

// The searches' expectations were worked out by hand from the primes and
// the single-period bases (for 13: 2, 6, 7, 11; for 17: 3, 5, 6, 7, 10, 11,
// 12, 14). Wide bases wrap as 32-bit longs do and keep the sign of the
// dividend in their remainder.
const MoveCase kCases[] = {
    // Up and Down: within 2 .. 5500, the base kept even where it is not below the number.
    {"Up", moves::number_up, 13, 5, {14, 5}},
    {"UpStopsAtTheLimit", moves::number_up, 5500, 3, {5500, 3}},
    {"UpAboveTheLimitStays", moves::number_up, 5512, 1377, {5512, 1377}},
    {"DownKeepsAWideBase", moves::number_down, 13, 12, {12, 12}},
    {"DownStopsAtTwo", moves::number_down, 2, 1, {2, 1}},
    {"DownFromAboveTheLimit", moves::number_down, 5512, 1377, {5511, 1377}},
    // Right and Left: the base wraps round the number, which never moves.
    {"RightWraps", moves::base_up, 13, 12, {13, 0}},
    {"RightFromTheLargestBase", moves::base_up, 13, kMax, {13, -11}},
    {"LeftWraps", moves::base_down, 13, 0, {13, 12}},
    {"LeftFromANegativeBase", moves::base_down, 13, -5, {13, 7}},
    {"LeftFromTheSmallestBase", moves::base_down, 13, kMin, {13, -12}},
    // The coarse step: 1 while n / 30 < 2, else the prime at or below n / 30.
    {"CtrlRightBelowSixty", moves::base_coarse_up, 59, 5, {59, 6}},
    {"CtrlRightAtSixty", moves::base_coarse_up, 60, 0, {60, 2}},
    {"CtrlRightStep31", moves::base_coarse_up, 1013, 170, {1013, 201}},
    {"CtrlRightWraps", moves::base_coarse_up, 1013, 1000, {1013, 18}},
    {"CtrlRightOf1000", moves::base_coarse_up, 1000, 990, {1000, 21}},
    {"CtrlRightFromTheLargestBase", moves::base_coarse_up, 1013, kMax, {1013, -606}},
    {"CtrlLeftStep31", moves::base_coarse_down, 1013, 170, {1013, 139}},
    {"CtrlLeftWraps", moves::base_coarse_down, 1013, 10, {1013, 992}},
    {"CtrlLeftOf1000", moves::base_coarse_down, 1000, 10, {1000, 979}},
    {"CtrlLeftFromTheSmallestBase", moves::base_coarse_down, 1013, kMin, {1013, -667}},
    // '+' and '-': the wrap to 0 carries into the number, with the bell.
    {"PlusCarries", moves::base_plus, 1013, 1012, {1014, 0, true}},
    {"PlusAfterTheCarry", moves::base_plus, 1014, 0, {1014, 1}},
    {"PlusInside", moves::base_plus, 13, 3, {13, 4}},
    {"PlusAtTheLimitNoCarry", moves::base_plus, 5500, 5499, {5500, 0}},
    {"PlusAboveTheLimitNoCarry", moves::base_plus, 5512, 5511, {5512, 0}},
    {"PlusFromTheLargestBase", moves::base_plus, 13, kMax, {13, -11}},
    {"MinusCarries", moves::base_minus, 13, 1, {12, 0, true}},
    {"MinusCarriesIntoAPrime", moves::base_minus, 8, 1, {7, 0, true}},
    {"MinusFromZero", moves::base_minus, 13, 0, {13, 12}},
    {"MinusAtTwoNoCarry", moves::base_minus, 2, 1, {2, 0}},
    {"MinusAtTwoFromZero", moves::base_minus, 2, 0, {2, 1}},
    // Alt-Up and Alt-Down: the neighbour primes, the base kept.
    {"AltUp", moves::next_prime, 13, 2, {17, 2}},
    {"AltUpAtTheTop", moves::next_prime, 5501, 2, {5501, 2}},
    {"AltUpAboveTheLimit", moves::next_prime, 5512, 1377, {5507, 1377}},
    {"AltDown", moves::previous_prime, 13, 2, {11, 2}},
    {"AltDownToTwo", moves::previous_prime, 3, 2, {2, 2}},
    {"AltDownAtTwo", moves::previous_prime, 2, 2, {2, 2}},
    // Alt-Right and Alt-Left: the nearest prime, then the next single-period base.
    {"AltRightOnAPrime", moves::next_single_period_base, 13, 2, {13, 6}},
    {"AltRightWrapsTheBase", moves::next_single_period_base, 13, 11, {13, 2}},
    {"AltRightOnAComposite", moves::next_single_period_base, 14, 3, {17, 5}},
    {"AltRightAtTheLimit", moves::next_single_period_base, 5500, 1, {5483, 2}},
    {"AltRightFromAWideBase", moves::next_single_period_base, 13, 2000000004, {13, 6}},
    {"AltRightFromTheLargestBase", moves::next_single_period_base, 13, kMax, {13, 2}},
    {"AltLeftOnAPrime", moves::previous_single_period_base, 13, 3, {13, 2}},
    {"AltLeftWrapsTheBase", moves::previous_single_period_base, 13, 2, {13, 11}},
    {"AltLeftAtThree", moves::previous_single_period_base, 3, 0, {3, 2}},
    {"AltLeftOnAComposite", moves::previous_single_period_base, 14, 2, {13, 11}},
    // Ten and fifty primes, then the small single-period base the other way.
    {"CtrlUp", moves::ten_primes_up, 13, 2, {53, 35}},
    {"CtrlDown", moves::ten_primes_down, 1013, 170, {941, 171}},
    {"CtrlDownStopsAtTwo", moves::ten_primes_down, 30, 3, {2, 1}},
    {"PgUp", moves::fifty_primes_up, 1013, 170, {1373, 162}},
    {"PgUpAtTheTop", moves::fifty_primes_up, 5501, 100, {5501, 98}},
    {"PgDn", moves::fifty_primes_down, 1013, 170, {659, 172}},
    {"PgDnStopsAtTwo", moves::fifty_primes_down, 101, 7, {2, 1}},
    // The rule of 8 modulo 16.
    {"RuleUpToTheForm", moves::rule816_up, 20, 3, {24, 5}},
    {"RuleUpToThreeQuarters", moves::rule816_up, 24, 5, {24, 17}},
    {"RuleUpToTheNextForm", moves::rule816_up, 24, 17, {40, 9}},
    {"RuleUpFromAnotherBase", moves::rule816_up, 40, 3, {56, 13}},
    {"RuleUpPastTheLimit", moves::rule816_up, 5500, 3, {5512, 1377}},
    {"RuleUpAtTheCeilingForm", moves::rule816_up, 5512, 7, {5512, 4133}},
    {"RuleDownToAQuarter", moves::rule816_down, 24, 17, {24, 5}},
    {"RuleDownToThePreviousForm", moves::rule816_down, 24, 5, {8, 5}},
    {"RuleDownAtEight", moves::rule816_down, 8, 5, {8, 1}},
    {"RuleDownStaysAtEight", moves::rule816_down, 8, 1, {8, 1}},
    {"RuleDownToTheForm", moves::rule816_down, 30, 0, {24, 17}},
    {"RuleDownBelowEight", moves::rule816_down, 5, 1, {5, 2}},
};

INSTANTIATE_TEST_SUITE_P(Moves, Move, ::testing::ValuesIn(kCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// Every move keeps a number of the tables within them, and only the carry
// of '+' and '-' rings, with the number one step away.
TEST(Moves, KeepTheNumberWithinTheTablesAndRingOnlyAtTheCarry) {
  const moves::PairMove all[] = {
      moves::number_up,
      moves::number_down,
      moves::base_up,
      moves::base_down,
      moves::base_coarse_up,
      moves::base_coarse_down,
      moves::base_plus,
      moves::base_minus,
      moves::next_prime,
      moves::previous_prime,
      moves::next_single_period_base,
      moves::previous_single_period_base,
      moves::ten_primes_up,
      moves::ten_primes_down,
      moves::fifty_primes_up,
      moves::fifty_primes_down,
      moves::rule816_up,
      moves::rule816_down,
  };
  std::vector<std::int32_t> numbers = {2, 3, 4, 8, 5483, 5499, 5500, 5501, 5507, 5512, 5516, kTableCapacity};
  for (std::int32_t n = 5; n < kTableCapacity; n += 97) numbers.push_back(n);
  for (const std::int32_t n : numbers) {
    for (const std::int32_t b : {0, 1, n / 3, n - 1, n, n + 7}) {
      for (const moves::PairMove move : all) {
        const MovedPair got = move(n, b);
        ASSERT_GE(got.number, kMinNumber) << n << " " << b;
        ASSERT_LE(got.number, kTableCapacity) << n << " " << b;
        const bool carry = move == moves::base_plus || move == moves::base_minus;
        ASSERT_EQ(got.bell, carry && got.number != n) << n << " " << b;
        if (got.bell) {
          ASSERT_EQ(got.base, 0) << n << " " << b;
          ASSERT_EQ(got.number, move == moves::base_plus ? n + 1 : n - 1) << n << " " << b;
        }
      }
    }
  }
}

}  // namespace
