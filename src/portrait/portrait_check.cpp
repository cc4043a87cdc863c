// The portrait file read with the load's reader and checks, stopping at the
// first value the load would replace.
#include "portrait/portrait_check.h"

#include <optional>
#include <utility>

#include "graphics/dostext.h"
#include "numtheory/limits.h"
#include "portrait/portrait_file.h"

namespace portrait {
namespace {

std::string key_text(int k, bool shift) { return (shift ? "Shift-F" : "F") + std::to_string(k); }

// A value the load would replace: `what` is "number" or "base", `bounds`
// the range it had to lie in.
GalleryFault fault(const PortraitReader& reader, const char* what, std::int32_t value, int k, bool shift,
                   std::int32_t upper) {
  // The file's own line, also past a line longer than one read.
  std::string where = "line " + std::to_string(reader.file_line) + ": ";
  // The reader gives 0 for every read at the end of the file, and for a last
  // line without its line end.
  if (reader.met_end)
    return GalleryFault{where + "the file ends before the " + what + " of " + key_text(k, shift)};
  if (!reader.had_number)
    return GalleryFault{where + "no number where the " + what + " of " + key_text(k, shift) + " belongs"};
  return GalleryFault{where + "the " + what + " " + std::to_string(value) + " of " + key_text(k, shift) +
                      " is not in 2.." + std::to_string(upper)};
}

std::variant<Gallery, GalleryFault> check_reader(gfx::DosTextReader text) {
  PortraitReader reader(std::move(text));
  Gallery gallery{};
  for (int k = 1; k <= 12; ++k) {
    reader.read_value();  // the group's heading, whatever it says
    for (int column = 0; column < 4; column += 2) {
      const bool shift = column == 2;
      const std::int32_t number = reader.read_value();
      if (number < kMinNumber || number > kNumberLimit) {
        return fault(reader, "number", number, k, shift, kNumberLimit);
      }
      const std::int32_t base = reader.read_value();
      if (base < kMinBase || base > number) {
        return fault(reader, "base", base, k, shift, number);
      }
      gallery[static_cast<std::size_t>(k)][static_cast<std::size_t>(column)] = number;
      gallery[static_cast<std::size_t>(k)][static_cast<std::size_t>(column + 1)] = base;
    }
  }
  return gallery;
}

}  // namespace

std::variant<Gallery, GalleryFault> check_gallery_text(const std::string& bytes) {
  return check_reader(gfx::DosTextReader(bytes));
}

std::variant<Gallery, GalleryFault> check_gallery_file(const std::string& path) {
  std::optional<gfx::DosTextReader> text = gfx::DosTextReader::open(path);
  if (!text) return GalleryFault{"it cannot be read"};
  return check_reader(std::move(*text));
}

}  // namespace portrait
