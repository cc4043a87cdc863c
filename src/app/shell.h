// The shell's own parts, shared between its files: the configuration file,
// the first start, the main loop, the rule of 8 modulo 16 and the random
// pairs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "graphics/dostext.h"
#include "numtheory/limits.h"

// ---------------------------------------------------------------- INIT.TXT

inline constexpr const char* kInitFile = "INIT.TXT";

// Sets the seven configuration values to their built-in values.
void set_default_config();
// Reads INIT.TXT's fourteen lines into the configuration, with the checks and
// their console messages.
void read_init(gfx::DosTextReader& file);
// The 18 lines of INIT.TXT for the current values, CR LF line ends.
std::string init_text();
// Writes INIT.TXT; a file that cannot be written is left as it was, silently.
void write_init();
// Makes INIT.TXT start on the number and base given as typed (either may be
// missing), its other values kept; nothing changes when both are.
void put_start_pair(const std::optional<std::string>& number, const std::optional<std::string>& base);

// The welcome page of the first start; returns the key that closed it.
std::int16_t welcome_page();

// ---------------------------------------------------------------- arithmetic
//
// Signed 32-bit arithmetic that wraps as the program's longs did, without
// the undefined behaviour of an overflowing int32_t.

inline std::int32_t add32(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
inline std::int32_t sub32(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
// The remainder of signed division (the sign of the dividend); n >= 1.
inline std::int32_t mod32(std::int32_t a, std::int32_t n) { return a % n; }

// ---------------------------------------------------------------- navigation

// The rule of 8 modulo 16, one step up (Ctrl-PgUp) or down (Ctrl-PgDn).
void rule816_up(std::int32_t& n, std::int32_t& b);
void rule816_down(std::int32_t& n, std::int32_t& b);

// ---------------------------------------------------------------- random pairs

// Reseeds the generator from the clock's milliseconds and one more draw.
void reseed_generator();
// A number of the random range of INIT.TXT.
std::int32_t random_number();
// A base from 2 to n - 1 (2 for n below 3).
std::int32_t random_base(std::int32_t n);
// Moves a drawn pair onto the rule of 8 modulo 16.
void rule816_random(std::int32_t& n, std::int32_t& b);
// X, C and V: a new current pair, or a new base for the current number.
void draw_random_pair();
void draw_random_prime_pair();
void draw_random_base();
// The screen saver: a random pair every five seconds until a key, which it
// stores into `last_key`. With `rule816` the pairs follow the rule of 8
// modulo 16. Returns whether the main loop must draw the figure again.
bool screen_saver(bool rule816, std::int16_t& last_key);

// ---------------------------------------------------------------- main loop

// Runs the main loop until the last key read is Esc. `last_key` is the key
// start-up read (the welcome page's), or 0.
void main_loop(std::int16_t last_key);
