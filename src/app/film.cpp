// The film: the program itself run headless in a scratch folder that holds
// only its INIT.TXT for the pair (the start-up then puts the starter
// gallery there), driven by a key script, while a backend of the film's
// own keeps the screens the script's keys are released on (a walk) or each
// screen the slow drawing pauses on (--draw). The scratch folder goes once
// the run ends; only the GIF is written, replaced whole.
#include "app/film.h"

#include <stdlib.h>  // mkdtemp

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/app.h"
#include "app/config.h"
#include "app/film_gif.h"
#include "app/motion.h"
#include "app/state.h"
#include "explain/command.h"
#include "explain/facts.h"
#include "graphics/dostext.h"
#include "graphics/platform/backend.h"
#include "graphics/platform/dos_keys.h"
#include "graphics/platform/run.h"
#include "graphics/platform/script.h"

namespace {

namespace fs = std::filesystem;

constexpr int kUsageStatus = 2;
constexpr int kFailStatus = 1;

constexpr int kMinFrames = 2;
constexpr int kMaxFrames = 500;
constexpr int kDefaultFrames = 24;
constexpr int kDefaultDelayMs = 700;
constexpr const char* kDefaultWalk = "Right";
// The slow drawing's last frame, the complete figure, is held this long.
constexpr int kLastDrawingFrameMs = 3000;
// The virtual time the program waits after the slow drawing's key, longer
// than any slow drawing: the script's closing Esc comes only then.
constexpr const char* kDrawingScriptEnd = " wait:30";

int usage(const std::string& why) {
  std::fprintf(stderr, "rosace: --film: %s\nUsage: rosace --film %s\n", why.c_str(), kFilmArguments);
  return kUsageStatus;
}

struct FilmRequest {
  std::string out;
  std::int32_t number = 0;
  std::int32_t base = 0;
  bool draw = false;
  std::string walk = kDefaultWalk;
  int frames = kDefaultFrames;
  std::optional<int> delay_ms;
};

std::optional<int> whole_in(std::string_view text, int low, int high) {
  const std::optional<std::int32_t> v = explain::parse_number(text);
  if (!v || *v < low || *v > high) return std::nullopt;
  return static_cast<int>(*v);
}

// The request from the command's words, or the reason it is refused.
std::optional<FilmRequest> parse_request(const std::vector<std::string>& words, std::string& why) {
  FilmRequest request;
  std::vector<std::string> values;
  bool walk_given = false;
  bool frames_given = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    const bool option = word.size() > 1 && word[0] == '-' && (word[1] < '0' || word[1] > '9');
    if (!option) {
      values.push_back(word);
      continue;
    }
    if (word == "--draw") {
      if (request.draw) return why = "--draw given twice", std::nullopt;
      request.draw = true;
      continue;
    }
    if (word != "--walk" && word != "--frames" && word != "--delay")
      return why = "unknown option " + word, std::nullopt;
    if (i + 1 >= words.size()) return why = word + " needs a value", std::nullopt;
    const std::string& value = words[++i];
    if (word == "--walk") {
      if (walk_given) return why = "--walk given twice", std::nullopt;
      walk_given = true;
      request.walk = value;
    } else if (word == "--frames") {
      if (frames_given) return why = "--frames given twice", std::nullopt;
      frames_given = true;
      const std::optional<int> k = whole_in(value, kMinFrames, kMaxFrames);
      if (!k)
        return why = "the frames must be a whole number from 2 to 500, not '" + value + "'", std::nullopt;
      request.frames = *k;
    } else {
      if (request.delay_ms) return why = "--delay given twice", std::nullopt;
      request.delay_ms = whole_in(value, film::kMinDelayMs, film::kMaxDelayMs);
      if (!request.delay_ms)
        return why = "the delay must be a whole number of milliseconds from 20 to 10000, not '" + value + "'",
               std::nullopt;
    }
  }
  if (request.draw && (walk_given || frames_given))
    return why = "--draw takes neither --walk nor --frames", std::nullopt;
  if (values.size() != 3)
    return why = values.size() < 3 ? "needs OUT.gif, a number N and a base B"
                                   : "one OUT.gif, N and B only, not '" + values[3] + "'",
           std::nullopt;
  request.out = values[0];
  const std::optional<std::int32_t> n = explain::parse_number(values[1]);
  if (!n || *n < explain::kMinNumber || *n > explain::kMaxNumber) {
    // Appended piece by piece: GCC 12 at -O3 sees a false overlap in a
    // literal added before a string.
    why = "the number must be a whole number from ";
    why += std::to_string(explain::kMinNumber);
    why += " to ";
    why += std::to_string(explain::kMaxNumber);
    why += ", not '" + values[1] + "'";
    return std::nullopt;
  }
  const std::optional<std::int32_t> b = explain::parse_base(values[2], *n);
  if (!b) return why = "the base must be a whole number, not '" + values[2] + "'", std::nullopt;
  request.number = *n;
  request.base = *b;

  // The walk's key: one key of the script, released at once, that leaves the
  // program running.
  const gfx::ScriptResult parsed = gfx::parse_script(request.walk);
  if (!parsed.script || parsed.script->keys.size() != 1 || parsed.script->keys[0].wait_ms != 0 ||
      parsed.script->final_wait_ms != 0)
    return why = "the walk must be one key of a key script, not '" + request.walk + "'", std::nullopt;
  const int key = parsed.script->keys[0].value;
  if (key == dos_key::kEsc || key == dos_key::kCtrlC)
    return why = "the walk's key " + request.walk + " would end the program", std::nullopt;
  return request;
}

film::GifFilm::Picture picture_of(const gfx::Screen& screen) {
  static_assert(film::GifFilm::kWidth == gfx::kScreenWidth && film::GifFilm::kHeight == gfx::kScreenHeight);
  film::GifFilm::Picture picture{.pixels = screen.pixels.data()};
  for (std::size_t i = 0; i < picture.colours.size(); ++i)
    picture.colours[i] = gfx::ega_rgb(screen.palette[i]);
  return picture;
}

// Where the film keeps the screens its run shows.
class Recorder {
 public:
  explicit Recorder(const FilmRequest& request) : request_(request) {}

  void poll(gfx::PollKind kind, const gfx::Screen& screen, gfx::KeySink& sink, std::int64_t now) {
    last_ = &screen;
    if (kind == gfx::PollKind::kBusy) {
      drew_ = true;
      return;
    }
    if (request_.draw) {
      // The first wait is the main loop's, on the figure as it starts; the
      // slow drawing begins with its key.
      if (idle_polls_++ > 0 && drew_) offer(screen, now);
      drew_ = false;
    } else if (sink.idle_deadline_ms() != 0 && film_.frames() < request_.frames) {
      // No key waiting: the script releases its next key now, on this
      // screen.
      film_.add(picture_of(screen), *request_.delay_ms);
    }
  }
  void closing(std::int64_t now) {
    if (request_.draw && last_ != nullptr) offer(*last_, now);
  }

  // The film's bytes, or false with the reason.
  bool finish(std::string& bytes, std::string& why) {
    if (pending_) film_.add(picture_of(*pending_), kLastDrawingFrameMs);
    const int wanted = request_.draw ? 2 : request_.frames;
    if (film_.error().empty() && film_.frames() < wanted) {
      why = "the program ended after " + std::to_string(film_.frames()) + " frames";
      return false;
    }
    if (!film_.finish(bytes)) {
      why = film_.error();
      return false;
    }
    return true;
  }

 private:
  // A screen of the slow drawing: kept unless it shows what the last one
  // did; the one before it is shown until then.
  void offer(const gfx::Screen& screen, std::int64_t now) {
    if (pending_ && pending_->pixels == screen.pixels && pending_->palette == screen.palette) return;
    if (pending_) {
      film_.add(picture_of(*pending_), request_.delay_ms.value_or(static_cast<int>(now - pending_ms_)));
    } else {
      pending_ = std::make_unique<gfx::Screen>();
    }
    *pending_ = screen;
    pending_ms_ = now;
  }

  const FilmRequest& request_;
  film::GifFilm film_;
  const gfx::Screen* last_ = nullptr;
  bool drew_ = false;
  int idle_polls_ = 0;
  std::unique_ptr<gfx::Screen> pending_;
  std::int64_t pending_ms_ = 0;
};

// The headless backend's clock and rules, with the recorder looking on.
class FilmBackend final : public gfx::Backend {
 public:
  explicit FilmBackend(Recorder& recorder) : clock_(gfx::make_headless_backend()), recorder_(recorder) {}
  bool open(std::string& error) override { return clock_->open(error); }
  void close() override {
    recorder_.closing(clock_->now_ms());
    clock_->close();
  }
  void poll(gfx::PollKind kind, const gfx::Screen& screen, gfx::KeySink& sink) override {
    clock_->poll(kind, screen, sink);
    recorder_.poll(kind, screen, sink, clock_->now_ms());
  }
  void bell() override {}
  std::int64_t now_ms() override { return clock_->now_ms(); }

 private:
  std::unique_ptr<gfx::Backend> clock_;
  Recorder& recorder_;
};

// A folder of its own under the system's temporary folder, removed with
// everything in it when the film is done.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "rosace-film-XXXXXX").string();
    if (ec) pattern = "/tmp/rosace-film-XXXXXX";
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The INIT.TXT of a start on the pair, every other value the built-in one.
std::string init_for(std::int32_t number, std::int32_t base) {
  set_default_config();
  gl_Nombre = number;
  gl_Base = base;
  return init_text();
}

std::string script_for(const FilmRequest& request) {
  if (request.draw) return std::string(kDrawSlowlyWord) + kDrawingScriptEnd;
  std::string script;
  for (int i = 1; i < request.frames; ++i) script += request.walk + " ";
  return script;
}

}  // namespace

int film_main(int argc, char** argv) {
  const std::vector<std::string> words(argv + std::min(argc, 1), argv + argc);
  std::string why;
  std::optional<FilmRequest> parsed = parse_request(words, why);
  if (!parsed) return usage(why);
  FilmRequest& request = *parsed;
  if (request.out.empty() || request.out[0] == '-') return usage("the GIF's name must not begin with '-'");
  if (!request.draw && !request.delay_ms) request.delay_ms = kDefaultDelayMs;

  const ScratchFolder scratch;
  if (scratch.path().empty() ||
      !gfx::replace_file(scratch.path() + "/" + kInitFile, init_for(request.number, request.base))) {
    std::fprintf(stderr, "rosace: cannot make the film %s: no scratch folder: %s\n", request.out.c_str(),
                 std::strerror(errno));
    return kFailStatus;
  }

  Recorder recorder(request);
  std::string script = script_for(request);
  char program[] = "rosace";
  char headless[] = "--headless";
  char user_dir[] = "--user-dir";
  char keys[] = "--keys";
  char* run_argv[] = {program, headless, user_dir, keys, script.data(), nullptr};
  gfx::RunSettings settings;
  settings.backend = std::make_unique<FilmBackend>(recorder);
  settings.user_data_dir = scratch.path();
  const int status = gfx::run(5, run_argv, &rosace_main, std::move(settings));

  std::string gif;
  if (status != 0) {
    std::fprintf(stderr, "rosace: cannot make the film %s: the program ended with status %d\n",
                 request.out.c_str(), status);
    return kFailStatus;
  }
  if (!recorder.finish(gif, why)) {
    std::fprintf(stderr, "rosace: cannot make the film %s: %s\n", request.out.c_str(), why.c_str());
    return kFailStatus;
  }
  errno = 0;
  if (!gfx::replace_file(request.out, gif)) {
    std::fprintf(stderr, "rosace: cannot write the film %s: %s\n", request.out.c_str(),
                 errno != 0 ? std::strerror(errno) : "it could not be replaced");
    return kFailStatus;
  }
  std::printf("%s\n", request.out.c_str());
  return 0;
}
