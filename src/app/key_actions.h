// The main loop's actions: what a row of its key table does. The moves of
// the pair are numtheory's (moves.h), applied here; the other actions that
// move the pair live in pair_actions.cpp, those that open another screen in
// mainloop.cpp beside the table.
#pragma once

#include <cstdint>

#include "numtheory/moves.h"

// What one pass of the loop shares with its action: the last key value,
// which a screen that reads a key of its own replaces (so that an Esc read
// there ends the program), and the rule flag of the screen saver.
struct LoopPass {
  std::int16_t last_key = 0;
  bool rule816 = false;
};

// An action returns whether the figure is drawn again after it. `k` is the
// row's argument (the function key's number).
using KeyAction = bool (*)(LoopPass& pass, int k);

// ---------------------------------------------------------------- pair_actions.cpp

// Applies a move to the current pair and rings its bell.
void apply_move(moves::PairMove move);
bool invert_base(LoopPass& pass, int);       // I, with its page when there is no inverse
bool random_pair(LoopPass&, int);            // X
bool random_prime_pair(LoopPass&, int);      // C
bool random_base_of_number(LoopPass&, int);  // V
bool recall_f(LoopPass&, int k);             // Fk
bool recall_shift_f(LoopPass&, int k);       // Shift-Fk
