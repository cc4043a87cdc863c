// The headless front end: no display, no sound, a virtual clock. The screen
// lives in the core; this backend only keeps time, so that a scripted run
// gives the same screens and files on every machine.
#include <memory>

#include "graphics/platform/backend.h"

namespace gfx {
namespace {

// 2001-01-01 00:00:00.000 UTC.
constexpr std::int64_t kHeadlessEpochMs = 978307200000;

class HeadlessBackend final : public Backend {
 public:
  bool open(std::string&) override { return true; }
  void close() override {}
  void poll(PollKind kind, const Screen&, KeySink&) override {
    // Only waiting takes time: a drawing and its busy polls are instant.
    if (kind == PollKind::kIdle) ++now_;
  }
  void bell() override {}
  std::int64_t now_ms() override { return now_; }

 private:
  std::int64_t now_ = kHeadlessEpochMs;
};

}  // namespace

std::unique_ptr<Backend> make_headless_backend() { return std::make_unique<HeadlessBackend>(); }

}  // namespace gfx
