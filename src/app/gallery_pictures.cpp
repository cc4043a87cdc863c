// Drawing the gallery's pictures: one headless run of the platform layer in
// which the program's own figure draws every pair in turn, each screen taken
// as the backend is shown it.
#include "app/gallery_pictures.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

#include "app/config.h"
#include "app/state.h"
#include "explain/page_texts.h"
#include "figure/figure.h"
#include "graphics/platform/backend.h"
#include "graphics/platform/run.h"
#include "graphics/screen.h"
#include "numtheory/period_tables.h"

namespace gallery {
namespace {

// The backend of the drawing run: nothing to show, only the screen kept
// where the run can take it.
class CaptureBackend final : public gfx::Backend {
 public:
  explicit CaptureBackend(const gfx::Screen** shown) : shown_(shown) {}
  bool open(std::string&) override { return true; }
  void close() override {}
  void poll(gfx::PollKind, const gfx::Screen& screen, gfx::KeySink&) override { *shown_ = &screen; }
  void bell() override {}
  std::int64_t now_ms() override { return kEpochMs; }

 private:
  // The headless clock's start, 2001-01-01: the drawings never read it.
  static constexpr std::int64_t kEpochMs = 978307200000;
  const gfx::Screen** shown_;
};

// What one drawing run is asked and gives back; the program's main of the
// run reaches it through `g_job`.
struct Job {
  const std::vector<Portrait>* portraits = nullptr;
  std::optional<gfx::DosTextReader> init;
  std::vector<Picture> pictures;
  const gfx::Screen* shown = nullptr;
};
Job* g_job = nullptr;

// The screen as the backend was last shown it: a busy poll shows it, and
// reads no key.
const gfx::Screen& current_screen(Job& job) {
  gfx::kbhit();
  return *job.shown;
}

int draw_main(int, char**) {
  Job& job = *g_job;
  reset_screen();
  DebGraph();
  const PeriodTables tables;
  if (tables.missing() != nullptr) return 1;
  set_default_config();
  if (job.init) read_init(*job.init);
  set_palette_thresholds({gl_Palier1, gl_Palier2, gl_Palier3});

  constexpr std::size_t kScreenPixels = std::size_t{gfx::kScreenWidth} * gfx::kScreenHeight;
  for (const Portrait& portrait : *job.portraits) {
    Picture picture;
    picture.pixels.resize(std::size_t{gfx::kScreenWidth} * kPictureHeight);
    // The main loop's recall: the pair becomes the current one and the
    // figure is drawn from a cleared screen.
    GraphePremBase(portrait.pair.number, portrait.pair.base);
    const gfx::Screen& figure = current_screen(job);
    std::copy_n(figure.pixels.begin(), kScreenPixels, picture.pixels.begin());
    for (std::size_t i = 0; i < picture.rgb.size(); ++i) picture.rgb[i] = gfx::ega_rgb(figure.palette[i]);

    // The band is drawn at the top of a cleared screen, in the program's
    // font, and taken from there.
    gfx::clearviewport();
    gfx::setcolor(15);
    gfx::outtextxy(kLabelX, kLabelY, band_label(portrait.k, portrait.pair));
    const gfx::Screen& band = current_screen(job);
    std::copy_n(band.pixels.begin(), std::size_t{gfx::kScreenWidth} * kBandHeight,
                picture.pixels.begin() + static_cast<std::ptrdiff_t>(kScreenPixels));
    job.pictures.push_back(std::move(picture));
  }
  FinGraph();
  return 0;
}

}  // namespace

std::string key_name(int k) { return (k >= 12 ? "Shift-F" : "F") + std::to_string(k % 12 + 1); }

std::string key_shown(int k, explain::Language language) {
  return explain::page_key_name(language, key_name(k));
}

std::string band_label(int k, const Pair& pair) {
  constexpr explain::Language kFrench = explain::Language::kFrench;
  const std::string label =
      explain::fill(explain::page_word(kFrench, "gallery-label"), {{"key", key_shown(k, kFrench)},
                                                                   {"number", std::to_string(pair.number)},
                                                                   {"base", std::to_string(pair.base)}});
  const std::optional<std::string> bytes = gfx::cp437_text(label);
  // The label's words are the program's own: a character the font lacks is
  // a fault of its tables, checked in every build.
  if (!bytes) {
    std::fprintf(stderr, "rosace: the gallery's band cannot show \"%s\"\n", label.c_str());
    std::abort();
  }
  return *bytes;
}

Pair pair_of(const std::int32_t (&table)[15][4], int k) {
  const int row = k % 12 + 1;
  const int column = k >= 12 ? 2 : 0;
  return {table[row][column], table[row][column + 1]};
}

Pair pair_of(const std::array<std::array<std::int32_t, 4>, 13>& table, int k) {
  const auto row = static_cast<std::size_t>(k % 12 + 1);
  const auto column = static_cast<std::size_t>(k >= 12 ? 2 : 0);
  return {table[row][column], table[row][column + 1]};
}

const std::optional<portrait::ValueFault>& fault_of(const portrait::GalleryPortraits& read, int k) {
  return read.faults[static_cast<std::size_t>(k % 12 + 1)][k >= 12 ? 1 : 0];
}

std::vector<Picture> draw_pictures(const std::vector<Portrait>& portraits,
                                   std::optional<gfx::DosTextReader> init) {
  Job job;
  job.portraits = &portraits;
  job.init = std::move(init);
  g_job = &job;
  // Headless with an empty script: no key ever interrupts a drawing, and the
  // console lines of a bad INIT.TXT are answered with an empty line.
  char program[] = "rosace";
  char headless[] = "--headless";
  char* argv[] = {program, headless, nullptr};
  gfx::RunSettings settings;
  settings.backend = std::make_unique<CaptureBackend>(&job.shown);
  const int status = gfx::run(2, argv, &draw_main, std::move(settings));
  g_job = nullptr;
  if (status != 0 || job.pictures.size() != portraits.size()) return {};
  return std::move(job.pictures);
}

}  // namespace gallery
