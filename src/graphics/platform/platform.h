// The platform boundary: every call the program makes of the screen, the
// keyboard, the console and the clock. Nothing else of a backend is visible
// to the subsystems; the calls below behave the same in a window and headless.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "graphics/platform/dos_keys.h"

namespace gfx {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

// ---------------------------------------------------------------- graphics

// The record handed to setallpalette: a count, then one signed EGA colour
// value (6 bits) for each entry 0, 1, 2, ...; a negative value keeps its
// entry. 18 bytes in all, as the program reserves them.
struct PaletteRecord {
  std::uint8_t size = 0;
  std::int8_t colours[17] = {};
};

// Opens the 640 x 480, 16-colour screen; graphresult() tells whether it did.
// The palette at opening is the standard EGA one
// (0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63).
void initgraph(int* driver, int* mode, const char* path);
int graphresult();                    // 0 on success, negative on failure
const char* grapherrormsg(int code);  // text for a graphresult() code
int getmaxx();                        // 639
int getmaxy();                        // 479
void closegraph();

void setallpalette(const PaletteRecord& record);
// RGB of an EGA 6-bit value as the screen shows it: bits 0, 1, 2 add blue,
// green, red at 0xAA; bits 3, 4, 5 add them at 0x55.
std::uint32_t ega_rgb(int ega_value);  // 0xRRGGBB
void setcolor(int colour);             // 0..15, colour of lines and text
int getcolor();
void clearviewport();  // whole screen to colour 0
void moveto(int x, int y);
void lineto(int x, int y);                // solid, one pixel wide, both ends drawn
void putpixel(int x, int y, int colour);  // clipped to the screen
int getpixel(int x, int y);               // 0 outside the screen
// Draws the bytes of `text` (code page 437) with the 8 x 8 font, top-left
// corner at (x, y), set pixels only, 8 pixels a character, clipped. The
// current position does not move.
void outtextxy(int x, int y, std::string_view text);
// The code page 437 bytes of a UTF-8 text, for outtextxy; none when a
// character of it has no byte there.
std::optional<std::string> cp437_text(std::string_view utf8);
// The screen itself, for drawings that set many pixels: kScreenWidth x
// kScreenHeight palette indices (0..15), row after row from the top left.
// Storing an index there is putpixel without its clipping, and reading one
// is getpixel; the pointer stays valid until the run ends.
std::uint8_t* framebuffer();

// ---------------------------------------------------------------- keyboard
//
// Two kinds of poll. kbhit() is the busy poll made between the steps of a
// drawing: it never waits and releases no scripted key. kbhit_idle() is the
// poll of every loop that waits for a key or an answer: the window presents
// the screen and sleeps on events there, the headless mode releases its next
// scripted key and advances its clock. Both end the program at once, without
// the shutdown, when they find a console break (Ctrl-C, Ctrl-Break).

int kbhit();
int kbhit_idle();
// One byte of a key, without echo (the key values are those of dos_keys.h): an extended key gives 0, then its
// scan code. Waits (idle polls) when no key is waiting.
int getch();

// ---------------------------------------------------------------- console
//
// Text written while the graphics screen is shown appears on it: 8 x 16
// cells, 80 columns by 30 rows, teletype rules (CR, LF, wrap at column 80,
// scroll at the bottom). A BEL byte sounds the bell and draws nothing.

void gotoxy(int col, int row);  // from (1, 1)
void console_write(std::string_view bytes);
void console_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Reads one line from the keyboard with echo (Backspace edits, Enter ends)
// and returns it without its end; at most `max_chars` characters are kept,
// further typed characters are refused. Waits with idle polls.
std::string console_gets(std::size_t max_chars);
void bell();  // same as writing a BEL byte

// ---------------------------------------------------------------- clock

int clock_millis();                                 // milliseconds of the current second, 0..999
std::int64_t clock_seconds();                       // whole seconds since the epoch
double difftime(std::int64_t t1, std::int64_t t0);  // t1 - t0
// The clock in milliseconds since the epoch, in one reading.
std::int64_t clock_ms();
// A timed wait finer than the clock's second: the next idle poll returns by
// clock time `ms` at the latest (a key may end it sooner), so that a wait of
// a few milliseconds does not sleep until the next second.
void wake_by(std::int64_t ms);

// The program's own generator: 0..32767, the same sequence for a seed on
// every machine.
inline constexpr int kRandMax = 32767;
int rand();
void srand(unsigned seed);

// ---------------------------------------------------------------- files

// Where one of the program's own files is kept, from its name as the program
// names it (INIT.TXT, ./PORTRAIT.GAL): in the folder the command line chose
// for them (--dir, --user-dir), else the name itself, in the current folder.
std::string data_file_path(std::string_view name);

// Says that the program has replaced one of its files (`path` as it was
// written), so that a front end whose folder lives elsewhere, the web page's
// browser storage, keeps it at once. Outside a run nobody is told.
void file_written(std::string_view path);

// Whether that folder is the user's own, kept for the program from run to
// run (--user-dir, the web page's stored folder), where a first run may
// start from the examples the program carries.
bool files_in_user_folder();

// ---------------------------------------------------------------- subject

// What the screen is about, for the front ends' titles and captions. The
// program names its screens by codes of its own (graphics/subject.h); this
// layer only carries a subject to the words the entry point gives it
// (run.h's title, the page's panel), and reads nothing of it. One call as
// the drawing of such a screen begins; the screen itself shows nothing of it.
struct Subject {
  int screen = 0;      // the program's code for the screen
  std::int32_t n = 0;  // the pair the screen shows (b in 0 .. n - 1)
  std::int32_t b = 0;
  std::string detail{};  // what is being drawn just now; empty for nothing
  bool operator==(const Subject&) const = default;
};
void show_subject(const Subject& subject);

// ---------------------------------------------------------------- ending

// Ends the program with `status` (a failed start-up, the console break, or
// the normal end). Unwinds to gfx::run (run.h), which writes the snapshot
// and the trace's last line; never returns.
[[noreturn]] void exit_program(int status);

// Trace of the key reader: records that it returned `value`.
void trace_key(int value);

// ---------------------------------------------------------------- text

// printf into a std::string: the one formatter behind the console's and the
// screens' formatted texts, bounded by construction.
std::string vformat(const char* format, va_list args);

}  // namespace gfx
