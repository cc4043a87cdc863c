// The web page's key map: the browser's key down events turned into the DOS
// key values.
#include "graphics/platform/web_keymap.h"

#include <optional>

#include "graphics/platform/dos_keys.h"
#include "graphics/platform/pc_keyboard.h"

namespace gfx::web_keymap {
namespace {

using pc_keyboard::Effect;
using pc_keyboard::Key;

// The keys whose meaning does not depend on the layout, by their place.
struct Place {
  std::string_view code;
  Key key;
};

constexpr Place kPlaces[] = {
    {"Escape", Key::kEscape},
    {"Backspace", Key::kBackspace},
    {"Tab", Key::kTab},
    {"Enter", Key::kEnter},
    {"NumpadEnter", Key::kPadEnter},

    {"F1", Key::kF1},
    {"F2", Key::kF2},
    {"F3", Key::kF3},
    {"F4", Key::kF4},
    {"F5", Key::kF5},
    {"F6", Key::kF6},
    {"F7", Key::kF7},
    {"F8", Key::kF8},
    {"F9", Key::kF9},
    {"F10", Key::kF10},
    {"F11", Key::kF11},
    {"F12", Key::kF12},

    {"ArrowUp", Key::kUp},
    {"ArrowDown", Key::kDown},
    {"ArrowLeft", Key::kLeft},
    {"ArrowRight", Key::kRight},
    {"PageUp", Key::kPgUp},
    {"PageDown", Key::kPgDn},
    {"Home", Key::kHome},
    {"End", Key::kEnd},
    {"Insert", Key::kIns},
    {"Delete", Key::kDel},

    // Chromium names the keypad's point "Delete" when Num Lock is off: its
    // place decides.
    {"NumpadAdd", Key::kPadPlus},
    {"NumpadSubtract", Key::kPadMinus},
    {"NumpadMultiply", Key::kPadStar},
    {"NumpadDivide", Key::kPadSlash},
    {"NumpadDecimal", Key::kPadPoint},
    {"Numpad0", Key::kPad0},
    {"Numpad1", Key::kPad1},
    {"Numpad2", Key::kPad2},
    {"Numpad3", Key::kPad3},
    {"Numpad4", Key::kPad4},
    {"Numpad5", Key::kPad5},
    {"Numpad6", Key::kPad6},
    {"Numpad7", Key::kPad7},
    {"Numpad8", Key::kPad8},
    {"Numpad9", Key::kPad9},

    {"PrintScreen", Key::kPrintScreen},
    {"Pause", Key::kPause},
};
static_assert(dos_key::values_unique(kPlaces, [](const Place& place) { return place.code; }),
              "a place has two keys");

std::optional<Key> key_at(std::string_view code) {
  for (const Place& place : kPlaces) {
    if (place.code == code) return place.key;
  }
  return std::nullopt;
}

constexpr Action kPass{};

Action key(int value, bool keep_from_browser = true) {
  return value == 0 ? kPass : Action{Kind::kKey, value, keep_from_browser};
}

// A key of the PC keyboard: a key the program knows is the program's even
// when it gives nothing; one with no value in the combination is left to
// the browser.
Action from_press(pc_keyboard::Press press) {
  switch (press.effect) {
    case Effect::kUnbound: return kPass;
    case Effect::kNone: return {Kind::kNone, 0, true};
    case Effect::kKey: return key(press.value);
    case Effect::kBreak: return {Kind::kBreak, 0, true};
    case Effect::kFullscreen: return {Kind::kFullscreen, 0, true};
    case Effect::kScreenshot: return {Kind::kScreenshot, 0, true};
  }
  return kPass;
}

char32_t lower_case(char32_t c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

}  // namespace

Action map_key(const KeyDown& event) {
  if (event.meta) return kPass;  // the system's and the browser's own keys
  if (const std::optional<Key> known = key_at(event.code)) {
    // The keypad's digits type their digit with Num Lock, a grey key's name
    // without it.
    const bool num_lock = event.key >= '0' && event.key <= '9';
    return from_press(
        pc_keyboard::press(*known, {.shift = event.shift, .ctrl = event.ctrl, .alt = event.alt}, num_lock));
  }
  if (event.key == 0) return kPass;  // modifiers, dead keys
  const char32_t lower = lower_case(event.key);
  if (event.ctrl && !event.alt) {
    // PrintScreen again, for the systems that keep that key for their own
    // screenshots.
    if (lower == 's' && event.shift) return {Kind::kScreenshot, 0, true};
    const int value = pc_keyboard::ctrl_character(lower);
    if (value == dos_key::kCtrlC) return {Kind::kBreak, 0, true};
    // Ctrl-E is the program's; the other control characters of letters
    // reach it too, but the browser keeps its own (Ctrl-R, Ctrl-L, ...).
    const bool letter = lower >= 'a' && lower <= 'z';
    return key(value, !letter || lower == 'e');
  }
  // Alt with a character gives the PC's Alt scan codes; the browser's menus
  // (Alt-F, ...) stay the browser's.
  if (event.alt && !event.ctrl) return key(pc_keyboard::alt_character(lower), false);
  // A character of the layout (Ctrl with Alt is AltGr on some systems).
  return key(pc_keyboard::cp437_of(event.key));
}

std::string_view kind_name(Kind kind) {
  switch (kind) {
    case Kind::kKey: return "key";
    case Kind::kBreak: return "break";
    case Kind::kFullscreen: return "fullscreen";
    case Kind::kScreenshot: return "screenshot";
    case Kind::kNone: break;
  }
  return "none";
}

std::string action_json(const Action& action) {
  std::string out = "{\"kind\":\"";
  out.append(kind_name(action.kind)).append("\",\"value\":").append(std::to_string(action.value));
  return out.append(",\"used\":").append(action.keep_from_browser ? "true}" : "false}");
}

}  // namespace gfx::web_keymap
