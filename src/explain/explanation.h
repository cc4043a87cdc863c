// The explanation of what a screen shows, in sentences: the figure of a
// pair, or the plan view of its number, then the glossary of the labels.
#pragma once

#include <string>
#include <vector>

#include "explain/facts.h"
#include "explain/texts.h"

namespace explain {

enum class Screen { kFigure, kPlan };

struct Explanation {
  std::string heading;
  std::vector<std::string> paragraphs;
};

Explanation explain_screen(const PairFacts& facts, Screen screen, Language language);

// "1013 en base 170 — rosace": the title of the window or of the page.
std::string window_title(std::int32_t n, std::int32_t base, Language language);

struct GlossaryLine {
  std::string label;  // as the screens show it, in UTF-8
  std::string meaning;
};
std::vector<GlossaryLine> glossary(Language language);

// The typography of the language: French sets a break-free space inside
// guillemets and before the high signs (: ; %), so that no line breaks
// there.
std::string typeset(std::string text, Language language);

// The whole explanation as plain text for a terminal: the heading, the
// paragraphs wrapped at `width` columns, then the glossary.
std::string explanation_text(const PairFacts& facts, Language language, std::size_t width = 78);

}  // namespace explain
