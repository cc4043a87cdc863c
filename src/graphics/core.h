// Running the platform core over a backend chosen by the caller: the layer's
// own tests drive it with a scripted stand-in for a window.
#pragma once

#include <memory>

#include "graphics/backend.h"
#include "graphics/platform.h"

namespace gfx {

// As run, but with `backend` as the screen, whatever the options choose;
// --headless still gives the headless rules for the script's end.
int run_with_backend(int argc, char** argv, ProgramMain program_main, std::unique_ptr<Backend> backend);

}  // namespace gfx
