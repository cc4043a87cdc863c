// Runs the plan view alone under the headless platform, in this process: the
// graphics screen is opened, AfficheRepartition(n, b) runs with a key script,
// and the screen it leaves, its trace and the pair it hands back are kept.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "trace_lines.h"

namespace plan_test {

struct PlanVisit {
  int status = -1;
  rosace_test::Trace trace;
  std::vector<std::uint8_t> screen;  // palette indices left by the view, row by row
  std::int32_t number = 0;           // the pair after the view
  std::int32_t base = 0;
  bool screen_read = false;

  int at(int x, int y) const { return screen[static_cast<std::size_t>(y * 640 + x)]; }
};

// The view opened on (n, b) with the keys of `script` (headless script
// words); an empty script leaves it with the Esc of a used-up keyboard.
PlanVisit open_plan(std::int32_t n, std::int32_t b, const std::string& script);

}  // namespace plan_test
