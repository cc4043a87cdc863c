// The keys of the plan view, one row per key value: the exits, the choice of
// a listed multiple, and the moves of the number and the base.
#include <array>
#include <cstdlib>
#include <iterator>

#include "graphics/platform/platform.h"
#include "help/help.h"
#include "numtheory/arith.h"
#include "numtheory/limits.h"
#include "numtheory/search.h"
#include "plan/plan_internal.h"

namespace {

// The keys move the number within 2 .. 5500 (the searches may reach 5501).

KeyOutcome leave(std::int16_t) { return KeyOutcome::kLeave; }

KeyOutcome leave_restoring(std::int16_t) {
  g_plan.number = g_plan.entry_number;
  g_plan.base = g_plan.entry_base;
  return KeyOutcome::kLeave;
}

// F1 .. F10: on the plan of a prime, take the listed multiple (if there is
// one at that place) and leave; on a composite number, only redraw.
KeyOutcome choose_multiple(std::int16_t key) {
  if (!is_prime(g_plan.number)) return KeyOutcome::kFullDrawing;
  const std::int32_t k = std::abs(key - dos_key::kF1);
  if (k < g_plan.multiple_count) g_plan.base = g_plan.ll_Multiples[static_cast<std::size_t>(k)].base;
  return KeyOutcome::kLeave;
}

KeyOutcome base_up(std::int16_t) {
  g_plan.base = (g_plan.base + 1) % g_plan.number;
  return KeyOutcome::kBasePanel;
}

KeyOutcome base_down(std::int16_t) {
  g_plan.base = (g_plan.base + g_plan.number - 1) % g_plan.number;
  return KeyOutcome::kBasePanel;
}

KeyOutcome base_coarse_up(std::int16_t) {
  g_plan.base = (g_plan.base + coarse_step(g_plan.number)) % g_plan.number;
  return KeyOutcome::kBasePanel;
}

KeyOutcome base_coarse_down(std::int16_t) {
  g_plan.base = (g_plan.base - coarse_step(g_plan.number) + g_plan.number) % g_plan.number;
  return KeyOutcome::kBasePanel;
}

// '+' and '-' walk the base and carry into the number when it wraps to 0.
KeyOutcome plus(std::int16_t) {
  const std::int32_t before = g_plan.number;
  g_plan.base = (g_plan.base + 1) % g_plan.number;
  if (g_plan.base == 0 && g_plan.number < kNumberLimit) {
    ++g_plan.number;
    gfx::console_write("\a");
  }
  return g_plan.number != before ? KeyOutcome::kFullDrawing : KeyOutcome::kBasePanel;
}

KeyOutcome minus(std::int16_t) {
  const std::int32_t before = g_plan.number;
  g_plan.base = (g_plan.base + g_plan.number - 1) % g_plan.number;
  if (g_plan.base == 0 && g_plan.number > 2) {
    --g_plan.number;
    gfx::console_write("\a");
  }
  return g_plan.number != before ? KeyOutcome::kFullDrawing : KeyOutcome::kBasePanel;
}

KeyOutcome number_up(std::int16_t) {
  if (g_plan.number < kNumberLimit) ++g_plan.number;
  return KeyOutcome::kFullDrawing;
}

KeyOutcome number_down(std::int16_t) {
  if (g_plan.number > 2) --g_plan.number;
  return KeyOutcome::kFullDrawing;
}

KeyOutcome next_prime(std::int16_t) {
  g_plan.number = of_getpremproche(g_plan.number + 1, +1);
  return KeyOutcome::kFullDrawing;
}

KeyOutcome previous_prime(std::int16_t) {
  g_plan.number = of_getpremproche(g_plan.number - 1, -1);
  return KeyOutcome::kFullDrawing;
}

// Alt-Right / Alt-Left: to the nearest prime (the number itself when it is
// one), then to the next single-period base of it. Only the base panel is
// redrawn when the number did not move.
KeyOutcome next_single_period_base(std::int16_t) {
  const std::int32_t before = g_plan.number;
  g_plan.number = of_getpremproche(g_plan.number, +1);
  g_plan.base = of_getprembaseproche(g_plan.number, g_plan.base + 1, +1);
  return g_plan.number == before ? KeyOutcome::kPrimeBasePanel : KeyOutcome::kFullDrawing;
}

KeyOutcome previous_single_period_base(std::int16_t) {
  const std::int32_t before = g_plan.number;
  g_plan.number = of_getpremproche(g_plan.number, -1);
  g_plan.base = of_getprembaseproche(g_plan.number, g_plan.base - 1, -1);
  return g_plan.number == before ? KeyOutcome::kPrimeBasePanel : KeyOutcome::kFullDrawing;
}

// Several primes up (or down) at once; the base becomes the nearest smaller
// member of a pair of single-period bases, searched the other way.
KeyOutcome primes_up(int times) {
  for (int k = 0; k < times; ++k) g_plan.number = of_getpremproche(g_plan.number + 1, +1);
  g_plan.base = of_getprempetitebaseproche(g_plan.number, g_plan.base - 1, -1);
  return KeyOutcome::kFullDrawing;
}

KeyOutcome primes_down(int times) {
  for (int k = 0; k < times; ++k) g_plan.number = of_getpremproche(g_plan.number - 1, -1);
  g_plan.base = of_getprempetitebaseproche(g_plan.number, g_plan.base + 1, +1);
  return KeyOutcome::kFullDrawing;
}

KeyOutcome ten_primes_up(std::int16_t) { return primes_up(10); }
KeyOutcome ten_primes_down(std::int16_t) { return primes_down(10); }
KeyOutcome fifty_primes_up(std::int16_t) { return primes_up(50); }
KeyOutcome fifty_primes_down(std::int16_t) { return primes_down(50); }

KeyOutcome help_page(std::int16_t) {
  Help();
  return KeyOutcome::kFullDrawing;
}

// Every key of the view but F1 .. F10, which choose one of the listed multiples.
constexpr PlanKey kPlainPlanKeys[] = {
    {dos_key::kEnter, leave},
    {dos_key::kEnd, leave},
    {dos_key::kEsc, leave_restoring},
    {dos_key::kRight, base_up},
    {dos_key::kLeft, base_down},
    {dos_key::kCtrlRight, base_coarse_up},
    {dos_key::kCtrlLeft, base_coarse_down},
    {'+', plus},
    {'-', minus},
    {dos_key::kUp, number_up},
    {dos_key::kDown, number_down},
    {dos_key::kAltUp, next_prime},
    {dos_key::kAltDown, previous_prime},
    {dos_key::kAltRight, next_single_period_base},
    {dos_key::kAltLeft, previous_single_period_base},
    {dos_key::kCtrlUp, ten_primes_up},
    {dos_key::kCtrlDown, ten_primes_down},
    {dos_key::kPgUp, fifty_primes_up},
    {dos_key::kPgDn, fifty_primes_down},
    {'H', help_page},
    {'h', help_page},
};
constexpr auto kPlanKeys = [] {
  std::array<PlanKey, std::size(kPlainPlanKeys) + kMaxMultiples> table{};
  std::size_t i = 0;
  for (const PlanKey& row : kPlainPlanKeys) table[i++] = row;
  for (int k = 1; k <= kMaxMultiples; ++k)
    table[i++] = {static_cast<std::int16_t>(dos_key::function_key(dos_key::Modifier::kNone, k)),
                  choose_multiple};
  return table;
}();
static_assert(dos_key::values_unique(kPlanKeys, [](const PlanKey& t) { return t.value; }),
              "a key value has two rows");

}  // namespace

std::span<const PlanKey> plan_key_table() { return kPlanKeys; }

KeyOutcome plan_key_action(std::int16_t key) {
  for (const PlanKey& row : plan_key_table()) {
    if (row.value == key) return row.action(key);
  }
  return KeyOutcome::kFullDrawing;
}
