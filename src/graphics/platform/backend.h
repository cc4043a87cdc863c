// The interface between the platform core and its backends (headless, a
// window). The core owns the screen, the console, the key queue, the script
// and the trace; a backend only shows the screen, turns its own keyboard
// events into DOS key values, rings the bell and keeps the clock. A backend
// is one .cpp with a factory; the entry point of a build names its window
// backend in gfx::run's settings (run.h).
#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "graphics/platform/platform.h"

namespace gfx {

// The screen as the core keeps it: palette indices and the EGA value in
// force for each palette entry.
struct Screen {
  std::array<std::uint8_t, kScreenWidth * kScreenHeight> pixels{};
  std::array<std::uint8_t, 16> palette{};  // EGA 6-bit values

  std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * kScreenWidth + x)]; }
};

enum class PollKind { kBusy, kIdle };

// What a backend hands to the core at a poll.
class KeySink {
 public:
  virtual ~KeySink() = default;
  // A key as the DOS key reader would give it: a character code 1..255, or
  // the negated scan code of an extended key (-72 for Up).
  virtual void push_key(int dos_value) = 0;
  // Ctrl-C or Ctrl-Break: the program ends at once, without the shutdown.
  virtual void console_break() = 0;
  // The window was closed: from now on every key read gives Esc and every
  // line input an empty line.
  virtual void window_closed() = 0;
  // The clock time (now_ms) by which an idle poll must return: at once for a
  // key already waiting, the next key of a script, the next second of a
  // timed wait (a program that read the clock since the last idle poll is
  // timing one). kNoDeadline when the
  // program only waits for a key: the backend may sleep until one comes.
  virtual std::int64_t idle_deadline_ms() const { return kNoDeadline; }
  static constexpr std::int64_t kNoDeadline = INT64_MAX;
};

class Backend {
 public:
  virtual ~Backend() = default;
  // Opens the screen; on failure returns false and says why in `error`.
  virtual bool open(std::string& error) = 0;
  virtual void close() = 0;
  // Called at every keyboard poll. An idle poll shows the screen at once and
  // may sleep briefly on events; a busy poll shows it at most every 16 ms or
  // so and never sleeps.
  virtual void poll(PollKind kind, const Screen& screen, KeySink& sink) = 0;
  virtual void bell() = 0;
  // Milliseconds since 1970-01-01 00:00:00 UTC (virtual in headless mode).
  virtual std::int64_t now_ms() = 0;
  // The program has replaced the file at `path` (platform.h's file_written).
  // A backend whose files are the system's own has nothing to do.
  virtual void file_written(const std::string& /*path*/) {}
  // What the screen now shows (platform.h's show_subject); a backend
  // without a title or caption ignores it.
  virtual void show_subject(const Subject& /*subject*/) {}
};

struct WindowOptions {
  int scale = 0;  // 0: the largest window that fits the display
  bool fullscreen = false;
  bool integer_scale = false;  // whole factors only, not sharp bilinear
  std::string pictures_dir{};  // where PrintScreen saves; empty: the current folder
  // The window's title for what the screen shows, in the entry point's
  // words (UTF-8); empty, or no function: the title stays as it is.
  std::function<std::string(const Subject&)> title{};
};

// Headless: no display, a virtual clock from 2001-01-01 00:00:00.000 UTC that
// advances 1 ms at every idle poll.
std::unique_ptr<Backend> make_headless_backend();

// Whether this build writes PNG files; a build without a PNG writer refuses
// the options that ask for one.
bool can_write_png();

// Writes `screen` as an indexed PNG (colour type 3, 16 palette entries).
bool write_png(const Screen& screen, const std::string& path);
// Encodes `rgb` (width x height pixels, three bytes each, row by row from the
// top left) as an RGB PNG (colour type 2) into `out`; false when libpng
// fails.
bool encode_rgb_png(int width, int height, const std::uint8_t* rgb, std::string& out);

}  // namespace gfx
