// SIGTERM and SIGHUP (a desktop that logs out, kill, a service manager, a
// closed terminal) end the program through its normal shutdown, as closing
// its window does; Ctrl-C stays the console break.
#pragma once

#include <csignal>

namespace gfx {

// Installs the handlers for its life and puts back those it found. A signal
// that was ignored when the program started (nohup) stays ignored.
class TerminationSignals {
 public:
  TerminationSignals();
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;
  ~TerminationSignals();

 private:
  struct Previous {
    int signal = 0;
    bool replaced = false;
    struct sigaction action {};
  };
  static void install(Previous& previous, int signal);
  static void restore(const Previous& previous);

  Previous term_, hup_;
};

// Whether one of them came since the handlers were installed. The handler
// only notes it; the core acts on it at its next keyboard poll.
bool termination_requested();

}  // namespace gfx
