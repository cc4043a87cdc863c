// The key-script parser on any text: every key it gives is a key value the
// program can read, every wait is a time forward, and a script written back
// from what it gave parses to the same keys.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "graphics/platform/script.h"

namespace {

using rosace_fuzz::check;

// One name for every key value a script can give, found through the
// parser's own name lookup.
const std::map<int, std::string>& key_names() {
  static const std::map<int, std::string> names = [] {
    std::map<int, std::string> m;
    auto try_name = [&m](const std::string& name) {
      if (auto v = gfx::script_key_value(name)) m.emplace(*v, name);
    };
    for (const char* name :
         {"Enter",    "Esc",        "Space",     "Tab",       "Backspace", "Up",      "Down",
          "Left",     "Right",      "PgUp",      "PgDn",      "Home",      "End",     "Ins",
          "Del",      "Ctrl-Right", "Ctrl-Left", "Ctrl-Up",   "Ctrl-Down", "Alt-Up",  "Alt-Down",
          "Alt-Left", "Alt-Right",  "Ctrl-PgUp", "Ctrl-PgDn", "Ctrl-Home", "Ctrl-End"})
      try_name(name);
    for (const char* row : {"F", "Shift-F", "Ctrl-F", "Alt-F"})
      for (int k = 1; k <= 12; ++k) try_name(row + std::to_string(k));
    for (char c = 'A'; c <= 'Z'; ++c) try_name(std::string("Ctrl-") + c);
    for (int c = 0x21; c < 0x7F; ++c) try_name(std::string(1, static_cast<char>(c)));
    return m;
  }();
  return names;
}

std::string written(const gfx::Script& script) {
  std::string text;
  char wait[40];
  for (const gfx::ScriptKey& key : script.keys) {
    if (key.wait_ms > 0) {
      std::snprintf(wait, sizeof wait, "wait:%lld.%03lld ", static_cast<long long>(key.wait_ms / 1000),
                    static_cast<long long>(key.wait_ms % 1000));
      text += wait;
    }
    if (key.with_previous) text += '!';
    // A lone quote would open a text: it is typed as one.
    text += key.value == '"' ? std::string("\"\\\"\"") : key_names().at(key.value);
    text += ' ';
  }
  if (script.final_wait_ms > 0) {
    std::snprintf(wait, sizeof wait, "wait:%lld.%03lld", static_cast<long long>(script.final_wait_ms / 1000),
                  static_cast<long long>(script.final_wait_ms % 1000));
    text += wait;
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const gfx::ScriptResult parsed = gfx::parse_script(text);

  // Each word alone is a key name or not, whatever its case.
  if (size <= 16) {
    const auto v = gfx::script_key_value(text);
    check(!v || key_names().count(*v) == 1, "a key name gives a value no script can hold");
  }
  if (!parsed.script) {
    check(!parsed.bad_word.empty() && !parsed.reason.empty(), "a refused script names no word or reason");
    check(text.find(parsed.bad_word) != std::string_view::npos, "the refused word is not in the script");
    return 0;
  }
  const gfx::Script& script = *parsed.script;
  check(script.final_wait_ms >= 0, "a negative wait at the end");
  for (const gfx::ScriptKey& key : script.keys) {
    check(key.value != 0 && key.value >= -255 && key.value <= 255, "a key value out of range");
    check(key_names().count(key.value) == 1, "a key no name gives: " + std::to_string(key.value));
    check(key.wait_ms >= 0, "a negative wait");
    check(!(key.with_previous && key.wait_ms > 0), "a ! key that waits");
  }

  const gfx::ScriptResult reparsed = gfx::parse_script(written(script));
  check(reparsed.script.has_value(), "the script written back is refused: " + reparsed.bad_word);
  check(reparsed.script->keys.size() == script.keys.size(), "the script written back has other keys");
  for (std::size_t i = 0; i < script.keys.size(); ++i) {
    const gfx::ScriptKey &a = script.keys[i], &b = reparsed.script->keys[i];
    check(a.value == b.value && a.wait_ms == b.wait_ms && a.with_previous == b.with_previous,
          "key " + std::to_string(i) + " differs in the script written back");
  }
  check(reparsed.script->final_wait_ms == script.final_wait_ms,
        "the last wait differs in the script written back");
  return 0;
}
