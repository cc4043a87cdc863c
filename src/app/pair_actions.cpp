// The main loop's actions that move the pair: the steps of the number and
// the base, the searches for primes and single-period bases, the rule of 8
// modulo 16, the inverse, the random pairs and the gallery's recall.
#include <cstdint>

#include "app/key_actions.h"
#include "app/shell.h"
#include "app/state.h"
#include "graphics/platform/platform.h"
#include "graphics/screen.h"
#include "numtheory/arith.h"
#include "numtheory/limits.h"
#include "numtheory/search.h"
#include "portrait/portrait.h"

// The searches of the number theory take bases in 0 .. n - 1 (they start at
// (b + n) mod n); a base read from INIT.TXT may lie anywhere, so it is
// brought into that range first (residue_of), which changes no result for a
// base in it.

bool base_plus(LoopPass&, int) {
  gl_Base = mod32(add32(gl_Base, 1), gl_Nombre);
  if (gl_Base == 0 && gl_Nombre < kNumberLimit) {
    ++gl_Nombre;
    gfx::console_write("\a");
  }
  return true;
}

bool base_minus(LoopPass&, int) {
  gl_Base = mod32(sub32(add32(gl_Base, gl_Nombre), 1), gl_Nombre);
  if (gl_Base == 0 && gl_Nombre > 2) {
    --gl_Nombre;
    gfx::console_write("\a");
  }
  return true;
}

bool number_up(LoopPass&, int) {
  if (gl_Nombre < kNumberLimit) ++gl_Nombre;
  return true;
}

bool number_down(LoopPass&, int) {
  if (gl_Nombre > 2) --gl_Nombre;
  return true;
}

bool base_up(LoopPass&, int) {
  gl_Base = mod32(add32(gl_Base, 1), gl_Nombre);
  return true;
}

bool base_down(LoopPass&, int) {
  gl_Base = mod32(sub32(add32(gl_Base, gl_Nombre), 1), gl_Nombre);
  return true;
}

bool base_coarse_up(LoopPass&, int) {
  gl_Base = mod32(add32(gl_Base, coarse_step(gl_Nombre)), gl_Nombre);
  return true;
}

bool base_coarse_down(LoopPass&, int) {
  gl_Base = mod32(add32(sub32(gl_Base, coarse_step(gl_Nombre)), gl_Nombre), gl_Nombre);
  return true;
}

bool next_prime(LoopPass&, int) {
  gl_Nombre = of_getpremproche(gl_Nombre + 1, +1);
  return true;
}

bool previous_prime(LoopPass&, int) {
  gl_Nombre = of_getpremproche(gl_Nombre - 1, -1);
  return true;
}

bool next_single_period_base(LoopPass&, int) {
  gl_Nombre = of_getpremproche(gl_Nombre, +1);
  gl_Base = of_getprembaseproche(gl_Nombre, residue_of(gl_Nombre, add32(gl_Base, 1)), +1);
  return true;
}

bool previous_single_period_base(LoopPass&, int) {
  gl_Nombre = of_getpremproche(gl_Nombre, -1);
  gl_Base = of_getprembaseproche(gl_Nombre, residue_of(gl_Nombre, sub32(gl_Base, 1)), -1);
  return true;
}

// Ctrl-Up and PgUp (k = 10 or 50 primes up), Ctrl-Down and PgDn.
bool primes_up(LoopPass&, int k) {
  for (int i = 0; i < k; ++i) gl_Nombre = of_getpremproche(gl_Nombre + 1, +1);
  gl_Base = of_getprempetitebaseproche(gl_Nombre, residue_of(gl_Nombre, sub32(gl_Base, 1)), -1);
  return true;
}

bool primes_down(LoopPass&, int k) {
  for (int i = 0; i < k; ++i) gl_Nombre = of_getpremproche(gl_Nombre - 1, -1);
  gl_Base = of_getprempetitebaseproche(gl_Nombre, residue_of(gl_Nombre, add32(gl_Base, 1)), +1);
  return true;
}

bool rule816_next(LoopPass&, int) {
  rule816_up(gl_Nombre, gl_Base);
  return true;
}

bool rule816_previous(LoopPass&, int) {
  rule816_down(gl_Nombre, gl_Base);
  return true;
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
