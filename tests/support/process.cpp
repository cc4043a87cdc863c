// Starting a program with its folder, surroundings and standard streams, and
// waiting for it with a timeout.
#include "process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace rosace_test {

pid_t start_process(const ProcessLaunch& launch) {
  // Everything the child needs is made before the fork: a child of a
  // program with threads may only make system calls until its exec.
  std::vector<std::string> words = launch.argv;
  // These pointers lead into the strings of words, so words must stay unchanged until the exec;
  // execve finds the end of the list by the null.
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  std::vector<std::string> variables;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string variable = *e;
    // The name is the part before the '='. An inherited variable that launch.env names is dropped
    // here, to be set anew below or, with an empty value, to stay unset.
    if (launch.env.count(variable.substr(0, variable.find('='))) == 0) variables.push_back(variable);
  }
  for (const auto& [name, value] : launch.env)
    if (!value.empty()) variables.push_back(name + "=" + value);
  // Taken only once variables is complete, since a growing vector may move its strings and leave
  // the pointers dangling.
  std::vector<char*> envp;
  for (std::string& v : variables) envp.push_back(v.data());
  envp.push_back(nullptr);
  const std::string out_path = launch.stdout_path.empty() ? "/dev/null" : launch.stdout_path.string();
  const std::string err_path = launch.stderr_path.empty() ? "/dev/null" : launch.stderr_path.string();

  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) {
    std::perror("rosace_test: fork");
    std::abort();
  }
  if (pid == 0) {
    // Done before the opens, so relative stream paths are resolved inside launch.cwd.
    if (chdir(launch.cwd.c_str()) != 0) _exit(126);
    if (launch.memory_limit_mb > 0) {
      // The cast comes before the shift, so that 2048 MB, which is 2^31 bytes, does not overflow
      // an int.
      const rlim_t bytes = static_cast<rlim_t>(launch.memory_limit_mb) << 20;
      const struct rlimit limit = {bytes, bytes};
      setrlimit(RLIMIT_AS, &limit);
    }
    const int in = open("/dev/null", O_RDONLY);
    const int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || err < 0) _exit(126);
    // The limit outlives the exec and covers the files behind stdout and stderr too.
    if (launch.file_size_limit > 0) {
      const auto bytes = static_cast<rlim_t>(launch.file_size_limit);
      const struct rlimit limit = {bytes, bytes};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    // No search of PATH is made. execve returns only when it fails, and _exit then skips the exit
    // handlers copied from the parent.
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  return pid;
}

ProcessEnd wait_process(pid_t pid, int timeout_seconds) {
  ProcessEnd end;
  int wstatus = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout_seconds);
  while (true) {
    // With WNOHANG the call gives 0 while the child still runs, which leaves room to check the
    // deadline between polls.
    const pid_t done = waitpid(pid, &wstatus, WNOHANG);
    if (done == pid) break;
    if (done < 0 && errno != EINTR) break;
    // The loop goes on after the kill, so that waitpid still collects the dead child.
    if (!end.killed && std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      end.killed = true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (WIFEXITED(wstatus)) {
    end.status = WEXITSTATUS(wstatus);
  } else if (WIFSIGNALED(wstatus)) {
    end.signal = WTERMSIG(wstatus);
    // As shells count it: signal 11 gives 139.
    end.status = 128 + end.signal;
  }
  // Replaces the 137 that SIGKILL would give; signal keeps its 9.
  if (end.killed) end.status = -1;
  return end;
}

}  // namespace rosace_test
