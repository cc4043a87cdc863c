// What the page's panel shows beside the screen, handed to the page as one
// JSON object at each new figure or plan: in each language the tab's
// title, the explanation of the screen, the glossary, and the page's own
// texts. The page only shows these words; it holds none of its own.
#pragma once

#include <cstdint>
#include <string>

#include "explain/explanation.h"

namespace explain {

// {"n":..,"base":..,"screen":"figure"|"plan","languages":{"fr":{...},"en":{...}}},
// each language with "title", "heading", "paragraphs", "glossaryHeading",
// "glossary" ([[label, meaning], ...]) and "page" ({key: text}).
// The colours of the crossings follow `thresholds`, INIT.TXT's.
std::string panel_json(std::int32_t n, std::int32_t base, Screen screen,
                       const PaletteThresholds& thresholds = {});

}  // namespace explain
