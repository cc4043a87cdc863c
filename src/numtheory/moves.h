// The moves of the pair (number, base) that the keys of the main loop and of
// the plan view make: each takes the pair and gives it back moved, with
// whether the bell rings. The screens only apply a move and draw what
// follows it.
#pragma once

#include <cstdint>

namespace moves {

struct MovedPair {
  std::int32_t number = 0;
  std::int32_t base = 0;
  bool bell = false;  // '+' or '-' carried into the number

  friend bool operator==(const MovedPair&, const MovedPair&) = default;
};

using PairMove = MovedPair (*)(std::int32_t n, std::int32_t b);

// The number by one, within kMinNumber .. kNumberLimit (Up, Down). The base
// stays, also where it now equals or exceeds the number.
MovedPair number_up(std::int32_t n, std::int32_t b);
MovedPair number_down(std::int32_t n, std::int32_t b);

// The base by one, wrapping round the number (Right, Left).
MovedPair base_up(std::int32_t n, std::int32_t b);
MovedPair base_down(std::int32_t n, std::int32_t b);

// The base by the coarse step, wrapping round the number (Ctrl-Right,
// Ctrl-Left).
MovedPair base_coarse_up(std::int32_t n, std::int32_t b);
MovedPair base_coarse_down(std::int32_t n, std::int32_t b);

// The base by one; where it wraps to 0 the number follows by one, within
// kMinNumber .. kNumberLimit, and the bell rings ('+', '-').
MovedPair base_plus(std::int32_t n, std::int32_t b);
MovedPair base_minus(std::int32_t n, std::int32_t b);

// The next or previous prime; the base stays (Alt-Up, Alt-Down).
MovedPair next_prime(std::int32_t n, std::int32_t b);
MovedPair previous_prime(std::int32_t n, std::int32_t b);

// The nearest prime in the direction (the number itself when it is one),
// then its next or previous single-period base after the base (Alt-Right,
// Alt-Left).
MovedPair next_single_period_base(std::int32_t n, std::int32_t b);
MovedPair previous_single_period_base(std::int32_t n, std::int32_t b);

// 10 or 50 primes up, then the base searched downward from b - 1 for a
// single-period base not above its inverse (Ctrl-Up, PgUp); down, with the
// base searched upward from b + 1 (Ctrl-Down, PgDn).
MovedPair ten_primes_up(std::int32_t n, std::int32_t b);
MovedPair ten_primes_down(std::int32_t n, std::int32_t b);
MovedPair fifty_primes_up(std::int32_t n, std::int32_t b);
MovedPair fifty_primes_down(std::int32_t n, std::int32_t b);

// The next pair of the rule of 8 modulo 16, up or down (Ctrl-PgUp,
// Ctrl-PgDn): the pairs (16k + 8, 4k + 1) and (16k + 8, 12k + 5) draw
// figures of a remarkable symmetry.
MovedPair rule816_up(std::int32_t n, std::int32_t b);
MovedPair rule816_down(std::int32_t n, std::int32_t b);

}  // namespace moves
