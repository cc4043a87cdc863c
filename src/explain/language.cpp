// The language of the explanation.
#include "explain/language.h"

#include <cstdlib>
#include <string>

namespace explain {

std::optional<Language> parse_language(std::string_view name) {
  std::string lower;
  // Only A to Z are lowered, by hand, so the result does not depend on the C locale. "FR" is
  // accepted, "fr_FR" is not.
  for (const char c : name) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  for (const Language language : kLanguages) {
    if (lower == language_code(language)) return language;
  }
  return std::nullopt;
}

Language environment_language() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || value[0] == '\0') continue;
    // The first variable with a value decides alone: LC_ALL=de gives English even when LANG begins
    // with "fr".
    return std::string_view(value).starts_with("fr") ? Language::kFrench : Language::kEnglish;
  }
  return Language::kEnglish;
}

std::string_view language_code(Language language) { return language == Language::kFrench ? "fr" : "en"; }

}  // namespace explain
