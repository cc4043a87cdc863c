// The in-process runner of the plan view (see plan_harness.h).
#include "plan_harness.h"

#include "graphics/platform/platform.h"
#include "graphics/screen.h"
#include "in_process_run.h"
#include "plan/plan.h"

namespace plan_test {

// Plays the script against the view inside one headless run, copying the 640 by 480 screen before
// that run ends, then adds status and trace.
PlanVisit open_plan(std::int32_t n, std::int32_t b, const std::string& script) {
  PlanVisit v;
  v.number = n;
  v.base = b;
  const rosace_test::InProcessRun run = rosace_test::run_headless_in_process(script, [&v] {
    DebGraph();
    AfficheRepartition(v.number, v.base);
    v.screen.resize(640 * 480);
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) {
        v.screen[static_cast<std::size_t>(y * 640 + x)] = static_cast<std::uint8_t>(gfx::getpixel(x, y));
      }
    }
    // Stays false if the program exits inside the view; screen is then empty and at() has nothing
    // to index.
    v.screen_read = true;
    return 0;
  });
  v.status = run.status;
  v.trace = run.trace;
  return v;
}

}  // namespace plan_test
