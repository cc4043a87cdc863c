// The page's words: both languages' tables, held to the same keys as they
// build, and the JSON the page receives them in.
#include "explain/page_texts.h"

#include <algorithm>

#include "explain/explanation.h"
#include "explain/json.h"
#include "explain/language.h"
#include "explain/page_texts_en.h"
#include "explain/page_texts_fr.h"
#include "explain/page_texts_said.h"
#include "explain/panel.h"
#include "keys/keys.h"

namespace explain {

namespace {

// The two tables name the same keys, in the same order, each once.
template <std::size_t N>
constexpr bool same_keys(const PageWord (&a)[N], const PageWord (&b)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    if (a[i].key != b[i].key || a[i].text.empty() || b[i].text.empty()) return false;
    for (std::size_t j = 0; j < i; ++j) {
      if (a[j].key == a[i].key) return false;
    }
  }
  return true;
}
template <std::size_t N, std::size_t M>
constexpr bool same_keys(const PageWord (&)[N], const PageWord (&)[M]) {
  return false;
}

// The same buttons in the same groups, in the same order, each shown and
// said.
template <std::size_t N>
constexpr bool same_pad(const PadKey (&a)[N], const PadKey (&b)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    if (a[i].group != b[i].group || a[i].word != b[i].word) return false;
    if (a[i].shown.empty() || a[i].does.empty() || b[i].shown.empty() || b[i].does.empty()) return false;
  }
  return true;
}
template <std::size_t N, std::size_t M>
constexpr bool same_pad(const PadKey (&)[N], const PadKey (&)[M]) {
  return false;
}

// A button of the pad presses a key of the program's table (keys/keys.h), by
// its word there, or latches a modifier for the next key, or does one of the
// page's own actions.
constexpr bool is_pad_key(std::string_view word) {
  return keys::names_a_key(word) || word == "Shift" || word == "Ctrl" || word == "Alt" ||
         word.starts_with("action:");
}
template <std::size_t N>
constexpr bool pad_keys_are_keys(const PadKey (&pad)[N]) {
  for (const PadKey& key : pad)
    if (!is_pad_key(key.word)) return false;
  return true;
}

static_assert(same_keys(kPageWordsFr, kPageWordsEn),
              "the page's words: both languages, the same keys in order");
static_assert(same_pad(kPadKeysFr, kPadKeysEn), "the page's pad: both languages, the same buttons in order");
static_assert(pad_keys_are_keys(kPadKeysFr) && pad_keys_are_keys(kPadKeysEn),
              "the page's pad: a button's key is no key of the program");

std::string language_json(Language language) {
  std::string out = "{\"texts\":{";
  bool first = true;
  // Appended piece by piece, never "," + json_string(...): GCC 12 at -O3
  // warns there of an overlap that cannot happen (-Wrestrict).
  for (const PageWord& word : page_words(language)) {
    out.append(first ? "" : ",").append(json_string(word.key)).append(":");
    out += json_string(typeset(std::string(word.text), language));
    first = false;
  }
  out += "},\"pad\":[";
  std::string_view group;
  for (const PadKey& key : pad_keys(language)) {
    if (key.group != group) {
      if (!group.empty()) out += "]},";
      group = key.group;
      const std::string label_key = "pad-" + std::string(group);
      out += "{\"name\":" + json_string(group) +
             ",\"label\":" + json_string(typeset(std::string(page_word(language, label_key)), language)) +
             ",\"keys\":[";
    } else {
      out += ",";
    }
    out.append("[").append(json_string(key.word)).append(",").append(json_string(key.shown)).append(",");
    out += json_string(typeset(std::string(key.does), language)) + "]";
  }
  if (!group.empty()) out += "]}";
  return out + "]}";
}

}  // namespace

std::span<const PageWord> page_words(Language language) {
  return language == Language::kFrench ? std::span<const PageWord>(kPageWordsFr) : kPageWordsEn;
}

std::span<const PadKey> pad_keys(Language language) {
  return language == Language::kFrench ? std::span<const PadKey>(kPadKeysFr) : kPadKeysEn;
}

std::string_view page_word(Language language, std::string_view key) {
  const std::span<const PageWord> words = page_words(language);
  const auto row = std::find_if(words.begin(), words.end(), [&](const PageWord& w) { return w.key == key; });
  return row == words.end() ? std::string_view{} : row->text;
}

std::string page_key_name(Language language, std::string_view word) {
  const std::span<const PadKey> pad = pad_keys(language);
  std::string out;
  // A '-' that ends the word is the key itself ("Ctrl--").
  for (std::size_t dash = word.find('-', 1); dash != std::string_view::npos && dash + 1 < word.size();
       dash = word.find('-', 1)) {
    const std::string_view modifier = word.substr(0, dash);
    const auto button =
        std::find_if(pad.begin(), pad.end(), [&](const PadKey& k) { return k.word == modifier; });
    if (button == pad.end()) break;
    out.append(button->shown).append("-");
    word.remove_prefix(dash + 1);
  }
  return out.append(word);
}

std::string page_words_json() {
  std::string out = "{";
  bool first = true;
  for (const Language language : kLanguages) {
    out += (first ? "\"" : ",\"") + std::string(language_code(language)) + "\":" + language_json(language);
    first = false;
  }
  return out + "}";
}

std::string said_json(PageWordKey key, const Fields& fields) {
  std::string out = "{\"key\":" + json_string(key.key()) + ",\"fields\":{";
  bool first = true;
  for (const auto& [name, value] : fields) {
    out.append(first ? "" : ",").append(json_string(name)).append(":").append(json_string(value));
    first = false;
  }
  return out + "}}";
}

std::string screen_panel_json(std::int32_t n, std::int32_t b, std::string_view screen, Language language) {
  const std::string key = "panel-" + std::string(screen);
  return screen_words_json(n, b, screen, language, typeset(std::string(page_word(language, key)), language),
                           {typeset(std::string(page_word(language, key + "-text")), language)});
}

}  // namespace explain
