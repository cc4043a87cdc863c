// The moves of the pair (numtheory/moves.h) that the program's keys
// (keys/keys.h) make: the main loop applies them, and a played walk repeats
// the last one walked.
#pragma once

#include <cstdint>

#include "keys/keys.h"
#include "numtheory/moves.h"

namespace key_moves {

struct ActionMove {
  keys::Action action;
  moves::PairMove move;
};
inline constexpr ActionMove kActionMoves[] = {
    {keys::Action::kBasePlus, moves::base_plus},
    {keys::Action::kBaseMinus, moves::base_minus},
    {keys::Action::kNumberUp, moves::number_up},
    {keys::Action::kNumberDown, moves::number_down},
    {keys::Action::kBaseUp, moves::base_up},
    {keys::Action::kBaseDown, moves::base_down},
    {keys::Action::kBaseCoarseUp, moves::base_coarse_up},
    {keys::Action::kBaseCoarseDown, moves::base_coarse_down},
    {keys::Action::kNextPrime, moves::next_prime},
    {keys::Action::kPreviousPrime, moves::previous_prime},
    {keys::Action::kNextSinglePeriodBase, moves::next_single_period_base},
    {keys::Action::kPreviousSinglePeriodBase, moves::previous_single_period_base},
    {keys::Action::kTenPrimesUp, moves::ten_primes_up},
    {keys::Action::kTenPrimesDown, moves::ten_primes_down},
    {keys::Action::kFiftyPrimesUp, moves::fifty_primes_up},
    {keys::Action::kFiftyPrimesDown, moves::fifty_primes_down},
    {keys::Action::kRule816Up, moves::rule816_up},
    {keys::Action::kRule816Down, moves::rule816_down},
};

// How many rows of kActionMoves the action has: 1 for a move of the pair,
// 0 for any other action. (The checks at compile time count rows rather
// than compare a move with null, which the sanitizers' build cannot
// evaluate there.)
constexpr int move_rows(keys::Action action) {
  int n = 0;
  for (const ActionMove& row : kActionMoves) n += row.action == action ? 1 : 0;
  return n;
}

// The move the action makes, or nullptr for an action that is not a move.
constexpr moves::PairMove move_of(keys::Action action) {
  for (const ActionMove& row : kActionMoves)
    if (row.action == action) return row.move;
  return nullptr;
}

// The move that a key of the table makes, or nullptr for a key that is not
// a move.
inline moves::PairMove move_of_key(std::int16_t value) {
  const keys::Key* key = keys::find_value(value);
  return key == nullptr ? nullptr : move_of(key->action);
}

}  // namespace key_moves
