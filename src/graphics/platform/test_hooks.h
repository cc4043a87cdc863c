// What the platform layer offers the tests, fuzz targets and benchmarks of
// the program beside gfx::run itself: a core outside a run, the trace caught
// in memory, and the status of a run stopped by its poll budget.
#pragma once

#include <memory>
#include <string>

namespace gfx {

// Exit status of a run that outlived its poll budget (RunSettings in run.h).
inline constexpr int kPollBudgetStatus = 124;

// Within a run, sends every further trace line, each ended by a newline, to
// `into` in place of the trace file (null: to the file again), so that a test
// can compare two drawings made in one process.
void capture_trace(std::string* into);

class Core;

// A headless core without a script for the life of the object, for code
// that calls the platform outside a run: the layer's own unit tests, a fuzz
// target that drives one reader. Only one core is current at a time.
class HeadlessSession {
 public:
  HeadlessSession();
  HeadlessSession(const HeadlessSession&) = delete;
  HeadlessSession& operator=(const HeadlessSession&) = delete;
  ~HeadlessSession();

 private:
  std::unique_ptr<Core> core_;
};

}  // namespace gfx
