// Entry point of the web page: the program over the platform layer, its
// screen the page's canvas, which also shows the current pair in the page's
// address.
#include <memory>
#include <utility>

#include "app/app.h"
#include "graphics/platform/run.h"
#include "graphics/platform/web_backend.h"
#include "numtheory/globals.h"

namespace {

std::unique_ptr<gfx::Backend> open_page(const gfx::WindowOptions&) {
  gfx::WebOptions options;
  options.current_pair = [] { return std::pair{gl_Nombre, gl_Base}; };
  return gfx::make_web_backend(std::move(options));
}

}  // namespace

int main(int argc, char** argv) { return gfx::run(argc, argv, &rosace_main, {.window = &open_page}); }
