// The name of a picture of the screen, the window's screenshot and the
// page's alike: the program's name, the pair on the screen, the moment and,
// for an enlargement, its factor.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace gfx {

// "rosace-1013-170-20261222-171503.png" for 1013 in base 170 at 17:15:03 on
// 22 December 2026; "rosace-20261222-171503.png" with no pair on the screen
// (`number` 0); "...-171503-2x.png" for the screen enlarged twice each way.
std::string picture_name(std::int32_t number, std::int32_t base, int factor, const std::tm& when);

}  // namespace gfx
