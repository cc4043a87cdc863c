// Pairs drawn by chance (X, C, V) and the screen saver (E, P, Ctrl-E).
#pragma once

#include <cstdint>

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
