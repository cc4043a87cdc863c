// The window backend through SDL2, for the entry point of the desktop build.
#pragma once

#include <memory>

#include "graphics/platform/backend.h"

namespace gfx {

std::unique_ptr<Backend> make_sdl_backend(const WindowOptions& options);

}  // namespace gfx
