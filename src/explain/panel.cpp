// The page's panel as JSON.
#include "explain/panel.h"

#include "explain/facts.h"
#include "explain/json.h"
#include "explain/language.h"
#include "explain/texts.h"
#include "explain/typeset.h"

namespace explain {

namespace {

std::string language_json(const PairFacts& facts, Screen screen, Language language) {
  const Explanation e = explain_screen(facts, screen, language);
  std::string out = "{\"title\":" + json_string(window_title(facts.n, facts.base, language));
  out += ",\"heading\":" + json_string(e.heading);
  out += ",\"paragraphs\":[";
  // Appended piece by piece, never "," + json_string(...): GCC 12 at -O3
  // warns there of an overlap that cannot happen (-Wrestrict).
  for (std::size_t i = 0; i < e.paragraphs.size(); ++i)
    out.append(i ? "," : "").append(json_string(e.paragraphs[i]));
  out += "],\"glossaryHeading\":" + json_string(topic_text(language, Topic::kGlossaryHeading));
  out += ",\"glossary\":[";
  bool first = true;
  for (const GlossaryLine& line : glossary(language)) {
    out += (first ? "[" : ",[") + json_string(line.label) + "," + json_string(line.meaning) + "]";
    first = false;
  }
  out += "],\"page\":{";
  first = true;
  for (const PageText& row : page_table(language)) {
    out.append(first ? "" : ",").append(json_string(row.key)).append(":");
    out += json_string(typeset(std::string(row.text), language));
    first = false;
  }
  return out + "}}";
}

}  // namespace

std::string panel_json(std::int32_t n, std::int32_t base, Screen screen,
                       const PaletteThresholds& thresholds) {
  const PairFacts facts = compute_facts(n, base, thresholds);
  std::string out = "{\"n\":" + std::to_string(n) + ",\"base\":" + std::to_string(base);
  out += std::string(",\"screen\":") + (screen == Screen::kFigure ? "\"figure\"" : "\"plan\"");
  out += ",\"languages\":{";
  bool first = true;
  for (const Language language : kLanguages) {
    out += (first ? "\"" : ",\"") + std::string(language_code(language)) +
           "\":" + language_json(facts, screen, language);
    first = false;
  }
  return out + "}}";
}

}  // namespace explain
