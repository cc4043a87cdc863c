#include "graphics/platform/sdl_keymap.h"

#include <array>
#include <cstdint>

#include "graphics/platform/dos_keys.h"

namespace gfx::keymap {
namespace {

using namespace dos_key;

// In the rows, 0 marks a combination with no value.

// One row a key whose meaning does not depend on the layout: the value with
// no modifier, with Shift, with Ctrl, with Alt. These are the PC BIOS values.
// Ctrl-Shift gives the Alt value too, for the Alt combinations that
// desktops keep for themselves (Alt-F4, Alt-F7, Alt with the arrows, ...).
struct Row {
  SDL_Scancode scancode;
  int plain, shift, ctrl, alt;
};

constexpr Row function_row(SDL_Scancode scancode, int k) {
  return {scancode, function_key(Modifier::kNone, k), function_key(Modifier::kShift, k),
          function_key(Modifier::kCtrl, k), function_key(Modifier::kAlt, k)};
}

constexpr Row kRows[] = {
    {SDL_SCANCODE_ESCAPE, kEsc, kEsc, kEsc, kEsc},
    {SDL_SCANCODE_BACKSPACE, kBackspace, kBackspace, kCtrlBackspace, kAltBackspace},
    {SDL_SCANCODE_TAB, kTab, kShiftTab, kCtrlTab, kAltTab},
    {SDL_SCANCODE_RETURN, kEnter, kEnter, kCtrlEnter, 0},
    {SDL_SCANCODE_KP_ENTER, kEnter, kEnter, kCtrlEnter, 0},

    function_row(SDL_SCANCODE_F1, 1),
    function_row(SDL_SCANCODE_F2, 2),
    function_row(SDL_SCANCODE_F3, 3),
    function_row(SDL_SCANCODE_F4, 4),
    function_row(SDL_SCANCODE_F5, 5),
    function_row(SDL_SCANCODE_F6, 6),
    function_row(SDL_SCANCODE_F7, 7),
    function_row(SDL_SCANCODE_F8, 8),
    function_row(SDL_SCANCODE_F9, 9),
    function_row(SDL_SCANCODE_F10, 10),
    function_row(SDL_SCANCODE_F11, 11),
    function_row(SDL_SCANCODE_F12, 12),

    {SDL_SCANCODE_UP, kUp, kUp, kCtrlUp, kAltUp},
    {SDL_SCANCODE_DOWN, kDown, kDown, kCtrlDown, kAltDown},
    {SDL_SCANCODE_LEFT, kLeft, kLeft, kCtrlLeft, kAltLeft},
    {SDL_SCANCODE_RIGHT, kRight, kRight, kCtrlRight, kAltRight},
    {SDL_SCANCODE_PAGEUP, kPgUp, kPgUp, kCtrlPgUp, kAltPgUp},
    {SDL_SCANCODE_PAGEDOWN, kPgDn, kPgDn, kCtrlPgDn, kAltPgDn},
    {SDL_SCANCODE_HOME, kHome, kHome, kCtrlHome, kAltHome},
    {SDL_SCANCODE_END, kEnd, kEnd, kCtrlEnd, kAltEnd},
    {SDL_SCANCODE_INSERT, kIns, kIns, kCtrlIns, kAltIns},
    {SDL_SCANCODE_DELETE, kDel, kDel, kCtrlDel, kAltDel},

    // The keypad's operators are the same characters whatever Num Lock
    // says; its point is always the '.' of the edit mode.
    {SDL_SCANCODE_KP_PLUS, '+', '+', kCtrlPadPlus, kAltPadPlus},
    {SDL_SCANCODE_KP_MINUS, '-', '-', kCtrlPadMinus, kAltPadMinus},
    {SDL_SCANCODE_KP_MULTIPLY, '*', '*', kCtrlPadStar, kAltPadStar},
    {SDL_SCANCODE_KP_DIVIDE, '/', '/', kCtrlPadSlash, kAltPadSlash},
    {SDL_SCANCODE_KP_PERIOD, '.', '.', '.', '.'},
};
static_assert(values_unique(kRows, [](const Row& row) { return row.scancode; }), "a key has two rows");

// The keypad's digits: with Num Lock a digit, without it the grey key of the
// same place (5 has none).
struct KeypadDigit {
  SDL_Scancode scancode;
  char digit;
  SDL_Scancode grey;
};

constexpr KeypadDigit kKeypadDigits[] = {
    {SDL_SCANCODE_KP_0, '0', SDL_SCANCODE_INSERT},
    {SDL_SCANCODE_KP_1, '1', SDL_SCANCODE_END},
    {SDL_SCANCODE_KP_2, '2', SDL_SCANCODE_DOWN},
    {SDL_SCANCODE_KP_3, '3', SDL_SCANCODE_PAGEDOWN},
    {SDL_SCANCODE_KP_4, '4', SDL_SCANCODE_LEFT},
    {SDL_SCANCODE_KP_5, '5', SDL_SCANCODE_UNKNOWN},
    {SDL_SCANCODE_KP_6, '6', SDL_SCANCODE_RIGHT},
    {SDL_SCANCODE_KP_7, '7', SDL_SCANCODE_HOME},
    {SDL_SCANCODE_KP_8, '8', SDL_SCANCODE_UP},
    {SDL_SCANCODE_KP_9, '9', SDL_SCANCODE_PAGEUP},
};

// Scan codes of the letter keys, for Alt with a letter.
constexpr std::array<int, 26> kLetterScan = {
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,
};

Action key(int value) {
  return value == 0 ? Action{Kind::kNone, 0} : Action{Kind::kKey, value};
}

const Row* find_row(SDL_Scancode scancode) {
  for (const Row& row : kRows) {
    if (row.scancode == scancode) return &row;
  }
  return nullptr;
}

Action from_row(const Row& row, Uint16 mod) {
  const bool shift = (mod & KMOD_SHIFT) != 0;
  const bool ctrl = (mod & KMOD_CTRL) != 0;
  const bool alt = (mod & KMOD_ALT) != 0;
  if (alt || (ctrl && shift)) return key(row.alt);
  if (ctrl) return key(row.ctrl);
  if (shift) return key(row.shift);
  return key(row.plain);
}

bool is_modifier(SDL_Scancode scancode) {
  switch (scancode) {
    case SDL_SCANCODE_LCTRL: case SDL_SCANCODE_RCTRL:
    case SDL_SCANCODE_LSHIFT: case SDL_SCANCODE_RSHIFT:
    case SDL_SCANCODE_LALT: case SDL_SCANCODE_RALT:
    case SDL_SCANCODE_LGUI: case SDL_SCANCODE_RGUI:
    case SDL_SCANCODE_MODE: case SDL_SCANCODE_CAPSLOCK:
    case SDL_SCANCODE_NUMLOCKCLEAR: case SDL_SCANCODE_SCROLLLOCK:
      return true;
    default:
      return false;
  }
}

// Ctrl with a character key: the control characters of the PC keyboard.
Action ctrl_character(SDL_Keycode sym) {
  if (sym >= SDLK_a && sym <= SDLK_z) {
    if (sym == SDLK_c) return {Kind::kBreak, 0};
    return key(static_cast<int>(sym - SDLK_a) + 1);
  }
  switch (sym) {
    case SDLK_LEFTBRACKET: return key(kEsc);
    case SDLK_BACKSLASH: return key(28);
    case SDLK_RIGHTBRACKET: return key(29);
    case SDLK_6: return key(30);
    case SDLK_MINUS: return key(31);
    case SDLK_SPACE: return key(' ');
    default: return {Kind::kNone, 0};
  }
}

// Left Alt with a character key: the Alt scan codes of the PC keyboard.
// (Right Alt is AltGr on many layouts and types characters instead.)
Action alt_character(SDL_Keycode sym) {
  if (sym >= SDLK_a && sym <= SDLK_z) return key(extended(kLetterScan[static_cast<std::size_t>(sym - SDLK_a)]));
  if (sym >= SDLK_1 && sym <= SDLK_9) return key(extended(0x78 + static_cast<int>(sym - SDLK_1)));
  switch (sym) {
    case SDLK_0: return key(extended(0x81));
    case SDLK_MINUS: return key(extended(0x82));
    case SDLK_EQUALS: return key(extended(0x83));
    default: return {Kind::kNone, 0};
  }
}

bool is_character_key(SDL_Keycode sym) {
  if ((sym & SDLK_SCANCODE_MASK) != 0) return false;
  return (sym >= 0x20 && sym < 0x7F) || sym >= 0xA0;
}

// The upper half of code page 437, as Unicode.
constexpr char16_t kCp437High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

}  // namespace

Action map_key(SDL_Keycode sym, SDL_Scancode scancode, Uint16 mod) {
  const bool ctrl = (mod & KMOD_CTRL) != 0;
  if (scancode == SDL_SCANCODE_PRINTSCREEN || scancode == SDL_SCANCODE_SYSREQ) {
    return {Kind::kScreenshot, 0};
  }
  if (scancode == SDL_SCANCODE_PAUSE) return ctrl ? Action{Kind::kBreak, 0} : Action{Kind::kNone, 0};
  if ((scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER) &&
      (mod & KMOD_ALT) != 0) {
    return {Kind::kFullscreen, 0};
  }
  for (const KeypadDigit& k : kKeypadDigits) {
    if (k.scancode != scancode) continue;
    if ((mod & KMOD_NUM) != 0) {
      return (mod & (KMOD_CTRL | KMOD_ALT)) != 0 ? Action{Kind::kNone, 0} : key(k.digit);
    }
    const Row* grey = find_row(k.grey);
    return grey != nullptr ? from_row(*grey, mod) : Action{Kind::kNone, 0};
  }
  if (const Row* row = find_row(scancode)) return from_row(*row, mod);
  if (is_modifier(scancode)) return {Kind::kIgnore, 0};
  if (is_character_key(sym)) {
    const bool left_alt = (mod & KMOD_LALT) != 0;
    // PrintScreen again, for the desktops that keep that key for their own
    // screenshots.
    if (sym == SDLK_s && ctrl && (mod & KMOD_SHIFT) != 0 && !left_alt) return {Kind::kScreenshot, 0};
    if (ctrl && !left_alt) return ctrl_character(sym);
    if (left_alt && !ctrl) return alt_character(sym);
    if (left_alt) return {Kind::kNone, 0};
    return {Kind::kText, 0};
  }
  return {Kind::kIgnore, 0};
}

int cp437_of(char32_t c) {
  if (c >= 0x20 && c < 0x7F) return static_cast<int>(c);
  for (int i = 0; i < 128; ++i) {
    if (kCp437High[i] == c) return 0x80 + i;
  }
  return 0;
}

std::vector<int> text_values(std::string_view utf8) {
  std::vector<int> values;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    int length = 1;
    char32_t c = lead;
    if (lead >= 0xF8) {
      ++i;  // not a UTF-8 lead byte
      continue;
    }
    if (lead >= 0xF0) {
      length = 4;
      c = lead & 0x07;
    } else if (lead >= 0xE0) {
      length = 3;
      c = lead & 0x0F;
    } else if (lead >= 0xC0) {
      length = 2;
      c = lead & 0x1F;
    } else if (lead >= 0x80) {
      ++i;  // a stray continuation byte
      continue;
    }
    if (i + static_cast<std::size_t>(length) > utf8.size()) break;  // cut short
    bool valid = true;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) {
        valid = false;
        break;
      }
      c = (c << 6) | (next & 0x3F);
    }
    if (!valid) {
      ++i;
      continue;
    }
    i += static_cast<std::size_t>(length);
    if (const int value = cp437_of(c); value != 0) values.push_back(value);
  }
  return values;
}

}  // namespace gfx::keymap
