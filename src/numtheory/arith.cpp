// Arithmetic primitives over signed 32-bit numbers: gcd, discrete exponent,
// inverse, smallest prime divisor, factorisation text, count of bases.
//
// Division truncates toward zero and a remainder takes the sign of the
// dividend, as everywhere in the program. Products that could pass 2^31 for
// arguments outside the program's ranges are formed in 64 bits; within the
// ranges they are the same values. Every loop is bounded whatever the
// arguments, and a result of 0 means "none".
#include "numtheory/arith.h"

#include <cmath>
#include <cstdio>

// Entries 0..190: the first 191 primes. The zero tail is never divided by.
constexpr std::int16_t Premier[200] = {
    2,    3,    5,    7,    11,   13,   17,   19,   23,   29,   31,   37,   41,   43,   47,   53,   59,
    61,   67,   71,   73,   79,   83,   89,   97,   101,  103,  107,  109,  113,  127,  131,  137,  139,
    149,  151,  157,  163,  167,  173,  179,  181,  191,  193,  197,  199,  211,  223,  227,  229,  233,
    239,  241,  251,  257,  263,  269,  271,  277,  281,  283,  293,  307,  311,  313,  317,  331,  337,
    347,  349,  353,  359,  367,  373,  379,  383,  389,  397,  401,  409,  419,  421,  431,  433,  439,
    443,  449,  457,  461,  463,  467,  479,  487,  491,  499,  503,  509,  521,  523,  541,  547,  557,
    563,  569,  571,  577,  587,  593,  599,  601,  607,  613,  617,  619,  631,  641,  643,  647,  653,
    659,  661,  673,  677,  683,  691,  701,  709,  719,  727,  733,  739,  743,  751,  757,  761,  769,
    773,  787,  797,  809,  811,  821,  823,  827,  829,  839,  853,  857,  859,  863,  877,  881,  883,
    887,  907,  911,  919,  929,  937,  941,  947,  953,  967,  971,  977,  983,  991,  997,  1009, 1013,
    1019, 1021, 1031, 1033, 1039, 1049, 1051, 1061, 1063, 1069, 1087, 1091, 1093, 1097, 1103, 1109, 1117,
    1123, 1129, 1151, 1153, 0,    0,    0,    0,    0,    0,    0,    0,    0,
};

namespace {
constexpr int kKnownPrimes = 191;  // the non-zero entries of Premier
static_assert(Premier[kKnownPrimes - 1] == kLastTablePrime && Premier[kKnownPrimes] == 0,
              "kLastTablePrime, and so kFactorisableMax, follow the table");
}  // namespace

std::int32_t of_getpgcd(std::int32_t a, std::int32_t b) {
  // Ends for every pair: a non-negative remainder is smaller than r, and a
  // negative one (negative a) stops the loop at once.
  std::int32_t s = a;
  std::int32_t r = b;
  while (r > 0) {
    const std::int32_t t = s % r;
    s = r;
    r = t;
  }
  return s;
}

std::int32_t of_getPuissance(std::int32_t n, std::int32_t b, std::int32_t t) {
  if (n <= 0) return 0;  // no residues modulo n: none (and no division by zero)
  // The powers b, b^2, ... take at most 2n - 1 values (residues carry the
  // sign of the product), so a t not met within 2n steps is never met: none.
  const std::int64_t limit = 2 * static_cast<std::int64_t>(n);
  std::int64_t acc = 1;
  for (std::int64_t k = 1; k <= limit; ++k) {
    acc = (acc * b) % n;
    if (acc == t) return static_cast<std::int32_t>(k);
  }
  return 0;
}

std::int32_t of_getinverse(std::int32_t n, std::int32_t b) {
  if (n <= 0) return 0;  // no residues modulo n: no inverse
  const std::int32_t r = b % n;
  if (r == 0) return 0;
  if (r == 1) return 1;
  // The sum runs in 64 bits: b + b passes 2^31 for a base above 2^30.
  std::int32_t k = 1;
  std::int64_t acc = b;
  do {
    ++k;
    acc = (acc + b) % n;
  } while (acc != 1 && k < n);
  return acc == 1 ? k : 0;
}

std::int32_t of_getpremdiv(std::int32_t n) {
  if (n < 0) return 0;  // a negative number has no prime divisor here: none
  const std::int32_t lim = static_cast<std::int32_t>(std::sqrt(static_cast<double>(n))) + 1;
  for (int i = 0; i < kKnownPrimes; ++i) {
    const std::int32_t p = Premier[i];
    if (n % p == 0) return p;
    if (p > lim) return n;
  }
  // Past the table (n >= 1152^2 with no factor up to 1153): go on with the
  // odd numbers, which still finds the smallest prime divisor; lim <= 46342
  // bounds the loop.
  for (std::int32_t p = Premier[kKnownPrimes - 1] + 2;; p += 2) {
    if (n % p == 0) return p;
    if (p > lim) return n;
  }
}

bool is_prime(std::int32_t n) { return of_getpremdiv(n) == n; }

const char* of_getdecomposition(std::int32_t n) {
  static char text[128];
  // n <= 0 has no factorisation (and 0 would divide by 2 forever): the text
  // is the number itself.
  if (n <= 0) {
    std::snprintf(text, sizeof text, "%d", n);
    return text;
  }
  std::int32_t primes[20] = {};
  std::int32_t exponents[20] = {};
  int nb = 0;
  std::int32_t last = 0;
  std::int32_t m = n;
  do {
    const std::int32_t p = of_getpremdiv(m);
    if (p == last) {
      ++exponents[nb];
    } else if (nb < 19) {  // slots 1..19; a 32-bit number has at most 9 primes
      ++nb;
      primes[nb] = p;
      exponents[nb] = 1;
      last = p;
    }
    // p >= 2, or p == m: the smallest divisor of m >= 1 is never 0.
    m /= p;  // NOLINT(clang-analyzer-core.DivideZero)
  } while (m != 1);

  std::size_t lg = 0;
  text[0] = '\0';
  for (int i = 1; i <= nb && lg < sizeof text; ++i) {
    int written;
    if (exponents[i] != 1) {
      written =
          std::snprintf(text + lg, sizeof text - lg, "%d^%d%s", primes[i], exponents[i], i != nb ? "x" : "");
    } else {
      written = std::snprintf(text + lg, sizeof text - lg, "%d%s", primes[i], i != nb ? "x" : "");
    }
    if (written < 0) break;
    lg += static_cast<std::size_t>(written);
  }
  return text;
}

std::int32_t of_getNbBase(std::int32_t n) {
  if (n < 3) return 0;  // no i in 1..n-2 (and n - 1 cannot overflow below)
  std::int32_t nb = 0;
  for (std::int32_t i = 1; i < n - 1; ++i) {
    if (of_getpgcd(n - 1, i) == 1) ++nb;
  }
  return nb;
}

std::int16_t abs16(std::int16_t x) {
  // -(-32768) wraps back to -32768 in 16 bits, as on the original machine.
  return x < 0 ? static_cast<std::int16_t>(-x) : x;
}

std::int32_t power_mod(std::int64_t b, std::int64_t e, std::int64_t n) {
  std::int64_t r = 1 % n;
  b %= n;
  for (; e > 0; e >>= 1) {
    if (e & 1) r = r * b % n;
    b = b * b % n;
  }
  return static_cast<std::int32_t>(r);
}
