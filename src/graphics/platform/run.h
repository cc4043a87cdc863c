// How an entry point runs the program over the platform layer: it names the
// window backend of its build, and the core takes the command line's
// options, opens the backend they choose and calls the program's own main.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/platform/backend.h"

namespace gfx {

using ProgramMain = int (*)(int argc, char** argv);
using WindowFactory = std::unique_ptr<Backend> (*)(const WindowOptions& options);

// A command of the entry point's own, beside the layer's options: met among
// the options, it takes the rest of the command line and its status is the
// run's, with no core, no screen and no program run.
struct Command {
  std::string_view name;       // "--explain"
  std::string_view arguments;  // for --help: "N B [--json]"; may be empty
  std::string_view help;       // for --help; '\n' begins a line of its own
  // Called with the command's name as argv[0] and the words after it.
  int (*main)(int argc, char** argv) = nullptr;
};

struct RunSettings {
  // The backend of a run without --headless. Without one such a run is a
  // bad command line: the build has no window.
  WindowFactory window = nullptr;
  // A backend that stands in for the one the options choose (the layer's own
  // tests); --headless still gives the headless rules for the script's end.
  std::unique_ptr<Backend> backend = nullptr;
  // A guard for test runs against a screen that never ends: a run that
  // polls the keyboard more than this many times (busy and idle polls
  // alike) without reading a key ends at once with kPollBudgetStatus
  // (test_hooks.h), without the shutdown. 0 sets no limit.
  std::int64_t poll_budget = 0;
  // The desktop's folders, chosen by its entry point (user_folders.h): the
  // user's data folder that --user-dir takes (empty: there is none, and
  // --user-dir keeps the current folder), and where PrintScreen saves with
  // --dir or --user-dir (empty: in the folder of the program's files).
  std::string user_data_dir{};
  std::string pictures_dir{};
  // The window's title for what the screen shows (WindowOptions::title):
  // the entry point's words, so that the layer names no screen itself.
  std::function<std::string(const Subject&)> title{};
  // The entry point's commands, in the order --help lists them.
  std::vector<Command> commands{};
  // The current folder is the user's own folder of the program's files, as
  // --user-dir chooses one (the web page's stored folder).
  bool user_folder = false;
};

// Runs `program_main` under the platform layer: takes the options of the
// command line, opens the chosen backend, passes the rest of the command
// line on, and returns the exit status. The calls of platform.h are valid
// only during a run.
int run(int argc, char** argv, ProgramMain program_main, RunSettings settings = {});

}  // namespace gfx
