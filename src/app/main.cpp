// Entry point of the desktop build: the program over the platform layer,
// with its window through SDL2.
#include "app/app.h"
#include "graphics/platform/run.h"
#include "graphics/platform/sdl_backend.h"

int main(int argc, char** argv) {
  return gfx::run(argc, argv, &rosace_main, {.window = &gfx::make_sdl_backend});
}
