// The PC keyboard's layout-independent keys and its character-key rules,
// shared by the window's and the web page's key maps.
#include "graphics/platform/pc_keyboard.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "graphics/platform/dos_keys.h"
#include "graphics/platform/platform.h"

namespace gfx::pc_keyboard {
namespace {

using namespace dos_key;

// One row a key: the PC BIOS value with no modifier, with Shift, with Ctrl,
// with Alt; 0 marks a combination with no value.
struct Row {
  Key key;
  int plain, shift, ctrl, alt;
};

// Being constexpr, the row is built at compile time, so kRows stays a constant table that the
// static_assert below can read.
constexpr Row function_row(Key key, int k) {
  return {key, function_key(Modifier::kNone, k), function_key(Modifier::kShift, k),
          function_key(Modifier::kCtrl, k), function_key(Modifier::kAlt, k)};
}

// Row order doesn't matter, because find_row matches on the key. PrintScreen, Pause and the
// keypad's digits have no row here; press answers for them before it reaches this table. The 0 in
// the Alt column of both Enter keys is met through Ctrl-Shift, since press takes Alt-Enter itself.
constexpr Row kRows[] = {
    {Key::kEscape, kEsc, kEsc, kEsc, kEsc},
    {Key::kBackspace, kBackspace, kBackspace, kCtrlBackspace, kAltBackspace},
    {Key::kTab, kTab, kShiftTab, kCtrlTab, kAltTab},
    {Key::kEnter, kEnter, kEnter, kCtrlEnter, 0},
    {Key::kPadEnter, kEnter, kEnter, kCtrlEnter, 0},

    function_row(Key::kF1, 1),
    function_row(Key::kF2, 2),
    function_row(Key::kF3, 3),
    function_row(Key::kF4, 4),
    function_row(Key::kF5, 5),
    function_row(Key::kF6, 6),
    function_row(Key::kF7, 7),
    function_row(Key::kF8, 8),
    function_row(Key::kF9, 9),
    function_row(Key::kF10, 10),
    function_row(Key::kF11, 11),
    function_row(Key::kF12, 12),

    {Key::kUp, kUp, kUp, kCtrlUp, kAltUp},
    {Key::kDown, kDown, kDown, kCtrlDown, kAltDown},
    {Key::kLeft, kLeft, kLeft, kCtrlLeft, kAltLeft},
    {Key::kRight, kRight, kRight, kCtrlRight, kAltRight},
    {Key::kPgUp, kPgUp, kPgUp, kCtrlPgUp, kAltPgUp},
    {Key::kPgDn, kPgDn, kPgDn, kCtrlPgDn, kAltPgDn},
    {Key::kHome, kHome, kHome, kCtrlHome, kAltHome},
    {Key::kEnd, kEnd, kEnd, kCtrlEnd, kAltEnd},
    {Key::kIns, kIns, kIns, kCtrlIns, kAltIns},
    {Key::kDel, kDel, kDel, kCtrlDel, kAltDel},

    // The keypad's operators are the same characters whatever Num Lock
    // says; its point is always the '.' of the edit mode.
    {Key::kPadPlus, '+', '+', kCtrlPadPlus, kAltPadPlus},
    {Key::kPadMinus, '-', '-', kCtrlPadMinus, kAltPadMinus},
    {Key::kPadStar, '*', '*', kCtrlPadStar, kAltPadStar},
    {Key::kPadSlash, '/', '/', kCtrlPadSlash, kAltPadSlash},
    {Key::kPadPoint, '.', '.', '.', '.'},
};
// find_row stops at the first match, so a second row for the same key would never be used.
static_assert(values_unique(kRows, [](const Row& row) { return row.key; }), "a key has two rows");

// The keypad's digits: with Num Lock a digit, without it the grey key of the
// same place (5 has none).
struct KeypadDigit {
  Key key;
  char digit;
  // Must name a key that has a row in kRows: press dereferences the result of find_row for it
  // without a null test.
  std::optional<Key> grey;
};

constexpr KeypadDigit kKeypadDigits[] = {
    {Key::kPad0, '0', Key::kIns},   {Key::kPad1, '1', Key::kEnd},  {Key::kPad2, '2', Key::kDown},
    {Key::kPad3, '3', Key::kPgDn},  {Key::kPad4, '4', Key::kLeft}, {Key::kPad5, '5', std::nullopt},
    {Key::kPad6, '6', Key::kRight}, {Key::kPad7, '7', Key::kHome}, {Key::kPad8, '8', Key::kUp},
    {Key::kPad9, '9', Key::kPgUp},
};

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

// The pointer is into the constant table, so it stays valid. A null result means the key has no
// row, which press turns into an unbound key.
const Row* find_row(Key key) {
  for (const Row& row : kRows) {
    if (row.key == key) return &row;
  }
  return nullptr;
}

Press from_row(const Row& row, Modifiers m) {
  int value = row.plain;
  // Ctrl-Alt with PgUp and PgDn is Ctrl with them, which browsers keep.
  const bool ctrl_alias = m.ctrl && m.alt && !m.shift && (row.key == Key::kPgUp || row.key == Key::kPgDn);
  // Alt is tested before Ctrl, so Ctrl-Alt-Left takes the Alt column. Ctrl-Alt-PgUp fails this
  // test through the alias and falls to the Ctrl column; adding Shift switches the alias off and
  // gives the Alt column again.
  if ((m.alt || (m.ctrl && m.shift)) && !ctrl_alias) {
    value = row.alt;
  } else if (m.ctrl) {
    value = row.ctrl;
  } else if (m.shift) {
    value = row.shift;
  }
  // The test is for exactly 0, as extended keys have negative values.
  return value == 0 ? Press{Effect::kUnbound, 0} : Press{Effect::kKey, value};
}

// Unlike a default Press, which is kUnbound, this keeps the key for the program.
constexpr Press kNothing{Effect::kNone, 0};

}  // namespace

Press press(Key key, Modifiers modifiers, bool num_lock) {
  if (key == Key::kPrintScreen) return {Effect::kScreenshot, 0};
  if (key == Key::kPause) return modifiers.ctrl ? Press{Effect::kBreak, 0} : kNothing;
  // Has to come before the table lookup, where Alt with Enter would end as unbound.
  if ((key == Key::kEnter || key == Key::kPadEnter) && modifiers.alt) return {Effect::kFullscreen, 0};
  for (const KeypadDigit& k : kKeypadDigits) {
    if (k.key != key) continue;
    // Shift is ignored here: with Num Lock, Shift with keypad 7 still gives '7'. Without Num Lock,
    // Ctrl with keypad 7 goes through the Home row and gives kCtrlHome.
    if (num_lock) return modifiers.ctrl || modifiers.alt ? kNothing : Press{Effect::kKey, k.digit};
    // Every grey key of the keypad has a value under every modifier.
    return k.grey ? from_row(*find_row(*k.grey), modifiers) : kNothing;
  }
  const Row* row = find_row(key);
  return row != nullptr ? from_row(*row, modifiers) : Press{};
}

// An upper-case letter matches nothing here and gives 0, so the caller must pass the unshifted
// character.
int ctrl_character(char32_t lower) {
  if (lower >= 'a' && lower <= 'z') return ctrl_letter(static_cast<char>(lower));
  switch (lower) {
    case '[': return kCtrlLeftBracket;
    case '\\': return kCtrlBackslash;
    case ']': return kCtrlRightBracket;
    case '6': return kCtrl6;
    case '-': return kCtrlMinus;
    case ' ': return kCtrlSpace;
    default: return 0;
  }
}

int alt_character(char32_t lower) {
  if (lower >= 'a' && lower <= 'z') return alt_letter(static_cast<char>(lower));
  if (lower >= '0' && lower <= '9') return alt_digit(static_cast<char>(lower));
  switch (lower) {
    case '-': return kAltMinus;
    case '=': return kAltEquals;
    default: return 0;
  }
}

// 0 can serve as "none" because the results are either 0x20 to 0x7E or 0x80 and up. For example,
// U+00E9 is at index 2 of the table, giving 0x82.
int cp437_of(char32_t c) {
  if (c >= 0x20 && c < 0x7F) return static_cast<int>(c);
  for (std::size_t i = 0; i < std::size(kCp437High); ++i) {
    if (kCp437High[i] == c) return 0x80 + static_cast<int>(i);
  }
  return 0;
}

std::u32string code_points(std::string_view utf8) {
  std::u32string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    // Plain char may be signed; without the cast, bytes from 0x80 up could be negative and fail
    // the range tests below.
    const auto lead = static_cast<unsigned char>(utf8[i]);
    int length = 1;
    char32_t c = lead;
    // The tests run from the highest range down, so each needs only its lower bound. A byte below
    // 0x80 passes them all and stays a one-byte character.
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
    // Checked before the loop, so that reading the following bytes can't run past the end of the
    // text.
    if (i + static_cast<std::size_t>(length) > utf8.size()) break;  // cut short
    bool valid = true;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) {
        valid = false;
        break;
      }
      // Each following byte adds six bits: C3 A9 starts as 3, then 3 << 6 | 0x29 gives 0xE9.
      c = (c << 6) | (next & 0x3F);
    }
    if (!valid) {
      // Only the lead byte is skipped, so the byte that broke the sequence is read again as a
      // possible start: C3 41 still yields 'A'.
      ++i;
      continue;
    }
    i += static_cast<std::size_t>(length);
    out += c;
  }
  return out;
}

}  // namespace gfx::pc_keyboard

namespace gfx {

// An empty text gives an empty string, not nullopt. Malformed bytes are dropped by code_points
// before the test, so they don't make the conversion fail.
std::optional<std::string> cp437_text(std::string_view utf8) {
  std::string bytes;
  for (const char32_t c : pc_keyboard::code_points(utf8)) {
    const int byte = pc_keyboard::cp437_of(c);
    // One character without a byte rejects the whole text, and that includes control characters
    // such as a line feed.
    if (byte == 0) return std::nullopt;
    bytes += static_cast<char>(byte);
  }
  return bytes;
}

}  // namespace gfx
