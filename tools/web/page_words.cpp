// Writes page_words.js, the page's words and the tables it needs before the
// program runs: the texts and the pad of each language (explain/page_texts.h)
// and the bits of the modifiers the page hands to the front end
// (web_keymap.h). The page loads it in its head, so that its first paint is
// already in the visitor's language.
//   rosace_page_words OUT.js
#include <cstdio>
#include <fstream>
#include <string>

#include "explain/json.h"
#include "explain/page_texts.h"
#include "graphics/platform/web_keymap.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: rosace_page_words OUT.js\n", stderr);
    return 2;
  }
  std::string modifiers = "{";
  for (const gfx::web_keymap::ModifierBit& m : gfx::web_keymap::kModifierBits) {
    modifiers +=
        (modifiers.size() > 1 ? "," : "") + explain::json_string(m.name) + ":" + std::to_string(m.bit);
  }
  modifiers += "}";
  const std::string text = "// Made by the build from the program's tables: do not edit.\n"
                           "window.RosacePageWords = {\"modifiers\":" +
                           modifiers + ",\"languages\":" + explain::page_words_json() + "};\n";
  std::ofstream out(argv[1], std::ios::binary);
  out << text;
  out.close();
  if (!out) {
    std::fprintf(stderr, "rosace_page_words: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
