// The core's rules for a window, with a stand-in backend that plays a list
// of events: real keys waiting behind a script, a closed window that stops a
// drawing at once, a console break, the bell.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "graphics/platform/backend.h"
#include "graphics/screen.h"
#include "in_process_run.h"

namespace {

struct Event {
  int at_poll;  // delivered at this poll (counting every poll, from 1)
  enum Kind { kKey, kClose, kBreak } kind;
  int value = 0;
};

struct Log {
  int polls = 0, busy = 0, bells = 0, opens = 0, closes = 0;
};

class FakeWindow final : public gfx::Backend {
 public:
  FakeWindow(std::vector<Event> events, std::shared_ptr<Log> log)
      : events_(std::move(events)), log_(std::move(log)) {}
  bool open(std::string&) override {
    ++log_->opens;
    return true;
  }
  void close() override { ++log_->closes; }
  void poll(gfx::PollKind kind, const gfx::Screen&, gfx::KeySink& sink) override {
    ++log_->polls;
    if (kind == gfx::PollKind::kBusy) ++log_->busy;
    if (kind == gfx::PollKind::kIdle) ++now_;
    for (const Event& e : events_) {
      if (e.at_poll != log_->polls) continue;
      if (e.kind == Event::kKey) sink.push_key(e.value);
      if (e.kind == Event::kClose) sink.window_closed();
      if (e.kind == Event::kBreak) sink.console_break();
    }
  }
  void bell() override { ++log_->bells; }
  std::int64_t now_ms() override { return now_; }

 private:
  std::vector<Event> events_;
  std::shared_ptr<Log> log_;
  std::int64_t now_ = 1000000;
};

int run_window(const std::vector<std::string>& options, std::vector<Event> events, std::shared_ptr<Log> log,
               std::function<int()> program) {
  return rosace_test::run_in_process(options, std::move(program),
                                     std::make_unique<FakeWindow>(std::move(events), std::move(log)))
      .status;
}

TEST(Window, AClosedWindowStopsADrawingAtOnceAndGivesEscForEveryRead) {
  auto log = std::make_shared<Log>();
  int steps = 0;
  std::vector<int> keys;
  std::string line = "unset";
  int status = run_window({}, {{5, Event::kClose}}, log, [&] {
    DebGraph();
    while (!gfx::kbhit() && steps < 1000) ++steps;  // busy polls of a drawing
    keys.push_back(LitTouche());
    keys.push_back(wait_for_key());
    line = gfx::console_gets(10);
    keys.push_back(gfx::getch());
    FinGraph();
    return 3;
  });
  EXPECT_EQ(status, 3);
  EXPECT_EQ(steps, 4);
  EXPECT_EQ(keys, (std::vector<int>{27, 27, 27}));
  EXPECT_EQ(line, "");
  EXPECT_EQ(log->opens, 1);
  EXPECT_EQ(log->closes, 1);
}

TEST(Window, TheScriptIsTypedBeforeTheRealKeysAndTheKeyboardStaysLive) {
  auto log = std::make_shared<Log>();
  std::vector<int> keys;
  int quiet_polls = 0;
  run_window({"--keys", "a !b c"}, {{1, Event::kKey, 'z'}, {2, Event::kKey, -72}, {300, Event::kClose}}, log,
             [&] {
               DebGraph();
               for (int i = 0; i < 5; ++i) keys.push_back(wait_for_key());
               // No Esc after the script in a window: the keyboard is the user's.
               while (!gfx::kbhit_idle()) ++quiet_polls;
               keys.push_back(LitTouche());
               return 0;
             });
  EXPECT_EQ(keys, (std::vector<int>{'a', 'b', 'c', 'z', -72, 27}));
  EXPECT_GT(quiet_polls, 200);
}

TEST(Window, AConsoleBreakEndsTheRunWithoutReadingMore) {
  auto log = std::make_shared<Log>();
  int reads = 0;
  int status = run_window({}, {{3, Event::kKey, 'x'}, {4, Event::kBreak}}, log, [&] {
    DebGraph();
    while (true) {
      wait_for_key();
      ++reads;
    }
    return 0;
  });
  EXPECT_EQ(status, 130);
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(log->closes, 1);  // the window is closed on the way out
}

TEST(Window, ABreakKeyWaitingAheadOfOthersEndsTheRun) {
  auto log = std::make_shared<Log>();
  std::vector<int> keys;
  int status = run_window({}, {{2, Event::kKey, 'x'}, {2, Event::kKey, 3}, {2, Event::kKey, 'y'}}, log, [&] {
    DebGraph();
    while (true) keys.push_back(wait_for_key());
    return 0;
  });
  EXPECT_EQ(status, 130);
  EXPECT_EQ(keys, std::vector<int>{'x'});
}

TEST(Window, BellsRingOnlyWithTheScreenOpen) {
  auto log = std::make_shared<Log>();
  run_window({}, {}, log, [&] {
    gfx::bell();  // no screen yet: traced, but no window to ring
    DebGraph();
    gfx::console_write("a\ab\a");
    gfx::bell();
    FinGraph();
    return 0;
  });
  EXPECT_EQ(log->bells, 3);
}

}  // namespace
