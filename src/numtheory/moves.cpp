// The moves of the pair, shared by the main loop and the plan view.
//
// The base may lie anywhere in the 32-bit range (INIT.TXT does not bound
// it), so its steps wrap as the program's longs did; the searches start
// from its residue whatever its sign. The number stays within the tables:
// the walks that may pass kNumberLimit (the prime 5501, the rule of 8
// modulo 16) stop below kTableCapacity.
#include "numtheory/moves.h"

#include "numtheory/arith.h"
#include "numtheory/limits.h"
#include "numtheory/search.h"

namespace moves {
namespace {

// The base one step up or down, wrapping round the number.
std::int32_t base_step_up(std::int32_t n, std::int32_t b, std::int32_t step) {
  return mod32(add32(b, step), n);
}
std::int32_t base_step_down(std::int32_t n, std::int32_t b, std::int32_t step) {
  return mod32(add32(sub32(b, step), n), n);
}

MovedPair primes_up(std::int32_t n, std::int32_t b, int count) {
  for (int i = 0; i < count; ++i) n = of_getpremproche(n + 1, +1);
  return {n, of_getprempetitebaseproche(n, sub32(b, 1), -1)};
}

MovedPair primes_down(std::int32_t n, std::int32_t b, int count) {
  for (int i = 0; i < count; ++i) n = of_getpremproche(n - 1, -1);
  return {n, of_getprempetitebaseproche(n, add32(b, 1), +1)};
}

}  // namespace

MovedPair number_up(std::int32_t n, std::int32_t b) { return {n < kNumberLimit ? n + 1 : n, b}; }
MovedPair number_down(std::int32_t n, std::int32_t b) { return {n > kMinNumber ? n - 1 : n, b}; }

MovedPair base_up(std::int32_t n, std::int32_t b) { return {n, base_step_up(n, b, 1)}; }
MovedPair base_down(std::int32_t n, std::int32_t b) { return {n, base_step_down(n, b, 1)}; }

MovedPair base_coarse_up(std::int32_t n, std::int32_t b) { return {n, base_step_up(n, b, coarse_step(n))}; }
MovedPair base_coarse_down(std::int32_t n, std::int32_t b) {
  return {n, base_step_down(n, b, coarse_step(n))};
}

MovedPair base_plus(std::int32_t n, std::int32_t b) {
  const std::int32_t base = base_step_up(n, b, 1);
  if (base == 0 && n < kNumberLimit) return {n + 1, base, true};
  return {n, base};
}

MovedPair base_minus(std::int32_t n, std::int32_t b) {
  const std::int32_t base = base_step_down(n, b, 1);
  if (base == 0 && n > kMinNumber) return {n - 1, base, true};
  return {n, base};
}

MovedPair next_prime(std::int32_t n, std::int32_t b) { return {of_getpremproche(n + 1, +1), b}; }
MovedPair previous_prime(std::int32_t n, std::int32_t b) { return {of_getpremproche(n - 1, -1), b}; }

MovedPair next_single_period_base(std::int32_t n, std::int32_t b) {
  const std::int32_t prime = of_getpremproche(n, +1);
  return {prime, of_getprembaseproche(prime, add32(b, 1), +1)};
}

MovedPair previous_single_period_base(std::int32_t n, std::int32_t b) {
  const std::int32_t prime = of_getpremproche(n, -1);
  return {prime, of_getprembaseproche(prime, sub32(b, 1), -1)};
}

MovedPair ten_primes_up(std::int32_t n, std::int32_t b) { return primes_up(n, b, 10); }
MovedPair ten_primes_down(std::int32_t n, std::int32_t b) { return primes_down(n, b, 10); }
MovedPair fifty_primes_up(std::int32_t n, std::int32_t b) { return primes_up(n, b, 50); }
MovedPair fifty_primes_down(std::int32_t n, std::int32_t b) { return primes_down(n, b, 50); }

// The upward walk may pass the limit (up to kRule816Ceiling): a number of
// the form 16k + 8 stops it there, and the tables still hold it.
MovedPair rule816_up(std::int32_t n, std::int32_t b) {
  if (n % 16 != 8) {
    while (n % 16 != 8 && n < kRule816Ceiling) ++n;
    return {n, n / 4 - 1};
  }
  if (b == n / 4 - 1 || n >= kNumberLimit) return {n, 3 * n / 4 - 1};
  do {
    ++n;
  } while (n % 16 != 8 && n < kRule816Ceiling);
  return {n, n / 4 - 1};
}

MovedPair rule816_down(std::int32_t n, std::int32_t b) {
  if (n % 16 != 8) {
    while (n % 16 != 8 && n > 8) --n;
    return {n, 3 * n / 4 - 1};
  }
  if (b == 3 * n / 4 - 1) return {n, n / 4 - 1};
  if (n <= 8) return {n, 1};
  do {
    --n;
  } while (n % 16 != 8 && n > 8);
  return {n, 3 * n / 4 - 1};
}

}  // namespace moves
