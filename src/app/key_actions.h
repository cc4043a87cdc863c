// The main loop's actions: what a row of its key table does. The actions
// that move the pair live in pair_actions.cpp, those that open another
// screen in mainloop.cpp beside the table.
#pragma once

#include <cstdint>

// What one pass of the loop shares with its action: the last key value,
// which a screen that reads a key of its own replaces (so that an Esc read
// there ends the program), and the rule flag of the screen saver.
struct LoopPass {
  std::int16_t last_key = 0;
  bool rule816 = false;
};

// An action returns whether the figure is drawn again after it. `k` is the
// row's argument (a count of primes, or the function key's number).
using KeyAction = bool (*)(LoopPass& pass, int k);

// ---------------------------------------------------------------- pair_actions.cpp

bool base_plus(LoopPass&, int);                    // '+': the base up, the number at the wrap
bool base_minus(LoopPass&, int);                   // '-': the base down, the number at the wrap
bool number_up(LoopPass&, int);                    // Up
bool number_down(LoopPass&, int);                  // Down
bool base_up(LoopPass&, int);                      // Right
bool base_down(LoopPass&, int);                    // Left
bool base_coarse_up(LoopPass&, int);               // Ctrl-Right
bool base_coarse_down(LoopPass&, int);             // Ctrl-Left
bool next_prime(LoopPass&, int);                   // Alt-Up
bool previous_prime(LoopPass&, int);               // Alt-Down
bool next_single_period_base(LoopPass&, int);      // Alt-Right
bool previous_single_period_base(LoopPass&, int);  // Alt-Left
bool primes_up(LoopPass&, int k);                  // Ctrl-Up, PgUp: k primes up
bool primes_down(LoopPass&, int k);                // Ctrl-Down, PgDn: k primes down
bool rule816_next(LoopPass&, int);                 // Ctrl-PgUp
bool rule816_previous(LoopPass&, int);             // Ctrl-PgDn
bool invert_base(LoopPass& pass, int);             // I, with its page when there is no inverse
bool random_pair(LoopPass&, int);                  // X
bool random_prime_pair(LoopPass&, int);            // C
bool random_base_of_number(LoopPass&, int);        // V
bool recall_f(LoopPass&, int k);                   // Fk
bool recall_shift_f(LoopPass&, int k);             // Shift-Fk
