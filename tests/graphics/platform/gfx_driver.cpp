// A small program on the platform layer, for its end-to-end tests: each key
// runs one kind of screen work (a long drawing with busy polls, a timed wait,
// line input, console text, palette records, an early exit) and writes what
// it saw as a text, so that the trace tells how the layer behaved.
#include <array>
#include <cstdint>
#include <string>

#include "graphics/bres.h"
#include "graphics/platform/platform.h"
#include "graphics/platform/run.h"
#include "graphics/platform/sdl_backend.h"
#include "graphics/screen.h"

namespace {

void say(int y, const std::string& text) {
  gfx::setcolor(15);
  gfx::outtextxy(0, y, text);
}

// A drawing of many steps that stops, without reading it, when a key waits.
void long_drawing() {
  int step = 0;
  for (; step < 500; ++step) {
    if (gfx::kbhit()) break;
    bres_moveto(100 + step % 200, 100);
    bres_lineto(300 - step % 200, 300);
  }
  say(400, strprintf("drawn %d", step));
}

void busy_polls() {
  int seen = 0;
  for (int i = 0; i < 10; ++i) seen += gfx::kbhit() ? 1 : 0;
  say(400, strprintf("busy %d", seen));
}

// The screen saver's kind of wait: two seconds on the clock, or a key.
void timed_wait() {
  std::int64_t t0 = gfx::clock_seconds();
  int polls = 0;
  while (gfx::difftime(gfx::clock_seconds(), t0) < 2) {
    if (gfx::kbhit_idle()) break;
    ++polls;
  }
  say(400, strprintf("waited %d", polls));
}

void line_input() {
  gfx::console_printf("Nombre ? ");
  std::string line = gfx::console_gets(8);
  say(400, "got " + line);
}

void lines_and_pixels() {
  gfx::setcolor(13);
  gfx::moveto(10, 10);
  gfx::lineto(20, 15);
  gfx::putpixel(-5, 3, 4);
  gfx::putpixel(639, 479, 4);
  gfx::putpixel(640, 0, 4);
  gfx::outtextxy(636, 100, "AB");
  say(400, strprintf("pixel %d %d %d", gfx::getpixel(20, 15), gfx::getpixel(-1, 0), gfx::getpixel(639, 479)));
}

int driver_main(int argc, char** argv) {
  DebGraph();
  say(0, strprintf("argc %d", argc));
  for (int i = 1; i < argc; ++i) say(8 * i, strprintf("arg %d %s", i, argv[i]));
  while (true) {
    std::int16_t key = wait_for_key();
    switch (key) {
      case 27: FinGraph(); return 0;
      case 'd': long_drawing(); break;
      case 'k': busy_polls(); break;
      case 'w': timed_wait(); break;
      case 'g': line_input(); break;
      case 'c': gfx::console_write("ab\acd\r\n"); break;
      case 'n':
        for (int i = 1; i <= 35; ++i) gfx::console_printf("ligne %d\n", i);
        break;
      case 'b': gfx::bell(); break;
      case 'l': lines_and_pixels(); break;
      case 'e':
        gfx::setcolor(14);
        EcritCentre(43, "P\x82riode \"q\" \\ \x01");
        break;
      case 'p': apply_palette({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}); break;
      case 'r':
        gfx::srand(42);
        {
          int a = gfx::rand(), b = gfx::rand(), c = gfx::rand();
          say(400, strprintf("rand %d %d %d", a, b, c));
        }
        break;
      case 't':
        say(400,
            strprintf("clock %lld %d", static_cast<long long>(gfx::clock_seconds()), gfx::clock_millis()));
        break;
      case 'q': say(400, "leaving"); gfx::exit_program(7);
      case 'f':
        say(400, "closing");
        FinGraph();
        gfx::clearviewport();  // after the screen is closed: not in the snapshot
        return 5;
      default: say(400, strprintf("other %d", key));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  return gfx::run(argc, argv, &driver_main, {.window = &gfx::make_sdl_backend});
}
