// The key values of the PC keyboard as the DOS key reader gives them, named
// once for every key table, the key script and the backends' key maps: a
// character key is its code (1..255), an extended key its scan code negated.
#pragma once

#include <cstddef>
#include <iterator>

namespace dos_key {

// ---------------------------------------------------------------- characters

inline constexpr int kCtrlC = 3;
inline constexpr int kCtrlE = 5;
inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kCtrlEnter = 10;
inline constexpr int kEnter = 13;
inline constexpr int kEsc = 27;
inline constexpr int kSpace = 32;
inline constexpr int kCtrlBackspace = 127;

// Ctrl with a character key: a letter is its control character (1 for A to
// 26 for Z, kCtrlC among them), and a few other keys give the rest.
constexpr int ctrl_letter(char lower) { return lower - 'a' + 1; }
inline constexpr int kCtrlLeftBracket = kEsc;
inline constexpr int kCtrlBackslash = 28;
inline constexpr int kCtrlRightBracket = 29;
inline constexpr int kCtrl6 = 30;
inline constexpr int kCtrlMinus = 31;
inline constexpr int kCtrlSpace = kSpace;

// ---------------------------------------------------------------- extended keys

constexpr int extended(int scan) { return -scan; }

inline constexpr int kUp = extended(0x48);
inline constexpr int kDown = extended(0x50);
inline constexpr int kLeft = extended(0x4B);
inline constexpr int kRight = extended(0x4D);
inline constexpr int kPgUp = extended(0x49);
inline constexpr int kPgDn = extended(0x51);
inline constexpr int kHome = extended(0x47);
inline constexpr int kEnd = extended(0x4F);
inline constexpr int kIns = extended(0x52);
inline constexpr int kDel = extended(0x53);

inline constexpr int kShiftTab = extended(0x0F);
inline constexpr int kCtrlTab = extended(0x94);
inline constexpr int kAltTab = extended(0xA5);
inline constexpr int kAltBackspace = extended(0x0E);

inline constexpr int kCtrlUp = extended(0x8D);
inline constexpr int kCtrlDown = extended(0x91);
inline constexpr int kCtrlLeft = extended(0x73);
inline constexpr int kCtrlRight = extended(0x74);
inline constexpr int kCtrlPgUp = extended(0x84);
inline constexpr int kCtrlPgDn = extended(0x76);
inline constexpr int kCtrlHome = extended(0x77);
inline constexpr int kCtrlEnd = extended(0x75);
inline constexpr int kCtrlIns = extended(0x92);
inline constexpr int kCtrlDel = extended(0x93);

inline constexpr int kAltUp = extended(0x98);
inline constexpr int kAltDown = extended(0xA0);
inline constexpr int kAltLeft = extended(0x9B);
inline constexpr int kAltRight = extended(0x9D);
inline constexpr int kAltPgUp = extended(0x99);
inline constexpr int kAltPgDn = extended(0xA1);
inline constexpr int kAltHome = extended(0x97);
inline constexpr int kAltEnd = extended(0x9F);
inline constexpr int kAltIns = extended(0xA2);
inline constexpr int kAltDel = extended(0xA3);

// The keypad's operators with Ctrl and Alt.
inline constexpr int kCtrlPadPlus = extended(0x90);
inline constexpr int kAltPadPlus = extended(0x4E);
inline constexpr int kCtrlPadMinus = extended(0x8E);
inline constexpr int kAltPadMinus = extended(0x4A);
inline constexpr int kCtrlPadStar = extended(0x96);
inline constexpr int kAltPadStar = extended(0x37);
inline constexpr int kCtrlPadSlash = extended(0x95);
inline constexpr int kAltPadSlash = extended(0xA4);

// Alt with a character key of the main block: the scan code of the key's
// place, for a letter as the US layout puts it.
constexpr int alt_letter(char lower) {
  constexpr int kLetterScan[26] = {
      0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
      0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,
  };
  return extended(kLetterScan[lower - 'a']);
}
// Alt-1 .. Alt-9 run on from 0x78; Alt-0 follows them.
constexpr int alt_digit(char digit) { return digit == '0' ? extended(0x81) : extended(0x78 + digit - '1'); }
inline constexpr int kAltMinus = extended(0x82);
inline constexpr int kAltEquals = extended(0x83);

// ---------------------------------------------------------------- function keys

enum class Modifier { kNone, kShift, kCtrl, kAlt };
inline constexpr Modifier kModifiers[] = {Modifier::kNone, Modifier::kShift, Modifier::kCtrl, Modifier::kAlt};
inline constexpr int kFunctionKeys = 12;

// Fk (k = 1..12) under a modifier. F1..F10 have consecutive scan codes for
// each modifier; F11 and F12 came later to the PC keyboard and sit elsewhere.
constexpr int function_key(Modifier modifier, int k) {
  constexpr int kF1Scan[] = {0x3B, 0x54, 0x5E, 0x68};
  constexpr int kF11Scan[] = {0x85, 0x87, 0x89, 0x8B};
  const auto m = static_cast<std::size_t>(modifier);
  return k <= 10 ? extended(kF1Scan[m] + k - 1) : extended(kF11Scan[m] + k - 11);
}

inline constexpr int kF1 = function_key(Modifier::kNone, 1);
inline constexpr int kF10 = function_key(Modifier::kNone, 10);
inline constexpr int kF12 = function_key(Modifier::kNone, 12);

// ---------------------------------------------------------------- key tables

// The check every key table makes of itself: no key value has two rows.
template <typename Rows, typename ValueOf>
constexpr bool values_unique(const Rows& rows, ValueOf value_of) {
  for (std::size_t i = 0; i < std::size(rows); ++i)
    for (std::size_t j = i + 1; j < std::size(rows); ++j)
      if (value_of(rows[i]) == value_of(rows[j])) return false;
  return true;
}

}  // namespace dos_key
