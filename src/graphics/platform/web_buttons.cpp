// The page's buttons as key downs of the page's key map.
#include "graphics/platform/web_buttons.h"

#include <optional>
#include <string>

#include "graphics/platform/script.h"

namespace gfx::web_buttons {
namespace {

// The place (KeyboardEvent.code) of each named key of the script.
struct Named {
  std::string_view word;
  std::string_view code;
};

constexpr Named kNamed[] = {
    {"Enter", "Enter"}, {"Esc", "Escape"},     {"Tab", "Tab"},        {"Backspace", "Backspace"},
    {"Up", "ArrowUp"},  {"Down", "ArrowDown"}, {"Left", "ArrowLeft"}, {"Right", "ArrowRight"},
    {"PgUp", "PageUp"}, {"PgDn", "PageDown"},  {"Home", "Home"},      {"End", "End"},
    {"Ins", "Insert"},  {"Del", "Delete"},
};

constexpr std::string_view kFunctionCodes[] = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                               "F7", "F8", "F9", "F10", "F11", "F12"};

// The key down a word without modifiers stands for; nullopt for none.
std::optional<web_keymap::KeyDown> key_down_of(std::string_view word) {
  if (word.size() == 1) {
    const auto c = static_cast<unsigned char>(word[0]);
    if (c <= 0x20 || c >= 0x7F) return std::nullopt;
    return web_keymap::KeyDown{.code = "", .key = c};
  }
  if (same_key_name(word, "Space")) return web_keymap::KeyDown{.code = "Space", .key = ' '};
  for (const Named& named : kNamed) {
    if (same_key_name(word, named.word)) return web_keymap::KeyDown{.code = named.code};
  }
  for (std::string_view code : kFunctionCodes) {
    if (same_key_name(word, code)) return web_keymap::KeyDown{.code = code};
  }
  return std::nullopt;
}

}  // namespace

web_keymap::Action press(std::string_view word, pc_keyboard::Modifiers latched) {
  // The word's own modifiers, in front of the key's name.
  pc_keyboard::Modifiers modifiers = latched;
  while (word.size() > 1) {
    const std::size_t dash = word.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == word.size()) break;
    const std::string_view name = word.substr(0, dash);
    if (same_key_name(name, "Shift")) {
      modifiers.shift = true;
    } else if (same_key_name(name, "Ctrl")) {
      modifiers.ctrl = true;
    } else if (same_key_name(name, "Alt")) {
      modifiers.alt = true;
    } else {
      break;
    }
    word.remove_prefix(dash + 1);
  }
  std::optional<web_keymap::KeyDown> down = key_down_of(word);
  if (!down) return {};
  // Shift types a letter's capital, as the browser reports it.
  if (modifiers.shift && down->key >= 'a' && down->key <= 'z') down->key = down->key - 'a' + 'A';
  down->shift = modifiers.shift;
  down->ctrl = modifiers.ctrl;
  down->alt = modifiers.alt;
  return web_keymap::map_key(*down);
}

}  // namespace gfx::web_buttons
