// Independent reference arithmetic for the tests: plain trial division,
// fast exponentiation, extended Euclid, orders by repeated multiplication.
// Nothing here shares code or method with the program's number theory, so
// that its results can be checked against numbers it did not compute. As in
// the program, the number (modulus) is the first argument.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace reference {

inline std::int64_t smallest_factor(std::int64_t n) {
  for (std::int64_t i = 2; i * i <= n; ++i) {
    if (n % i == 0) return i;
  }
  return n;
}

inline bool is_prime(std::int64_t n) { return n >= 2 && smallest_factor(n) == n; }

// The distinct prime factors of n >= 1.
inline std::vector<std::int64_t> prime_factors(std::int64_t n) {
  std::vector<std::int64_t> f;
  for (std::int64_t p = 2; p * p <= n; ++p) {
    if (n % p == 0) {
      f.push_back(p);
      while (n % p == 0) n /= p;
    }
  }
  if (n > 1) f.push_back(n);
  return f;
}

// The factorisation of n as the screens write it ("2^3x3^2x5"), "1" below 2.
inline std::string factorisation(std::int64_t n) {
  std::string s;
  for (std::int64_t p = 2; n > 1; ++p) {
    int e = 0;
    while (n % p == 0) {
      n /= p;
      ++e;
    }
    if (e == 0) continue;
    if (!s.empty()) s += "x";
    s += std::to_string(p);
    if (e > 1) s += "^" + std::to_string(e);
  }
  return s.empty() ? "1" : s;
}

inline std::int64_t totient(std::int64_t n) {
  std::int64_t t = n;
  for (std::int64_t p : prime_factors(n)) t = t / p * (p - 1);
  return t;
}

inline std::int64_t pow_mod(std::int64_t b, std::int64_t e, std::int64_t m) {
  std::int64_t r = 1 % m;
  b %= m;
  if (b < 0) b += m;
  while (e > 0) {
    if (e & 1) r = r * b % m;
    b = b * b % m;
    e >>= 1;
  }
  return r;
}

inline std::int64_t gcd(std::int64_t a, std::int64_t b) {
  while (b != 0) {
    const std::int64_t t = a % b;
    a = b;
    b = t;
  }
  return a < 0 ? -a : a;
}

// The multiplicative order of b modulo n >= 2, by repeated multiplication;
// 0 when b is not a unit.
inline std::int64_t order(std::int64_t n, std::int64_t b) {
  b %= n;
  if (b < 0) b += n;
  if (gcd(b, n) != 1) return 0;
  std::int64_t x = b, k = 1;
  while (x != 1 % n) {
    x = x * b % n;
    ++k;
  }
  return k;
}

// Whether g is a primitive root of the prime p, by the prime factors of p - 1.
inline bool is_primitive_root(std::int64_t p, std::int64_t g) {
  g %= p;
  if (g < 0) g += p;
  if (g == 0) return false;
  if (p == 2) return g == 1;
  for (std::int64_t q : prime_factors(p - 1)) {
    if (pow_mod(g, (p - 1) / q, p) == 1) return false;
  }
  return true;
}

// The inverse of b modulo n by extended Euclid, in 1 .. n - 1, or 0 when
// there is none.
inline std::int64_t inverse(std::int64_t n, std::int64_t b) {
  b %= n;
  if (b < 0) b += n;
  std::int64_t r0 = n, r1 = b, s0 = 0, s1 = 1;
  while (r1 != 0) {
    const std::int64_t q = r0 / r1;
    std::int64_t t = r0 - q * r1;
    r0 = r1;
    r1 = t;
    t = s0 - q * s1;
    s0 = s1;
    s1 = t;
  }
  if (r0 != 1 || n == 1) return 0;
  s0 %= n;
  return s0 < 0 ? s0 + n : s0;
}

// The prime factorisation of n >= 1 as pairs of a prime and its exponent,
// ascending; empty for 1.
inline std::vector<std::pair<std::int64_t, std::int64_t>> prime_powers(std::int64_t n) {
  std::vector<std::pair<std::int64_t, std::int64_t>> f;
  for (std::int64_t p = 2; n > 1; ++p) {
    std::int64_t e = 0;
    while (n % p == 0) {
      n /= p;
      ++e;
    }
    if (e > 0) f.emplace_back(p, e);
  }
  return f;
}

// The remainders of 1/n in base b, step by step: 1, b, b^2, ... mod n up to
// the first one that comes again, or up to a 0 (listed), with the lengths of
// the cycle (0 when the walk reaches 0) and of what comes before it.
struct RemainderWalk {
  std::vector<std::int64_t> sequence;
  std::int64_t period = 0;
  std::int64_t preperiod = 0;
};

inline RemainderWalk remainders_of_one(std::int64_t n, std::int64_t b) {
  RemainderWalk w;
  std::int64_t r = 1 % n;
  for (;;) {
    const auto seen = std::find(w.sequence.begin(), w.sequence.end(), r);
    if (seen != w.sequence.end()) {
      w.preperiod = seen - w.sequence.begin();
      w.period = static_cast<std::int64_t>(w.sequence.size()) - w.preperiod;
      return w;
    }
    w.sequence.push_back(r);
    if (r == 0) {
      w.preperiod = static_cast<std::int64_t>(w.sequence.size()) - 1;
      return w;
    }
    r = r * b % n;
  }
}

// The cycles of the map r -> r b mod n among the non-zero residues: how many
// there are and how many residues lie on them. A residue is on a cycle when
// its own walk comes back to it.
struct CycleCount {
  std::int64_t residues = 0;
  std::int64_t cycles = 0;
};

inline CycleCount cycles_of_remainders(std::int64_t n, std::int64_t b) {
  CycleCount c;
  std::vector<bool> counted(static_cast<std::size_t>(n), false);
  for (std::int64_t r = 1; r < n; ++r) {
    if (counted[static_cast<std::size_t>(r)]) continue;
    std::int64_t x = r;
    bool back = false;
    for (std::int64_t i = 0; i < n && !back; ++i) {
      x = x * b % n;
      back = x == r;
    }
    if (!back) continue;
    ++c.cycles;
    do {
      counted[static_cast<std::size_t>(x)] = true;
      ++c.residues;
      x = x * b % n;
    } while (x != r);
  }
  return c;
}

// The smallest k >= 1 with g^k = t (mod n), by repeated multiplication; t
// must be a power of g.
inline std::int64_t discrete_log(std::int64_t n, std::int64_t g, std::int64_t t) {
  std::int64_t r = g % n, k = 1;
  while (r != t) {
    r = r * g % n;
    ++k;
  }
  return k;
}

// The first `count` digits of 1/n in base b after the point, by long division.
inline std::vector<std::int64_t> digits_of_one(std::int64_t n, std::int64_t b, std::size_t count) {
  std::vector<std::int64_t> digits;
  std::int64_t r = 1;
  while (digits.size() < count) {
    digits.push_back(r * b / n);
    r = r * b % n;
  }
  return digits;
}

}  // namespace reference
