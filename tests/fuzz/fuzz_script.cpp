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

using rosace_fuzz::Check;

// One name for every key value a script can give, found through the
// parser's own name lookup.
const std::map<int, std::string>& NomsDesTouches() {
  static const std::map<int, std::string> noms = [] {
    std::map<int, std::string> m;
    auto essaie = [&m](const std::string& nom) {
      if (auto v = gfx::script_key_value(nom)) m.emplace(*v, nom);
    };
    for (const char* nom : {"Enter", "Esc", "Space", "Tab", "Backspace", "Up", "Down", "Left", "Right",
                            "PgUp", "PgDn", "Home", "End", "Ins", "Del", "Ctrl-Right", "Ctrl-Left",
                            "Ctrl-Up", "Ctrl-Down", "Alt-Up", "Alt-Down", "Alt-Left", "Alt-Right",
                            "Ctrl-PgUp", "Ctrl-PgDn", "Ctrl-Home", "Ctrl-End"})
      essaie(nom);
    for (const char* rangee : {"F", "Shift-F", "Ctrl-F", "Alt-F"})
      for (int k = 1; k <= 12; ++k) essaie(rangee + std::to_string(k));
    for (char c = 'A'; c <= 'Z'; ++c) essaie(std::string("Ctrl-") + c);
    for (int c = 0x21; c < 0x7F; ++c) essaie(std::string(1, static_cast<char>(c)));
    return m;
  }();
  return noms;
}

std::string Ecrit(const gfx::Script& script) {
  std::string texte;
  char attente[40];
  for (const gfx::ScriptKey& key : script.keys) {
    if (key.wait_ms > 0) {
      std::snprintf(attente, sizeof attente, "wait:%lld.%03lld ", static_cast<long long>(key.wait_ms / 1000),
                    static_cast<long long>(key.wait_ms % 1000));
      texte += attente;
    }
    if (key.with_previous) texte += '!';
    // A lone quote would open a text: it is typed as one.
    texte += key.value == '"' ? std::string("\"\\\"\"") : NomsDesTouches().at(key.value);
    texte += ' ';
  }
  if (script.final_wait_ms > 0) {
    std::snprintf(attente, sizeof attente, "wait:%lld.%03lld", static_cast<long long>(script.final_wait_ms / 1000),
                  static_cast<long long>(script.final_wait_ms % 1000));
    texte += attente;
  }
  return texte;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view texte(reinterpret_cast<const char*>(data), size);
  const gfx::ScriptResult lu = gfx::parse_script(texte);

  // Each word alone is a key name or not, whatever its case.
  if (size <= 16) {
    const auto v = gfx::script_key_value(texte);
    Check(!v || NomsDesTouches().count(*v) == 1, "a key name gives a value no script can hold");
  }
  if (!lu.script) {
    Check(!lu.bad_word.empty() && !lu.reason.empty(), "a refused script names no word or reason");
    Check(texte.find(lu.bad_word) != std::string_view::npos, "the refused word is not in the script");
    return 0;
  }
  const gfx::Script& script = *lu.script;
  Check(script.final_wait_ms >= 0, "a negative wait at the end");
  for (const gfx::ScriptKey& key : script.keys) {
    Check(key.value != 0 && key.value >= -255 && key.value <= 255, "a key value out of range");
    Check(NomsDesTouches().count(key.value) == 1, "a key no name gives: " + std::to_string(key.value));
    Check(key.wait_ms >= 0, "a negative wait");
    Check(!(key.with_previous && key.wait_ms > 0), "a ! key that waits");
  }

  const gfx::ScriptResult relu = gfx::parse_script(Ecrit(script));
  Check(relu.script.has_value(), "the script written back is refused: " + relu.bad_word);
  Check(relu.script->keys.size() == script.keys.size(), "the script written back has other keys");
  for (std::size_t i = 0; i < script.keys.size(); ++i) {
    const gfx::ScriptKey &a = script.keys[i], &b = relu.script->keys[i];
    Check(a.value == b.value && a.wait_ms == b.wait_ms && a.with_previous == b.with_previous,
          "key " + std::to_string(i) + " differs in the script written back");
  }
  Check(relu.script->final_wait_ms == script.final_wait_ms, "the last wait differs in the script written back");
  return 0;
}
