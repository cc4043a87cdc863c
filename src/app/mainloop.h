// The main loop: one key, one action from the key table, one figure.
#pragma once

#include <cstdint>

// Runs the main loop until the last key read is Esc. `last_key` is the key
// start-up read (the welcome page's), or 0.
void main_loop(std::int16_t last_key);
