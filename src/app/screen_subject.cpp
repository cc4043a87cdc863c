// The subject of a screen shown with the current pair.
#include "app/screen_subject.h"

#include "app/state.h"
#include "numtheory/arith.h"
#include "numtheory/limits.h"

void show_current_subject(gfx::ScreenKind kind) {
  // As the figure: a pair beyond the tables is no subject (b in 0 .. n - 1).
  if (gl_Nombre >= kMinNumber && gl_Nombre <= kTableCapacity) {
    gfx::show_subject(kind, gl_Nombre, residue_of(gl_Nombre, gl_Base));
  }
}
