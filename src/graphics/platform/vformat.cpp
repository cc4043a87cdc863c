// printf into a std::string.
#include "graphics/platform/platform.h"

#include <cstdio>

namespace gfx {

std::string vformat(const char* format, va_list args) {
  va_list copy;
  // Measuring consumes a va_list, so it runs on a copy and leaves `args` for the writing pass.
  va_copy(copy, args);
  const int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string text;
  if (n > 0) {
    // One byte more for vsnprintf's terminating null, then cut off: "abc" needs 4, keeps 3.
    text.resize(static_cast<std::size_t>(n) + 1);
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(static_cast<std::size_t>(n));
  }
  return text;
}

}  // namespace gfx
