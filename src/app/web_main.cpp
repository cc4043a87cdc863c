// Entry point of the web page: the program over the platform layer, its
// screen the page's canvas, which also shows the current pair in the page's
// address.
#include <sys/stat.h>

#include <memory>
#include <utility>

#include "app/app.h"
#include "app/state.h"
#include "graphics/platform/run.h"
#include "graphics/platform/web_backend.h"

namespace {

std::unique_ptr<gfx::Backend> open_page(const gfx::WindowOptions&) {
  gfx::WebOptions options;
  options.current_pair = [] { return std::pair{gl_Nombre, gl_Base}; };
  return gfx::make_web_backend(std::move(options));
}

}  // namespace

int main(int argc, char** argv) {
  // The browser's file system starts with a mask that takes every right
  // away, so that the files the program writes could not be read back; a
  // user's usual mask instead.
  ::umask(022);
  const int status = gfx::run(argc, argv, &rosace_main, {.window = &open_page});
  // The program's first wait returned to the browser long before this end:
  // main is resumed, not called, so its return reaches nobody.
  gfx::tell_page_program_ended(status);
  return status;
}
