// Writes page_words.js, the page's words and the tables it needs before the
// program runs: the texts and the pad of each language (explain/page_texts.h),
// the panel's glossary and the explanation's sentences (explain/panel.h),
// which never change, the bits of
// the modifiers the page hands to the front end (web_keymap.h), and the names
// of the program's files in its folder (app/config.h, portrait/portrait.h),
// and the gallery's keys as each language names them (app/gallery_pictures.h).
// The page loads it in its head, so that its first paint is already in the
// visitor's language.
//   rosace_page_words OUT.js
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/config.h"
#include "app/gallery_pictures.h"
#include "explain/json.h"
#include "explain/language.h"
#include "explain/page_texts.h"
#include "explain/panel.h"
#include "graphics/platform/web_keymap.h"
#include "portrait/portrait.h"
#include "portrait/portrait_file.h"

namespace {

// {"Shift":1,...}
std::string modifiers_json() {
  std::string out = "{";
  for (const gfx::web_keymap::ModifierBit& m : gfx::web_keymap::kModifierBits) {
    out.append(out.size() > 1 ? "," : "").append(explain::json_string(m.name)).append(":");
    out += std::to_string(m.bit);
  }
  return out + "}";
}

// {"gallery":"PORTRAIT.GAL","backup":"PORTRAIT.BAK","init":"INIT.TXT"}: the
// files of the page's folder, where the program keeps its default ones.
std::string files_json() {
  const std::string gallery =
      std::filesystem::path(portrait::host_path(kDefaultPortraitName)).filename().string();
  std::string out = "{\"gallery\":" + explain::json_string(gallery);
  out += ",\"backup\":" + explain::json_string(backup_path_of(gallery));
  return out + ",\"init\":" + explain::json_string(kInitFile) + "}";
}

// {"fr":{"F1":"F1",...,"Shift-F1":"Maj-F1",...},"en":{...}}: the key words
// of the gallery's portraits, each as the gallery's labels name it.
std::string key_names_json() {
  std::string out = "{";
  for (const explain::Language language : explain::kLanguages) {
    out.append(out.size() > 1 ? "," : "")
        .append(explain::json_string(explain::language_code(language)))
        .append(":{");
    for (int k = 0; k < gallery::kPortraits; ++k) {
      out.append(k > 0 ? "," : "").append(explain::json_string(gallery::key_name(k))).append(":");
      out += explain::json_string(gallery::key_shown(k, language));
    }
    out += "}";
  }
  return out + "}";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: rosace_page_words OUT.js\n", stderr);
    return 2;
  }
  std::string text = "// Made by the build from the program's tables: do not edit.\n"
                     "window.RosacePageWords = {\"modifiers\":" +
                     modifiers_json();
  text += ",\"files\":" + files_json();
  text += ",\"keyNames\":" + key_names_json();
  text += ",\"languages\":" + explain::page_words_json();
  text += ",\"glossary\":" + explain::glossary_json();
  text += ",\"sentences\":" + explain::sentences_json() + "};\n";
  std::ofstream out(argv[1], std::ios::binary);
  out << text;
  out.close();
  if (!out) {
    std::fprintf(stderr, "rosace_page_words: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
