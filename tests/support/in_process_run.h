// Runs a piece of the program under the platform core in the test's own
// process: headless with a key script, or over a stand-in backend; gives
// back its status, trace and final screen.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "graphics/platform/backend.h"
#include "rosace_run.h"
#include "trace_lines.h"

namespace rosace_test {

struct InProcessRun {
  int status = -1;
  Trace trace;
  std::optional<Image> snapshot;  // the screen at the end
};

// Runs `body` as the program's main. `options` are the platform's words
// after the program's name (--headless, --keys ...); the trace and the
// final snapshot are added. With a `backend`, it stands for the screen
// whatever the options choose. Each run starts with the screen closed.
InProcessRun run_in_process(const std::vector<std::string>& options, std::function<int()> body,
                            std::unique_ptr<gfx::Backend> backend = nullptr);

// The same, headless with the key script `keys`.
InProcessRun run_headless_in_process(const std::string& keys, std::function<int()> body);

}  // namespace rosace_test
