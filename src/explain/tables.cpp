// The tables of words of each language, and the filling of their fields.
#include "explain/texts.h"

namespace explain {

// The tables of each language (texts_fr.cpp, texts_en.cpp), each complete
// and in the order of its enum.
std::span<const TopicText> french_topics();
std::span<const LabelText> french_glossary();
std::span<const ColourText> french_colours();
std::span<const TopicText> english_topics();
std::span<const LabelText> english_glossary();
std::span<const ColourText> english_colours();

// A Language other than kFrench gets the English table, here and in the two functions below.
std::span<const TopicText> topic_table(Language language) {
  return language == Language::kFrench ? french_topics() : english_topics();
}

std::span<const LabelText> glossary_table(Language language) {
  return language == Language::kFrench ? french_glossary() : english_glossary();
}

std::span<const ColourText> colour_table(Language language) {
  return language == Language::kFrench ? french_colours() : english_colours();
}

// The enum value is the row number: Topic::kTitle is 1 and picks the second row. The span checks
// no bounds, so kCount, one past the last row, must not be passed.
std::string_view topic_text(Language language, Topic topic) {
  return topic_table(language)[static_cast<std::size_t>(topic)].text;
}

std::string_view label_meaning(Language language, Label label) {
  return glossary_table(language)[static_cast<std::size_t>(label)].text;
}

std::string_view colour_word(Language language, ColourName colour) {
  return colour_table(language)[static_cast<std::size_t>(colour)].text;
}

// `from` is the first character not yet copied. With n = 7 and given = 10, "{n} in base {given}"
// gives "7", " in base ", "10". Values go to `out`, which is not searched again, so braces inside
// a value stay as text.
std::string fill(std::string_view text, const Fields& fields) {
  std::string out;
  std::size_t from = 0;
  each_field(text, [&](std::size_t open, std::size_t close) {
    out.append(text.substr(from, open - from));
    const std::string_view braced = text.substr(open, close - open + 1);
    const auto field = fields.find(braced.substr(1, braced.size() - 2));
    out.append(field != fields.end() ? std::string_view(field->second) : braced);
    from = close + 1;
  });
  // What follows the last field: the whole text when it has none, nothing when it ends with one,
  // and a '{' that is never closed.
  return out.append(text.substr(from));
}

}  // namespace explain
