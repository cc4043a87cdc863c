// Entry point of the web page: the program over the platform layer, its
// screen the page's canvas, which also shows the current pair in the page's
// address; the pair of a link (?n=, ?b=) goes into INIT.TXT before the start.
#include <sys/stat.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/app.h"
#include "app/config.h"
#include "app/state.h"
#include "graphics/platform/run.h"
#include "graphics/platform/web_backend.h"

// The page's JavaScript half (web_backend.js): the text of the link's value
// `name` in a buffer the caller frees, or null when the link has none.
extern "C" char* rosace_web_link_value(const char* name);

namespace {

std::optional<std::string> link_value(const char* name) {
  char* text = rosace_web_link_value(name);
  if (text == nullptr) return std::nullopt;
  std::string value(text);
  std::free(text);
  return value;
}

std::unique_ptr<gfx::Backend> open_page(const gfx::WindowOptions&) {
  gfx::WebOptions options;
  options.current_pair = [] { return std::pair{gl_Nombre, gl_Base}; };
  return gfx::make_web_backend(std::move(options));
}

int page_program(int argc, char** argv) {
  put_start_pair(link_value("n"), link_value("b"));
  return rosace_main(argc, argv);
}

}  // namespace

int main(int argc, char** argv) {
  // The browser's file system starts with a mask that takes every right
  // away, so that the files the program writes could not be read back; a
  // user's usual mask instead.
  ::umask(022);
  // The page's folder, kept in the browser, is the visitor's own: a first
  // visit starts from the starter gallery.
  const int status = gfx::run(argc, argv, &page_program, {.window = &open_page, .user_folder = true});
  // The program's first wait returned to the browser long before this end:
  // main is resumed, not called, so its return reaches nobody.
  gfx::tell_page_program_ended(status);
  return status;
}
