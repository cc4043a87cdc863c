// The main loop's actions that move the pair: the moves of the number and
// the base applied to the current pair, the inverse, the random pairs and
// the gallery's recall.
#include <cstdint>

#include "app/key_actions.h"
#include "app/random_pairs.h"
#include "app/state.h"
#include "graphics/platform/platform.h"
#include "graphics/screen.h"
#include "numtheory/arith.h"
#include "portrait/portrait.h"

void apply_move(moves::PairMove move) {
  const moves::MovedPair moved = move(gl_Nombre, gl_Base);
  gl_Nombre = moved.number;
  gl_Base = moved.base;
  if (moved.bell) gfx::console_write("\a");
}

// ---------------------------------------------------------------- the inverse

namespace {

// A negative base never reaches 1 by its multiples, so it has no inverse; a
// base from 0 on has the inverse of its residue.
std::int32_t inverse_of(std::int32_t n, std::int32_t b) {
  if (b < 0) return 0;
  return of_getinverse(n, b % n);
}

}  // namespace

bool invert_base(LoopPass& pass, int) {
  const std::int32_t base = gl_Base;
  gl_Base = inverse_of(gl_Nombre, base);
  if (gl_Base != 0) return true;

  gfx::clearviewport();
  gfx::setcolor(2);
  EcritCentre(71, "A I E  ! ! !");
  gfx::setcolor(15);
  if (base % gl_Nombre != 0) {
    EcritCentre(127, strprintf("La base %d n'admet pas d'inverse pour %d", base, gl_Nombre));
  } else {
    EcritCentre(127, strprintf("La base %d est multiple de %d, elle n'admet pas d'inverse", base, gl_Nombre));
  }
  gl_Base = base;
  pass.last_key = wait_for_key();
  return true;
}

// ---------------------------------------------------------------- random pairs

bool random_pair(LoopPass&, int) {
  draw_random_pair();
  return true;
}

bool random_prime_pair(LoopPass&, int) {
  draw_random_prime_pair();
  return true;
}

bool random_base_of_number(LoopPass&, int) {
  draw_random_base();
  return true;
}

// ---------------------------------------------------------------- the gallery

bool recall_f(LoopPass&, int k) {
  gl_Nombre = PortraitNbBse[k][0];
  gl_Base = PortraitNbBse[k][1];
  return true;
}

bool recall_shift_f(LoopPass&, int k) {
  gl_Nombre = PortraitNbBse[k][2];
  gl_Base = PortraitNbBse[k][3];
  return true;
}
