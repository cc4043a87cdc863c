// The platform core: the one state object of a run (screen, console, key
// queue, key script, clock, trace) behind the calls of platform.h. Its parts
// live in core.cpp (screen and clock), console.cpp (the teletype and the line
// input) and input.cpp (the key queue and the release of scripted keys).
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "graphics/platform/backend.h"
#include "graphics/platform/platform.h"
#include "graphics/platform/script.h"
#include "graphics/platform/trace.h"

namespace gfx {

// Thrown by exit_program and by the key reader, caught by run: the program's
// frames unwind and the end of the run (snapshot, trace) is written in one
// place.
struct ExitRequest {
  int status;
};

struct CoreSettings {
  bool headless = false;
  Script script{};
  bool scripted = false;  // the script's keys come first (headless: always)
  std::string snapshots_dir{};
  std::int64_t poll_budget = 0;
  std::string data_dir{};    // the folder of INIT.TXT and the portrait file; empty: the current one
  bool user_folder = false;  // that folder is the user's own (--user-dir, the web page's)
};

class Core final : public KeySink {
 public:
  Core(std::unique_ptr<Backend> backend, CoreSettings settings);

  // ------------------------------------------------------------ KeySink
  void push_key(int dos_value) override;
  void console_break() override;
  void window_closed() override;
  std::int64_t idle_deadline_ms() const override;

  // ------------------------------------------------------------ graphics
  void initgraph();
  int graphresult();
  const char* grapherrormsg(int code);
  void closegraph();
  void setallpalette(const PaletteRecord& record);
  void setcolor(int c) { colour_ = c & 15; }
  int getcolor() const { return colour_; }
  void clearviewport();
  void moveto(int x, int y);
  void lineto(int x, int y);
  void putpixel(int x, int y, int c);
  int getpixel(int x, int y) const;
  void outtextxy(int x, int y, std::string_view text);
  std::uint8_t* framebuffer() { return screen_.pixels.data(); }

  // ------------------------------------------------------------ keyboard
  int kbhit();
  int kbhit_idle();
  int getch();

  // ------------------------------------------------------------ console
  void gotoxy(int col, int row);
  void console_write(std::string_view bytes);
  void bell();
  std::string console_gets(std::size_t max_chars);

  // ------------------------------------------------------------ clock
  std::int64_t now_ms() { return backend_->now_ms(); }
  // The clock as the program reads it: the next idle poll then ends by the
  // next second at the latest (idle_deadline_ms).
  std::int64_t program_now_ms() {
    clock_read_ms_ = backend_->now_ms();
    return clock_read_ms_;
  }
  // The next idle poll returns by clock time `ms` at the latest.
  void wake_by(std::int64_t ms) { wake_ms_ = std::min(wake_ms_, ms); }
  void show_subject(const Subject& subject) { backend_->show_subject(subject); }
  int rand();
  void srand(unsigned seed) { rand_state_ = seed; }

  // ------------------------------------------------------------ files
  const std::string& data_dir() const { return settings_.data_dir; }
  void file_written(const std::string& path) { backend_->file_written(path); }
  bool user_folder() const { return settings_.user_folder; }

  // ------------------------------------------------------------ run
  TraceWriter& trace() { return trace_; }
  // The end of a run, whatever the way out.
  void finish(int status, const std::string& snapshot_path);

 private:
  // input.cpp
  bool has_key() const { return pending_scan_ >= 0 || !keys_.empty(); }
  bool script_done() const { return next_key_ >= settings_.script.keys.size(); }
  bool keyboard_gone() const;
  void check_break();
  int pop_byte();
  void poll(PollKind kind);
  void release_scripted();
  void write_numbered_snapshot();

  // core.cpp
  void draw_glyph_inside(const std::uint8_t* glyph, int left, int top);
  void draw_line(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, int c);

  // console.cpp
  void echo(std::string_view bytes);
  void put_cell(unsigned char c);
  void draw_cell(int col, int row, unsigned char c);
  void line_feed();
  void erase_last_cell();

  std::unique_ptr<Backend> backend_;
  const CoreSettings settings_;

  Screen screen_;
  std::optional<Screen> last_screen_;  // as closegraph found it
  bool open_ = false;
  int result_ = 0;
  std::string open_error_;
  int colour_ = 15;
  int cp_x_ = 0, cp_y_ = 0;
  int con_col_ = 0, con_row_ = 0;

  std::deque<int> keys_;   // DOS values: a character code, or -scan
  int pending_scan_ = -1;  // second byte of an extended key already begun
  std::deque<int> held_;   // keys of a window typed while its script runs
  std::size_t next_key_ = 0;
  std::int64_t last_release_ms_ = 0;
  bool closed_ = false;
  bool break_ = false;

  int snapshot_count_ = 0;
  bool snapshots_warned_ = false;
  TraceWriter trace_;
  std::uint32_t rand_state_ = 1;
  std::int64_t polls_without_key_ = 0;
  std::int64_t wake_ms_ = kNoDeadline;  // the program's own deadline for the next idle poll
  std::int64_t clock_read_ms_ = -1;  // when the program last read the clock since the last idle poll; -1: not
};

// The core of the run in progress, set by run for its length. A platform
// call outside a run is a fault of its caller: it stops the program.
Core& current_core();
void set_current_core(Core* core);

}  // namespace gfx
