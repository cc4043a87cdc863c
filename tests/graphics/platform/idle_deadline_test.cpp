// How long a window backend may sleep at an idle poll (KeySink's
// idle_deadline_ms): until a key when the program only waits for one, not
// at all when a key taken during a drawing already waits, until the next
// second when the program is timing a wait, until the script's next key.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "graphics/platform/backend.h"
#include "graphics/platform/platform.h"
#include "graphics/platform/run.h"

namespace {

constexpr std::int64_t kNone = gfx::KeySink::kNoDeadline;
constexpr std::int64_t kStart = 1'000'000'250;  // a quarter past a second

// A window that notes the deadline of every idle poll, hands an Up at the
// busy poll `key_at_busy` and an Esc at the idle poll `esc_at_idle`, and
// lets 10 ms pass at each idle poll.
struct Polls {
  std::vector<std::int64_t> deadlines{};  // ms from the poll's clock, 0 for due; kNone kept
  int key_at_busy = -1;
  int esc_at_idle = 3;
};

class NotingBackend final : public gfx::Backend {
 public:
  explicit NotingBackend(Polls& polls) : polls_(polls) {}
  bool open(std::string&) override { return true; }
  void close() override {}
  void poll(gfx::PollKind kind, const gfx::Screen&, gfx::KeySink& sink) override {
    if (kind == gfx::PollKind::kBusy) {
      if (busy_++ == polls_.key_at_busy) sink.push_key(-72);
      return;
    }
    const std::int64_t deadline = sink.idle_deadline_ms();
    polls_.deadlines.push_back(deadline == kNone ? kNone : std::max<std::int64_t>(deadline - now_, 0));
    now_ += 10;
    if (static_cast<int>(polls_.deadlines.size()) == polls_.esc_at_idle) sink.push_key(27);
  }
  void bell() override {}
  std::int64_t now_ms() override { return now_; }

 private:
  Polls& polls_;
  int busy_ = 0;
  std::int64_t now_ = kStart;
};

Polls* g_polls = nullptr;

std::unique_ptr<gfx::Backend> noting_window(const gfx::WindowOptions&) {
  return std::make_unique<NotingBackend>(*g_polls);
}

int run_with(std::vector<std::string> words, gfx::ProgramMain program, Polls& polls) {
  g_polls = &polls;
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  return gfx::run(static_cast<int>(words.size()), argv.data(), program, {.window = &noting_window});
}

void open_screen() {
  int driver = 0, mode = 0;
  gfx::initgraph(&driver, &mode, "");
}

int wait_for_keys(int, char**) {
  open_screen();
  while (gfx::getch() != 27) {
  }
  return 0;
}

// A drawing polled busy three times, then the main loop: an idle poll, then
// the key read whole.
int draw_then_wait(int, char**) {
  open_screen();
  for (int i = 0; i < 3; ++i) gfx::kbhit();
  for (;;) {
    if (!gfx::kbhit_idle()) continue;
    const int c = gfx::getch();
    if (c == 27) return 0;
    if (c == 0) gfx::getch();
  }
}

// The screen saver's pause: the clock read before every poll.
int timed_wait(int, char**) {
  open_screen();
  const std::int64_t t0 = gfx::clock_seconds();
  while (gfx::difftime(gfx::clock_seconds(), t0) < 5) {
    if (gfx::kbhit_idle()) break;
  }
  // Then a plain wait: the clock no longer read.
  while (gfx::getch() != 27) {
  }
  return 0;
}

TEST(IdleDeadline, APlainWaitForAKeyHasNone) {
  Polls polls;
  EXPECT_EQ(run_with({"rosace"}, &wait_for_keys, polls), 0);
  EXPECT_EQ(polls.deadlines, (std::vector<std::int64_t>{kNone, kNone, kNone}));
}

TEST(IdleDeadline, AKeyTakenDuringADrawingIsDueAtOnce) {
  Polls polls{.key_at_busy = 1, .esc_at_idle = 2};
  EXPECT_EQ(run_with({"rosace"}, &draw_then_wait, polls), 0);
  // The Up taken at the second busy poll, then the wait for the Esc.
  EXPECT_EQ(polls.deadlines, (std::vector<std::int64_t>{0, kNone}));
}

TEST(IdleDeadline, ATimedWaitEndsEachPollByTheNextSecond) {
  Polls polls{.esc_at_idle = 2};
  EXPECT_EQ(run_with({"rosace"}, &timed_wait, polls), 0);
  // The Esc ends the pause at its second poll; the one after it is the
  // plain wait's, which ends the run on the Esc already waiting.
  ASSERT_GE(polls.deadlines.size(), 2u);
  EXPECT_EQ(polls.deadlines[0], 750);
  EXPECT_EQ(polls.deadlines[1], 740);
}

TEST(IdleDeadline, AScriptWithAWindowWakesForItsNextKey) {
  Polls polls{.esc_at_idle = 10};
  EXPECT_EQ(run_with({"rosace", "--keys=wait:0.5 Up wait:0.1 Esc"}, &wait_for_keys, polls), 0);
  ASSERT_GE(polls.deadlines.size(), 3u);
  EXPECT_EQ(polls.deadlines[0], 500);
  EXPECT_EQ(polls.deadlines[1], 490);
}

}  // namespace
