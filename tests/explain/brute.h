// The facts of a pair by plain arithmetic, written apart from the program:
// trial division, walks of the remainders step by step, orders by repeated
// multiplication. Slow, obvious, and the oracle of the explanation's facts.
#pragma once

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

namespace explain_test {

using Factors = std::vector<std::pair<std::int32_t, std::int32_t>>;

inline bool brute_prime(std::int32_t n) {
  if (n < 2) return false;
  for (std::int32_t d = 2; d * d <= n; ++d) {
    if (n % d == 0) return false;
  }
  return true;
}

inline Factors brute_factors(std::int32_t m) {
  Factors out;
  for (std::int32_t p = 2; m > 1; ++p) {
    std::int32_t e = 0;
    while (m % p == 0) {
      m /= p;
      ++e;
    }
    if (e > 0) out.emplace_back(p, e);
  }
  return out;
}

inline std::int32_t step(std::int32_t r, std::int32_t b, std::int32_t n) {
  return static_cast<std::int32_t>(static_cast<std::int64_t>(r) * b % n);
}

// Order of b modulo n (b prime to n): the first k >= 1 with b^k = 1.
inline std::int32_t brute_order(std::int32_t n, std::int32_t b) {
  std::int32_t r = step(1, b, n);
  std::int32_t k = 1;
  while (r != 1 % n) {
    r = step(r, b, n);
    ++k;
  }
  return k;
}

struct Walk {
  std::vector<std::int32_t> sequence;  // 1, b, b^2, ... up to the first repeat or the 0
  std::int32_t period = 0;
  std::int32_t preperiod = 0;
};

inline Walk brute_walk(std::int32_t n, std::int32_t b) {
  Walk w;
  std::int32_t r = 1 % n;
  for (;;) {
    const auto seen = std::find(w.sequence.begin(), w.sequence.end(), r);
    if (seen != w.sequence.end()) {
      w.preperiod = static_cast<std::int32_t>(seen - w.sequence.begin());
      w.period = static_cast<std::int32_t>(w.sequence.size()) - w.preperiod;
      return w;
    }
    w.sequence.push_back(r);
    if (r == 0) {
      w.preperiod = static_cast<std::int32_t>(w.sequence.size()) - 1;
      return w;
    }
    r = step(r, b, n);
  }
}

// A residue lies on a cycle when its own walk comes back to it.
inline bool on_cycle(std::int32_t n, std::int32_t b, std::int32_t r) {
  std::int32_t x = r;
  for (std::int32_t i = 0; i < n; ++i) {
    x = step(x, b, n);
    if (x == r) return true;
  }
  return false;
}

struct CycleCount {
  std::int32_t residues = 0;  // non-zero residues on cycles
  std::int32_t cycles = 0;
};

inline CycleCount brute_cycles(std::int32_t n, std::int32_t b) {
  CycleCount c;
  std::vector<bool> counted(static_cast<std::size_t>(n), false);
  for (std::int32_t r = 1; r < n; ++r) {
    if (counted[static_cast<std::size_t>(r)] || !on_cycle(n, b, r)) continue;
    ++c.cycles;
    std::int32_t x = r;
    do {
      counted[static_cast<std::size_t>(x)] = true;
      ++c.residues;
      x = step(x, b, n);
    } while (x != r);
  }
  return c;
}

inline std::optional<std::int32_t> brute_inverse(std::int32_t n, std::int32_t b) {
  for (std::int32_t k = 1; k < n; ++k) {
    if (step(k, b, n) == 1 % n) return k;
  }
  return std::nullopt;
}

// The smallest k >= 1 with g^k = t.
inline std::int32_t brute_log(std::int32_t n, std::int32_t g, std::int32_t t) {
  std::int32_t r = step(1, g, n);
  std::int32_t k = 1;
  while (r != t) {
    r = step(r, g, n);
    ++k;
  }
  return k;
}

inline std::vector<std::int32_t> brute_digits(std::int32_t n, std::int32_t b, std::size_t count) {
  std::vector<std::int32_t> digits;
  std::int64_t r = 1;
  while (digits.size() < count) {
    digits.push_back(static_cast<std::int32_t>(r * b / n));
    r = r * b % n;
  }
  return digits;
}

}  // namespace explain_test
