// The page's panel as JSON.
#include "explain/panel.h"

#include "explain/facts.h"
#include "explain/json.h"
#include "explain/language.h"
#include "explain/texts.h"

namespace explain {

std::string screen_words_json(std::int32_t n, std::int32_t base, std::string_view screen, Language language,
                              std::string_view heading, const std::vector<std::string>& paragraphs) {
  std::string out = "{\"n\":" + std::to_string(n) + ",\"base\":" + std::to_string(base);
  out.append(",\"screen\":").append(json_string(screen));
  out.append(",\"language\":").append(json_string(language_code(language)));
  out.append(",\"title\":").append(json_string(window_title(n, base, language)));
  out.append(",\"heading\":").append(json_string(heading)).append(",\"paragraphs\":[");
  // Appended piece by piece, never "," + json_string(...): GCC 12 at -O3
  // warns there of an overlap that cannot happen (-Wrestrict).
  for (std::size_t i = 0; i < paragraphs.size(); ++i)
    out.append(i ? "," : "").append(json_string(paragraphs[i]));
  return out + "]}";
}

std::string panel_json(std::int32_t n, std::int32_t base, Screen screen, Language language,
                       const PaletteThresholds& thresholds) {
  const Explanation e = explain_screen(compute_facts(n, base, thresholds), screen, language);
  return screen_words_json(n, base, screen == Screen::kFigure ? "figure" : "plan", language, e.heading,
                           e.paragraphs);
}

std::string glossary_json() {
  std::string out = "{";
  for (const Language language : kLanguages) {
    out.append(out.size() > 1 ? ",\"" : "\"").append(language_code(language)).append("\":{\"heading\":");
    out += json_string(topic_text(language, Topic::kGlossaryHeading));
    out += ",\"lines\":[";
    bool first = true;
    for (const GlossaryLine& line : glossary(language)) {
      out.append(first ? "[" : ",[").append(json_string(line.label)).append(",");
      out += json_string(line.meaning) + "]";
      first = false;
    }
    out += "]}";
  }
  return out + "}";
}

}  // namespace explain
