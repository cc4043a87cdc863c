// Pairs drawn by chance (X, C, V) and the screen saver (E, P, Ctrl-E), which
// draws a new random pair every five seconds until a key.
#include "app/random_pairs.h"

#include <cstdint>

#include "app/screen_subject.h"
#include "app/state.h"
#include "figure/figure.h"
#include "graphics/platform/platform.h"
#include "graphics/screen.h"
#include "numtheory/limits.h"
#include "numtheory/search.h"
#include "portrait/portrait.h"

namespace {

// The screen saver's pause between two figures, in seconds.
constexpr double kSaverPause = 5.0;

// A draw scaled to a length: trunc(rand() / 32768 * length).
std::int32_t draw_over(std::int32_t length) {
  const double f = gfx::rand() / 32768.0;
  return static_cast<std::int32_t>(f * length);
}

}  // namespace

void reseed_generator() {
  // The sum is 16-bit, as the seed of the generator always was.
  const auto seed = static_cast<std::uint16_t>(gfx::clock_millis() + gfx::rand());
  gfx::srand(seed);
}

// Start-up keeps ll_AleaLimInf in 2 .. 5500 and ll_AleaLong in
// 0 .. 5500 - ll_AleaLimInf, so the number stays within 2 .. 5500.
std::int32_t random_number() { return ll_AleaLimInf + draw_over(ll_AleaLong); }

// Bases 2 and 3 come twice as often as the others (t = n - 2 and n - 1 wrap
// to them). Below 3 there is no base from 2 to n - 1; 2 is taken then, as the
// gallery does for the number 2, and nothing divides by zero.
std::int32_t random_base(std::int32_t n) {
  const std::int32_t t = draw_over(n);
  if (n < 3) return 2;
  return t % (n - 2) + 2;
}

// The pairs that result are (16k + 8, 12k + 5), (16k + 8, 4k + 1),
// (16k + 16, 12k + 11) and (16k, 4k - 1); a drawn 16k + 8 keeps its base.
// The last form has no pair for k = 0 (the number 0): a drawn number up to 8
// stays at 8 with its base 1 then.
void rule816_random(std::int32_t& n, std::int32_t& b) {
  if (n % 16 == 8) return;
  while (n % 16 != 8 && n < kRule816Ceiling) ++n;
  if (gfx::rand() < 16384) {
    b = 3 * n / 4 - 1;
    if (gfx::rand() >= 16384) {
      n += 8;
      b += 6;
    }
  } else {
    b = n / 4 - 1;
    if (gfx::rand() >= 16384 && n > 8) {
      n -= 8;
      b -= 2;
    }
  }
}

void draw_random_pair() {
  reseed_generator();
  gl_Nombre = random_number();
  gl_Base = random_base(gl_Nombre);
}

void draw_random_prime_pair() {
  reseed_generator();
  gl_Nombre = of_getpremproche(random_number(), +1);
  gl_Base = of_getprempetitebaseproche(gl_Nombre, random_base(gl_Nombre), +1);
}

void draw_random_base() {
  reseed_generator();
  gl_Base = random_base(gl_Nombre);
}

bool screen_saver(bool rule816, std::int16_t& last_key) {
  const std::int32_t number_before = gl_Nombre;
  const std::int32_t base_before = gl_Base;
  bool stop = false;
  while (!stop) {
    reseed_generator();
    std::int32_t n = random_number();
    std::int32_t b = random_base(n);
    if (rule816) rule816_random(n, b);
    gl_Nombre = n;
    gl_Base = b;
    GraphePremBase(n, b);
    show_current_subject(gfx::ScreenKind::kSaver);
    if (gfx::kbhit()) {
      stop = true;
    } else {
      const std::int64_t t0 = gfx::clock_seconds();
      std::int64_t t1 = t0;
      while (!stop && gfx::difftime(t1, t0) < kSaverPause) {
        t1 = gfx::clock_seconds();
        if (gfx::kbhit_idle()) stop = true;
      }
    }
  }

  std::int16_t key = LitTouche();
  last_key = key;
  if (key == dos_key::kEsc) {
    // The program ends now; INIT.TXT keeps the pair from before the saver.
    gl_Nombre = number_before;
    gl_Base = base_before;
    return false;
  }
  if (key == dos_key::kIns) key = dos_key::kEnter;
  if (key == dos_key::kEnter) {
    gfx::clearviewport();
    PortraitNbBse[12][0] = gl_Nombre;
    PortraitNbBse[12][1] = gl_Base;
    portrait_saved(SetPortrait());
    return true;
  }
  // Any other key keeps the last figure, as drawn, and is no command.
  show_current_subject(gfx::ScreenKind::kFigure);
  return false;
}
