// The explanation of what a screen shows, in sentences: the figure of a
// pair, or the plan view of its number, then the glossary of the labels;
// and of one residue of the figure's circle.
#pragma once

#include <string>
#include <vector>

#include "explain/facts.h"
#include "explain/texts.h"
#include "explain/typeset.h"  // typeset(), which the page's texts take too

namespace explain {

enum class Screen { kFigure, kPlan };

struct Explanation {
  std::string heading;
  std::vector<std::string> paragraphs;
};

Explanation explain_screen(const PairFacts& facts, Screen screen, Language language);

// The same explanation before it is written out: the rows of the table
// that say it, paragraph by paragraph, and the fields that fill them.
struct Sentences {
  Topic heading = Topic::kHeading;
  std::vector<std::vector<Topic>> paragraphs;
  Fields fields;
};
Sentences screen_sentences(const PairFacts& facts, Screen screen, Language language);
// The sentences written out: each paragraph its sentences one after the
// other, a paragraph with no words left out.
Explanation written(const Sentences& sentences, Language language);

// A sentence as the explanation writes it: its row filled, then typeset.
std::string sentence(Language language, Topic topic, const Fields& fields);
// The sentences of a paragraph one after the other; a sentence after some
// words is parted from them by a blank.
std::string paragraph_of(const std::vector<std::string>& lines);

// The residue asked about: its row of the division, its cycle, the first
// fraction that reaches it.
Explanation explain_point(const PairFacts& facts, const PointFacts& point, Language language);

// "1013 en base 170 — rosace": the title of the window or of the page.
std::string window_title(std::int32_t n, std::int32_t base, Language language);

struct GlossaryLine {
  std::string label;  // as the screens show it, in UTF-8
  std::string meaning;
};
std::vector<GlossaryLine> glossary(Language language);

// The whole explanation as plain text for a terminal: the heading, the
// paragraphs wrapped at `width` columns, then the glossary.
std::string explanation_text(const PairFacts& facts, Language language, std::size_t width = 78);
// The explanation of a residue as plain text.
std::string point_text(const PairFacts& facts, const PointFacts& point, Language language,
                       std::size_t width = 78);

}  // namespace explain
