// The page's words: every button of the pad presses a key of the program (a
// word the key script does not know would give a dead button), and the
// words the program says on the page reach it as JSON whatever their fields
// hold.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "explain/page_texts.h"
#include "explain/page_texts_said.h"
#include "graphics/platform/web_buttons.h"

namespace {

TEST(PageTexts, EveryPadButtonPressesAKeyOrIsAModifierOrAnAction) {
  for (const explain::Language language : explain::kLanguages) {
    for (const explain::PadKey& key : explain::pad_keys(language)) {
      if (key.word.starts_with("action:") || key.word == "Shift" || key.word == "Ctrl" || key.word == "Alt")
        continue;
      EXPECT_NE(gfx::web_buttons::press(key.word, {}).kind, gfx::web_keymap::Kind::kNone) << key.word;
    }
  }
}

// A key is named with the modifiers' words of the pad's buttons in the
// page's language; the key itself, a '-' among them, stays as it is.
TEST(PageTexts, KeyNamesTakeTheModifiersOfThePad) {
  const struct {
    explain::Language language;
    std::string_view word, shown;
  } cases[] = {
      {explain::Language::kFrench, "Shift-F5", "Maj-F5"},
      {explain::Language::kEnglish, "Shift-F5", "Shift-F5"},
      {explain::Language::kFrench, "F12", "F12"},
      {explain::Language::kFrench, "Shift--", "Maj--"},
      {explain::Language::kFrench, "-", "-"},
      {explain::Language::kFrench, "Foo-Shift-F5", "Foo-Shift-F5"},
  };
  for (const auto& c : cases) EXPECT_EQ(explain::page_key_name(c.language, c.word), c.shown) << c.word;
}

TEST(PageTexts, EveryPadGroupHasItsLabel) {
  for (const explain::Language language : explain::kLanguages) {
    for (const explain::PadKey& key : explain::pad_keys(language)) {
      EXPECT_FALSE(explain::page_word(language, "pad-" + std::string(key.group)).empty()) << key.group;
    }
  }
}

// Every element of the page that names a text (data-text, data-html,
// data-title, data-label in index.html) has it in both languages.
TEST(PageTexts, HasTheWordsOfEveryElementOfThePage) {
  std::ifstream file(std::filesystem::path(ROSACE_SOURCE_DIR) / "web" / "index.html");
  std::stringstream read;
  read << file.rdbuf();
  const std::string html = read.str();
  std::set<std::string> keys;
  for (const std::string attribute : {"data-text=\"", "data-html=\"", "data-title=\"", "data-label=\""}) {
    for (auto at = html.find(attribute); at != std::string::npos; at = html.find(attribute, at + 1)) {
      const auto start = at + attribute.size();
      keys.insert(html.substr(start, html.find('"', start) - start));
    }
  }
  EXPECT_GE(keys.size(), 10U);  // the scan found the page's texts
  for (const explain::Language language : explain::kLanguages) {
    for (const std::string& key : keys) EXPECT_FALSE(explain::page_word(language, key).empty()) << key;
  }
}

TEST(PageTexts, SaidWordsAreJsonWhateverTheirFields) {
  EXPECT_EQ(explain::said_json("link-bad-keys", {{"word", "a\"b\\c\n"}}),
            R"({"key":"link-bad-keys","fields":{"word":"a\"b\\c\n"}})");
  EXPECT_EQ(explain::said_json("no-file-yet"), R"({"key":"no-file-yet","fields":{}})");
}

}  // namespace
