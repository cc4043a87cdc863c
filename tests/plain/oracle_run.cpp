// The in-process runs of the oracle comparisons.
#include "oracle_run.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <sstream>
#include <utility>
#include <vector>

#include "graphics/platform/backend.h"
#include "graphics/platform/platform.h"
#include "graphics/platform/run.h"
#include "graphics/platform/test_hooks.h"
#include "graphics/screen.h"
#include "numtheory/period_tables.h"

namespace oracle {
namespace {

// A screen that delivers a key at the given busy poll of a drawing, as a
// key pressed while it is being drawn.
class KeyAtPoll final : public gfx::Backend {
 public:
  bool open(std::string&) override { return true; }
  void close() override {}
  void poll(gfx::PollKind kind, const gfx::Screen&, gfx::KeySink& sink) override {
    if (kind != gfx::PollKind::kBusy) return;
    // The count rises before the comparison, so the first busy poll is number 1 and a key_at of 0
    // matches none. Equality, not a threshold, gives one key press per drawing.
    if (++busy_polls == key_at) sink.push_key(' ');
  }
  void bell() override {}
  std::int64_t now_ms() override { return 0; }

  std::int64_t busy_polls = 0;
  std::int64_t key_at = 0;
};

// This points into the screen that the run settings own, so it is valid only while under_screen is
// running.
KeyAtPoll* g_screen = nullptr;
// The run takes a plain function pointer, which can carry no captures, so the body reaches
// body_main through this global.
std::function<void()> g_body;

int body_main(int, char**) {
  DebGraph();
  const PeriodTables tables;
  g_body();
  return 0;
}

}  // namespace

void under_screen(std::function<void()> body) {
  auto screen = std::make_unique<KeyAtPoll>();
  // The raw pointer must be taken before the screen is moved into the settings.
  g_screen = screen.get();
  g_body = std::move(body);
  reset_screen();
  char name[] = "oracle";
  char* argv[] = {name, nullptr};
  gfx::RunSettings settings;
  settings.backend = std::move(screen);
  gfx::run(1, argv, &body_main, std::move(settings));
  g_screen = nullptr;
}

// Must be called from within under_screen, since it uses g_screen unchecked.
Captured capture(const std::function<void()>& drawing, std::int64_t key_at) {
  Captured c;
  g_screen->busy_polls = 0;
  g_screen->key_at = key_at;
  gfx::capture_trace(&c.trace);
  drawing();
  gfx::capture_trace(nullptr);
  // The count is read and key_at cleared before the kbhit below, so a poll made there neither adds
  // to the count nor presses a key.
  c.busy_polls = g_screen->busy_polls;
  g_screen->key_at = 0;
  c.key_waiting = gfx::kbhit() != 0;
  if (c.key_waiting) gfx::getch();
  return c;
}

std::string first_difference(const std::string& plain, const std::string& fast) {
  std::istringstream in_plain(plain), in_fast(fast);
  std::string a, b;
  for (int line = 1;; ++line) {
    // Both traces advance on every pass, so the one that runs out first is shown as <end> against
    // the other's line.
    const bool more_a = static_cast<bool>(std::getline(in_plain, a));
    const bool more_b = static_cast<bool>(std::getline(in_fast, b));
    if (!more_a && !more_b) return "";
    if (!more_a || !more_b || a != b) {
      return "trace line " + std::to_string(line) + ": plain [" + (more_a ? a : "<end>") + "] fast [" +
             (more_b ? b : "<end>") + "]";
    }
  }
}

std::string first_pixel_difference(const std::vector<std::uint8_t>& plain, const std::uint8_t* fast) {
  if (std::memcmp(plain.data(), fast, plain.size()) == 0) return "";
  // The equal case has already returned, so mismatch stops at a real pixel and both iterators can
  // be read. Pixels lie row by row: the remainder by the width is x and the quotient is y.
  const auto at = std::mismatch(plain.begin(), plain.end(), fast);
  const auto i = at.first - plain.begin();
  return "pixel (" + std::to_string(i % gfx::kScreenWidth) + ", " + std::to_string(i / gfx::kScreenWidth) +
         ") plain " + std::to_string(int{*at.first}) + " fast " + std::to_string(int{*at.second});
}

}  // namespace oracle
