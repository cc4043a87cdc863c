// The browser front end: shows the core's screen on the page's canvas,
// turns the key downs that the page's JavaScript half (web_backend.js) hands
// over into DOS values (web_keymap.h), rings the bell through Web Audio and
// keeps the real clock. The program's loops block; each wait here hands the
// browser its turn (Asyncify unwinds the program's stack and resumes it when
// the page calls back).
#include <emscripten.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "graphics/platform/backend.h"
#include "graphics/platform/web_backend.h"
#include "graphics/platform/web_keymap.h"

// The JavaScript half (web_backend.js). The waits return after the browser's turn.
extern "C" {
void rosace_web_open(const std::uint8_t* shown_pixels, const std::uint8_t* shown_palette);
void rosace_web_close();
void rosace_web_present(const std::uint32_t* rgba);
void rosace_web_yield();
// Sleeps until a key comes or `ms` milliseconds have passed; 0: only the
// browser's turn. Returns 1 when the wait ran out with no key.
int rosace_web_wait(int ms);
// The next key waiting: a DOS value, kWebBreak, or 0 when there is none.
int rosace_web_next_key();
void rosace_web_bell();
void rosace_web_show_pair(std::int32_t number, std::int32_t base);
void rosace_web_settled(int idle_polls);
void rosace_web_ended(int status);
}

// What a key down means to the page (web_keymap.h), for web_backend.js:
// `code` is KeyboardEvent.code, `key` the code point of KeyboardEvent.key
// when it is one character (else 0), `modifiers` the kWebShift.. bits. The
// answer packs the key value in its low 16 bits, the kind above them and
// whether the browser must not act on the key in bit 19.
extern "C" EMSCRIPTEN_KEEPALIVE int rosace_web_key(const char* code, int key, int modifiers);

namespace gfx {
namespace {

constexpr int kWebShift = 1;
constexpr int kWebCtrl = 2;
constexpr int kWebAlt = 4;
constexpr int kWebMeta = 8;

// web_backend.js's value for Ctrl-C and Ctrl-Break.
constexpr int kWebBreak = 0x10000;
// During a drawing the browser gets its turn (and the canvas a new frame)
// about once a display frame: each turn costs some time, and every busy poll
// would make the figure many times slower.
constexpr double kFrameMs = 16.0;
// An idle wait sleeps this long at most when no key comes: the timed waits
// (the screen saver's pause, a script's wait:S) look at the clock that often.
constexpr int kIdleWaitMs = 50;
// While the program only waits, the screen is compared with the one shown at
// most this often; right after a key or a drawing it is compared at once.
constexpr double kIdleCompareEveryMs = 100.0;

class WebBackend final : public Backend {
 public:
  explicit WebBackend(WebOptions options)
      : options_(std::move(options)), rgba_(kScreenWidth * kScreenHeight) {}

  bool open(std::string&) override {
    rosace_web_open(shown_.pixels.data(), shown_.palette.data());
    dirty_ = true;
    return true;
  }

  void close() override { rosace_web_close(); }

  void poll(PollKind kind, const Screen& screen, KeySink& sink) override {
    const double now = emscripten_get_now();
    if (kind == PollKind::kBusy) {
      look_at_once_ = true;
      idle_streak_ = 0;
      if (now - last_turn_ms_ < kFrameMs) return;
      if (dirty_ || changed(screen)) present(screen);
      rosace_web_yield();
      last_turn_ms_ = emscripten_get_now();
      drain(sink);
      return;
    }

    const bool was_busy = look_at_once_;
    if (dirty_ || look_at_once_ || now - last_compare_ms_ >= kIdleCompareEveryMs) {
      last_compare_ms_ = now;
      look_at_once_ = false;
      if (dirty_ || changed(screen)) {
        present(screen);
        idle_streak_ = 0;
      }
    }
    if (was_busy) show_pair();
    // Right after a drawing only a short turn: a key typed meanwhile, or
    // the script's next one, follows at once.
    const bool ran_out = rosace_web_wait(was_busy ? 0 : kIdleWaitMs) != 0;
    last_turn_ms_ = emscripten_get_now();
    if (drain(sink)) {
      look_at_once_ = true;
      idle_streak_ = 0;
    } else if (ran_out) {
      rosace_web_settled(++idle_streak_);
    }
  }

  void bell() override { rosace_web_bell(); }

  std::int64_t now_ms() override {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  }

 private:
  bool drain(KeySink& sink) {
    bool delivered = false;
    for (int value = rosace_web_next_key(); value != 0; value = rosace_web_next_key()) {
      if (value == kWebBreak) {
        sink.console_break();
      } else {
        sink.push_key(value);
      }
      delivered = true;
    }
    return delivered;
  }

  bool changed(const Screen& screen) const {
    return screen.palette != shown_.palette ||
           std::memcmp(screen.pixels.data(), shown_.pixels.data(), screen.pixels.size()) != 0;
  }

  void present(const Screen& screen) {
    // Canvas pixels are R, G, B, A bytes in memory order.
    std::uint32_t colours[16];
    for (int i = 0; i < 16; ++i) {
      const std::uint32_t rgb = ega_rgb(screen.palette[static_cast<std::size_t>(i)] & 0x3F);
      colours[i] = 0xFF000000u | ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
    }
    for (std::size_t i = 0; i < screen.pixels.size(); ++i) rgba_[i] = colours[screen.pixels[i] & 0x0F];
    rosace_web_present(rgba_.data());
    shown_.pixels = screen.pixels;
    shown_.palette = screen.palette;
    dirty_ = false;
  }

  // The address bar follows the pair on the screen, so that it can be
  // copied to share a figure.
  void show_pair() {
    if (!options_.current_pair) return;
    const auto pair = options_.current_pair();
    if (pair == shown_pair_) return;
    shown_pair_ = pair;
    rosace_web_show_pair(pair.first, pair.second);
  }

  WebOptions options_;
  Screen shown_{};  // the screen as the canvas shows it (read by web_backend.js for PNGs)
  std::vector<std::uint32_t> rgba_;
  bool dirty_ = true;
  bool look_at_once_ = true;
  double last_turn_ms_ = 0;
  double last_compare_ms_ = 0;
  int idle_streak_ = 0;
  std::pair<std::int32_t, std::int32_t> shown_pair_{0, 0};
};

}  // namespace

std::unique_ptr<Backend> make_web_backend(WebOptions options) {
  return std::make_unique<WebBackend>(std::move(options));
}

void tell_page_program_ended(int status) { rosace_web_ended(status); }

// The page has no folder for pictures: it saves the screen through the
// browser's downloads (web_backend.js), and the snapshot options are the desktop's.
bool write_png(const Screen&, const std::string&) { return false; }

}  // namespace gfx

int rosace_web_key(const char* code, int key, int modifiers) {
  const gfx::web_keymap::KeyDown event{.code = code,
                                       .key = key > 0 ? static_cast<char32_t>(key) : 0,
                                       .shift = (modifiers & gfx::kWebShift) != 0,
                                       .ctrl = (modifiers & gfx::kWebCtrl) != 0,
                                       .alt = (modifiers & gfx::kWebAlt) != 0,
                                       .meta = (modifiers & gfx::kWebMeta) != 0};
  const gfx::web_keymap::Action action = gfx::web_keymap::map_key(event);
  return (action.value & 0xFFFF) | (static_cast<int>(action.kind) << 16) |
         (action.keep_from_browser ? 1 << 19 : 0);
}
