// Reading a portrait file without the start-up's pages: the gallery it holds
// when every value passes the load's checks, or why it does not. For the
// tools that show the gallery (the sheet of its pictures), which must not
// replace a value by a random one or create a missing file.
#pragma once

#include <array>
#include <cstdint>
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

// The gallery in `bytes`, read by the load's positional reader, when the load
// would take every value as it stands (no error page at all); the first
// fault otherwise.
std::variant<Gallery, GalleryFault> check_gallery_text(const std::string& bytes);

// The same for the file at `path`; a file that cannot be opened (missing, a
// folder, unreadable) is a fault, the load's missing-file course.
std::variant<Gallery, GalleryFault> check_gallery_file(const std::string& path);

}  // namespace portrait
