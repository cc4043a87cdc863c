// The name of a picture of the screen (see picture_name.h).
#include "graphics/platform/picture_name.h"

namespace gfx {

std::string picture_name(std::int32_t number, std::int32_t base, int factor, const std::tm& when) {
  char stamp[32];
  if (std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &when) == 0) stamp[0] = '\0';
  std::string name = "rosace-";
  if (number > 0) name += std::to_string(number) + "-" + std::to_string(base) + "-";
  name += stamp;
  if (factor > 1) name += "-" + std::to_string(factor) + "x";
  return name + ".png";
}

}  // namespace gfx
