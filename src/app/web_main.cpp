// Entry point of the web page: the program over the platform layer, its
// screen the page's canvas, which also shows the current pair in the page's
// address. The link's values (?n=, ?b=, ?keys=) are checked here before the
// start: a bad one is said in the page's status line, and the rest applies.
#include <emscripten.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/app.h"
#include "app/config.h"
#include "app/motion.h"
#include "app/save_notice.h"
#include "app/subject_words.h"
#include "explain/page_texts_said.h"
#include "explain/point_panel.h"
#include "graphics/dostext.h"
#include "graphics/platform/platform.h"
#include "graphics/platform/run.h"
#include "graphics/platform/script.h"
#include "graphics/platform/web_backend.h"
#include "numtheory/limits.h"
#include "portrait/portrait.h"
#include "portrait/portrait_file.h"

// The page's JavaScript half (web_backend.js): the text of the link's value
// `name` in a buffer the caller frees, or null when the link has none.
extern "C" char* rosace_web_link_value(const char* name);

// Says a word of the page's table in its status line (explain/page_texts_said.h).
extern "C" void rosace_web_say(const char* word);

// Whether the `size` bytes of the file `name` the visitor chose can be a
// portrait file at all: null when they can, else the page's word that says
// why not (explain/page_texts_said.h).
extern "C" EMSCRIPTEN_KEEPALIVE const char* rosace_web_portrait_refusal(const unsigned char* bytes, int size,
                                                                        const char* name);

// What the page shows of the residue under a pointer at the screen point
// (x, y) of the figure of n in base `base`: a JSON text
// (explain/point_panel.h), "null" off the circle, valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* rosace_web_point(int n, int base, double x, double y);

// The page's play of a walk (motion.h): the walk keys' words, the pace's
// bounds and default in seconds and the keys that start the slow drawing and
// the play, as JSON; and the visitor's choice of move and pace, 1 when
// taken.
extern "C" EMSCRIPTEN_KEEPALIVE const char* rosace_web_motion();
extern "C" EMSCRIPTEN_KEEPALIVE int rosace_web_choose_play(const char* move, double pace_seconds);

namespace {

std::optional<std::string> link_value(const char* name) {
  char* text = rosace_web_link_value(name);
  if (text == nullptr) return std::nullopt;
  std::string value(text);
  std::free(text);
  return value;
}

// The page's status line says `word`.
void tell_page(const std::string& word) { rosace_web_say(word.c_str()); }

std::unique_ptr<gfx::Backend> open_page(const gfx::WindowOptions&) {
  gfx::WebOptions options;
  options.store_files = [] { write_files(); };
  options.panel = &subject_panel;
  return gfx::make_web_backend(std::move(options));
}

// The link gives the program a key script (?keys=).
bool g_link_keys = false;

// A link's keys act on the figure for every visitor: on a first visit (no
// INIT.TXT yet) the start's own values are written first, as a link's pair
// would be, so that the welcome and help pages do not take the script's
// first keys.
void put_link_start() {
  gfx::ReadFailure failure;
  if (gfx::DosTextReader::open(gfx::data_file_path(kInitFile), &failure) || !failure.missing()) return;
  set_default_config();
  if (const gfx::WriteOutcome outcome = write_init(); !outcome)
    gfx::say_not_written(gfx::data_file_path(kInitFile), outcome);
}

int page_program(int argc, char** argv) {
  portrait_backups = false;  // the page keeps the gallery a visitor replaces
  // A file the program could not write is said as it fails.
  tell_unsaved_to([](const std::string& path, const std::string& reason) {
    tell_page(explain::said_json("save-failed", {{"name", path}, {"reason", reason}}));
  });
  if (g_link_keys) put_link_start();
  for (const LinkRefusal& refused : put_link_pair(link_value("n"), link_value("b"))) {
    const std::string taken = std::to_string(refused.taken);
    tell_page(refused.of_number
                  ? explain::said_json("link-bad-number", {{"given", refused.given},
                                                           {"min", std::to_string(kMinNumber)},
                                                           {"max", std::to_string(kNumberLimit)},
                                                           {"taken", taken}})
                  : explain::said_json("link-bad-base", {{"given", refused.given}, {"taken", taken}}));
  }
  return rosace_main(argc, argv);
}

// The lines of the portrait file as the program writes it.
std::size_t portrait_lines() {
  const std::int32_t table[15][4] = {};
  const std::string text = portrait::portrait_text(table);
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// The portrait file is text (printable bytes, tabs, line ends, the DOS end
// of file) of at least the lines the program writes, blank lines only after
// them.
bool can_be_portrait_file(std::string_view bytes) {
  if (bytes.size() > gfx::kReadLimit) return false;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 && byte != '\t' && byte != '\r' && byte != '\n' && byte != 0x1A) return false;
  }
  const std::size_t wanted = portrait_lines();
  std::size_t lines = 0;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    const std::string_view line = bytes.substr(start, end - start);
    const bool blank = line.find_first_not_of(" \t\r\x1A") == std::string_view::npos;
    if (lines >= wanted && !blank) return false;
    ++lines;
    start = end + 1;
  }
  return lines >= wanted;
}

}  // namespace

const char* rosace_web_portrait_refusal(const unsigned char* bytes, int size, const char* name) {
  static std::string refusal;
  const std::string_view text(reinterpret_cast<const char*>(bytes),
                              static_cast<std::size_t>(std::max(size, 0)));
  if (can_be_portrait_file(text)) return nullptr;
  refusal = explain::said_json("load-refused", {{"name", name}, {"lines", std::to_string(portrait_lines())}});
  return refusal.c_str();
}

const char* rosace_web_point(int n, int base, double x, double y) {
  static std::string answer;
  answer = explain::point_panel_json(n, base, x, y);
  return answer.c_str();
}

int main(int, char** argv) {
  // The browser's file system starts with a mask that takes every right
  // away, so that the files the program writes could not be read back; a
  // user's usual mask instead.
  ::umask(022);
  std::vector<std::string> args{argv[0] != nullptr ? argv[0] : "rosace"};
  // As --keys does with a window: the script's keys come before the real ones.
  if (const std::optional<std::string> keys = link_value("keys")) {
    const gfx::ScriptResult parsed = gfx::parse_script(*keys);
    if (parsed.script) {
      args.push_back("--keys=" + *keys);
      g_link_keys = true;
    } else {
      tell_page(explain::said_json("link-bad-keys", {{"word", parsed.bad_word}}));
    }
  }
  std::vector<char*> arg_pointers;
  for (std::string& arg : args) arg_pointers.push_back(arg.data());
  arg_pointers.push_back(nullptr);
  // The page's folder, kept in the browser, is the visitor's own: a first
  // visit starts from the starter gallery.
  const int status = gfx::run(static_cast<int>(args.size()), arg_pointers.data(), &page_program,
                              {.window = &open_page, .user_folder = true});
  // The program's first wait returned to the browser long before this end:
  // main is resumed, not called, so its return reaches nobody.
  gfx::tell_page_program_ended(status);
  return status;
}

const char* rosace_web_motion() {
  static const std::string json = [] {
    std::string moves;
    for (const WalkKey& key : kWalkKeys)
      moves += (moves.empty() ? "\"" : ",\"") + std::string(key.word) + "\"";
    return "{\"moves\":[" + moves + "],\"pace\":{\"min\":" + std::to_string(kMinPaceMs / 1000.0) +
           ",\"max\":" + std::to_string(kMaxPaceMs / 1000.0) +
           ",\"value\":" + std::to_string(kDefaultPaceMs / 1000.0) +
           ",\"step\":0.25},\"keys\":{\"draw\":" + std::to_string(kDrawSlowlyKey) +
           ",\"play\":" + std::to_string(kPlayKey) + "}}";
  }();
  return json.c_str();
}

int rosace_web_choose_play(const char* move, double pace_seconds) {
  return move != nullptr && choose_play(move, pace_seconds) ? 1 : 0;
}
