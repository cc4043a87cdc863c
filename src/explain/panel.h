// What the page's panel shows beside the screen. What never changes the
// page receives once, before its first paint (page_words.js): the glossary,
// and the explanation's sentences of both languages, typeset, their {name}
// fields unfilled. At each new figure or plan comes one JSON object with
// only what changes, in the page's language: the tab's title, the heading,
// which sentences each paragraph says and the fields they are filled with.
// The page only shows these words; it holds none of its own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "explain/explanation.h"

namespace explain {

// {"n":..,"base":..,"screen":"figure"|"plan","language":"fr"|"en","title":..,
// "heading":..,"paragraphs":[[part, ...], ...],"fields":{name: text, ...}},
// in the page's language: another language, another message. A part is
// the index of a sentence of sentences_json(), to be filled with "fields"
// as fill() does (a name without a field stays as it stands, a field's
// text is not read again), or the sentence's text itself wherever the
// sentence filled so would not read exactly as explain_screen writes it.
// A paragraph is its parts one after the other, as paragraph_of() puts
// them. "fields" holds the fields of the sentences given by index, each
// typeset. The colours of the crossings follow `thresholds`, INIT.TXT's.
std::string panel_json(std::int32_t n, std::int32_t base, Screen screen, Language language,
                       const PaletteThresholds& thresholds = {});

// The same message for the sentences `s` of the pair's screen.
std::string sentences_panel_json(std::int32_t n, std::int32_t base, Screen screen, Language language,
                                 const Sentences& s);

// The same message for any screen the page names (`screen`), its heading
// and paragraphs as given, each paragraph a text.
std::string screen_words_json(std::int32_t n, std::int32_t base, std::string_view screen, Language language,
                              std::string_view heading, const std::vector<std::string>& paragraphs);

// Every sentence of the table as the page holds it: typeset, its {name}
// fields unfilled.
std::string sentence_template(Language language, Topic topic);

// The sentences of both languages, once for the page: {"fr":[text, ...],
// "en":[...]}, one for each row of the table, in the order of Topic.
std::string sentences_json();

// The glossary of the labels the screens show:
// {"fr":{"heading":..,"lines":[[label, meaning], ...]},"en":{...}}.
std::string glossary_json();

}  // namespace explain
