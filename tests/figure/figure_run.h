// Runs the figure driver headless for one pair and gives back what it drew:
// the trace, the final screen, and the counters the figure left behind.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rosace_run.h"

namespace figure_test {

struct FigureSetup {
  std::int32_t n = 13;
  std::int32_t b = 2;
  std::string keys;                      // the key script; the first key is read before drawing
  std::vector<std::int32_t> thresholds;  // gl_Palier1..3, or empty for built-ins
  bool divnb = false;                    // only the cycle of divnb_k / n (GraphePremBaseDivNb)
  std::int32_t divnb_k = 0;
};

struct FigureResult {
  int status = -1;
  rosace_test::Trace trace;
  std::optional<rosace_test::Image> snapshot;
  std::int32_t period_counter = -1;  // gl_CompteurPeriode after the figure
  std::int32_t stored_count = -1;    // gl_NbDeja
  std::int32_t long_period = -1;
  std::int32_t returned = -1;            // what GraphePremBaseDivNb returned
  std::vector<std::int32_t> chord_keys;  // gl_Deja[0 .. gl_NbDeja - 1]
  std::string description;               // what the run did, for failure messages

  // The trace lines the figure itself drew: from its "clear" to the key
  // read after it.
  rosace_test::Trace figure_lines() const;
  rosace_test::Trace texts() const;  // the "text ..." lines among them
  // The last text drawn at (x, y), whatever its colour, or "".
  std::string last_text_at(int x, int y) const;
  int texts_in_colour(int colour) const;
};

FigureResult run_figure(const FigureSetup& setup);

}  // namespace figure_test
