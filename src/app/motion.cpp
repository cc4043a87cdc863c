// The slow drawing and the walk played. The slow drawing is the figure's
// own drawing watched: the watcher pauses it on the clock between chords,
// so that the screen it ends on is the figure's, byte for byte, and the
// headless clock makes it the same on every run. The walk is the main
// loop's move applied again and again, each followed by its figure.
#include "app/motion.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/key_moves.h"
#include "app/state.h"
#include "explain/language.h"
#include "figure/drawing_watch.h"
#include "figure/figure.h"
#include "graphics/platform/platform.h"
#include "graphics/screen.h"
#include "graphics/subject.h"
#include "numtheory/arith.h"

namespace {

// ---------------------------------------------------------------- words

struct CycleWords {
  explain::Language language;
  const char* place;  // the cycle's place: its number, then the count
  const char* more;   // after the remainders named, when there are more
};
constexpr CycleWords kCycleWords[] = {
    {explain::Language::kFrench, "cycle %d sur %d : ", " \u2192 \u2026"},
    {explain::Language::kEnglish, "cycle %d of %d: ", " \u2192 \u2026"},
};
static_assert(std::size(kCycleWords) == std::size(explain::kLanguages), "a language lacks the cycle's words");

const CycleWords& cycle_words(explain::Language language) {
  for (const CycleWords& words : kCycleWords) {
    if (words.language == language) return words;
  }
  return kCycleWords[0];
}

// ---------------------------------------------------------------- the slow drawing

// The cycle named in the title and the panel, while one is.
std::optional<NamedCycle> g_named;

// What the figure of (n, b) will draw, b in 1 .. n - 1: its cycles, and its
// marks (a chord each, one for a cycle of two, which draws its only chord
// once, and a point for a fixed residue or a fraction that terminates), as
// the cycle drawing meets them until it ends.
struct CyclePlan {
  int cycles = 0;
  std::int64_t marks = 0;
};

CyclePlan plan_cycles(std::int32_t n, std::int32_t b) {
  CyclePlan plan;
  std::vector<std::uint8_t> seen(static_cast<std::size_t>(n));
  // Where the n - 1 steps of the long division take k.
  const std::int64_t power = power_mod(b, n - 1, n);
  std::int32_t covered = 0;
  for (std::int32_t k = 1; k < n; ++k) {
    const auto c = static_cast<std::int32_t>(k * power % n);
    if (c == 0) {
      ++plan.marks;
      break;
    }
    if (seen[static_cast<std::size_t>(c)] != 0) continue;
    std::int32_t length = 0;
    std::int32_t r = c;
    do {
      seen[static_cast<std::size_t>(r)] = 1;
      r = static_cast<std::int32_t>(std::int64_t{r} * b % n);
      ++length;
    } while (r != c && length < n);
    ++plan.cycles;
    plan.marks += length == 2 ? 1 : length;
    covered += length;
    if (length == n - 1 || covered == n - 1) break;
  }
  return plan;
}

// Paces the figure: a pause once its texts are written, then one each time
// another kSlowDrawingSteps-th of its marks is drawn, each pause ending at
// its own time from the start (a late one shortens the next). A key stops
// the pauses; the figure, finding it, stops too.
class SlowDrawing final : public DrawingWatch {
 public:
  SlowDrawing() = default;
  ~SlowDrawing() override {
    // The title and the panel no longer name a cycle.
    g_named.reset();
    if (named_) gfx::show_subject(gfx::ScreenKind::kFigure, n_, b_);
  }
  SlowDrawing(const SlowDrawing&) = delete;
  SlowDrawing& operator=(const SlowDrawing&) = delete;

  void cycles_begin(std::int32_t n, std::int32_t b) override {
    n_ = n;
    b_ = b;
    const CyclePlan plan = plan_cycles(n, b);
    cycles_ = plan.cycles;
    marks_ = std::max<std::int64_t>(plan.marks, 1);
    steps_ = static_cast<int>(std::min<std::int64_t>(marks_, kSlowDrawingSteps));
    pause_ms_ = kSlowDrawingMs / (steps_ + 1);
    start_ms_ = gfx::clock_ms();
    pause();
  }

  void cycle_begins(std::int32_t start, std::int32_t length) override {
    ++cycle_;
    std::vector<std::int32_t> remainders;
    std::int32_t r = start;
    const auto named = std::min<std::size_t>(static_cast<std::size_t>(length), kNamedRemainders);
    for (std::size_t i = 0; i < named; ++i) {
      remainders.push_back(r);
      r = static_cast<std::int32_t>(std::int64_t{r} * b_ % n_);
    }
    cycle_named_ = {.index = cycle_,
                    .count = std::max(cycles_, cycle_),
                    .remainders = std::move(remainders),
                    .more = named < static_cast<std::size_t>(length)};
    detail_ =
        cycle_detail(cycle_named_.index, cycle_named_.count, cycle_named_.remainders, cycle_named_.more);
    detail_shown_ = false;
  }

  void marked() override {
    ++marked_;
    if (paused_ <= steps_ && marked_ * steps_ / marks_ >= paused_) pause();
  }

 private:
  void pause() {
    ++paused_;
    if (stopped_) return;
    if (!detail_shown_ && !detail_.empty()) {
      g_named = cycle_named_;
      gfx::show_subject(gfx::ScreenKind::kFigure, n_, b_, detail_);
      detail_shown_ = true;
      named_ = true;
    }
    // What was drawn since the last pause is shown as the pause begins.
    if (gfx::kbhit() != 0) {
      stopped_ = true;
      return;
    }
    const std::int64_t until = start_ms_ + paused_ * pause_ms_;
    while (gfx::clock_ms() < until) {
      gfx::wake_by(until);
      if (gfx::kbhit_idle() != 0) {
        stopped_ = true;
        return;
      }
    }
  }

  std::int32_t n_ = 0;
  std::int32_t b_ = 0;
  int cycles_ = 0;
  std::int64_t marks_ = 1;
  int steps_ = 1;
  std::int64_t pause_ms_ = 0;
  std::int64_t start_ms_ = 0;
  std::int64_t marked_ = 0;
  int paused_ = 0;
  int cycle_ = 0;
  NamedCycle cycle_named_;
  std::string detail_;
  bool detail_shown_ = false;
  bool named_ = false;
  bool stopped_ = false;
};

// The figure's watcher for exactly the length of a drawing, however the
// drawing is left.
class Watching {
 public:
  explicit Watching(DrawingWatch& watch) { watch_drawing(&watch); }
  ~Watching() { watch_drawing(nullptr); }
  Watching(const Watching&) = delete;
  Watching& operator=(const Watching&) = delete;
};

// ---------------------------------------------------------------- the walk

int faster(int pace_ms) {
  int pace = kPaceSteps[0];
  for (const int step : kPaceSteps) {
    if (step < pace_ms) pace = step;
  }
  return pace;
}

int slower(int pace_ms) {
  for (const int step : kPaceSteps) {
    if (step > pace_ms) return step;
  }
  return kMaxPaceMs;
}

}  // namespace

std::string cycle_detail(int index, int count, std::span<const std::int32_t> remainders, bool more) {
  const CycleWords& words = cycle_words(explain::environment_language());
  std::string text = strprintf(words.place, index, count);
  for (std::size_t i = 0; i < remainders.size(); ++i) {
    if (i > 0) text += " \u2192 ";
    text += std::to_string(remainders[i]);
  }
  if (more) text += words.more;
  return text;
}

const NamedCycle* named_cycle() { return g_named ? &*g_named : nullptr; }

bool draw_slowly(LoopPass&, int) {
  {
    SlowDrawing slow;
    const Watching watching(slow);
    GraphePremBase(gl_Nombre, gl_Base);
  }
  if (gfx::kbhit() == 0) return false;
  // A key stopped it: taken, and the whole figure drawn in its place.
  LitTouche();
  return true;
}

bool is_walk_key(std::int16_t value) {
  return std::any_of(std::begin(kWalkKeys), std::end(kWalkKeys),
                     [value](const WalkKey& key) { return key.value == value; });
}

PlayChoice& play_choice() {
  static PlayChoice choice;
  return choice;
}

bool choose_play(std::string_view move_word, double pace_seconds) {
  const auto* key = std::find_if(std::begin(kWalkKeys), std::end(kWalkKeys),
                                 [move_word](const WalkKey& k) { return k.word == move_word; });
  const double pace_ms = std::round(pace_seconds * 1000);
  if (key == std::end(kWalkKeys) || !(pace_ms >= kMinPaceMs && pace_ms <= kMaxPaceMs)) return false;
  play_choice() = {.move = key->value, .pace_ms = static_cast<int>(pace_ms)};
  return true;
}

bool play_walk(LoopPass&, int) {
  PlayChoice& choice = play_choice();
  const moves::PairMove move = key_moves::move_of_key(choice.move);
  if (move == nullptr) return false;
  for (;;) {
    apply_move(move);
    GraphePremBase(gl_Nombre, gl_Base);
    // A key that came during the drawing cut it short.
    bool cut = gfx::kbhit() != 0;
    const std::int64_t step_ms = gfx::clock_ms();
    for (;;) {
      // The wait ends at the step's time, or sooner with a key; the wake
      // comes first, as a wait without it lasts to the clock's next second.
      const std::int64_t until = step_ms + choice.pace_ms;
      if (gfx::clock_ms() >= until) break;
      gfx::wake_by(until);
      if (gfx::kbhit_idle() != 0) {
        const std::int16_t key = LitTouche();
        if (key != kFasterKey && key != kSlowerKey) return cut;
        choice.pace_ms = key == kFasterKey ? faster(choice.pace_ms) : slower(choice.pace_ms);
        if (cut) {
          GraphePremBase(gl_Nombre, gl_Base);
          cut = gfx::kbhit() != 0;
        }
      }
    }
  }
}
