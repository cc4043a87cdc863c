// Periods of a base modulo a number, the smallest single-period base, the
// total length of the remainder cycles, and the remainders of a fraction
// with their cycle, kept in the shared period tables.
//
// Outside their domains these functions return 0 ("none") rather than loop
// or step outside a table; within the domains the results are unchanged.
#include "numtheory/periods.h"

#include <cstdint>
#include <cstdlib>

#include "numtheory/arith.h"

std::int16_t* Nb_PeriodeEntiere = nullptr;
std::int16_t* Nb_Periode = nullptr;
std::int32_t Nb_LongPeriode = 0;
std::int32_t* gl_Deja = nullptr;

std::int32_t of_getperiode(std::int32_t n, std::int32_t b) {
  if (n <= 0) return 0;  // no residues modulo n: none (and no division by zero)
  const std::int32_t remainder = b % n;
  if (remainder == 0) return 0;
  // A base sharing a factor with n never brings the remainder back to 1.
  if (of_getpgcd(n, std::abs(remainder)) != 1) return 0;
  // Products run in 64 bits: b + n and rem * b pass 2^31 for large bases.
  std::int64_t base = b;
  if (remainder == 1) base += n;
  std::int64_t r = 1;
  std::int64_t q = 0;
  std::int64_t first = 0;
  std::int64_t rem;
  std::int64_t count = 0;
  // Coprime: the remainder is back at 1 within 2(n - 1) steps (a negative
  // base alternates the sign); the bound only guards against a slip.
  const std::int64_t limit = 2 * static_cast<std::int64_t>(n) + 1;
  do {
    rem = r - n * q;
    r = rem * base;
    q = r / n;
    if (count == 0) first = rem;
    ++count;
    if (count > limit) return 0;
  } while (count == 1 || rem != first);
  return static_cast<std::int32_t>(count - 1);
}

std::int32_t of_getgraine(std::int32_t n) {
  // A composite n has no base of period n - 1 (its periods divide a totient
  // below n - 1): none, without trying every base.
  if (n <= 0 || of_getpremdiv(n) != n) return 0;
  // The period depends on g modulo n only, so 2..n+1 covers every residue
  // (n + 1 is needed for n = 2, whose answer is 3).
  for (std::int64_t g = 2; g <= static_cast<std::int64_t>(n) + 1; ++g) {
    if (of_getperiode(n, static_cast<std::int32_t>(g)) == n - 1) return static_cast<std::int32_t>(g);
  }
  return 0;
}

std::int32_t of_getperiodeNb(std::int32_t n, std::int32_t b, std::int32_t m) {
  // Outside 2..capacity, or before the tables exist, the tables are not
  // touched; a numerator outside 0..n-1 is not a remainder: none.
  if (n < 2 || n > kTableCapacity || Nb_PeriodeEntiere == nullptr || Nb_Periode == nullptr || m < 0 ||
      m >= n) {
    Nb_LongPeriode = 0;
    return 0;
  }
  // A negative base is taken as its residue, so that every entry stays a
  // remainder in 0..n-1 (the figure places points by them).
  std::int32_t B = b % n;
  if (B < 0) B += n;
  // The long division keeps, step after step, the remainder of m B^i by n:
  // entry i + 1 is (entry i x B) mod n. Dividing by n is the cost of a
  // whole figure (n entries for each of the n fractions), so the remainder
  // is taken by multiplying with a 64-bit reciprocal, exact for any 32-bit
  // dividend; rem < n and B < n keep the product below 2^25.
  const std::uint64_t inverse = UINT64_C(0xFFFFFFFFFFFFFFFF) / static_cast<std::uint32_t>(n) + 1;
  const auto modulo_n = [inverse, n](std::uint32_t a) {
    const std::uint64_t fraction = inverse * a;  // the fractional part of a / n, in 2^-64 units
    const std::uint64_t high = (fraction >> 32) * static_cast<std::uint32_t>(n);
    const std::uint64_t low = ((fraction & 0xFFFFFFFFu) * static_cast<std::uint32_t>(n)) >> 32;
    return static_cast<std::int32_t>((high + low) >> 32);
  };
  std::int32_t rem = m;
  for (std::int32_t i = 0; i < n; ++i) {
    Nb_PeriodeEntiere[i] = static_cast<std::int16_t>(rem);
    rem = modulo_n(static_cast<std::uint32_t>(rem) * static_cast<std::uint32_t>(B));
  }

  std::int32_t L = 0;
  std::int32_t j = n - 1;
  const std::int16_t last = Nb_PeriodeEntiere[n - 1];
  do {
    // No earlier entry equals the last (n = 2 with an even base: 1, 0): the
    // expansion terminates; stop before reading below the table.
    if (j == 0) {
      Nb_LongPeriode = 0;
      return 0;
    }
    --j;
    ++L;
  } while (Nb_PeriodeEntiere[j] != last);

  for (std::int32_t k = 0; k <= L; ++k) Nb_Periode[k] = Nb_PeriodeEntiere[n - 1 - L + k];
  if (L == 1 && Nb_PeriodeEntiere[n - 1] == 0) L = 0;
  Nb_LongPeriode = L;
  return L;
}

std::int32_t of_gettotalperiode(std::int32_t n, std::int32_t b) {
  // n <= 0 would divide 0 by its gcd forever (or by 0): none. For n >= 1
  // the gcd divides s, s stays >= 1 and shrinks until the gcd is 1.
  if (n <= 0) return 0;
  std::int32_t s = n;
  std::int32_t g = 0;
  while (g != 1) {
    g = of_getpgcd(s, b);
    s = s / g;
  }
  return s - 1;
}

void single_period_bases(std::int32_t n, std::uint8_t* flags) {
  for (std::int32_t v = 0; v < n; ++v) flags[v] = 0;
  if (n < 2) return;
  // The prime divisors of n - 1: v has period n - 1 unless v^((n-1)/q) is 1
  // for one of them.
  std::int32_t divisors[16];
  int count = 0;
  for (std::int32_t m = n - 1, q = 2; m > 1; ++q) {
    if (q * q > m) q = m;
    if (m % q != 0) continue;
    divisors[count++] = q;
    while (m % q == 0) m /= q;
  }
  const auto single = [&](std::int32_t v) {
    for (int i = 0; i < count; ++i) {
      if (power_mod(v, (n - 1) / divisors[i], n) == 1) return false;
    }
    return true;
  };
  // A primitive root exists below a prime; none is looked for past n.
  std::int32_t g = 1;
  while (g < n && !single(g)) ++g;
  if (g == n) return;
  // The single-period bases are the powers g^e with e coprime to n - 1.
  std::int64_t v = 1;
  for (std::int32_t e = 1; e <= n - 1; ++e) {
    v = v * g % n;
    if (of_getpgcd(n - 1, e) == 1) flags[v] = 1;
  }
}
