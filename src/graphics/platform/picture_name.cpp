// The name of a picture of the screen (see picture_name.h).
#include "graphics/platform/picture_name.h"

namespace gfx {

std::string picture_name(std::int32_t number, std::int32_t base, int factor, const std::tm& when) {
  char stamp[32];
  if (std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &when) == 0) stamp[0] = '\0';
  // Appended piece by piece, never "-" + std::to_string(...): GCC 12 at -O3
  // warns there of an overlap that cannot happen (-Wrestrict).
  std::string name = "rosace-";
  if (number > 0) name.append(std::to_string(number)).append("-").append(std::to_string(base)).append("-");
  name += stamp;
  if (factor > 1) name.append("-").append(std::to_string(factor)).append("x");
  return name + ".png";
}

}  // namespace gfx
