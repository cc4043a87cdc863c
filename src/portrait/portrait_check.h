// Reading a portrait file without the start-up's pages: the gallery it holds
// when every value passes the load's checks, or why it does not. For the
// tools that show the gallery (the sheet of its pictures), which must not
// replace a value by a random one or create a missing file.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace portrait {

// Rows 1 to 12 of PortraitNbBse as a file gives them (row 0 unused).
using Gallery = std::array<std::array<std::int32_t, 4>, 13>;

// What is wrong with a file, for a message: "cannot be read", or the line
// and the value that the load would replace.
struct GalleryFault {
  std::string reason;
};

// The first value of one portrait that the load would replace.
struct ValueFault {
  bool base = false;       // the base, not the number
  bool file_ends = false;  // the file ends before it (the reader gives 0)
  bool no_number = false;  // its line holds no digit (the reader gives 0)
  int line = 0;            // the file's line that gave it
  std::int32_t value = 0;  // as read
  std::int32_t lower = 0;  // the range it had to lie in
  std::int32_t upper = 0;
};

// Every portrait of a file, read on past a bad value as the load reads on:
// `gallery` holds each pair that the load takes as it stands, and
// faults[row][0] (the key) or faults[row][1] (Shift and the key) the first
// fault of each other portrait, whose two values in `gallery` are 0.
struct GalleryPortraits {
  Gallery gallery{};
  std::array<std::array<std::optional<ValueFault>, 2>, 13> faults{};
};
GalleryPortraits read_gallery_portraits(const std::string& bytes);

// The gallery in `bytes`, read by the load's positional reader, when the load
// would take every value as it stands (no error page at all); the first
// fault otherwise.
std::variant<Gallery, GalleryFault> check_gallery_text(const std::string& bytes);

// The same for the file at `path`; a file that cannot be opened (missing, a
// folder, unreadable) is a fault, the load's missing-file course.
std::variant<Gallery, GalleryFault> check_gallery_file(const std::string& path);

}  // namespace portrait
