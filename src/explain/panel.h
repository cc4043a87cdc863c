// What the page's panel shows beside the screen: at each new figure or plan
// one JSON object with what changes, in each language the tab's title and
// the explanation of the screen; the glossary, which never changes, the
// page receives once, before its first paint (page_words.js). The page only
// shows these words; it holds none of its own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "explain/explanation.h"

namespace explain {

// {"n":..,"base":..,"screen":"figure"|"plan","language":"fr"|"en","title":..,
// "heading":..,"paragraphs":[text, ...]}, in the page's language: another
// language, another message. The colours of the crossings follow
// `thresholds`, INIT.TXT's.
std::string panel_json(std::int32_t n, std::int32_t base, Screen screen, Language language,
                       const PaletteThresholds& thresholds = {});

// The same message for any screen the page names (`screen`), its heading
// and paragraphs as given.
std::string screen_words_json(std::int32_t n, std::int32_t base, std::string_view screen, Language language,
                              std::string_view heading, const std::vector<std::string>& paragraphs);

// The glossary of the labels the screens show:
// {"fr":{"heading":..,"lines":[[label, meaning], ...]},"en":{...}}.
std::string glossary_json();

}  // namespace explain
