// Arithmetic primitives over signed 32-bit numbers: gcd, discrete exponent,
// inverse, smallest prime divisor over the prime table, factorisation text,
// count of single-period bases. The number (modulus) is always the first
// argument; a result of 0 means "none".
#pragma once

#include <cstdint>

// The first 191 primes (2 .. 1153), then 9 zero entries.
extern const std::int16_t Premier[200];
inline constexpr std::int32_t kLastTablePrime = 1153;
// The largest number whose smallest prime divisor the table alone decides:
// a composite number below 1152^2 has a prime factor below 1152. Past it the
// search goes on with the odd numbers.
inline constexpr std::int32_t kFactorisableMax = (kLastTablePrime - 1) * (kLastTablePrime - 1) - 1;

std::int32_t of_getpgcd(std::int32_t a, std::int32_t b);
std::int32_t of_getPuissance(std::int32_t n, std::int32_t b, std::int32_t t);
std::int32_t of_getinverse(std::int32_t n, std::int32_t b);
std::int32_t of_getpremdiv(std::int32_t n);
// The factorisation of n as text ("2^3x3^2x5"), in a buffer owned here and
// valid until the next call.
const char* of_getdecomposition(std::int32_t n);
std::int32_t of_getNbBase(std::int32_t n);
// The program's primality test: n is its own smallest prime divisor (so 1
// passes it too; callers start at 2).
bool is_prime(std::int32_t n);

// b^e modulo n (e >= 0, n >= 1) by squaring, in 64 bits; the remainders keep
// the sign of b, as every remainder of the program does.
std::int32_t power_mod(std::int64_t b, std::int64_t e, std::int64_t n);

// v taken modulo n into 0 .. n - 1 (n >= 1), whatever the sign of v: the
// searches and the figure take their bases in that range.
constexpr std::int32_t residue_of(std::int32_t n, std::int32_t v) {
  const std::int32_t r = v % n;
  return r < 0 ? r + n : r;
}

// Signed 32-bit arithmetic that wraps as the program's longs did, without
// the undefined behaviour of an overflowing int32_t: a base read from
// INIT.TXT may lie anywhere in the 32-bit range.
constexpr std::int32_t add32(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
constexpr std::int32_t sub32(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
// The remainder of signed division (the sign of the dividend); n >= 1.
constexpr std::int32_t mod32(std::int32_t a, std::int32_t n) { return a % n; }

// The 16-bit absolute value (-32768 stays -32768).
std::int16_t abs16(std::int16_t x);
