// Random walks over the navigation keys of the main loop: every key after
// the first is pressed while the figure of the one before is still drawing,
// so the figures are cut short and a long walk stays quick, and the pair at
// the end must be the one the keys' moves give applied in turn (the moves
// themselves are held against their rules in the number theory's tests).
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <utility>

#include "app_run.h"
#include "numtheory/moves.h"
#include "reference.h"
#include "rosace_run.h"

namespace {

using Pair = std::pair<std::int32_t, std::int32_t>;

// The keys of the walk and the move of the pair each makes; I has its page
// when there is no inverse, Enter and Home leave the pair alone.
struct WalkKey {
  const char* name;
  moves::PairMove move;
};
constexpr WalkKey kKeys[] = {
    {"Up", moves::number_up},
    {"Down", moves::number_down},
    {"Right", moves::base_up},
    {"Left", moves::base_down},
    {"+", moves::base_plus},
    {"-", moves::base_minus},
    {"Ctrl-Right", moves::base_coarse_up},
    {"Ctrl-Left", moves::base_coarse_down},
    {"Alt-Up", moves::next_prime},
    {"Alt-Down", moves::previous_prime},
    {"Alt-Right", moves::next_single_period_base},
    {"Alt-Left", moves::previous_single_period_base},
    {"Ctrl-Up", moves::ten_primes_up},
    {"Ctrl-Down", moves::ten_primes_down},
    {"PgUp", moves::fifty_primes_up},
    {"PgDn", moves::fifty_primes_down},
    {"Ctrl-PgUp", moves::rule816_up},
    {"Ctrl-PgDn", moves::rule816_down},
    {"I", nullptr},
    {"Enter", nullptr},
    {"Home", nullptr},
};

// The pair the keys should leave: their moves applied in turn.
struct Walker {
  std::int32_t n, b;
  int bells = 0;
  bool on_page = false;  // the no-inverse page waits for the next key

  void press(const WalkKey& key) {
    if (on_page) {
      on_page = false;
      return;
    }
    if (key.move != nullptr) {
      const moves::MovedPair moved = key.move(n, b);
      n = moved.number;
      b = moved.base;
      bells += moved.bell ? 1 : 0;
    } else if (std::string(key.name) == "I") {
      // The walk keeps its bases from 0 on, whose inverse is that of their residue.
      const auto inverse = static_cast<std::int32_t>(reference::inverse(n, b));
      if (inverse != 0) {
        b = inverse;
      } else {
        on_page = true;
      }
    }
  }
};

class Walk : public ::testing::TestWithParam<unsigned> {};

TEST_P(Walk, EndsWhereTheMovesOfItsKeysEnd) {
  std::mt19937 gen(GetParam());
  std::uniform_int_distribution<std::int32_t> number(2, 5500);
  std::uniform_int_distribution<std::size_t> press(0, std::size(kKeys) - 1);
  const std::int32_t n0 = number(gen);
  const std::int32_t b0 = std::uniform_int_distribution<std::int32_t>(0, n0 - 1)(gen);
  Walker walker{n0, b0};
  std::string script;
  for (int i = 0; i < 80; ++i) {
    const WalkKey& key = kKeys[press(gen)];
    walker.press(key);
    script += (i == 0 ? "" : " !") + std::string(key.name);
  }
  rosace_test::RunSetup setup;
  setup.keys = script;
  setup.files["INIT.TXT"] = rosace_test::init_txt(n0, b0);
  const auto r = rosace_test::run_rosace(setup);
  ASSERT_EQ(r.status, 0) << rosace_test::describe(r);
  EXPECT_EQ(app_test::final_pair(r), Pair(walker.n, walker.b))
      << "from " << n0 << " " << b0 << ": " << script;
  EXPECT_EQ(app_test::loop_bells(r), walker.bells);
  EXPECT_EQ(r.trace.keys_read().size(), 81u);  // every key read, then the closing Esc
}

INSTANTIATE_TEST_SUITE_P(Seeds, Walk, ::testing::Range(1u, 13u));

}  // namespace
