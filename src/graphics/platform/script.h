// The key script of a scripted run: words turned into the DOS key values the
// key reader would get from a PC keyboard, with their release timing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gfx {

struct ScriptKey {
  int value = 0;               // character code 1..255, or -scan for an extended key
  std::int64_t wait_ms = 0;    // clock time since the previous release (or the start)
  bool with_previous = false;  // a `!` key: released with the key before it
};

struct Script {
  std::vector<ScriptKey> keys;
  // A wait after the last key: it holds back the Esc that ends the run.
  std::int64_t final_wait_ms = 0;
};

struct ScriptResult {
  std::optional<Script> script;  // empty on a bad word
  std::string bad_word;          // the word refused
  std::string reason;            // why, in a few words
};

ScriptResult parse_script(std::string_view text);

// The value of a key name of the script (`Enter`, `Shift-F3`, `Ctrl-Z`, a
// single printable character), or nullopt. Names are matched without regard
// to case; a single character is taken as it is.
std::optional<int> script_key_value(std::string_view name);

// Whether two key names are the same but for the case of their letters, as
// the script matches them.
bool same_key_name(std::string_view a, std::string_view b);

}  // namespace gfx
