// The window front end: shows the core's screen in an SDL2 window (sharp
// pixels at any size, or whole factors only), turns the window's keyboard
// into DOS key values (through the one key table of sdl_keymap.h) and the
// mouse's drags, clicks and wheel into the keys they stand for (sdl_mouse.h),
// rings the bell through SDL audio and keeps the real clock.
#include <SDL.h>

#include <langinfo.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "graphics/platform/picture_name.h"
#include "graphics/platform/sdl_backend.h"
#include "graphics/platform/sdl_keymap.h"
#include "graphics/platform/sdl_mouse.h"
#include "graphics/platform/shown_screen.h"
#include "graphics/platform/window_fit.h"

namespace gfx {
namespace {

// The screen is shown at most once a display frame, during a drawing and
// between the drawings of keys that come faster than the frames; a display
// that tells no refresh rate is taken as 60 Hz. The events are fetched at
// most every 2 ms during a drawing (a busy poll comes between every two steps
// of a figure, far too often to ask the display server each time).
constexpr int kDefaultRefreshHz = 60;
constexpr std::int64_t kBusyPumpEveryMs = 2;
// How long an idle poll sleeps waiting for an event: briefly right after the
// program was busy (a scripted key may follow at once), then longer, since
// an event wakes it anyway.
constexpr int kIdleFirstWaitMs = 4;
constexpr int kIdleWaitMs = 50;

// The bell: a short square beep near the PC speaker's pitch, then a little
// silence so that bells in a row are heard one by one.
constexpr int kAudioRate = 44100;
constexpr double kBeepHz = 880.0;
constexpr int kBeepMs = 120;
constexpr int kBeepGapMs = 40;
constexpr int kBeepFadeMs = 4;
constexpr double kBeepVolume = 0.18;
constexpr std::uint32_t kMaxQueuedAudioBytes = kAudioRate * 2 * 3;  // 3 s

std::int64_t steady_ms() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::vector<std::int16_t> make_beep() {
  const int tone = kAudioRate * kBeepMs / 1000;
  const int gap = kAudioRate * kBeepGapMs / 1000;
  const int fade = kAudioRate * kBeepFadeMs / 1000;
  std::vector<std::int16_t> samples(static_cast<std::size_t>(tone + gap), 0);
  for (int i = 0; i < tone; ++i) {
    const double phase = std::fmod(i * kBeepHz / kAudioRate, 1.0);
    double level = phase < 0.5 ? 1.0 : -1.0;
    const int edge = std::min(i, tone - 1 - i);
    if (edge < fade) level *= static_cast<double>(edge) / fade;  // no clicks
    samples[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(level * kBeepVolume * 32767);
  }
  return samples;
}

// The picture of the screen showing `number` in base `base` in `folder`
// (empty: the current one), named as the page names it (picture_name.h),
// with -2, -3, ... when several shots fall in the same second.
std::string screenshot_name(const std::string& folder, std::int32_t number, std::int32_t base) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::string prefix = (folder.empty() ? std::string() : folder + "/") + picture_name(number, base, 1, local);
  prefix.resize(prefix.size() - std::string_view(".png").size());
  std::string name = prefix + ".png";
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(name, ec) && n < 1000; ++n) {
    name = prefix + "-" + std::to_string(n) + ".png";
  }
  return name;
}

// PrintScreen's picture: one that cannot be written is said with the
// system's reason, and no part of it is left.
void save_screenshot(const Screen& screen, const std::string& name) {
  errno = 0;
  if (write_png(screen, name)) return;
  const int error = errno;
  std::remove(name.c_str());
  std::string reason = error != 0 ? std::strerror(error) : "the picture could not be encoded";
  if (reason.size() > 1 && reason[0] >= 'A' && reason[0] <= 'Z' && reason[1] >= 'a' && reason[1] <= 'z')
    reason[0] = static_cast<char>(reason[0] - 'A' + 'a');
  std::fprintf(stderr, "rosace: cannot write the picture %s: %s\n", name.c_str(), reason.c_str());
}

bool named(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value != nullptr && *value != '\0';
}

bool display_named() { return named("DISPLAY") || named("WAYLAND_DISPLAY"); }

// The video drivers worth trying, those of the display the session names
// first.
std::string display_drivers() {
  std::string list;
  if (named("DISPLAY")) list += "x11,";
  if (named("WAYLAND_DISPLAY")) list += "wayland,";
  list += "KMSDRM";
  return list;
}

// The display's usable area (without the desktop's panels), or zero.
Size usable_area() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) return {usable.w, usable.h};
  SDL_DisplayMode mode{};
  if (SDL_GetDesktopDisplayMode(0, &mode) == 0) return {mode.w, mode.h};
  return {};
}

// X converts a window's title through the C library's character set, which
// is "C" until a program chooses one: the environment's when it is UTF-8,
// else C.UTF-8. Only the character type is set, and only while a title is
// given: under a UTF-8 character type SDL's keyboard reads the text of X's
// input method past its end, so keys are read under "C". False when neither
// exists, and titles then keep to ASCII.
bool use_utf8_characters() {
  for (const char* name : {"", "C.UTF-8"}) {
    if (std::setlocale(LC_CTYPE, name) != nullptr && std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0) {
      return true;
    }
  }
  std::setlocale(LC_CTYPE, "C");
  return false;
}

// The title in ASCII: the dash becomes a hyphen, other letters go.
std::string ascii_title(const std::string& title) {
  std::string out;
  for (std::size_t i = 0; i < title.size(); ++i) {
    if (title.compare(i, 3, "\u2014") == 0) {
      out += '-';
      i += 2;
    } else if (static_cast<unsigned char>(title[i]) < 0x80) {
      out += title[i];
    }
  }
  return out;
}

class SdlBackend final : public Backend {
 public:
  explicit SdlBackend(const WindowOptions& options)
      : options_(options), mode_(options.integer_scale ? ScaleMode::kInteger : ScaleMode::kSharp) {}
  ~SdlBackend() override { close(); }

  bool open(std::string& error) override;
  void close() override;
  void poll(PollKind kind, const Screen& screen, KeySink& sink) override;
  void bell() override;
  std::int64_t now_ms() override {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  }
  // The title in the entry point's words for what the screen shows.
  void show_subject(const Subject& subject) override {
    shown_pair_ = {subject.n, subject.b};
    if (window_ == nullptr || !options_.title) return;
    std::string title = options_.title(subject);
    if (title.empty()) return;
    if (!use_utf8_characters()) title = ascii_title(title);
    SDL_SetWindowTitle(window_, title.c_str());
    std::setlocale(LC_CTYPE, "C");
  }

 private:
  Size choose_size() const;
  // The screen enlarged `factor` times, made (again) when the factor
  // changes; null when the renderer cannot draw into a texture.
  SDL_Texture* enlarged(int factor);
  // Fetches every waiting event; true when one of them reached the sink.
  bool drain(const Screen& screen, KeySink& sink);
  bool handle(const SDL_Event& event, const Screen& screen, KeySink& sink);
  bool key_down(const SDL_KeyboardEvent& event, const Screen& screen, KeySink& sink);
  bool mouse(const SDL_Event& event, KeySink& sink);
  void present(const Screen& screen);
  void set_fullscreen(bool on);
  void open_audio();

  WindowOptions options_;
  // The pair on the screen, which names its pictures.
  std::pair<std::int32_t, std::int32_t> shown_pair_{0, 0};
  ScaleMode mode_;
  bool video_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;  // the screen, one texel a pixel
  SDL_Texture* enlarged_ = nullptr;
  int enlarged_factor_ = 0;
  Size max_texture_;
  bool fullscreen_ = false;
  bool closed_ = false;

  // Whether the text event of the key last pressed is the key's value: the
  // keys the table decides drop the text their key down brings.
  bool text_allowed_ = true;

  sdl_mouse::MouseState mouse_;  // the left button's press, the wheel's part of a notch

  ShownScreen shown_;
  std::int64_t last_present_ms_ = 0;
  std::int64_t frame_ms_ = (1000 + kDefaultRefreshHz - 1) / kDefaultRefreshHz;
  std::int64_t last_pump_ms_ = 0;

  enum class AudioState { kUntried, kOpen, kNone };
  AudioState audio_state_ = AudioState::kUntried;
  SDL_AudioDeviceID audio_ = 0;
  std::vector<std::int16_t> beep_;
};

bool SdlBackend::open(std::string& error) {
  if (window_ != nullptr) return true;
  // The program ends on Ctrl-C as DOS did; SDL would turn it into a close.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_APP_NAME, "rosace");
  // The program has a screen saver of its own; the desktop keeps its own too.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  // Only real displays (SDL_VIDEODRIVER still chooses, when it is set): SDL
  // would otherwise fall back on its invisible offscreen driver and the
  // program would run with no window at all.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, display_drivers().c_str());
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    const std::string why = display_named() ? std::string(SDL_GetError()) : "ni DISPLAY ni WAYLAND_DISPLAY";
    error =
        "aucun affichage disponible (" + why + ") ; sans affichage, lancez rosace avec l'option --headless";
    SDL_Quit();
    return false;
  }
  video_ = true;

  const Size size = choose_size();
  // Hidden until the renderer is made: making it may replace the window by
  // one of another kind, and only the final one should ever appear.
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN;
  if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow("rosace", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                             size.height, flags);
  if (window_ != nullptr) {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  }
  if (renderer_ != nullptr) {
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 kScreenWidth, kScreenHeight);
  }
  if (texture_ == nullptr) {
    error = std::string("impossible d'ouvrir la fen\xc3\xaatre (") + SDL_GetError() +
            ") ; sans affichage, lancez rosace avec l'option --headless";
    close();
    return false;
  }
  SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0)
    max_texture_ = {info.max_texture_width, info.max_texture_height};
  SDL_ShowWindow(window_);
  SDL_RaiseWindow(window_);
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
    frame_ms_ = (1000 + mode.refresh_rate - 1) / mode.refresh_rate;
  }
  SDL_SetWindowMinimumSize(window_, kScreenWidth / 2, kScreenHeight / 2);
  fullscreen_ = options_.fullscreen;
  if (fullscreen_) SDL_ShowCursor(SDL_DISABLE);

  // Only keys, text, the mouse's buttons and wheel, and the window's own
  // events matter: a gesture is told by where the button went down and up.
  for (Uint32 type : {SDL_KEYUP, SDL_TEXTEDITING, SDL_MOUSEMOTION}) SDL_EventState(type, SDL_IGNORE);
  SDL_StartTextInput();
  shown_.invalidate();
  closed_ = false;
  text_allowed_ = true;
  mouse_ = {};
  return true;
}

void SdlBackend::close() {
  if (audio_ != 0) {
    // Let a bell rung just before the end be heard.
    for (int i = 0; i < 50 && SDL_GetQueuedAudioSize(audio_) > 0; ++i) SDL_Delay(10);
    SDL_CloseAudioDevice(audio_);
    audio_ = 0;
  }
  audio_state_ = AudioState::kUntried;
  if (enlarged_ != nullptr) SDL_DestroyTexture(enlarged_);
  enlarged_ = nullptr;
  enlarged_factor_ = 0;
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  if (video_) SDL_Quit();
  video_ = false;
}

Size SdlBackend::choose_size() const {
  const Size usable = usable_area();
  const WindowChoice choice = choose_window(usable, options_.scale, mode_);
  if (choice.clamped) {
    std::fprintf(
        stderr,
        "rosace: --scale %d (%d x %d) does not fit the display (%d x %d): the window opens at %d x %d\n",
        options_.scale, kScreenWidth * options_.scale, kScreenHeight * options_.scale, usable.width,
        usable.height, choice.size.width, choice.size.height);
  }
  return choice.size;
}

SDL_Texture* SdlBackend::enlarged(int factor) {
  if (factor == enlarged_factor_ && enlarged_ != nullptr) return enlarged_;
  if (enlarged_ != nullptr) SDL_DestroyTexture(enlarged_);
  enlarged_ = nullptr;
  enlarged_factor_ = factor;
  if (!SDL_RenderTargetSupported(renderer_)) return nullptr;
  enlarged_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                kScreenWidth * factor, kScreenHeight * factor);
  if (enlarged_ != nullptr) SDL_SetTextureScaleMode(enlarged_, SDL_ScaleModeLinear);
  return enlarged_;
}

void SdlBackend::poll(PollKind kind, const Screen& screen, KeySink& sink) {
  if (window_ == nullptr) return;
  const std::int64_t now = steady_ms();
  if (kind == PollKind::kBusy) {
    shown_.look_soon();
    if (now - last_pump_ms_ >= kBusyPumpEveryMs) {
      last_pump_ms_ = now;
      drain(screen, sink);
    }
    if (now - last_present_ms_ >= frame_ms_) {
      if (shown_.needs_showing(screen)) {
        present(screen);
      } else {
        last_present_ms_ = now;  // compare again only a frame later
      }
    }
    return;
  }

  const bool was_busy = shown_.looking_soon();
  // Right after a drawing the screen is looked at once a frame has passed
  // since it was last shown; within the frame the look waits for the next
  // idle poll, which the wait below brings by the frame's end at the latest,
  // so that keys faster than the frames do not each cost a present.
  const std::int64_t frame_left = last_present_ms_ + frame_ms_ - now;
  if (shown_.idle_look_due(now, frame_left <= 0) && shown_.needs_showing(screen)) present(screen);
  if (closed_) return;
  // The wait fetches the events first, so it returns at once when one is
  // already waiting; the rest of them follow without a new trip.
  int wait_ms = was_busy ? kIdleFirstWaitMs : kIdleWaitMs;
  if (shown_.looking_soon()) wait_ms = static_cast<int>(std::clamp<std::int64_t>(frame_left, 1, wait_ms));
  // A program timing a short wait (wake_by) is woken by its deadline.
  if (const std::int64_t deadline = sink.idle_deadline_ms(); deadline != KeySink::kNoDeadline)
    wait_ms = static_cast<int>(std::clamp<std::int64_t>(deadline - now_ms(), 0, wait_ms));
  bool delivered = false;
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, wait_ms) != 0) {
    delivered = handle(event, screen, sink);
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
      delivered = handle(event, screen, sink) || delivered;
    }
    if (shown_.dirty()) present(screen);
  }
  last_pump_ms_ = steady_ms();
  // The program answers a key by drawing: show that at the next poll.
  if (delivered) shown_.look_soon();
}

bool SdlBackend::drain(const Screen& screen, KeySink& sink) {
  // One trip to the display server, then the events it brought (each
  // SDL_PollEvent would ask the server again).
  SDL_PumpEvents();
  bool delivered = false;
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    delivered = handle(event, screen, sink) || delivered;
  }
  return delivered;
}

bool SdlBackend::handle(const SDL_Event& event, const Screen& screen, KeySink& sink) {
  switch (event.type) {
    case SDL_QUIT:
      if (!closed_) {
        closed_ = true;
        sink.window_closed();
      }
      return true;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: shown_.invalidate(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: mouse_.drag.cancel(); break;
        default: break;
      }
      return false;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: shown_.invalidate(); return false;
    case SDL_KEYDOWN: return key_down(event.key, screen, sink);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL: return mouse(event, sink);
    case SDL_TEXTINPUT: {
      if (!text_allowed_) return false;
      bool delivered = false;
      for (int value : sdl_keymap::text_values(event.text.text)) {
        sink.push_key(value);
        delivered = true;
      }
      return delivered;
    }
    default: return false;
  }
}

bool SdlBackend::key_down(const SDL_KeyboardEvent& event, const Screen& screen, KeySink& sink) {
  const sdl_keymap::Action action =
      sdl_keymap::map_key(event.keysym.sym, event.keysym.scancode, event.keysym.mod);
  if (action.kind != sdl_keymap::Kind::kIgnore) text_allowed_ = action.kind == sdl_keymap::Kind::kText;
  switch (action.kind) {
    case sdl_keymap::Kind::kKey:
      sink.push_key(action.value);  // repeats too, as the PC's typematic does
      return true;
    case sdl_keymap::Kind::kBreak: sink.console_break(); return true;
    case sdl_keymap::Kind::kFullscreen:
      if (event.repeat == 0) set_fullscreen(!fullscreen_);
      return false;
    case sdl_keymap::Kind::kScreenshot:
      if (event.repeat == 0)
        save_screenshot(screen,
                        screenshot_name(options_.pictures_dir, shown_pair_.first, shown_pair_.second));
      return false;
    case sdl_keymap::Kind::kIgnore:
    case sdl_keymap::Kind::kNone:
    case sdl_keymap::Kind::kText: return false;
  }
  return false;
}

bool SdlBackend::mouse(const SDL_Event& event, KeySink& sink) {
  const gestures::Keys keys = sdl_mouse::keys_of(event, SDL_GetModState(), mouse_);
  for (int i = 0; i < keys.count; ++i) sink.push_key(keys.key);
  return keys.count > 0;
}

void SdlBackend::present(const Screen& screen) {
  const std::array<std::uint32_t, 16> colours = pixel_colours(screen, PixelLayout::kArgbWords);
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) == 0) {
    for (int y = 0; y < kScreenHeight; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + y * pitch);
      const std::uint8_t* from = &screen.pixels[static_cast<std::size_t>(y) * kScreenWidth];
      for (int x = 0; x < kScreenWidth; ++x) row[x] = colours[from[x] & 0x0Fu];
    }
    SDL_UnlockTexture(texture_);
  }

  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const Placement placement = place_picture({width, height}, mode_, max_texture_);
  const SDL_Rect target{placement.target.x, placement.target.y, placement.target.width,
                        placement.target.height};
  // Sharp: whole pixels first (nearest neighbour), then the last fraction
  // of the factor with linear filtering, which only softens the edges
  // between pixels.
  SDL_Texture* picture = texture_;
  if (mode_ == ScaleMode::kSharp && placement.prescale > 1) {
    if (SDL_Texture* big = enlarged(placement.prescale);
        big != nullptr && SDL_SetRenderTarget(renderer_, big) == 0) {
      SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
      SDL_SetRenderTarget(renderer_, nullptr);
      picture = big;
    }
  }
  // A sharp picture shrunk below the screen's size is filtered too.
  if (picture == texture_)
    SDL_SetTextureScaleMode(texture_, mode_ == ScaleMode::kSharp && placement.prescale == 1
                                          ? SDL_ScaleModeLinear
                                          : SDL_ScaleModeNearest);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, picture, nullptr, &target);
  SDL_RenderPresent(renderer_);

  shown_.shown(screen);
  last_present_ms_ = steady_ms();
}

void SdlBackend::set_fullscreen(bool on) {
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return;
  fullscreen_ = on;
  SDL_ShowCursor(on ? SDL_DISABLE : SDL_ENABLE);
  shown_.invalidate();
}

void SdlBackend::open_audio() {
  audio_state_ = AudioState::kNone;
  // Sound servers first; ALSA only where there is a sound card, since
  // without one its library fills the standard error with complaints.
  std::string drivers = "pulseaudio,pipewire";
  std::error_code ec;
  if (std::filesystem::exists("/dev/snd", ec)) drivers += ",alsa";
  SDL_SetHint(SDL_HINT_AUDIODRIVER, drivers.c_str());
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  SDL_AudioSpec wanted{};
  wanted.freq = kAudioRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = 512;
  wanted.callback = nullptr;  // queued
  audio_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (audio_ == 0) return;
  beep_ = make_beep();
  SDL_PauseAudioDevice(audio_, 0);
  audio_state_ = AudioState::kOpen;
}

void SdlBackend::bell() {
  if (window_ == nullptr) return;
  if (audio_state_ == AudioState::kUntried) open_audio();
  if (audio_state_ != AudioState::kOpen) return;  // no sound device: silence
  // A long run of bells is not worth minutes of beeping.
  if (SDL_GetQueuedAudioSize(audio_) > kMaxQueuedAudioBytes) return;
  SDL_QueueAudio(audio_, beep_.data(), static_cast<Uint32>(beep_.size() * sizeof(std::int16_t)));
}

}  // namespace

std::unique_ptr<Backend> make_sdl_backend(const WindowOptions& options) {
  return std::make_unique<SdlBackend>(options);
}

}  // namespace gfx
