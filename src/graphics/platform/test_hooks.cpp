// The hooks of test_hooks.h: they reach the core directly, below the run.
#include "graphics/platform/test_hooks.h"

#include "graphics/platform/core.h"

namespace gfx {

void capture_trace(std::string* into) { current_core().trace().capture(into); }

HeadlessSession::HeadlessSession()
    : core_(std::make_unique<Core>(make_headless_backend(), CoreSettings{.headless = true})) {
  set_current_core(core_.get());
}

HeadlessSession::~HeadlessSession() { set_current_core(nullptr); }

}  // namespace gfx
