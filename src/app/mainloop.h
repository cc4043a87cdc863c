// The main loop: one key, one action from the key table, one figure.
#pragma once

#include <cstdint>

#include "numtheory/moves.h"

// Runs the main loop until the last key read is Esc. `last_key` is the key
// start-up read (the welcome page's), or 0.
void main_loop(std::int16_t last_key);

// The move of the pair that a key of the table makes, or nullptr for a key
// that is not a move.
moves::PairMove move_of_key(std::int16_t value);
