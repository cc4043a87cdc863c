// The keys of the plan view, one row per key value: the moves of the number
// and the base (numtheory's, as in the main loop) with what each redraws,
// the exits, the help page and the choice of a listed multiple.
#include <array>
#include <cstdlib>
#include <iterator>

#include "graphics/platform/platform.h"
#include "help/help.h"
#include "numtheory/arith.h"
#include "numtheory/moves.h"
#include "plan/plan_internal.h"

namespace {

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

KeyOutcome help_page(std::int16_t) {
  Help();
  return KeyOutcome::kFullDrawing;
}

// The moves of the pair, and what the view draws after each: one thing where
// the number stayed, another where it changed. A move of the base alone
// redraws only the base panel; Alt-Right and Alt-Left on a prime redraw the
// prime's panel; Up and Down at their bounds still draw the whole plan.
struct MoveRow {
  std::int16_t value;
  moves::PairMove move;
  KeyOutcome number_kept;
  KeyOutcome number_moved;
};
using enum KeyOutcome;
constexpr MoveRow kMoveRows[] = {
    {dos_key::kRight, moves::base_up, kBasePanel, kBasePanel},
    {dos_key::kLeft, moves::base_down, kBasePanel, kBasePanel},
    {dos_key::kCtrlRight, moves::base_coarse_up, kBasePanel, kBasePanel},
    {dos_key::kCtrlLeft, moves::base_coarse_down, kBasePanel, kBasePanel},
    {'+', moves::base_plus, kBasePanel, kFullDrawing},
    {'-', moves::base_minus, kBasePanel, kFullDrawing},
    {dos_key::kUp, moves::number_up, kFullDrawing, kFullDrawing},
    {dos_key::kDown, moves::number_down, kFullDrawing, kFullDrawing},
    {dos_key::kAltUp, moves::next_prime, kFullDrawing, kFullDrawing},
    {dos_key::kAltDown, moves::previous_prime, kFullDrawing, kFullDrawing},
    {dos_key::kAltRight, moves::next_single_period_base, kPrimeBasePanel, kFullDrawing},
    {dos_key::kAltLeft, moves::previous_single_period_base, kPrimeBasePanel, kFullDrawing},
    {dos_key::kCtrlUp, moves::ten_primes_up, kFullDrawing, kFullDrawing},
    {dos_key::kCtrlDown, moves::ten_primes_down, kFullDrawing, kFullDrawing},
    {dos_key::kPgUp, moves::fifty_primes_up, kFullDrawing, kFullDrawing},
    {dos_key::kPgDn, moves::fifty_primes_down, kFullDrawing, kFullDrawing},
};

// The view's own keys: the exits and the help page; F1 .. F10 choose one of
// the listed multiples.
struct ViewRow {
  std::int16_t value;
  KeyOutcome (*action)(std::int16_t key);
};
constexpr ViewRow kViewRows[] = {
    {dos_key::kEnter, leave},          // with the pair as moved
    {dos_key::kEnd, leave},            // the same
    {dos_key::kEsc, leave_restoring},  // with the pair of the entry
    {'H', help_page},                  // then the whole plan again
    {'h', help_page},
};

constexpr auto kPlanKeys = [] {
  std::array<PlanKey, std::size(kMoveRows) + std::size(kViewRows) + kMaxMultiples> table{};
  std::size_t i = 0;
  for (const MoveRow& row : kMoveRows)
    table[i++] = {row.value, nullptr, row.move, row.number_kept, row.number_moved};
  for (const ViewRow& row : kViewRows) table[i++] = {row.value, row.action};
  for (int k = 1; k <= kMaxMultiples; ++k)
    table[i++] = {static_cast<std::int16_t>(dos_key::function_key(dos_key::Modifier::kNone, k)),
                  choose_multiple};
  return table;
}();
static_assert(dos_key::values_unique(kPlanKeys, [](const PlanKey& t) { return t.value; }),
              "a key value has two rows");

KeyOutcome apply_move(const PlanKey& row) {
  const moves::MovedPair moved = row.move(g_plan.number, g_plan.base);
  const bool number_changed = moved.number != g_plan.number;
  g_plan.number = moved.number;
  g_plan.base = moved.base;
  if (moved.bell) gfx::console_write("\a");
  return number_changed ? row.number_moved : row.number_kept;
}

}  // namespace

std::span<const PlanKey> plan_key_table() { return kPlanKeys; }

KeyOutcome plan_key_action(std::int16_t key) {
  for (const PlanKey& row : plan_key_table()) {
    if (row.value != key) continue;
    return row.move != nullptr ? apply_move(row) : row.action(key);
  }
  return KeyOutcome::kFullDrawing;
}
