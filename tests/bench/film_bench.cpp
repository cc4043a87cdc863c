// Time of the films against the drawing of their figures alone: the walk's
// film of 24 frames of 5501 in base 2 walking Right beside the 24 figures it
// shows; the slow drawing's film of the same figure beside the figure drawn
// whole once for each of its frames (a frame shows at most the whole
// figure). Each side is a whole headless run of the program's platform
// layer, so that both pay the same start; the ratios are printed at the end.
//
//   ./build.sh bench [GOOGLE BENCHMARK OPTIONS]
#include <benchmark/benchmark.h>
#include <gif_lib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "app/film.h"
#include "app/key_actions.h"
#include "app/key_moves.h"
#include "app/state.h"
#include "figure/figure.h"
#include "graphics/platform/dos_keys.h"
#include "graphics/platform/run.h"
#include "graphics/screen.h"
#include "numtheory/period_tables.h"

namespace {

namespace fs = std::filesystem;

constexpr std::int32_t kNumber = 5501;
constexpr std::int32_t kBase = 2;
constexpr int kWalkFrames = 24;

std::string film_path() {
  static const std::string path =
      (fs::temp_directory_path() / ("rosace-film-bench-" + std::to_string(::getpid()) + ".gif")).string();
  return path;
}

// The film's command line, as the entry point hands it over.
int make_film(std::vector<std::string> words) {
  words.insert(words.begin(), {"--film", film_path(), std::to_string(kNumber), std::to_string(kBase)});
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  return film_main(static_cast<int>(argv.size()) - 1, argv.data());
}

// The frames of the GIF at `path`, 0 when it does not decode.
int frames_in(const std::string& path) {
  int error = 0;
  GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
  if (gif == nullptr) return 0;
  const int frames = DGifSlurp(gif) == GIF_OK ? gif->ImageCount : 0;
  DGifCloseFile(gif, &error);
  return frames;
}

// The figures alone, in a headless run of their own: the first pair's,
// then, `moves` times, either one after a step of the walk or the same
// again (`walk` false).
int moves_to_draw = 0;
bool walk_to_draw = true;
int draw_figures(int, char**) {
  DebGraph();
  const PeriodTables tables;
  gl_Nombre = kNumber;
  gl_Base = kBase;
  GraphePremBase(gl_Nombre, gl_Base);
  const moves::PairMove right = key_moves::move_of_key(dos_key::kRight);
  for (int i = 0; i < moves_to_draw; ++i) {
    if (walk_to_draw) apply_move(right);
    GraphePremBase(gl_Nombre, gl_Base);
  }
  return 0;
}

int figures_alone(int moves, bool walk) {
  moves_to_draw = moves;
  walk_to_draw = walk;
  char name[] = "film_bench", headless[] = "--headless";
  char* argv[] = {name, headless, nullptr};
  return gfx::run(2, argv, &draw_figures);
}

// state.range(0): 1 for the film, 0 for its figures alone.
void bm_walk(benchmark::State& state) {
  const bool film = state.range(0) != 0;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's own counter
    const int status =
        film ? make_film({"--frames", std::to_string(kWalkFrames)}) : figures_alone(kWalkFrames - 1, true);
    if (status != 0) state.SkipWithError("the run failed");
  }
  if (film) state.counters["bytes"] = static_cast<double>(fs::file_size(film_path()));
}

// The slow drawing's frames, from a film made before the benchmarks.
int drawing_frames = 0;

void bm_drawing(benchmark::State& state) {
  const bool film = state.range(0) != 0;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's own counter
    const int status = film ? make_film({"--draw"}) : figures_alone(drawing_frames - 1, false);
    if (status != 0) state.SkipWithError("the run failed");
  }
  if (film) state.counters["bytes"] = static_cast<double>(fs::file_size(film_path()));
  state.counters["frames"] = drawing_frames;
}

BENCHMARK(bm_walk)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(bm_drawing)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        medians[run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedRealTime();
      }
    }
  }
  std::map<std::string, double> medians;  // ms, by "bm_walk/1" and the like
};

}  // namespace

int main(int argc, char** argv) {
  // The film prints its path at every run: the benchmark's tables go to
  // standard error instead.
  if (std::freopen("/dev/null", "w", stdout) == nullptr) return 1;
  std::vector<char*> args(argv, argv + argc);
  char repetitions[] = "--benchmark_repetitions=7";
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  char aggregates[] = "--benchmark_report_aggregates_only=true";
  args.insert(args.begin() + 1, {repetitions, interleave, aggregates});
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 2;
  if (make_film({"--draw"}) != 0 || (drawing_frames = frames_in(film_path())) < 2) {
    std::fprintf(stderr, "film_bench: the slow drawing's film could not be made\n");
    return 1;
  }
  SummaryReporter reporter;
  reporter.SetOutputStream(&std::cerr);
  reporter.SetErrorStream(&std::cerr);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::error_code ec;
  fs::remove(film_path(), ec);

  std::fprintf(stderr, "\n| film | film (ms) | its figures alone (ms) | ratio |\n|---|---|---|---|\n");
  const auto row = [&](const char* title, const std::string& key) {
    const auto film = reporter.medians.find(key + "/1");
    const auto alone = reporter.medians.find(key + "/0");
    if (film == reporter.medians.end() || alone == reporter.medians.end()) return;
    std::fprintf(stderr, "| %s | %.1f | %.1f | %.2f |\n", title, film->second, alone->second,
                 film->second / alone->second);
  };
  row("24 frames of 5501 / 2 walking Right", "bm_walk");
  row(("the slow drawing of 5501 / 2, " + std::to_string(drawing_frames) + " frames").c_str(), "bm_drawing");
  return 0;
}
