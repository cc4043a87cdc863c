// How an entry point runs the program over the platform layer: it names the
// window backend of its build, and the core takes the command line's
// options, opens the backend they choose and calls the program's own main.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "graphics/platform/backend.h"

namespace gfx {

using ProgramMain = int (*)(int argc, char** argv);
using WindowFactory = std::unique_ptr<Backend> (*)(const WindowOptions& options);

// Exit status of a run that outlived its poll budget.
inline constexpr int kPollBudgetStatus = 124;

struct RunSettings {
  // The backend of a run without --headless. Without one such a run is a
  // bad command line: the build has no window.
  WindowFactory window = nullptr;
  // A backend that stands in for the one the options choose (the layer's own
  // tests); --headless still gives the headless rules for the script's end.
  std::unique_ptr<Backend> backend = nullptr;
  // A guard for test runs against a screen that never ends: a run that
  // polls the keyboard more than this many times (busy and idle polls
  // alike) without reading a key ends at once with kPollBudgetStatus,
  // without the shutdown. 0 sets no limit.
  std::int64_t poll_budget = 0;
};

// Runs `program_main` under the platform layer: takes the options of the
// command line, opens the chosen backend, passes the rest of the command
// line on, and returns the exit status. The calls of platform.h are valid
// only during a run.
int run(int argc, char** argv, ProgramMain program_main, RunSettings settings = {});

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
