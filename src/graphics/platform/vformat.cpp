// printf into a std::string.
#include "graphics/platform/platform.h"

#include <cstdio>

namespace gfx {

std::string vformat(const char* format, va_list args) {
  // The screens' texts are short: one pass into the stack nearly always
  // does, a longer text is measured and formatted again.
  char small[128];
  va_list copy;
  va_copy(copy, args);
  const int n = std::vsnprintf(small, sizeof small, format, copy);
  va_end(copy);
  if (n <= 0) return {};
  const auto size = static_cast<std::size_t>(n);
  if (size < sizeof small) return std::string(small, size);
  std::string text(size + 1, '\0');
  std::vsnprintf(text.data(), text.size(), format, args);
  text.resize(size);
  return text;
}

}  // namespace gfx
