// The in-process runner: a fresh folder for the trace and the snapshot, a
// fresh screen, and the body run as the program's main under gfx::run.
#include "in_process_run.h"

#include "graphics/platform/platform.h"
#include "graphics/platform/run.h"
#include "graphics/screen.h"

namespace rosace_test {
namespace {

// gfx::run takes a plain function: the body of the run in progress.
std::function<int()>* g_body = nullptr;
int body_main(int, char**) { return (*g_body)(); }

}  // namespace

InProcessRun run_in_process(const std::vector<std::string>& options, std::function<int()> body,
                            std::unique_ptr<gfx::Backend> backend) {
  const std::filesystem::path folder = make_run_folder();
  const std::filesystem::path trace = folder / "trace.txt", snapshot = folder / "snapshot.png";
  std::vector<std::string> words = {"rosace"};
  words.insert(words.end(), options.begin(), options.end());
  words.insert(words.end(), {"--trace", trace.string(), "--snapshot", snapshot.string()});
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(words.size());

  reset_screen();
  g_body = &body;
  InProcessRun r;
  r.status = gfx::run(argc, argv.data(), &body_main, {.backend = std::move(backend)});
  g_body = nullptr;
  r.trace = read_trace(trace);
  r.snapshot = read_png(snapshot);
  return r;
}

InProcessRun run_headless_in_process(const std::string& keys, std::function<int()> body) {
  return run_in_process({"--headless", "--keys", keys}, std::move(body));
}

}  // namespace rosace_test
