// The window's key map: SDL's key events turned into the DOS key values.
#include "graphics/platform/sdl_keymap.h"

#include <optional>

#include "graphics/platform/dos_keys.h"
#include "graphics/platform/pc_keyboard.h"

namespace gfx::sdl_keymap {
namespace {

using pc_keyboard::Effect;
using pc_keyboard::Key;

// The keys whose meaning does not depend on the layout, by their place.
struct Place {
  SDL_Scancode scancode;
  Key key;
};

// Searched before the key code is looked at, so these keys act by position on any layout. A scan
// code missing here falls through to the modifier and character tests in map_key.
constexpr Place kPlaces[] = {
    {SDL_SCANCODE_ESCAPE, Key::kEscape},
    {SDL_SCANCODE_BACKSPACE, Key::kBackspace},
    {SDL_SCANCODE_TAB, Key::kTab},
    {SDL_SCANCODE_RETURN, Key::kEnter},
    {SDL_SCANCODE_KP_ENTER, Key::kPadEnter},

    {SDL_SCANCODE_F1, Key::kF1},
    {SDL_SCANCODE_F2, Key::kF2},
    {SDL_SCANCODE_F3, Key::kF3},
    {SDL_SCANCODE_F4, Key::kF4},
    {SDL_SCANCODE_F5, Key::kF5},
    {SDL_SCANCODE_F6, Key::kF6},
    {SDL_SCANCODE_F7, Key::kF7},
    {SDL_SCANCODE_F8, Key::kF8},
    {SDL_SCANCODE_F9, Key::kF9},
    {SDL_SCANCODE_F10, Key::kF10},
    {SDL_SCANCODE_F11, Key::kF11},
    {SDL_SCANCODE_F12, Key::kF12},

    {SDL_SCANCODE_UP, Key::kUp},
    {SDL_SCANCODE_DOWN, Key::kDown},
    {SDL_SCANCODE_LEFT, Key::kLeft},
    {SDL_SCANCODE_RIGHT, Key::kRight},
    {SDL_SCANCODE_PAGEUP, Key::kPgUp},
    {SDL_SCANCODE_PAGEDOWN, Key::kPgDn},
    {SDL_SCANCODE_HOME, Key::kHome},
    {SDL_SCANCODE_END, Key::kEnd},
    {SDL_SCANCODE_INSERT, Key::kIns},
    {SDL_SCANCODE_DELETE, Key::kDel},

    {SDL_SCANCODE_KP_PLUS, Key::kPadPlus},
    {SDL_SCANCODE_KP_MINUS, Key::kPadMinus},
    {SDL_SCANCODE_KP_MULTIPLY, Key::kPadStar},
    {SDL_SCANCODE_KP_DIVIDE, Key::kPadSlash},
    {SDL_SCANCODE_KP_PERIOD, Key::kPadPoint},
    {SDL_SCANCODE_KP_0, Key::kPad0},
    {SDL_SCANCODE_KP_1, Key::kPad1},
    {SDL_SCANCODE_KP_2, Key::kPad2},
    {SDL_SCANCODE_KP_3, Key::kPad3},
    {SDL_SCANCODE_KP_4, Key::kPad4},
    {SDL_SCANCODE_KP_5, Key::kPad5},
    {SDL_SCANCODE_KP_6, Key::kPad6},
    {SDL_SCANCODE_KP_7, Key::kPad7},
    {SDL_SCANCODE_KP_8, Key::kPad8},
    {SDL_SCANCODE_KP_9, Key::kPad9},

    // SysRq is Alt with PrintScreen.
    {SDL_SCANCODE_PRINTSCREEN, Key::kPrintScreen},
    {SDL_SCANCODE_SYSREQ, Key::kPrintScreen},
    {SDL_SCANCODE_PAUSE, Key::kPause},
};
// key_at returns the first match, so a second row with the same scan code would never be reached.
// Two scan codes may still share a key, as PrintScreen and SysRq do.
static_assert(dos_key::values_unique(kPlaces, [](const Place& place) { return place.scancode; }),
              "a place has two keys");

std::optional<Key> key_at(SDL_Scancode scancode) {
  for (const Place& place : kPlaces) {
    if (place.scancode == scancode) return place.key;
  }
  return std::nullopt;
}

Action from_press(pc_keyboard::Press press) {
  switch (press.effect) {
    case Effect::kKey: return {Kind::kKey, press.value};
    case Effect::kBreak: return {Kind::kBreak, 0};
    case Effect::kFullscreen: return {Kind::kFullscreen, 0};
    case Effect::kScreenshot: return {Kind::kScreenshot, 0};
    // Both end as kNone rather than kIgnore, so text that the same key press brings is dropped
    // too.
    case Effect::kUnbound:
    case Effect::kNone: break;
  }
  return {Kind::kNone, 0};
}

// The character lookups give 0 for a combination without a value; that must become kNone, since a
// kKey would deliver the 0.
Action key(int value) { return value == 0 ? Action{Kind::kNone, 0} : Action{Kind::kKey, value}; }

// Tested by place, so a modifier gets kIgnore even where the layout gives it a character's key
// code.
bool is_modifier(SDL_Scancode scancode) {
  switch (scancode) {
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL:
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT:
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_RALT:
    case SDL_SCANCODE_LGUI:
    case SDL_SCANCODE_RGUI:
    case SDL_SCANCODE_MODE:
    case SDL_SCANCODE_CAPSLOCK:
    case SDL_SCANCODE_NUMLOCKCLEAR:
    case SDL_SCANCODE_SCROLLLOCK: return true;
    default: return false;
  }
}

bool is_character_key(SDL_Keycode sym) {
  // SDL sets this high bit in the codes of keys that have no character. Without the test they
  // would pass as large code points: the menu key, 0x40000065, is above 0xA0.
  if ((sym & SDLK_SCANCODE_MASK) != 0) return false;
  // Leaves out the control codes 0 to 0x1F, 0x7F and 0x80 to 0x9F; an é (0xE9) passes,
  // SDLK_UNKNOWN (0) does not.
  return (sym >= 0x20 && sym < 0x7F) || sym >= 0xA0;
}

}  // namespace

Action map_key(SDL_Keycode sym, SDL_Scancode scancode, Uint16 mod) {
  const bool ctrl = (mod & KMOD_CTRL) != 0;
  if (const std::optional<Key> known = key_at(scancode)) {
    // Either Alt key counts here, while the character keys below look at the left one alone.
    const pc_keyboard::Modifiers modifiers{
        .shift = (mod & KMOD_SHIFT) != 0, .ctrl = ctrl, .alt = (mod & KMOD_ALT) != 0};
    return from_press(pc_keyboard::press(*known, modifiers, (mod & KMOD_NUM) != 0));
  }
  if (is_modifier(scancode)) return {Kind::kIgnore, 0};
  if (is_character_key(sym)) {
    // The key code of a character key is the character it types unshifted.
    const auto lower = static_cast<char32_t>(sym);
    const bool left_alt = (mod & KMOD_LALT) != 0;
    // PrintScreen again, for the desktops that keep that key for their own
    // screenshots.
    if (sym == SDLK_s && ctrl && (mod & KMOD_SHIFT) != 0 && !left_alt) return {Kind::kScreenshot, 0};
    if (ctrl && !left_alt) {
      // Ctrl-C is caught by its value, so it follows the layout's letter and leaves as a break
      // instead of a key.
      const int value = pc_keyboard::ctrl_character(lower);
      return value == dos_key::kCtrlC ? Action{Kind::kBreak, 0} : key(value);
    }
    // Right Alt is AltGr on many layouts and types characters instead.
    if (left_alt && !ctrl) return key(pc_keyboard::alt_character(lower));
    // Only Ctrl with left Alt gets this far; its text is dropped.
    if (left_alt) return {Kind::kNone, 0};
    // The character is left to text_values, as the key code here knows nothing of Shift or Caps
    // Lock.
    return {Kind::kText, 0};
  }
  return {Kind::kIgnore, 0};
}

std::vector<int> text_values(std::string_view utf8) {
  std::vector<int> values;
  for (const char32_t c : pc_keyboard::code_points(utf8)) {
    // Order is kept and one event may give several values or none: "é€" gives just 130, as code
    // page 437 has no euro sign.
    if (const int value = pc_keyboard::cp437_of(c); value != 0) values.push_back(value);
  }
  return values;
}

}  // namespace gfx::sdl_keymap
