// The handlers of SIGTERM and SIGHUP (see termination.h).
#include "graphics/platform/termination.h"

namespace gfx {
namespace {

volatile std::sig_atomic_t g_requested = 0;

extern "C" void note_termination(int) { g_requested = 1; }

}  // namespace

void TerminationSignals::install(Previous& previous, int signal) {
  previous.signal = signal;
  if (sigaction(signal, nullptr, &previous.action) != 0 || previous.action.sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = note_termination;
  sigemptyset(&action.sa_mask);
  // The program's reads and writes go on undisturbed; the poll finds the flag.
  action.sa_flags = SA_RESTART;
  previous.replaced = sigaction(signal, &action, nullptr) == 0;
}

void TerminationSignals::restore(const Previous& previous) {
  if (previous.replaced) sigaction(previous.signal, &previous.action, nullptr);
}

TerminationSignals::TerminationSignals() {
  g_requested = 0;
  install(term_, SIGTERM);
  install(hup_, SIGHUP);
}

TerminationSignals::~TerminationSignals() {
  restore(term_);
  restore(hup_);
}

bool termination_requested() { return g_requested != 0; }

}  // namespace gfx
