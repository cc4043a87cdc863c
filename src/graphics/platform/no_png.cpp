// The builds without a PNG writer (the web page and its gallery's worker):
// the page saves the screen through the browser's own encoder and
// downloads, and the snapshot options are refused (run.cpp).
#include <string>

#include "graphics/platform/backend.h"

namespace gfx {

bool can_write_png() { return false; }
bool write_png(const Screen&, const std::string&) { return false; }

}  // namespace gfx
