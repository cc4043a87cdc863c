// printf into a std::string: the one formatter behind the console's and the
// screens' formatted texts, bounded by construction.
#pragma once

#include <cstdarg>
#include <string>

namespace gfx {

std::string vformat(const char* format, va_list args);

}  // namespace gfx
