// Neighbour searches: the nearest prime in a direction, and the nearest
// single-period base (optionally the smaller of a base and its inverse),
// searched cyclically among the residues 0..n-1.
#include "numtheory/search.h"

#include <cstdint>

#include "numtheory/arith.h"
#include "numtheory/limits.h"
#include "numtheory/periods.h"

namespace {

// The program's own limit for numbers; a search upwards from it turns back.

// The step of a direction: only its sign counts, so no step skips a value.
std::int32_t step_of(std::int32_t d) { return d > 0 ? 1 : (d < 0 ? -1 : 0); }

// Both base searches: the first residue from b in direction d for which
// the test holds, or 0 (none) when n has no single-period base.
template <typename Test>
std::int32_t find_base(std::int32_t n, std::int32_t b, std::int32_t d, Test test) {
  // n <= 0 has no residues; a composite n has no single-period base (its
  // periods stay below n - 1), so the cyclic search would never end.
  if (n <= 0 || !is_prime(n)) return 0;
  const std::int32_t step = step_of(d);
  // The residue of the start, also for starts below -n.
  std::int64_t s = b % n;
  if (s < 0) s += n;
  // Every residue is visited once within n steps (only the start for d = 0).
  for (std::int64_t candidate = 0; candidate < n; ++candidate) {
    if (test(static_cast<std::int32_t>(s))) return static_cast<std::int32_t>(s);
    if (step == 0) return 0;
    s = (s + step + n) % n;
  }
  return 0;
}

}  // namespace

std::int32_t of_getpremproche(std::int32_t n, std::int32_t d) {
  if (n <= 2 && d < 0) return 2;
  std::int32_t s = n;
  if (n >= kNumberLimit && d > 0) {
    while (!is_prime(s)) --s;  // ends at a prime, at worst 5483
    return s;
  }
  if (d == 0) return is_prime(s) ? s : 0;  // no direction: only the start; else none
  // Upwards from below 1 the first value passing the test is 1.
  if (d > 0 && s < 1) return 1;
  const std::int32_t step = step_of(d);
  // Upwards from below 5500 ends by 5501; downwards from above 2 ends by 2.
  while (!is_prime(s)) s += step;
  return s;
}

std::int32_t of_getprembaseproche(std::int32_t n, std::int32_t b, std::int32_t d) {
  return find_base(n, b, d, [n](std::int32_t s) { return of_getperiode(n, s) == n - 1; });
}

std::int32_t of_getprempetitebaseproche(std::int32_t n, std::int32_t b, std::int32_t d) {
  return find_base(n, b, d,
                   [n](std::int32_t s) { return of_getperiode(n, s) == n - 1 && of_getinverse(n, s) >= s; });
}
