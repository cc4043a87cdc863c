// A program started in a folder of its own, its standard streams in files,
// and waited for with a timeout: the one place where the test harness and the
// soak runner fork and exec.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace rosace_test {

struct ProcessLaunch {
  std::vector<std::string> argv;           // argv[0] is the program's path
  std::filesystem::path cwd;               // where it runs
  std::map<std::string, std::string> env;  // set for it ("" unsets)
  std::filesystem::path stdout_path;       // empty: /dev/null
  std::filesystem::path stderr_path;       // empty: /dev/null
  int memory_limit_mb = 0;                 // its address space bounded (0: not)
  long file_size_limit = 0;                // the largest file it may write, in bytes (0: no limit)
};

// Starts the program; a failed fork stops the caller (going on with no child
// would wait for and kill the wrong processes). In the child, 126 is a
// folder or a file that could not be had, 127 a program that could not start.
pid_t start_process(const ProcessLaunch& launch);

struct ProcessEnd {
  int status = -1;      // the exit status, 128 + the signal, or -1 when killed
  int signal = 0;       // the signal it died of, if any
  bool killed = false;  // it outlived the timeout and was killed
};

// Waits for a program that start_process started, killing it once
// `timeout_seconds` have passed.
ProcessEnd wait_process(pid_t pid, int timeout_seconds);

}  // namespace rosace_test
