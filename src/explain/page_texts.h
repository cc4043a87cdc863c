// The words of the page around the screen, in each language: its texts
// (the buttons, labels, questions, status messages, the loading's bar, the
// heading and introduction), each keyed by the name its element carries
// (data-text, data-html, data-label, data-title in index.html) or by what
// the page says with it, and the key buttons of its pad, each with what it
// shows and what it does. A text holds {name} fields that the page fills.
// The page receives them all once, before its first paint (page_words.js,
// made by the build from page_words_json).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "explain/texts.h"

namespace explain {

struct PageWord {
  std::string_view key;
  std::string_view text;
};

// A key button of the page's pad: the group it stands in, its key's word
// in the program's table of keys (keys/keys.h; "Shift", "Ctrl", "Alt" for a
// modifier latched for the next key, "action:NAME" for a page's own action),
// which is its data-key, what it shows and what it does in words (its
// aria-label and title).
struct PadKey {
  std::string_view group;
  std::string_view word;
  std::string_view shown;
  std::string_view does;
};

std::span<const PageWord> page_words(Language language);
std::span<const PadKey> pad_keys(Language language);

// The text of `key`; every key a caller names is in both tables (a test
// holds the page's keys to them), an unknown one gives an empty text.
std::string_view page_word(Language language, std::string_view key);

// A key script's word as the page names it in `language`: each modifier
// before the key as the pad's button of that modifier shows it ("Shift-F5":
// "Maj-F5" in French).
std::string page_key_name(Language language, std::string_view word);

// {"fr":{"texts":{key:text,...},"pad":[{"name":group,"label":text,
// "keys":[[word,shown,does],...]},...]},"en":{...}}; a group's label is the
// text "pad-GROUP".
std::string page_words_json();

// The panel, as explain/panel.h's panel_json gives it in `language`, for a
// screen that is neither a figure nor a plan (`screen` "welcome", "help",
// "edit", "characters", "save", "error" or "saver"), shown with the pair n,
// b: what the screen is and which keys act on it (the texts "panel-SCREEN"
// and "panel-SCREEN-text").
std::string screen_panel_json(std::int32_t n, std::int32_t b, std::string_view screen, Language language);

}  // namespace explain
