// The platform core's screen, clock and generator, the folder of the
// program's files, and the calls of platform.h that reach them.
#include "graphics/platform/core.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "graphics/platform/font.h"

namespace gfx {
namespace {

constexpr std::array<std::uint8_t, 16> kStandardEga{0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
constexpr int kGrOk = 0;
constexpr int kGrNotDetected = -2;

// Null while no run is in progress; a plain pointer that never deletes the core it points to.
Core* g_current_core = nullptr;

// For each row byte of a glyph, 0xFF in the bytes of the pixels it sets, in
// memory order (bit 7 is the leftmost pixel), whatever the byte order.
const std::array<std::uint64_t, 256> kGlyphRowMasks = [] {
  std::array<std::uint64_t, 256> masks{};
  for (int bits = 0; bits < 256; ++bits) {
    std::uint8_t bytes[8];
    // The leftmost pixel's byte comes first: bits 0x81 give 0xFF in bytes 0 and 7 and zero
    // between. Copying the bytes with memcpy, rather than shifting them into place, keeps that
    // order the same as the pixels' order in the screen buffer.
    for (int i = 0; i < 8; ++i) bytes[i] = (bits & (0x80 >> i)) ? 0xFF : 0x00;
    std::memcpy(&masks[static_cast<std::size_t>(bits)], bytes, sizeof bytes);
  }
  return masks;
}();

}  // namespace

Core& current_core() {
  if (g_current_core == nullptr) {
    std::fputs("rosace: a platform call outside gfx::run\n", stderr);
    std::abort();
  }
  return *g_current_core;
}

void set_current_core(Core* core) {
  // Only replacing one core by another is refused; null is accepted at any time, so that a run can
  // clear the pointer when it ends.
  if (core != nullptr && g_current_core != nullptr) {
    std::fputs("rosace: a run of the platform inside another\n", stderr);
    std::abort();
  }
  g_current_core = core;
}

Core::Core(std::unique_ptr<Backend> backend, CoreSettings settings)
    : backend_(std::move(backend)), settings_(std::move(settings)) {
  // Gives the screen its colours even if initgraph is never called, since finish can still write
  // it as a snapshot.
  screen_.palette = kStandardEga;
  // Reads the member, not the parameter, which was moved from above.
  last_release_ms_ = backend_->now_ms();
}

void Core::initgraph() {
  // On a screen already open the backend is left alone, but the pixels, palette, colour and both
  // cursors below are still reset.
  if (!open_) {
    std::string error;
    if (!backend_->open(error)) {
      result_ = kGrNotDetected;
      // The text is never left empty, because grapherrormsg takes an empty open_error_ to mean
      // that there is no message to give.
      open_error_ = error.empty() ? "le mode graphique ne peut pas s'ouvrir" : error;
      return;
    }
    open_ = true;
  }
  screen_.pixels.fill(0);
  screen_.palette = kStandardEga;
  colour_ = 15;
  cp_x_ = cp_y_ = 0;
  con_col_ = con_row_ = 0;
  result_ = kGrOk;
}

int Core::graphresult() {
  // Reading the result clears it: after a failed initgraph the first call gives -2 and the next
  // gives 0.
  int r = result_;
  result_ = kGrOk;
  return r;
}

const char* Core::grapherrormsg(int code) {
  if (code == kGrOk) return "Aucune erreur";
  // The pointer leads into open_error_, so it holds only until a later failed initgraph rewrites
  // that string.
  if (code == kGrNotDetected && !open_error_.empty()) return open_error_.c_str();
  return "erreur graphique";
}

void Core::closegraph() {
  if (!open_) return;
  // finish takes its snapshot from this copy once the screen is closed, so drawing after the close
  // does not show in it. A second closegraph returns above and keeps the first copy.
  last_screen_ = screen_;
  backend_->close();
  open_ = false;
}

void Core::setallpalette(const PaletteRecord& record) {
  int count = std::min<int>(record.size, 16);
  for (int i = 0; i < count; ++i) {
    // A negative entry leaves that colour as it was. Pixels hold palette indexes, so those already
    // drawn change colour with the entry.
    if (record.colours[i] >= 0)
      screen_.palette[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(record.colours[i] & 63);
  }
  std::string line = "palette";
  for (std::uint8_t v : screen_.palette) {
    line += ' ';
    line += std::to_string(v);
  }
  trace_.line(line);
}

void Core::clearviewport() {
  screen_.pixels.fill(0);
  // Only the graphics position goes home; the console's cursor stays where it was.
  cp_x_ = cp_y_ = 0;
  trace_.line("clear");
}

void Core::moveto(int x, int y) {
  cp_x_ = x;
  cp_y_ = y;
}

void Core::lineto(int x, int y) {
  // The current position may lie off the screen: putpixel drops the outside pixels one by one, and
  // the position still moves to the end given.
  draw_line(cp_x_, cp_y_, x, y, colour_);
  cp_x_ = x;
  cp_y_ = y;
}

void Core::putpixel(int x, int y, int c) {
  if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return;
  screen_.pixels[static_cast<std::size_t>(y * kScreenWidth + x)] = static_cast<std::uint8_t>(c & 15);
}

int Core::getpixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return 0;
  return screen_.at(x, y);
}

void Core::outtextxy(int x, int y, std::string_view text) {
  // Tested first so that the line is not built when no trace is being written.
  if (trace_.active()) {
    trace_.line("text " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(colour_) + " " +
                trace_quote(text));
  }
  // A cell wholly on the screen takes the fast path of draw_glyph_inside, which checks no bounds;
  // one cut by an edge goes pixel by pixel through putpixel.
  const bool rows_inside = y >= 0 && y <= kScreenHeight - 8;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::uint8_t* glyph = kFont8x8[static_cast<unsigned char>(text[i])];
    // A cell left of the screen has a negative value here and is clipped, while the first one past
    // the right edge ends the loop. 64 bits keep the sum from overflowing on a long text.
    const std::int64_t left = x + 8 * static_cast<std::int64_t>(i);
    if (left >= kScreenWidth) break;
    if (rows_inside && left >= 0 && left <= kScreenWidth - 8) {
      draw_glyph_inside(glyph, static_cast<int>(left), y);
      continue;
    }
    for (int row = 0; row < 8; ++row) {
      for (int bit = 0; bit < 8; ++bit) {
        // Only set bits are drawn, so the background shows through, unlike the opaque cells of the
        // console.
        if (glyph[row] & (0x80 >> bit)) putpixel(static_cast<int>(left + bit), y + row, colour_);
      }
    }
  }
}

void Core::draw_glyph_inside(const std::uint8_t* glyph, int left, int top) {
  // Each row's set pixels in one masked store: the same pixels as one
  // putpixel each, the cell being wholly on the screen.
  const std::uint64_t ink = UINT64_C(0x0101010101010101) * static_cast<std::uint8_t>(colour_);
  std::uint8_t* p = &screen_.pixels[static_cast<std::size_t>(top * kScreenWidth + left)];
  for (int row = 0; row < 8; ++row, p += kScreenWidth) {
    const std::uint64_t mask = kGlyphRowMasks[glyph[row]];
    if (mask == 0) continue;
    std::uint64_t pixels;
    // memcpy because p may have any alignment: left need not be a multiple of 8.
    std::memcpy(&pixels, p, sizeof pixels);
    // Bytes under the mask take the colour and the others keep their pixel. In colour 14 a set
    // pixel's byte becomes 0x0E.
    pixels = (pixels & ~mask) | (ink & mask);
    std::memcpy(p, &pixels, sizeof pixels);
  }
}

// Bresenham's algorithm with both ends drawn. From (0, 0) to (3, 1), dx is 3, dy is -1 and err
// starts at 2; the pixels are (0, 0), (1, 0), (2, 1) and (3, 1). The 64-bit values keep
// differences and doublings of int coordinates from overflowing.
void Core::draw_line(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, int c) {
  const std::int64_t dx = x1 > x0 ? x1 - x0 : x0 - x1;
  const std::int64_t dy = -(y1 > y0 ? y1 - y0 : y0 - y1);
  const std::int64_t sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  std::int64_t err = dx + dy;
  while (true) {
    putpixel(static_cast<int>(x0), static_cast<int>(y0), c);
    if (x0 == x1 && y0 == y1) break;
    // Both tests must use this one value, taken before err changes; when both pass, the step is
    // diagonal.
    const std::int64_t e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

int Core::rand() {
  // Wraps modulo 2^32, being unsigned. From the initial state 1 the first result is 16838; results
  // lie in 0..32767, and the same seed gives the same sequence.
  rand_state_ = rand_state_ * 1103515245u + 12345u;
  return static_cast<int>((rand_state_ >> 16) & 0x7FFF);
}

void Core::finish(int status, const std::string& snapshot_path) {
  // An open screen is taken live, a closed one as closegraph saved it, and one never opened as it
  // stands in memory.
  const Screen& last = open_ || !last_screen_ ? screen_ : *last_screen_;
  // A snapshot that cannot be written is only reported: the backend must still be closed and the
  // trace ended.
  if (!snapshot_path.empty() && !write_png(last, snapshot_path))
    std::fprintf(stderr, "rosace: cannot write the snapshot %s\n", snapshot_path.c_str());
  if (open_) {
    backend_->close();
    open_ = false;
  }
  // The status as the system passes it on to the parent: its low 8 bits.
  trace_.line("exit " + std::to_string(status & 0xFF));
  trace_.close();
}

// ---------------------------------------------------------------- graphics

void initgraph(int* driver, int* mode, const char*) {
  // The driver and mode are filled in even when opening fails; the caller learns of that from
  // graphresult.
  current_core().initgraph();
  if (driver) *driver = 9;  // VGA
  if (mode) *mode = 2;      // 640 x 480, 16 colours
}
int graphresult() { return current_core().graphresult(); }
const char* grapherrormsg(int code) { return current_core().grapherrormsg(code); }
int getmaxx() { return kScreenWidth - 1; }
int getmaxy() { return kScreenHeight - 1; }
void closegraph() { current_core().closegraph(); }
void setallpalette(const PaletteRecord& record) { current_core().setallpalette(record); }
void setcolor(int colour) { current_core().setcolor(colour); }
int getcolor() { return current_core().getcolor(); }
void clearviewport() { current_core().clearviewport(); }
void moveto(int x, int y) { current_core().moveto(x, y); }
void lineto(int x, int y) { current_core().lineto(x, y); }
void putpixel(int x, int y, int colour) { current_core().putpixel(x, y, colour); }
int getpixel(int x, int y) { return current_core().getpixel(x, y); }
void outtextxy(int x, int y, std::string_view text) { current_core().outtextxy(x, y, text); }
std::uint8_t* framebuffer() { return current_core().framebuffer(); }

// ---------------------------------------------------------------- clock

int clock_millis() { return static_cast<int>(current_core().program_now_ms() % 1000); }
// Goes through program_now_ms, not now_ms, so the read is recorded and bounds the next idle poll.
std::int64_t clock_seconds() { return current_core().program_now_ms() / 1000; }
double difftime(std::int64_t t1, std::int64_t t0) { return static_cast<double>(t1 - t0); }
std::int64_t clock_ms() { return current_core().program_now_ms(); }
void wake_by(std::int64_t ms) { current_core().wake_by(ms); }
int rand() { return current_core().rand(); }
void srand(unsigned seed) { current_core().srand(seed); }

// ---------------------------------------------------------------- subject

void show_subject(const Subject& subject) { current_core().show_subject(subject); }

// ---------------------------------------------------------------- files

std::string data_file_path(std::string_view name) {
  const std::string& dir = current_core().data_dir();
  // Without a folder the name is returned untouched; otherwise its dots are resolved first,
  // "a/../b" becoming "b".
  if (dir.empty()) return std::string(name);
  return (std::filesystem::path(dir) / std::filesystem::path(name).lexically_normal()).string();
}

void file_written(std::string_view path) {
  // Does nothing outside a run, where current_core would stop the program.
  if (g_current_core != nullptr) g_current_core->file_written(std::string(path));
}

bool files_in_user_folder() { return current_core().user_folder(); }

// ---------------------------------------------------------------- ending

void exit_program(int status) { throw ExitRequest{status}; }

void trace_key(int value) { current_core().trace().line("key " + std::to_string(value)); }

}  // namespace gfx
