// The portrait file read with the load's reader and checks: every portrait
// with its first value the load would replace, and the first of all.
#include "portrait/portrait_check.h"

#include <optional>
#include <utility>

#include "graphics/dostext.h"
#include "numtheory/limits.h"
#include "portrait/portrait_file.h"

namespace portrait {
namespace {

std::string key_text(int k, bool shift) { return (shift ? "Shift-F" : "F") + std::to_string(k); }

// The value just read, or why the load would replace it.
std::optional<ValueFault> check_value(const PortraitReader& reader, std::int32_t value, bool base,
                                      std::int32_t lower, std::int32_t upper) {
  if (value >= lower && value <= upper) return std::nullopt;
  // The reader gives 0 for every read at the end of the file, and for a last
  // line without its line end; the file's own line, also past a line longer
  // than one read.
  return ValueFault{base,  reader.met_end, !reader.met_end && !reader.had_number, reader.file_line, value,
                    lower, upper};
}

GalleryPortraits read_portraits(gfx::DosTextReader text) {
  PortraitReader reader(std::move(text));
  GalleryPortraits read;
  for (std::size_t k = 1; k <= 12; ++k) {
    reader.read_value();  // the group's heading, whatever it says
    for (std::size_t column = 0; column < 4; column += 2) {
      std::optional<ValueFault>& fault = read.faults[k][column / 2];
      const std::int32_t number = reader.read_value();
      fault = check_value(reader, number, false, kMinNumber, kNumberLimit);
      // After a bad number the load checks the base against its random
      // replacement: the base is read, and the portrait is refused anyway.
      const std::int32_t base = reader.read_value();
      if (!fault) fault = check_value(reader, base, true, kMinBase, number);
      if (!fault) {
        read.gallery[k][column] = number;
        read.gallery[k][column + 1] = base;
      }
    }
  }
  return read;
}

// The first fault in the order of the file, for a message.
std::variant<Gallery, GalleryFault> check_reader(gfx::DosTextReader text) {
  const GalleryPortraits read = read_portraits(std::move(text));
  for (int k = 1; k <= 12; ++k) {
    for (int shift = 0; shift < 2; ++shift) {
      const std::optional<ValueFault>& fault =
          read.faults[static_cast<std::size_t>(k)][static_cast<std::size_t>(shift)];
      if (!fault) continue;
      const std::string where = "line " + std::to_string(fault->line) + ": ";
      const char* what = fault->base ? "base" : "number";
      if (fault->file_ends)
        return GalleryFault{where + "the file ends before the " + what + " of " + key_text(k, shift != 0)};
      if (fault->no_number)
        return GalleryFault{where + "no number where the " + what + " of " + key_text(k, shift != 0) +
                            " belongs"};
      return GalleryFault{where + "the " + what + " " + std::to_string(fault->value) + " of " +
                          key_text(k, shift != 0) + " is not in " + std::to_string(fault->lower) + ".." +
                          std::to_string(fault->upper)};
    }
  }
  return read.gallery;
}

}  // namespace

GalleryPortraits read_gallery_portraits(const std::string& bytes) {
  return read_portraits(gfx::DosTextReader(bytes));
}

std::variant<Gallery, GalleryFault> check_gallery_text(const std::string& bytes) {
  return check_reader(gfx::DosTextReader(bytes));
}

std::variant<Gallery, GalleryFault> check_gallery_file(const std::string& path) {
  std::optional<gfx::DosTextReader> text = gfx::DosTextReader::open(path);
  if (!text) return GalleryFault{"it cannot be read"};
  return check_reader(std::move(*text));
}

}  // namespace portrait
