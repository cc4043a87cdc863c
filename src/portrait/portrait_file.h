// The pieces of the portrait gallery that work without a screen: the file's
// text, the positional reader of its values, the random replacements and the
// fitting of a file name into one line of a page. Shared by the loader, the
// writer and their unit tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "graphics/dostext.h"
#include "numtheory/limits.h"

namespace portrait {

// The bounds every slot is checked against at load: the number within the
// program's kMinNumber .. kNumberLimit, the base from kMinBase on.
inline constexpr std::int32_t kMinBase = 2;

// The pair that fills every slot when the file is missing; it passes the
// checks of the next load.
inline constexpr std::int32_t kInitialNumber = 7;
inline constexpr std::int32_t kInitialBase = 3;

// The gallery a first run in the user's folder starts from: 24 pairs worth
// seeing, the file as the writer writes it (data/PORTRAIT.GAL).
std::string_view starter_gallery_text();

// Widest centred line that stays whole on the screen: a centred line starts
// at x = 321 - 8 * (len / 2), so 80 characters would reach x = 640, and a
// line of odd length takes one cell more than its own.
inline constexpr std::size_t kCentredWidth = 78;

// The path to open for a portrait file name: the name is a DOS path (the
// default is ".\PORTRAIT.GAL"), whose backslashes separate folders.
std::string host_path(const std::string& name);

// The whole file for rows 1 to 12 of the table: 65 lines ending in CR LF.
std::string portrait_text(const std::int32_t table[15][4]);

// The reader's view of the file: every read counts a line, and a read that
// meets the end of the file gives the value 0 whatever it held.
struct PortraitReader {
  explicit PortraitReader(gfx::DosTextReader reader) : text(std::move(reader)) {}

  // One read of at most 79 characters (a longer line is read in pieces).
  // Returns the value of the read: atol of its text, or 0 when the read met
  // the end of the file (nothing left, or a last line without its end).
  std::int32_t read_value();

  gfx::DosTextReader text;
  std::int16_t line = 0;  // reads so far, headings included
  // The line of the file where the last read began (a line longer than a
  // read takes several), whether that read met the end of the file, and
  // whether it held a number at all.
  int file_line = 0;
  bool met_end = false;
  bool had_number = false;

 private:
  int next_file_line_ = 1;
};

// The replacement for a bad number, r from the generator (0..32767), drawn
// from `random_length` values from `random_low` on.
std::int32_t replacement_number(int r, std::int32_t random_low, std::int32_t random_length);
// The replacement for a bad base of the key whose number is n (n != 2).
std::int32_t replacement_base(int r, std::int32_t n);

// `before` + name + `after`, with the name cut at its start (shown after
// "...") when the whole, centred, would not fit on one line of a page. The
// end of a path is what tells files apart, so it is the part kept.
std::string line_with_name(std::string_view before, const std::string& name, std::string_view after);

}  // namespace portrait
