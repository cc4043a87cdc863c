// The browser front end: shows the core's screen on the page's canvas,
// turns the key downs that the page's JavaScript half (web_backend.js) hands
// over into DOS values (web_keymap.h), rings the bell through Web Audio and
// keeps the real clock. The program's loops block; each wait here hands the
// browser its turn (Asyncify unwinds the program's stack and resumes it when
// the page calls back). A drawing gets that turn once a display frame; a
// wait for a key sets no timer and sleeps until a key comes, or until the
// time the core names (a timed wait, a script's next key). The page may
// also ask for the program's files (when it is hidden or closed), or for
// its end (another tab takes the files over).
#include <emscripten.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/platform/backend.h"
#include "graphics/platform/gestures.h"
#include "graphics/platform/platform.h"
#include "graphics/platform/shown_screen.h"
#include "graphics/platform/web_backend.h"
#include "graphics/platform/web_buttons.h"
#include "graphics/platform/web_keymap.h"

// The JavaScript half (web_backend.js). The waits return after the browser's turn.
extern "C" {
// The canvas's RGBA picture, and the screen it shows as palette indices and
// the 16 colours 0xRRGGBB in force; the page reads them after each present.
void rosace_web_open(const std::uint32_t* rgba, const std::uint8_t* shown_pixels,
                     const std::uint32_t* shown_colours, int width, int height);
void rosace_web_close();
void rosace_web_present();
void rosace_web_yield();
// Sleeps until a key comes or `ms` milliseconds have passed; 0: only the
// browser's turn; -1: until a key comes, with no timer.
void rosace_web_wait(int ms);
void rosace_web_bell();
void rosace_web_show_pair(std::int32_t number, std::int32_t base);
// 1: the program waits for a key with its screen shown; 0: it no longer does.
void rosace_web_settled(int settled);
void rosace_web_ended(int status);
void rosace_web_file_written(const char* path);
// What the screen shows, for the page's panel and the tab's title: the
// JSON that WebOptions::panel gives.
void rosace_web_show_subject(const char* panel);
// The code of the page's language ("fr", "en") in a new buffer the caller
// frees.
char* rosace_web_language();
}

// What a key down means to the page (web_keymap.h), for web_backend.js:
// `code` is KeyboardEvent.code, `key` the code point of KeyboardEvent.key
// when it is one character (else 0), `modifiers` the web_keymap::kShiftBit..
// bits. The answer is web_keymap::action_json's, valid until the next one.
extern "C" EMSCRIPTEN_KEEPALIVE const char* rosace_web_key(const char* code, int key, int modifiers);
// The page's keys for the program: a value of rosace_web_key (or of
// rosace_web_button, rosace_web_pointer, rosace_web_wheel), the console break.
extern "C" EMSCRIPTEN_KEEPALIVE void rosace_web_push_key(int value);
extern "C" EMSCRIPTEN_KEEPALIVE void rosace_web_push_break();
// A key button of the page (web_buttons.h): its key script's word under the
// modifiers latched before it (the web_keymap::kShiftBit.. bits), answered as
// rosace_web_key answers.
extern "C" EMSCRIPTEN_KEEPALIVE const char* rosace_web_button(const char* word, int modifiers);
// The pointer on the screen (gestures.h), in CSS pixels: `phase` "down" when
// it goes down, "up" when it comes up, "lost" when it is lost. The key of
// the gesture that ends, else 0.
extern "C" EMSCRIPTEN_KEEPALIVE int rosace_web_pointer(const char* phase, double x, double y);
// A turn of the wheel on the screen: WheelEvent's delta in the unit of
// `delta_mode`, > 0 towards the user, and whether Shift is held: the key and
// how many times, {"value":..,"count":..}, valid until the next answer.
extern "C" EMSCRIPTEN_KEEPALIVE const char* rosace_web_wheel(double delta, int delta_mode, int shift);
// The program's files written now as its normal end writes them (1), or
// not yet, before its first drawing (0).
extern "C" EMSCRIPTEN_KEEPALIVE int rosace_web_store_files();
// Another tab takes the files over: the program writes them and ends at its
// next poll (the page then ends its wait).
extern "C" EMSCRIPTEN_KEEPALIVE void rosace_web_hand_over();
// The page's language changed: the panel of what the screen shows comes
// again, in that language, once the program waits (the page wakes it).
extern "C" EMSCRIPTEN_KEEPALIVE void rosace_web_language_changed();

namespace gfx {
namespace {

// During a drawing the browser gets its turn (and the canvas a new frame)
// about once a display frame: each turn costs some time, and every busy poll
// would make the figure many times slower.
constexpr double kFrameMs = 16.0;

// The keys the page has handed over and the program has not yet taken: DOS
// values, or kBreak for the console break. Kept while a screen is open.
constexpr int kBreak = 0x10000;
std::deque<int> g_keys;
bool g_open = false;

// The pointer's press on the screen and the wheel's part of a notch.
gestures::Drag g_drag;
gestures::Wheel g_wheel;

// The answer to the page's last question, kept until the next.
std::string g_answer;

const char* answer(std::string text) {
  g_answer = std::move(text);
  return g_answer.c_str();
}

void push(int value) {
  if (g_open && value != 0) g_keys.push_back(value);
}

class WebBackend;
WebBackend* g_backend = nullptr;  // the open one

class WebBackend final : public Backend {
 public:
  explicit WebBackend(WebOptions options)
      : options_(std::move(options)), rgba_(kScreenWidth * kScreenHeight) {}

  ~WebBackend() override {
    if (g_backend == this) g_backend = nullptr;
  }

  bool open(std::string&) override {
    g_open = true;
    g_backend = this;
    rosace_web_open(rgba_.data(), shown_.screen().pixels.data(), shown_colours_.data(), kScreenWidth,
                    kScreenHeight);
    shown_.invalidate();
    return true;
  }

  void close() override {
    g_open = false;
    g_keys.clear();
    rosace_web_close();
  }

  void poll(PollKind kind, const Screen& screen, KeySink& sink) override {
    if (kind == PollKind::kBusy) {
      // Only the program's drawings poll busy, and none comes before the
      // configuration is read: from now on its files hold what it shows.
      drawn_ = true;
      if (emscripten_get_now() - last_turn_ms_ < kFrameMs) return;
      if (shown_.needs_showing(screen)) present(screen);
      rosace_web_yield();
      last_turn_ms_ = emscripten_get_now();
      after_turn(sink);
      return;
    }

    // Between idle polls only the program draws, and it does not draw while
    // it sleeps here: one comparison a poll shows every change.
    if (shown_.needs_showing(screen)) present(screen);
    // The pair and the panel follow what the program shows once it waits
    // (each only when it changed).
    show_pair();
    hand_subject();
    if (drain(sink)) return;
    const std::int64_t deadline = sink.idle_deadline_ms();
    int ms = -1;  // no deadline: sleep until a key comes
    if (deadline != KeySink::kNoDeadline) {
      ms = static_cast<int>(std::clamp<std::int64_t>(deadline - now_ms(), 0, INT32_MAX));
    }
    if (ms < 0) rosace_web_settled(1);
    rosace_web_wait(ms);
    if (ms < 0) rosace_web_settled(0);
    last_turn_ms_ = emscripten_get_now();
    after_turn(sink);
  }

  void bell() override { rosace_web_bell(); }

  std::int64_t now_ms() override {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  }

  void file_written(const std::string& path) override { rosace_web_file_written(path.c_str()); }

  // The program's files as its normal end would write them, without the
  // end; nothing before the first drawing, while the configuration may be
  // only half read. Returns whether they were written.
  bool store_files() {
    if (!drawn_ || !options_.store_files) return false;
    options_.store_files();
    return true;
  }

  void hand_over() { hand_over_ = true; }

  // The panel comes again at the next idle poll (the page ends the wait for
  // it), never in the middle of a drawing.
  void language_changed() { handed_subject_.reset(); }

  // Kept until the program waits: a walk that draws many figures in a row
  // explains only the one that stays on the screen.
  void show_subject(const Subject& subject) override { subject_ = subject; }

 private:
  // After the browser's turn: the keys it brought, and the end the page
  // asked for (another tab takes the files over).
  void after_turn(KeySink& sink) {
    if (hand_over_) {
      store_files();
      exit_program(0);
    }
    drain(sink);
  }

  bool drain(KeySink& sink) {
    bool delivered = false;
    while (!g_keys.empty()) {
      const int value = g_keys.front();
      g_keys.pop_front();
      if (value == kBreak) {
        sink.console_break();
      } else {
        sink.push_key(value);
      }
      delivered = true;
    }
    return delivered;
  }

  void present(const Screen& screen) {
    const std::array<std::uint32_t, 16> colours = pixel_colours(screen, PixelLayout::kRgbaBytes);
    for (std::size_t i = 0; i < colours.size(); ++i) shown_colours_[i] = ega_rgb(screen.palette[i] & 0x3F);
    for (std::size_t i = 0; i < screen.pixels.size(); ++i) rgba_[i] = colours[screen.pixels[i] & 0x0F];
    shown_.shown(screen);
    rosace_web_present();
  }

  // The address bar follows the pair on the screen, as the figure and the
  // plan view name it, so that it can be copied to share a figure.
  void show_pair() {
    if (!subject_) return;
    const std::pair pair{subject_->n, subject_->b};
    if (pair == shown_pair_) return;
    shown_pair_ = pair;
    rosace_web_show_pair(pair.first, pair.second);
  }

  // The panel follows the screen, in the entry point's words and the page's
  // language.
  void hand_subject() {
    if (!subject_ || subject_ == handed_subject_) return;
    handed_subject_ = subject_;
    if (!options_.panel) return;
    char* code = rosace_web_language();
    const std::string language = code != nullptr ? code : "";
    std::free(code);
    const std::string panel = options_.panel(*subject_, language);
    if (!panel.empty()) rosace_web_show_subject(panel.c_str());
  }

  std::optional<Subject> subject_;
  std::optional<Subject> handed_subject_;

  WebOptions options_;
  // The screen as the canvas shows it, with its colours 0xRRGGBB (read by
  // the page for its checks). Unlike the window, the page compares it at
  // every idle poll: a wait here lasts until a key or a deadline.
  ShownScreen shown_;
  std::array<std::uint32_t, 16> shown_colours_{};
  std::vector<std::uint32_t> rgba_;
  bool drawn_ = false;
  bool hand_over_ = false;
  double last_turn_ms_ = 0;
  std::pair<std::int32_t, std::int32_t> shown_pair_{0, 0};
};

}  // namespace

std::unique_ptr<Backend> make_web_backend(WebOptions options) {
  return std::make_unique<WebBackend>(std::move(options));
}

void tell_page_program_ended(int status) {
  g_open = false;
  g_keys.clear();
  rosace_web_ended(status);
}

}  // namespace gfx

const char* rosace_web_key(const char* code, int key, int modifiers) {
  const gfx::web_keymap::KeyDown event{.code = code,
                                       .key = key > 0 ? static_cast<char32_t>(key) : 0,
                                       .shift = (modifiers & gfx::web_keymap::kShiftBit) != 0,
                                       .ctrl = (modifiers & gfx::web_keymap::kCtrlBit) != 0,
                                       .alt = (modifiers & gfx::web_keymap::kAltBit) != 0,
                                       .meta = (modifiers & gfx::web_keymap::kMetaBit) != 0};
  return gfx::answer(gfx::web_keymap::action_json(gfx::web_keymap::map_key(event)));
}

void rosace_web_push_key(int value) { gfx::push(value); }

void rosace_web_push_break() { gfx::push(gfx::kBreak); }

const char* rosace_web_button(const char* word, int modifiers) {
  const gfx::pc_keyboard::Modifiers latched{.shift = (modifiers & gfx::web_keymap::kShiftBit) != 0,
                                            .ctrl = (modifiers & gfx::web_keymap::kCtrlBit) != 0,
                                            .alt = (modifiers & gfx::web_keymap::kAltBit) != 0};
  return gfx::answer(gfx::web_keymap::action_json(gfx::web_buttons::press(word, latched)));
}

int rosace_web_pointer(const char* phase, double x, double y) {
  const std::string_view what(phase);
  if (what == "down") {
    gfx::g_drag.press(x, y);
  } else if (what == "up") {
    return gfx::g_drag.release(x, y);
  } else {
    gfx::g_drag.cancel();
  }
  return 0;
}

const char* rosace_web_wheel(double delta, int delta_mode, int shift) {
  const gfx::gestures::Keys keys =
      gfx::g_wheel.turn(gfx::gestures::browser_wheel_notches(delta, delta_mode), shift != 0);
  return gfx::answer("{\"value\":" + std::to_string(keys.key) + ",\"count\":" + std::to_string(keys.count) +
                     "}");
}

int rosace_web_store_files() { return gfx::g_backend != nullptr && gfx::g_backend->store_files() ? 1 : 0; }

void rosace_web_hand_over() {
  if (gfx::g_backend != nullptr) gfx::g_backend->hand_over();
}

void rosace_web_language_changed() {
  if (gfx::g_backend != nullptr) gfx::g_backend->language_changed();
}
