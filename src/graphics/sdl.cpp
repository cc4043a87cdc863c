// The window front end: shows the core's screen through SDL2.
#include <memory>
#include <string>

#include "graphics/backend.h"

namespace gfx {
namespace {

// A backend without a window: open() fails on each call and leaves its reason in `error`, while
// polling delivers no key and the clock stays at 0.
class SdlBackend final : public Backend {
 public:
  explicit SdlBackend(const WindowOptions& options) : options_(options) {}
  bool open(std::string& error) override {
    // Byte 0x88 is ê in code page 437; the escape ends there because the t after it is no
    // hexadecimal digit.
    error = "fen\x88tre indisponible (essayer --headless)";
    return false;
  }
  void close() override {}
  void poll(PollKind, const Screen&, KeySink&) override {}
  void bell() override {}
  std::int64_t now_ms() override { return 0; }

 private:
  WindowOptions options_;
};

}  // namespace

std::unique_ptr<Backend> make_sdl_backend(const WindowOptions& options) {
  return std::make_unique<SdlBackend>(options);
}

}  // namespace gfx
