// Independent arithmetic for the plan tests: orders, inverses and
// factorisations worked out the plain way, so the screens can be checked
// against numbers the program did not compute.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace plan_test {

inline bool is_prime(std::int64_t n) {
  if (n < 2) return false;
  for (std::int64_t d = 2; d * d <= n; ++d) {
    if (n % d == 0) return false;
  }
  return true;
}

// Multiplicative order of b modulo n (0 when n divides b).
inline std::int64_t order_of(std::int64_t n, std::int64_t b) {
  b %= n;
  if (b == 0) return 0;
  std::int64_t x = b;
  std::int64_t k = 1;
  while (x != 1) {
    x = x * b % n;
    if (++k > n) return -1;  // b shares a factor with n
  }
  return k;
}

inline bool is_primitive_root(std::int64_t p, std::int64_t b) { return order_of(p, b) == p - 1; }

inline std::int64_t inverse_of(std::int64_t n, std::int64_t b) {
  for (std::int64_t k = 1; k < n; ++k) {
    if (k * b % n == 1 % n && b % n != 0) return k;
  }
  return 0;
}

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

inline std::int64_t gcd_of(std::int64_t a, std::int64_t b) {
  while (b != 0) {
    std::int64_t t = a % b;
    a = b;
    b = t;
  }
  return a;
}

// Pixels of a line from (x, y) to (x2, y2) as the own rasteriser plots them.
inline std::vector<std::pair<int, int>> bres_pixels(int x, int y, int x2, int y2) {
  std::vector<std::pair<int, int>> r;
  int dx = std::abs(x2 - x), sx = x2 - x > 0 ? 1 : -1;
  int dy = std::abs(y2 - y), sy = y2 - y > 0 ? 1 : -1;
  const bool steep = dy > dx;
  if (steep) {
    std::swap(x, y);
    std::swap(dx, dy);
    std::swap(sx, sy);
  }
  int e = 2 * dy - dx;
  for (int i = 0; i < dx; ++i) {
    r.push_back(steep ? std::make_pair(y, x) : std::make_pair(x, y));
    while (e > 0) {
      y += sy;
      e -= 2 * dx;
    }
    x += sx;
    e += 2 * dy;
  }
  r.emplace_back(x2, y2);
  return r;
}

// The dial point of v on the plan of n at radius r.
inline std::pair<int, int> point_of(std::int32_t n, std::int32_t v, int r) {
  const double theta = v * 2.0 / n * 3.141592653589793;
  const long double t = theta;
  return {static_cast<int>(std::sin(t) * r + 319.0L), static_cast<int>(240.0L - std::cos(t) * r)};
}

}  // namespace plan_test
