// The window's title and the page's panel for what the screen shows.
#include "app/subject_words.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/motion.h"
#include "app/save_notice.h"
#include "app/state.h"
#include "explain/explanation.h"
#include "explain/language.h"
#include "explain/page_texts.h"
#include "explain/panel.h"
#include "graphics/subject.h"

namespace {

// The explanation's screen for the program's, where it has one.
std::optional<explain::Screen> explained_screen(const gfx::Subject& subject) {
  switch (gfx::screen_kind(subject)) {
    case gfx::ScreenKind::kFigure: return explain::Screen::kFigure;
    case gfx::ScreenKind::kPlan: return explain::Screen::kPlan;
    default: return std::nullopt;
  }
}

// The page's name for a screen the explanation leaves to the page's texts
// (explain/page_texts.h's screen_panel_json), or none.
std::string_view page_screen(const gfx::Subject& subject) {
  switch (gfx::screen_kind(subject)) {
    case gfx::ScreenKind::kWelcome: return "welcome";
    case gfx::ScreenKind::kHelp: return "help";
    case gfx::ScreenKind::kEditMode: return "edit";
    case gfx::ScreenKind::kCharacterTable: return "characters";
    case gfx::ScreenKind::kSaveDialog: return "save";
    case gfx::ScreenKind::kErrorPage: return "error";
    case gfx::ScreenKind::kSaver: return "saver";
    default: return {};
  }
}

}  // namespace

std::string subject_title(const gfx::Subject& subject) {
  const explain::Language language = explain::environment_language();
  std::string title = explain::window_title(subject.n, subject.b, language);
  if (!subject.detail.empty()) title += " \u2014 " + subject.detail;
  // A file that could not be written stays named until it is.
  return title + unsaved_notice(language);
}

std::string subject_panel(const gfx::Subject& subject, std::string_view language) {
  const explain::Language in = explain::parse_language(language).value_or(explain::Language::kEnglish);
  const std::optional<explain::Screen> screen = explained_screen(subject);
  if (const std::string_view page = page_screen(subject); !screen && !page.empty()) {
    return explain::screen_panel_json(subject.n, subject.b, page, in);
  }
  if (!screen) return {};
  // The crossings' colours under the palette thresholds of INIT.TXT.
  std::string panel =
      explain::panel_json(subject.n, subject.b, *screen, in, {gl_Palier1, gl_Palier2, gl_Palier3});
  // The cycle being drawn (the slow drawing's), for the page to name beside
  // the panel in its own words.
  const NamedCycle* cycle = named_cycle();
  if (cycle != nullptr && !subject.detail.empty() && panel.size() > 1 && panel.back() == '}') {
    std::string remainders;
    // Appended piece by piece, never "," + std::to_string(...): GCC 12 at
    // -O3 warns there of an overlap that cannot happen (-Wrestrict).
    for (const std::int32_t r : cycle->remainders)
      remainders.append(remainders.empty() ? "" : ",").append(std::to_string(r));
    panel.insert(panel.size() - 1, ",\"cycle\":{\"index\":" + std::to_string(cycle->index) +
                                       ",\"count\":" + std::to_string(cycle->count) + ",\"remainders\":[" +
                                       remainders + "],\"more\":" + (cycle->more ? "true" : "false") + "}");
  }
  return panel;
}
