// The platform core's key queue: the keys a backend hands over, the console
// break, the release rule of a key script, and the calls of platform.h that
// read keys.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "graphics/platform/core.h"
#include "graphics/platform/termination.h"
#include "graphics/platform/test_hooks.h"

namespace gfx {
namespace {

// Exit status of a console break (Ctrl-C, Ctrl-Break): 128 + SIGINT, as a
// shell reports a program stopped by Ctrl-C.
constexpr int kBreakStatus = 130;

}  // namespace

void Core::push_key(int dos_value) {
  if (dos_value == 0 || dos_value < -255 || dos_value > 255) return;
  // A script given with a window is typed first: the real keyboard's keys
  // wait until it is used up.
  if (settings_.scripted && !script_done()) {
    held_.push_back(dos_value);
  } else {
    keys_.push_back(dos_value);
  }
}

void Core::console_break() { break_ = true; }

void Core::window_closed() {
  closed_ = true;
  keys_.clear();
  held_.clear();
}

int Core::kbhit() {
  poll(PollKind::kBusy);
  return has_key() ? 1 : 0;
}

int Core::kbhit_idle() {
  poll(PollKind::kIdle);
  return has_key() ? 1 : 0;
}

int Core::getch() {
  check_break();
  while (!has_key()) poll(PollKind::kIdle);
  return pop_byte();
}

// No key will ever come again: the window is closed, or the headless
// script is used up (its Escs then come one an idle poll).
bool Core::keyboard_gone() const {
  return closed_ || (settings_.headless && script_done()) || (!settings_.headless && !open_ && script_done());
}

void Core::check_break() {
  if (break_ || (pending_scan_ < 0 && !keys_.empty() && keys_.front() == dos_key::kCtrlC))
    throw ExitRequest{kBreakStatus};
}

int Core::pop_byte() {
  check_break();
  if (pending_scan_ >= 0) {
    int scan = pending_scan_;
    pending_scan_ = -1;
    return scan;
  }
  if (keys_.empty()) return 0;
  int v = keys_.front();
  keys_.pop_front();
  polls_without_key_ = 0;
  if (v < 0) {
    pending_scan_ = -v;
    return 0;
  }
  return v & 0xFF;
}

void Core::poll(PollKind kind) {
  if (settings_.poll_budget > 0 && ++polls_without_key_ > settings_.poll_budget)
    throw ExitRequest{kPollBudgetStatus};
  // Asked to end (SIGTERM, SIGHUP): as if the window had been closed.
  if (!closed_ && termination_requested()) window_closed();
  // The headless clock runs whether or not the screen is open; a window
  // is only asked while it exists.
  if (open_ || settings_.headless) backend_->poll(kind, screen_, *this);
  if (kind == PollKind::kIdle) {
    clock_read_ms_ = -1;
    wake_ms_ = kNoDeadline;
  }
  check_break();
  if (has_key()) return;
  if (!held_.empty() && script_done()) {
    keys_.insert(keys_.end(), held_.begin(), held_.end());
    held_.clear();
    return;
  }
  if (closed_ || (!settings_.headless && !open_ && script_done())) {
    // A closed window stops even a drawing at once.
    keys_.push_back(dos_key::kEsc);
    return;
  }
  if (kind == PollKind::kIdle) release_scripted();
}

std::int64_t Core::idle_deadline_ms() const {
  // A key taken during a drawing is already waiting for the program.
  if (has_key() || (!held_.empty() && script_done())) return 0;
  std::int64_t deadline = kNoDeadline;
  if (settings_.scripted && !script_done()) {
    deadline = last_release_ms_ + settings_.script.keys[next_key_].wait_ms;
  } else if (settings_.scripted && settings_.headless) {
    deadline = last_release_ms_ + settings_.script.final_wait_ms;
  }
  if (clock_read_ms_ >= 0) deadline = std::min(deadline, (clock_read_ms_ / 1000 + 1) * 1000);
  return std::min(deadline, wake_ms_);
}

// A scripted key becomes waiting only at an idle poll with no key
// waiting, together with the `!` keys that follow it.
void Core::release_scripted() {
  if (!settings_.scripted) return;
  const Script& script = settings_.script;
  std::int64_t now = backend_->now_ms();
  if (!script_done()) {
    if (now - last_release_ms_ < script.keys[next_key_].wait_ms) return;
    do {
      write_numbered_snapshot();
      keys_.push_back(script.keys[next_key_].value);
      ++next_key_;
    } while (!script_done() && script.keys[next_key_].with_previous);
    last_release_ms_ = now;
    return;
  }
  // In a window the real keyboard takes over after the script.
  if (settings_.headless && now - last_release_ms_ >= script.final_wait_ms) keys_.push_back(dos_key::kEsc);
}

void Core::write_numbered_snapshot() {
  if (settings_.snapshots_dir.empty()) return;
  ++snapshot_count_;
  std::error_code ec;
  std::filesystem::create_directories(settings_.snapshots_dir, ec);
  char name[32];
  std::snprintf(name, sizeof name, "/%04d.png", snapshot_count_);
  std::string path = settings_.snapshots_dir + name;
  if (!write_png(screen_, path) && !snapshots_warned_) {
    std::fprintf(stderr, "rosace: cannot write the snapshot %s\n", path.c_str());
    snapshots_warned_ = true;
  }
}

// ---------------------------------------------------------------- keyboard

int kbhit() { return current_core().kbhit(); }
int kbhit_idle() { return current_core().kbhit_idle(); }
int getch() { return current_core().getch(); }

}  // namespace gfx
