// The page's panel as JSON.
#include "explain/panel.h"

#include <set>
#include <string>
#include <vector>

#include "explain/facts.h"
#include "explain/json.h"
#include "explain/language.h"
#include "explain/texts.h"
#include "explain/typeset.h"

namespace explain {

namespace {

// The message up to and with its paragraphs, which `paragraphs` gives as
// JSON; the caller closes it.
std::string words_json(std::int32_t n, std::int32_t base, std::string_view screen, Language language,
                       std::string_view heading, std::string_view paragraphs) {
  std::string out = "{\"n\":" + std::to_string(n) + ",\"base\":" + std::to_string(base);
  out.append(",\"screen\":").append(json_string(screen));
  out.append(",\"language\":").append(json_string(language_code(language)));
  out.append(",\"title\":").append(json_string(window_title(n, base, language)));
  out.append(",\"heading\":").append(json_string(heading));
  return out.append(",\"paragraphs\":").append(paragraphs);
}

// The names of the {name} fields of a text, read as fill() reads them.
void field_names(std::string_view text, std::set<std::string, std::less<>>& names) {
  each_field(text, [&](std::size_t open, std::size_t close) {
    names.emplace(text.substr(open + 1, close - open - 1));
  });
}

}  // namespace

std::string screen_words_json(std::int32_t n, std::int32_t base, std::string_view screen, Language language,
                              std::string_view heading, const std::vector<std::string>& paragraphs) {
  std::string list = "[";
  // Appended piece by piece, never "," + json_string(...): GCC 12 at -O3
  // warns there of an overlap that cannot happen (-Wrestrict).
  for (std::size_t i = 0; i < paragraphs.size(); ++i)
    list.append(i ? "," : "").append(json_string(paragraphs[i]));
  return words_json(n, base, screen, language, heading, list + "]") + "}";
}

std::string sentence_template(Language language, Topic topic) {
  return typeset(std::string(topic_text(language, topic)), language);
}

std::string sentences_panel_json(std::int32_t n, std::int32_t base, Screen screen, Language language,
                                 const Sentences& s) {
  Fields shown;  // the fields as the page fills them in: each typeset alone
  for (const auto& [name, value] : s.fields) shown.emplace(name, typeset(value, language));
  std::set<std::string, std::less<>> used;  // the fields of the sentences given by index
  std::string list = "[";
  for (const std::vector<Topic>& topics : s.paragraphs) {
    // A sentence goes by its index where the page's filling of the typeset
    // row reads exactly as the explanation's own sentence; a field that
    // typesetting would bind to the words around it goes as the text.
    std::vector<std::string> lines;
    std::string parts;
    for (const Topic topic : topics) {
      lines.push_back(sentence(language, topic, s.fields));
      parts.append(parts.empty() ? "" : ",");
      const std::string row = sentence_template(language, topic);
      if (fill(row, shown) == lines.back()) {
        parts += std::to_string(static_cast<int>(topic));
        field_names(row, used);
      } else {
        parts += json_string(lines.back());
      }
    }
    if (paragraph_of(lines).empty()) continue;  // as the explanation leaves it out
    list.append(list.size() > 1 ? ",[" : "[").append(parts).append("]");
  }
  std::string fields = "{";
  for (const auto& [name, value] : shown) {
    if (!used.contains(name)) continue;
    fields.append(fields.size() > 1 ? "," : "").append(json_string(name)).append(":");
    fields += json_string(value);
  }
  return words_json(n, base, screen == Screen::kFigure ? "figure" : "plan", language,
                    sentence(language, s.heading, s.fields), list + "]") +
         ",\"fields\":" + fields + "}}";
}

std::string panel_json(std::int32_t n, std::int32_t base, Screen screen, Language language,
                       const PaletteThresholds& thresholds) {
  return sentences_panel_json(n, base, screen, language,
                              screen_sentences(compute_facts(n, base, thresholds), screen, language));
}

std::string sentences_json() {
  std::string out = "{";
  for (const Language language : kLanguages) {
    out.append(out.size() > 1 ? ",\"" : "\"").append(language_code(language)).append("\":[");
    for (std::size_t i = 0; i < static_cast<std::size_t>(Topic::kCount); ++i)
      out.append(i ? "," : "").append(json_string(sentence_template(language, static_cast<Topic>(i))));
    out += "]";
  }
  return out + "}";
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
