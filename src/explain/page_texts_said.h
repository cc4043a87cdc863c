// What the program says on the page (its status line, a refusal): a word of
// the page's table with its fields, handed as JSON, which the page shows in
// its language and shows again when that changes.
#pragma once

#include <string>
#include <string_view>

#include "explain/page_texts.h"
#include "explain/page_texts_fr.h"
#include "explain/texts.h"

namespace explain {

// A key of the page's words, checked as the program builds: a key that no
// row of the tables holds does not compile.
class PageWordKey {
 public:
  // NOLINTNEXTLINE(google-explicit-constructor): a key is written as its text.
  consteval PageWordKey(const char* key) : key_(key) {
    bool found = false;
    for (const PageWord& word : kPageWordsFr) found = found || word.key == key_;
    if (!found) throw "the page has no word of this key";
  }
  std::string_view key() const { return key_; }

 private:
  std::string_view key_;
};

// {"key":"link-bad-keys","fields":{"word":"Hyper-Q"}}.
std::string said_json(PageWordKey key, const Fields& fields = {});

}  // namespace explain
