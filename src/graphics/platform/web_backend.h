// The browser front end (web_backend.cpp with its JavaScript half web_backend.js), built
// only for the WebAssembly page.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "graphics/platform/backend.h"

namespace gfx {

struct WebOptions {
  // Writes the program's files as its normal end does, without ending it:
  // when the page is hidden or closed, when a file is downloaded, and
  // before another tab takes them over.
  std::function<void()> store_files;
  // The panel beside the screen for what the screen shows, as the JSON the
  // page's explain.js reads, in the page's language (its code: "fr", "en");
  // empty: the panel stays as it is.
  std::function<std::string(const Subject&, std::string_view language)> panel;
};

std::unique_ptr<Backend> make_web_backend(WebOptions options);

// Tells the page that the program has ended with `status` (the page then
// stores the files and offers to start it again).
void tell_page_program_ended(int status);

}  // namespace gfx
