// The platform core: the screen, the console, the key queue, the key script,
// the clock and the trace, in one state object. The front ends (headless,
// window) only show the screen, feed keys and keep time, through Backend.
#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "graphics/backend.h"
#include "graphics/core.h"
#include "graphics/font.h"
#include "graphics/platform.h"
#include "graphics/script.h"
#include "graphics/trace.h"
#include "graphics/vformat.h"

namespace gfx {
namespace {

// Exit status of a console break (Ctrl-C, Ctrl-Break): 128 + SIGINT, as a
// shell reports a program stopped by Ctrl-C.
constexpr int kBreakStatus = 130;
// Exit status of a bad command line.
constexpr int kUsageStatus = 2;

// Fed by poll and release_scripted when no real key can come, so that a getch still gets an answer
// instead of waiting for ever.
constexpr int kEsc = 27;
constexpr int kCtrlC = 3;

// Six-bit EGA colour values, not entry numbers: entry 6 holds 20, and entries 8 to 15 hold 56 to
// 63. initgraph puts this palette back each time.
constexpr std::array<std::uint8_t, 16> kStandardEga{0,  1,  2,  3,  4,  5,  20, 7,
                                                    56, 57, 58, 59, 60, 61, 62, 63};
constexpr int kGrOk = 0;
constexpr int kGrNotDetected = -2;

// The cells tile the screen exactly: 80 x 8 = 640 pixels across and 30 x 16 = 480 down. draw_cell
// relies on that, as it does no clipping.
constexpr int kConsoleColumns = 80;
constexpr int kConsoleRows = 30;
constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;
// The console writes in entry 15, which no palette record of the program
// reaches (their count is 15), so it stays white.
constexpr int kConsoleColor = 15;

// Thrown by exit_program, caught by run: the program's frames unwind and the
// end of the run (snapshot, trace) is written in one place.
struct ExitRequest {
  int status;
};

// Filled by parse_options and read by run_core. An absent `keys` differs from an empty one: only a
// text that was given counts as a script in a window.
struct RunOptions {
  bool headless = false;
  std::optional<std::string> keys;
  std::string trace_path;
  std::string snapshot_path;
  std::string snapshots_dir;
  WindowOptions window;
};

// All the state of one run. Keys from the backend arrive through push_key, scripted ones through
// release_scripted; both end in keys_, which getch and console_gets empty through pop_byte.
// Drawing calls change only screen_; the backend sees it when poll hands it over.
class Core final : public KeySink {
 public:
  Core(std::unique_ptr<Backend> backend, bool headless, Script script, bool scripted)
      : backend_(std::move(backend)),
        headless_(headless),
        script_(std::move(script)),
        scripted_(scripted) {
    // The body must use the members, as the parameters have been moved from. Reading the clock
    // here makes the first scripted key's wait count from the start of the run.
    screen_.palette = kStandardEga;
    last_release_ms_ = backend_->now_ms();
  }

  // ------------------------------------------------------------ KeySink
  void push_key(int dos_value) override {
    // 0 is refused because pop_byte returns 0 as the first byte of an extended key. Values from 1
    // to 255 are characters, those from -255 to -1 extended keys with the scan code negated.
    if (dos_value == 0 || dos_value < -255 || dos_value > 255) return;
    // A script given with a window is typed first: the real keyboard's keys
    // wait until it is used up.
    if (scripted_ && !script_done()) {
      held_.push_back(dos_value);
    } else {
      keys_.push_back(dos_value);
    }
  }
  // Only a flag is set here; check_break throws later, outside the backend's call. The flag is
  // never cleared, so each later check throws again.
  void console_break() override { break_ = true; }
  // Waiting keys are dropped so that the next poll finds none and feeds an Esc; otherwise the
  // program would work through them first. A scan code already begun in pending_scan_ is still
  // delivered.
  void window_closed() override {
    closed_ = true;
    keys_.clear();
    held_.clear();
  }

  // ------------------------------------------------------------ graphics
  void initgraph() {
    // Calling this again while the screen is open does not reopen the backend; it only resets
    // pixels, palette, colour and both positions. If the backend fails to open, nothing is reset
    // and the code waits for graphresult.
    if (!open_) {
      std::string error;
      if (!backend_->open(error)) {
        result_ = kGrNotDetected;
        open_error_ = error.empty() ? "le mode graphique ne peut pas s'ouvrir" : error;
        return;
      }
      open_ = true;
    }
    screen_.pixels.fill(0);
    screen_.palette = kStandardEga;
    color_ = 15;
    cp_x_ = cp_y_ = 0;
    con_col_ = con_row_ = 0;
    result_ = kGrOk;
  }

  // Reading the result clears it: after a failed initgraph the first call gives -2 and the second
  // 0, so a caller that needs the code twice has to keep it.
  int graphresult() {
    int r = result_;
    result_ = kGrOk;
    return r;
  }

  const char* grapherrormsg(int code) {
    if (code == kGrOk) return "Aucune erreur";
    // The pointer leads into open_error_, so it holds only until the next failed initgraph or the
    // end of this Core.
    if (code == kGrNotDetected && !open_error_.empty()) return open_error_.c_str();
    return "erreur graphique";
  }

  void closegraph() {
    if (!open_) return;
    // The copy is taken before open_ falls, so that finish can still write the picture as it stood
    // at closing, whatever is drawn into screen_ afterwards.
    last_screen_ = screen_;
    backend_->close();
    open_ = false;
  }

  void setallpalette(const PaletteRecord& record) {
    // At most 16 entries are read, whatever the record says. A negative colour leaves its entry as
    // it was; others keep their low six bits, so 70 becomes 6.
    int count = std::min<int>(record.size, 16);
    for (int i = 0; i < count; ++i) {
      if (record.colors[i] >= 0) screen_.palette[i] = static_cast<std::uint8_t>(record.colors[i] & 63);
    }
    // The trace gets all 16 entries as they now stand, not just the ones this record changed.
    std::string line = "palette";
    for (std::uint8_t v : screen_.palette) {
      line += ' ';
      line += std::to_string(v);
    }
    trace_.line(line);
  }

  void setcolor(int c) { color_ = c & 15; }
  int getcolor() const { return color_; }

  // Palette, colour and console position stay as they are; only the pixels and the drawing
  // position go back to 0.
  void clearviewport() {
    screen_.pixels.fill(0);
    cp_x_ = cp_y_ = 0;
    trace_.line("clear");
  }

  void moveto(int x, int y) {
    cp_x_ = x;
    cp_y_ = y;
  }

  // The current position moves to the end given even when that lies off the screen, so a chain of
  // lines stays joined there. Clipping happens pixel by pixel in putpixel.
  void lineto(int x, int y) {
    draw_line(cp_x_, cp_y_, x, y, color_);
    cp_x_ = x;
    cp_y_ = y;
  }

  void putpixel(int x, int y, int c) {
    if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return;
    screen_.pixels[y * kScreenWidth + x] = static_cast<std::uint8_t>(c & 15);
  }

  int getpixel(int x, int y) const {
    // A pixel off the screen reads as 0. bres_putpixel then works out colour 2 for it, which
    // putpixel drops.
    if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return 0;
    return screen_.at(x, y);
  }

  void outtextxy(int x, int y, std::string_view text) {
    // The whole text is traced, even the part that falls off the screen.
    trace_.line("text " + std::to_string(x) + " " + std::to_string(y) + " " +
                std::to_string(color_) + " " + trace_quote(text));
    for (std::size_t i = 0; i < text.size(); ++i) {
      const std::uint8_t* glyph = kFont8x8[static_cast<unsigned char>(text[i])];
      // Computed in 64 bits, so a very long text cannot overflow before the right edge ends the
      // loop. Characters left of the screen are still visited, since later ones may be visible.
      const std::int64_t left = x + 8 * static_cast<std::int64_t>(i);
      if (left >= kScreenWidth) break;
      for (int row = 0; row < 8; ++row) {
        for (int bit = 0; bit < 8; ++bit) {
          // The high bit is the leftmost pixel. Clear bits draw nothing, so the background shows
          // through, unlike the opaque cells of the console.
          if (glyph[row] & (0x80 >> bit)) putpixel(static_cast<int>(left + bit), y + row, color_);
        }
      }
    }
  }

  // ------------------------------------------------------------ keyboard
  int kbhit() {
    // A busy poll releases no scripted key, so a drawing that looks for a key now and then does
    // not use up the script.
    poll(PollKind::kBusy);
    return has_key() ? 1 : 0;
  }

  // Unlike kbhit this poll may release a scripted key, so it suits a loop that is waiting for one.
  int kbhit_idle() {
    poll(PollKind::kIdle);
    return has_key() ? 1 : 0;
  }

  int getch() {
    // Looked at before waiting, so that a break already noted ends the program without one more
    // poll. The loop below ends with a key, or with an ExitRequest thrown from poll.
    check_break();
    while (!has_key()) poll(PollKind::kIdle);
    return pop_byte();
  }

  // ------------------------------------------------------------ console
  void gotoxy(int col, int row) {
    // Out-of-range places are ignored, as the console library did.
    if (col < 1 || col > kConsoleColumns || row < 1 || row > kConsoleRows) return;
    // Callers count columns and rows from 1, the fields from 0.
    con_col_ = col - 1;
    con_row_ = row - 1;
  }

  void console_write(std::string_view bytes) {
    std::size_t start = 0;
    // The index runs one past the last byte so that the text after the last bell is written too.
    // For "ab\ac" the pass at 2 writes "ab" and rings, and the pass at 4 writes "c".
    for (std::size_t i = 0; i <= bytes.size(); ++i) {
      if (i < bytes.size() && bytes[i] != '\a') continue;
      if (i > start) {
        std::string_view part = bytes.substr(start, i - start);
        trace_.line("console " + trace_quote(part));
        echo(part);
      }
      if (i < bytes.size()) bell();
      start = i + 1;
    }
  }

  void bell() {
    // Traced even when no screen is open and nothing sounds.
    trace_.line("bell");
    if (open_) backend_->bell();
  }

  // Reads a line up to Enter, which is echoed but not returned. With max_chars at 0 each character
  // is refused, yet Enter still ends the line.
  std::string console_gets(std::size_t max_chars) {
    std::string line;
    while (true) {
      check_break();
      if (!has_key()) {
        // This must come before the poll: with the keyboard gone, poll would go on feeding Escs,
        // which are skipped below as control characters, and the loop would never end. What was
        // typed so far is dropped and the result is empty.
        if (keyboard_gone()) {
          line.clear();
          break;
        }
        poll(PollKind::kIdle);
        continue;
      }
      int c = pop_byte();
      if (c == 0) {
        pop_byte();  // an extended key has no place in a line
        continue;
      }
      if (c == '\r') {
        echo("\r\n");
        break;
      }
      if (c == '\b') {
        // Checked so that Backspace on an empty line leaves the prompt before it alone.
        if (!line.empty()) {
          line.pop_back();
          erase_last_cell();
        }
        continue;
      }
      // Esc, Tab and the other control characters are ignored. Bytes from 0x80 up pass, as c is
      // the unsigned value from pop_byte.
      if (c < 0x20 || c == 0x7F) continue;
      if (line.size() >= max_chars) continue;  // the line is full: refused
      line += static_cast<char>(c);
      echo(std::string_view(&line.back(), 1));
    }
    trace_.line("input " + trace_quote(line));
    return line;
  }

  // ------------------------------------------------------------ clock
  std::int64_t now_ms() { return backend_->now_ms(); }

  int rand() {
    // The product wraps at 32 bits, which is part of the generator. The result is bits 16 to 30 of
    // the state, so 0 to 32767; from the starting state 1 the first number is 16838.
    rand_state_ = rand_state_ * 1103515245u + 12345u;
    return static_cast<int>((rand_state_ >> 16) & 0x7FFF);
  }
  void srand(unsigned seed) { rand_state_ = seed; }

  // ------------------------------------------------------------ run
  TraceWriter& trace() { return trace_; }
  void set_snapshots_dir(std::string dir) { snapshots_dir_ = std::move(dir); }

  // The end of a run, whatever the way out.
  void finish(int status, const std::string& snapshot_path) {
    // An open screen is written as it stands now, a closed one as closegraph kept it. A run that
    // never opened one gives the blank screen_.
    const Screen& last = open_ || !last_screen_ ? screen_ : *last_screen_;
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

 private:
  // Between the two bytes of an extended key this is still true, so kbhit answers 1 until the scan
  // code has been read.
  bool has_key() const { return pending_scan_ >= 0 || !keys_.empty(); }

  bool script_done() const { return next_key_ >= script_.keys.size(); }

  // No key will ever come again: the window is closed, or the headless
  // script is used up (its Escs then come one an idle poll).
  bool keyboard_gone() const {
    // The last case is a window run before initgraph or after closegraph: no window exists to send
    // keys, so only the script can supply them.
    return closed_ || (headless_ && script_done()) || (!headless_ && !open_ && script_done());
  }

  void check_break() {
    // A Ctrl-C among the keys acts only once it reaches the front. While a scan code is pending
    // the front key is not the next byte to be read, so it does not count yet.
    if (break_ || (pending_scan_ < 0 && !keys_.empty() && keys_.front() == kCtrlC))
      throw ExitRequest{kBreakStatus};
  }

  // An extended key takes two calls: for a queued -72 the first returns 0 and keeps 72 in
  // pending_scan_, and the second returns 72. An empty queue also gives 0, so callers test has_key
  // first.
  int pop_byte() {
    check_break();
    if (pending_scan_ >= 0) {
      int scan = pending_scan_;
      pending_scan_ = -1;
      return scan;
    }
    if (keys_.empty()) return 0;
    int v = keys_.front();
    keys_.pop_front();
    // Taking a key starts the poll budget afresh; the budget limits the polls between two keys,
    // not those of the whole run.
    polls_without_key_ = 0;
    if (v < 0) {
      pending_scan_ = -v;
      return 0;
    }
    return v & 0xFF;
  }

  void poll(PollKind kind) {
    // Busy and idle polls both count, and a budget of 0 sets no limit. With a budget of 3 the
    // fourth poll without a key taken throws.
    if (poll_budget_ > 0 && ++polls_without_key_ > poll_budget_) throw ExitRequest{kPollBudgetStatus};
    // The headless clock runs whether or not the screen is open; a window
    // is only asked while it exists.
    if (open_ || headless_) backend_->poll(kind, screen_, *this);
    // Comes straight after the backend's poll, which may have reported a break; the break then
    // wins over keys that arrived with it.
    check_break();
    if (has_key()) return;
    // Reached only with no key waiting, so the script's last key has been read before the held
    // ones follow, in the order they were typed.
    if (!held_.empty() && script_done()) {
      keys_.insert(keys_.end(), held_.begin(), held_.end());
      held_.clear();
      return;
    }
    // Kept apart from the headless case of keyboard_gone, whose Esc has to wait for final_wait_ms
    // in release_scripted. Here it comes at once, at a busy poll as well as an idle one.
    if (closed_ || (!headless_ && !open_ && script_done())) {
      // A closed window stops even a drawing at once.
      keys_.push_back(kEsc);
      return;
    }
    if (kind == PollKind::kIdle) release_scripted();
  }

  // A scripted key becomes waiting only at an idle poll with no key
  // waiting, together with the `!` keys that follow it.
  void release_scripted() {
    if (!scripted_) return;
    std::int64_t now = backend_->now_ms();
    if (!script_done()) {
      // The wait counts from the release of the previous key, not from the moment the program read
      // it or began to wait.
      if (now - last_release_ms_ < script_.keys[next_key_].wait_ms) return;
      // The first key goes out unconditionally; the keys joined to it follow without their own
      // wait_ms being looked at. A snapshot is taken before each, so joined keys show the same
      // screen.
      do {
        write_numbered_snapshot();
        keys_.push_back(script_.keys[next_key_].value);
        ++next_key_;
      } while (!script_done() && script_.keys[next_key_].with_previous);
      // Not moved on after the last scripted key, so once final_wait_ms has passed, each further
      // idle poll without a key gives another Esc.
      last_release_ms_ = now;
      return;
    }
    // In a window the real keyboard takes over after the script.
    if (headless_ && now - last_release_ms_ >= script_.final_wait_ms) keys_.push_back(kEsc);
  }

  void write_numbered_snapshot() {
    if (snapshots_dir_.empty()) return;
    // Counted even if the write then fails, so that a file's number still matches its place among
    // the scripted keys.
    ++snapshot_count_;
    std::error_code ec;
    // An error here is not reported by itself; it shows when write_png fails, and that is reported
    // once a run.
    std::filesystem::create_directories(snapshots_dir_, ec);
    char name[32];
    std::snprintf(name, sizeof name, "/%04d.png", snapshot_count_);
    std::string path = snapshots_dir_ + name;
    if (!write_png(screen_, path) && !snapshots_warned_) {
      std::fprintf(stderr, "rosace: cannot write the snapshot %s\n", path.c_str());
      snapshots_warned_ = true;
    }
  }

  // Bresenham's line with one error term for both axes, dy being kept negative. Both ends are
  // drawn, and 64 bits keep the differences and 2 * err from overflowing for any int coordinates.
  // From (0,0) to (3,1) err starts at 2 and the pixels are (0,0), (1,0), (2,1), (3,1).
  void draw_line(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, int c) {
    const std::int64_t dx = x1 > x0 ? x1 - x0 : x0 - x1;
    const std::int64_t dy = -(y1 > y0 ? y1 - y0 : y0 - y1);
    const std::int64_t sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    std::int64_t err = dx + dy;
    while (true) {
      putpixel(static_cast<int>(x0), static_cast<int>(y0), c);
      if (x0 == x1 && y0 == y1) break;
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

  // The console on the graphics screen, as the PC's teletype drew it: each
  // cell opaque, wrapping at column 80 and scrolling the whole screen.
  void echo(std::string_view bytes) {
    // Without a graphics screen the bytes go to standard output unchanged, flushed at once so that
    // a prompt shows before its answer is awaited.
    if (!open_) {
      std::fwrite(bytes.data(), 1, bytes.size(), stdout);
      std::fflush(stdout);
      return;
    }
    for (char ch : bytes) {
      unsigned char c = static_cast<unsigned char>(ch);
      switch (c) {
        case '\r':
          con_col_ = 0;
          break;
        case '\n':
          con_col_ = 0;
          line_feed();
          break;
        case '\b':
          if (con_col_ > 0) --con_col_;
          break;
        case '\t':
          // A tab writes blanks over what is there and always at least one: column 8 goes on to
          // 16. From column 78 two blanks wrap to column 0, which ends the loop.
          do put_cell(' ');
          while (con_col_ % 8 != 0);
          break;
        default:
          put_cell(c);
      }
    }
  }

  void put_cell(unsigned char c) {
    draw_cell(con_col_, con_row_, c);
    // Wrapping at once keeps con_col_ within 0 to 79, as draw_cell needs. It also means that
    // filling the last cell of the bottom row scrolls the screen.
    if (++con_col_ == kConsoleColumns) {
      con_col_ = 0;
      line_feed();
    }
  }

  void draw_cell(int col, int row, unsigned char c) {
    const std::uint8_t* glyph = kFont8x16[c];
    for (int r = 0; r < kCellHeight; ++r) {
      // Writes straight into the pixels without putpixel's bounds check, so col and row must lie
      // inside the console grid.
      std::uint8_t* p = &screen_.pixels[(row * kCellHeight + r) * kScreenWidth + col * kCellWidth];
      for (int bit = 0; bit < kCellWidth; ++bit)
        p[bit] = (glyph[r] & (0x80 >> bit)) ? kConsoleColor : 0;
    }
  }

  void line_feed() {
    if (con_row_ + 1 < kConsoleRows) {
      ++con_row_;
      return;
    }
    // On the bottom row the picture moves up by 16 pixel rows, drawings included, while con_row_
    // stays at 29. Copying forwards is right here because the target lies before the source.
    constexpr int kShift = kCellHeight * kScreenWidth;
    std::copy(screen_.pixels.begin() + kShift, screen_.pixels.end(), screen_.pixels.begin());
    std::fill(screen_.pixels.end() - kShift, screen_.pixels.end(), 0);
  }

  void erase_last_cell() {
    // A terminal's backspace only moves the cursor, so a blank is written over the character and
    // the cursor moved back again.
    if (!open_) {
      std::fputs("\b \b", stdout);
      std::fflush(stdout);
      return;
    }
    if (con_col_ > 0) {
      // Steps back over a wrap to the last column of the row above; at the top left corner there
      // is nothing to erase. draw_cell is used since put_cell would move the cursor on again.
      --con_col_;
    } else if (con_row_ > 0) {
      --con_row_;
      con_col_ = kConsoleColumns - 1;
    } else {
      return;
    }
    draw_cell(con_col_, con_row_, ' ');
  }

  std::unique_ptr<Backend> backend_;
  bool headless_;
  Script script_;
  bool scripted_;

  Screen screen_;
  std::optional<Screen> last_screen_;  // as closegraph found it
  bool open_ = false;
  int result_ = kGrOk;
  std::string open_error_;
  int color_ = 15;
  int cp_x_ = 0, cp_y_ = 0;
  int con_col_ = 0, con_row_ = 0;

  std::deque<int> keys_;  // DOS values: a character code, or -scan
  int pending_scan_ = -1;  // second byte of an extended key already begun
  std::deque<int> held_;   // keys of a window typed while its script runs
  // Index of the next scripted key to release; equal to the number of keys once the script is used
  // up.
  std::size_t next_key_ = 0;
  std::int64_t last_release_ms_ = 0;
  bool closed_ = false;
  bool break_ = false;

  std::string snapshots_dir_;
  int snapshot_count_ = 0;
  bool snapshots_warned_ = false;
  TraceWriter trace_;
  // The same start in each run, so the numbers repeat from run to run unless the program calls
  // srand.
  std::uint32_t rand_state_ = 1;
  std::int64_t poll_budget_ = 0;
  std::int64_t polls_without_key_ = 0;

 public:
  void set_poll_budget(std::int64_t polls) { poll_budget_ = polls; }
};

std::unique_ptr<Core> g_core;
// Kept outside Core because each run makes a new one. run_core copies it in at the start, so a
// change during a run counts only from the next.
std::int64_t g_poll_budget = 0;

// Outside a run (the layer's own unit tests) the calls go to a headless
// screen without a script.
Core& core() {
  // Made at the first call and then kept; run_core puts its own Core in its place and removes it
  // at the end.
  if (!g_core) g_core = std::make_unique<Core>(make_headless_backend(), true, Script{}, false);
  return *g_core;
}

constexpr const char* kUsage =
    "Usage: rosace [OPTIONS] [--] [PORTRAIT_FILE ...]\n"
    "Numbers written in a base, drawn as rosettes.\n"
    "\n"
    "  --headless          no window and no sound: the screen is kept in memory\n"
    "  --keys SCRIPT       keys to type, e.g. --keys 'Up Up wait:2 \"17\" Enter Esc'\n"
    "  --keys-file FILE    the same script read from FILE\n"
    "  --trace FILE        write the events of the run (texts, keys, ...) to FILE\n"
    "  --snapshot FILE     write the last screen to FILE (indexed PNG) at the end\n"
    "  --snapshots DIR     write the screen to DIR/0001.png, ... before each scripted key\n"
    "  --scale N           window: N screen pixels a pixel (0: the largest that fits)\n"
    "  --fullscreen        window: the whole display\n"
    "  --help              this text\n"
    "  --version           the version\n"
    "\n"
    "Keys of a script: a printable character, Enter Esc Space Tab Backspace Up Down\n"
    "Left Right PgUp PgDn Home End Ins Del F1..F12, Shift-/Ctrl-/Alt-F1..F12,\n"
    "Ctrl-Right/Left/Up/Down, Alt-Up/Down/Left/Right, Ctrl-PgUp/PgDn/Home/End,\n"
    "Ctrl-A..Ctrl-Z, \"text\", wait:SECONDS, and !KEY (with the key before it).\n";

void usage_error(const std::string& message) {
  std::fprintf(stderr, "rosace: %s (try --help)\n", message.c_str());
}

bool read_file(const std::string& path, std::string& out) {
  std::error_code ec;
  // Tested first because opening a folder as a stream can succeed on some systems and fail only on
  // reading. On failure `out` is left untouched.
  if (std::filesystem::is_directory(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return false;
  out = text.str();
  return true;
}

// Reads the options; returns -1 to go on, or the exit status to leave with.
int parse_options(int argc, char** argv, RunOptions& options, int& first_arg) {
  int i = 1;
  bool keys_given = false;
  for (; i < argc; ++i) {
    std::string word = argv[i];
    if (word == "--") {
      ++i;
      break;
    }
    // The first word without a leading -- ends the options, so even -x is passed on to the
    // program, as is everything after it.
    if (word.size() < 2 || word.compare(0, 2, "--") != 0) break;
    std::string name = word, value;
    bool has_value = false;
    // Split at the first equals sign only, so a value may contain more of them: --keys=a=b gives
    // the value a=b.
    if (auto eq = word.find('='); eq != std::string::npos) {
      name = word.substr(0, eq);
      value = word.substr(eq + 1);
      has_value = true;
    }
    auto take_value = [&]() -> bool {
      if (has_value) return true;
      // The next word is the value unless it is an option itself (a value
      // that starts with -- can be given as --option=VALUE).
      if (i + 1 >= argc || std::strncmp(argv[i + 1], "--", 2) == 0) {
        usage_error("option " + name + " needs a value");
        return false;
      }
      value = argv[++i];
      return true;
    };
    auto no_value = [&]() -> bool {
      if (!has_value) return true;
      usage_error("option " + name + " takes no value");
      return false;
    };
    if (name == "--help") {
      if (!no_value()) return kUsageStatus;
      std::fputs(kUsage, stdout);
      return 0;
    } else if (name == "--version") {
      if (!no_value()) return kUsageStatus;
      std::printf("rosace %s\n", ROSACE_VERSION);
      return 0;
    } else if (name == "--headless") {
      if (!no_value()) return kUsageStatus;
      options.headless = true;
    } else if (name == "--fullscreen") {
      if (!no_value()) return kUsageStatus;
      options.window.fullscreen = true;
    } else if (name == "--keys" || name == "--keys-file") {
      if (!take_value()) return kUsageStatus;
      // --keys and --keys-file share this flag, so one of each is refused just as two of the same
      // are.
      if (keys_given) {
        usage_error("option " + name + ": only one key script may be given");
        return kUsageStatus;
      }
      keys_given = true;
      if (name == "--keys") {
        options.keys = value;
      } else {
        std::string text;
        if (!read_file(value, text)) {
          usage_error("cannot read the key script " + value);
          return kUsageStatus;
        }
        options.keys = text;
      }
    } else if (name == "--trace") {
      if (!take_value()) return kUsageStatus;
      options.trace_path = value;
    } else if (name == "--snapshot") {
      if (!take_value()) return kUsageStatus;
      options.snapshot_path = value;
    } else if (name == "--snapshots") {
      if (!take_value()) return kUsageStatus;
      options.snapshots_dir = value;
    } else if (name == "--scale") {
      if (!take_value()) return kUsageStatus;
      char* end = nullptr;
      const auto scale = std::strtol(value.c_str(), &end, 10);
      // The empty value needs its own test, since strtol stops at its end and would pass it as 0.
      // A number too large for a long comes back as the largest one and fails the limit of 32.
      if (value.empty() || *end != '\0' || scale < 0 || scale > 32) {
        usage_error("option --scale takes a whole number from 0 to 32, not " + value);
        return kUsageStatus;
      }
      options.window.scale = static_cast<int>(scale);
    } else {
      usage_error("unknown option " + name);
      return kUsageStatus;
    }
    // Catches --trace= and the like, which take_value accepts because a value was given, though an
    // empty one.
    if ((name == "--trace" || name == "--snapshot" || name == "--snapshots") && value.empty()) {
      usage_error("option " + name + " needs a file name");
      return kUsageStatus;
    }
  }
  first_arg = i;
  return -1;
}

}  // namespace

// ---------------------------------------------------------------- graphics

void initgraph(int* driver, int* mode, const char*) {
  // The driver and mode passed in are not read, and both are set even when the screen cannot open;
  // only graphresult tells of a failure.
  core().initgraph();
  if (driver) *driver = 9;  // VGA
  if (mode) *mode = 2;      // 640 x 480, 16 colours
}
int graphresult() { return core().graphresult(); }
const char* grapherrormsg(int code) { return core().grapherrormsg(code); }
int getmaxx() { return kScreenWidth - 1; }
int getmaxy() { return kScreenHeight - 1; }
void closegraph() { core().closegraph(); }
void setallpalette(const PaletteRecord& record) { core().setallpalette(record); }
void setcolor(int color) { core().setcolor(color); }
int getcolor() { return core().getcolor(); }
void clearviewport() { core().clearviewport(); }
void moveto(int x, int y) { core().moveto(x, y); }
void lineto(int x, int y) { core().lineto(x, y); }
void putpixel(int x, int y, int color) { core().putpixel(x, y, color); }
int getpixel(int x, int y) { return core().getpixel(x, y); }
void outtextxy(int x, int y, std::string_view text) { core().outtextxy(x, y, text); }

// ---------------------------------------------------------------- keyboard

int kbhit() { return core().kbhit(); }
int kbhit_idle() { return core().kbhit_idle(); }
int getch() { return core().getch(); }

// ---------------------------------------------------------------- console

void gotoxy(int col, int row) { core().gotoxy(col, row); }
void console_write(std::string_view bytes) { core().console_write(bytes); }

void console_printf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  // Formatted whole before it is written, so that bells coming from the arguments are split out
  // like those in the format.
  std::string text = gfx::vformat(format, args);
  va_end(args);
  core().console_write(text);
}

std::string console_gets(std::size_t max_chars) { return core().console_gets(max_chars); }
void bell() { core().bell(); }

// ---------------------------------------------------------------- clock

int clock_millis() { return static_cast<int>(core().now_ms() % 1000); }
// clock_millis gives the remainder of the same division: 12345 ms is 12 here and 345 there. Each
// call reads the clock anew, so a second may turn between the two.
std::int64_t clock_seconds() { return core().now_ms() / 1000; }
double difftime(std::int64_t t1, std::int64_t t0) { return static_cast<double>(t1 - t0); }
int rand() { return core().rand(); }
void srand(unsigned seed) { core().srand(seed); }

// ---------------------------------------------------------------- ending

void exit_program(int status) { throw ExitRequest{status}; }

void trace_key(int value) { core().trace().line("key " + std::to_string(value)); }

void set_poll_budget(std::int64_t polls) { g_poll_budget = polls; }

namespace {

// Options and script are checked before any backend or Core is made, so a bad command line returns
// without a trace or a snapshot. After that, a return of program_main and an ExitRequest both lead
// to finish.
int run_core(int argc, char** argv, ProgramMain program_main, std::unique_ptr<Backend> given) {
  RunOptions options;
  int first_arg = argc;
  // 0 is a reason to leave as well, after --help or --version; only -1 goes on.
  if (int status = parse_options(argc, argv, options, first_arg); status >= 0) return status;

  Script script;
  if (options.keys) {
    ScriptResult parsed = parse_script(*options.keys);
    if (!parsed.script) {
      usage_error("bad key in the script: " + parsed.bad_word + " (" + parsed.reason + ")");
      return kUsageStatus;
    }
    script = std::move(*parsed.script);
  }

  std::unique_ptr<Backend> backend = given                ? std::move(given)
                                    : options.headless ? make_headless_backend()
                                                       : make_sdl_backend(options.window);
  // Headless, no script is an empty script: the run ends at the first wait.
  bool scripted = options.headless || options.keys.has_value();
  g_core = std::make_unique<Core>(std::move(backend), options.headless, std::move(script), scripted);
  if (!options.trace_path.empty() && !g_core->trace().open(options.trace_path)) {
    usage_error("cannot write the trace " + options.trace_path);
    // The new Core is dropped so that later calls do not reach a run that never started.
    g_core.reset();
    return kUsageStatus;
  }
  g_core->set_snapshots_dir(options.snapshots_dir);
  g_core->set_poll_budget(g_poll_budget);

  // The program sees its own name and the words after the options: --headless a b gives it a count
  // of 3. The closing null pointer is in the vector but not in the count.
  std::vector<char*> program_args;
  program_args.push_back(argc > 0 ? argv[0] : const_cast<char*>("rosace"));
  for (int i = first_arg; i < argc; ++i) program_args.push_back(argv[i]);
  program_args.push_back(nullptr);

  int status = 0;
  try {
    status = program_main(static_cast<int>(program_args.size()) - 1, program_args.data());
  } catch (const ExitRequest& request) {
    status = request.status;
  }
  std::fflush(stdout);
  // Has to come before the reset, as it reads the last screen and closes the backend and the
  // trace, all of which belong to the Core.
  g_core->finish(status, options.snapshot_path);
  g_core.reset();
  return status;
}

}  // namespace

int run(int argc, char** argv, ProgramMain program_main) { return run_core(argc, argv, program_main, nullptr); }

int run_with_backend(int argc, char** argv, ProgramMain program_main, std::unique_ptr<Backend> backend) {
  return run_core(argc, argv, program_main, std::move(backend));
}

}  // namespace gfx
