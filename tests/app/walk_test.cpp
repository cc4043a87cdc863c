// Random walks over the navigation keys of the main loop, held against a
// model of the key table written from its rules alone (its own primality
// test, periods and inverses). Every key after the first is pressed while
// the figure of the one before is still drawing, so the figures are cut
// short and a long walk stays quick.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <utility>

#include "app_run.h"
#include "rosace_run.h"

namespace {

using Pair = std::pair<std::int32_t, std::int32_t>;

bool is_prime(std::int32_t n) {
  if (n == 1) return true;  // the program's test lets 1 pass
  if (n < 2) return false;
  for (std::int32_t d = 2; d * d <= n; ++d)
    if (n % d == 0) return false;
  return true;
}

std::int32_t nearest_prime(std::int32_t n, std::int32_t d) {
  if (n <= 2 && d < 0) return 2;
  if (n >= 5500 && d > 0) d = -1;
  while (!is_prime(n)) n += d;
  return n;
}

std::int32_t period_of(std::int32_t n, std::int32_t b) {
  std::int64_t x = b % n;
  if (x == 0) return 0;
  for (std::int32_t k = 1; k <= n; ++k) {
    if (x == 1) return k;
    x = x * b % n;
  }
  return 0;
}

std::int32_t inverse(std::int32_t n, std::int32_t b) {
  if (b < 0) return 0;
  const std::int32_t r = b % n;
  if (r == 0) return 0;
  if (r == 1) return 1;
  for (std::int64_t k = 2; k < n; ++k)
    if (k * r % n == 1) return static_cast<std::int32_t>(k);
  return 0;
}

std::int32_t residue(std::int64_t b, std::int32_t n) { return static_cast<std::int32_t>(((b % n) + n) % n); }

std::int32_t single_period_base(std::int32_t n, std::int32_t b, std::int32_t d, bool small) {
  std::int32_t s = residue(b, n);
  while (!(period_of(n, s) == n - 1 && (!small || inverse(n, s) >= s))) s = residue(s + d, n);
  return s;
}

struct Model {
  std::int32_t n, b;
  int bells = 0;
  bool on_page = false;  // the no-inverse page waits for the next key

  void press(const std::string& k) {
    if (on_page) {
      on_page = false;
      return;
    }
    const std::int32_t step = n / 30 < 2 ? 1 : nearest_prime(n / 30, -1);
    if (k == "Up") {
      if (n < 5500) ++n;
    } else if (k == "Down") {
      if (n > 2) --n;
    } else if (k == "Right") {
      b = (b + 1) % n;
    } else if (k == "Left") {
      b = (b + n - 1) % n;
    } else if (k == "+") {
      b = (b + 1) % n;
      if (b == 0 && n < 5500) ++n, ++bells;
    } else if (k == "-") {
      b = (b + n - 1) % n;
      if (b == 0 && n > 2) --n, ++bells;
    } else if (k == "Ctrl-Right") {
      b = (b + step) % n;
    } else if (k == "Ctrl-Left") {
      b = (b - step + n) % n;
    } else if (k == "Alt-Up") {
      n = nearest_prime(n + 1, 1);
    } else if (k == "Alt-Down") {
      n = nearest_prime(n - 1, -1);
    } else if (k == "Alt-Right") {
      n = nearest_prime(n, 1);
      b = single_period_base(n, b + 1, 1, false);
    } else if (k == "Alt-Left") {
      n = nearest_prime(n, -1);
      b = single_period_base(n, b - 1, -1, false);
    } else if (k == "Ctrl-Up" || k == "PgUp") {
      for (int i = 0; i < (k == "PgUp" ? 50 : 10); ++i) n = nearest_prime(n + 1, 1);
      b = single_period_base(n, b - 1, -1, true);
    } else if (k == "Ctrl-Down" || k == "PgDn") {
      for (int i = 0; i < (k == "PgDn" ? 50 : 10); ++i) n = nearest_prime(n - 1, -1);
      b = single_period_base(n, b + 1, 1, true);
    } else if (k == "Ctrl-PgUp") {
      if (n % 16 != 8) {
        while (n % 16 != 8 && n < 5516) ++n;
        b = n / 4 - 1;
      } else if (b == n / 4 - 1 || n >= 5500) {
        b = 3 * n / 4 - 1;
      } else {
        do ++n;
        while (n % 16 != 8 && n < 5516);
        b = n / 4 - 1;
      }
    } else if (k == "Ctrl-PgDn") {
      if (n % 16 != 8) {
        while (n % 16 != 8 && n > 8) --n;
        b = 3 * n / 4 - 1;
      } else if (b == 3 * n / 4 - 1) {
        b = n / 4 - 1;
      } else if (n <= 8) {
        b = 1;
      } else {
        do --n;
        while (n % 16 != 8 && n > 8);
        b = 3 * n / 4 - 1;
      }
    } else if (k == "I") {
      const std::int32_t i = inverse(n, b);
      if (i != 0) {
        b = i;
      } else {
        on_page = true;
      }
    }
    // Enter and Home: nothing to the pair.
  }
};

const char* const kKeys[] = {"Up",         "Down",      "Right",  "Left",     "+",         "-",
                             "Ctrl-Right", "Ctrl-Left", "Alt-Up", "Alt-Down", "Alt-Right", "Alt-Left",
                             "Ctrl-Up",    "Ctrl-Down", "PgUp",   "PgDn",     "Ctrl-PgUp", "Ctrl-PgDn",
                             "I",          "Enter",     "Home"};

class Walk : public ::testing::TestWithParam<unsigned> {};

TEST_P(Walk, EndsWhereTheModelEnds) {
  std::mt19937 gen(GetParam());
  std::uniform_int_distribution<std::int32_t> number(2, 5500);
  std::uniform_int_distribution<std::size_t> press(0, std::size(kKeys) - 1);
  const std::int32_t n0 = number(gen);
  const std::int32_t b0 = std::uniform_int_distribution<std::int32_t>(0, n0 - 1)(gen);
  Model model{n0, b0};
  std::string script;
  for (int i = 0; i < 80; ++i) {
    const std::string k = kKeys[press(gen)];
    model.press(k);
    script += (i == 0 ? "" : " !") + k;
  }
  rosace_test::RunSpec setup;
  setup.keys = script;
  setup.files["INIT.TXT"] = rosace_test::init_txt(n0, b0);
  const auto r = rosace_test::run_rosace(setup);
  ASSERT_EQ(r.status, 0) << rosace_test::describe(r);
  EXPECT_EQ(app_test::final_pair(r), Pair(model.n, model.b)) << "from " << n0 << " " << b0 << ": " << script;
  EXPECT_EQ(app_test::loop_bells(r), model.bells);
  EXPECT_EQ(r.trace.keys_read().size(), 81u);  // every key read, then the closing Esc
}

INSTANTIATE_TEST_SUITE_P(Seeds, Walk, ::testing::Range(1u, 13u));

}  // namespace
