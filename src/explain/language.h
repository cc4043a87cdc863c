// The language of the explanation: asked for by name, or the environment's.
#pragma once

#include <optional>
#include <string_view>

#include "explain/texts.h"

namespace explain {

// "fr" or "en", in capitals or not; anything else is none.
std::optional<Language> parse_language(std::string_view name);
// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty, as
// the C library looks them up: French when it begins with "fr", else
// English.
Language environment_language();
// "fr" or "en".
std::string_view language_code(Language language);

}  // namespace explain
