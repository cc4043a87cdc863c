// The rule of 8 modulo 16 of the main loop.
//
// The pairs (16k + 8, 4k + 1) and (16k + 8, 12k + 5) draw figures of a
// remarkable symmetry; Ctrl-PgUp and Ctrl-PgDn walk through them.
#include <cstdint>

#include "app/shell.h"

// The upward walk may pass the limit (up to kRule816Ceiling): a number of
// the form 16k + 8 stops it there, and the tables still hold it.
void rule816_up(std::int32_t& n, std::int32_t& b) {
  if (n % 16 != 8) {
    while (n % 16 != 8 && n < kRule816Ceiling) ++n;
    b = n / 4 - 1;
  } else if (b == n / 4 - 1 || n >= kNumberLimit) {
    b = 3 * n / 4 - 1;
  } else {
    do {
      ++n;
    } while (n % 16 != 8 && n < kRule816Ceiling);
    b = n / 4 - 1;
  }
}

void rule816_down(std::int32_t& n, std::int32_t& b) {
  if (n % 16 != 8) {
    while (n % 16 != 8 && n > 8) --n;
    b = 3 * n / 4 - 1;
  } else if (b == 3 * n / 4 - 1) {
    b = n / 4 - 1;
  } else if (n <= 8) {
    b = 1;
  } else {
    do {
      --n;
    } while (n % 16 != 8 && n > 8);
    b = 3 * n / 4 - 1;
  }
}
