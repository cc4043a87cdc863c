// The typography of the explanation: spaces that must not break, and the
// wrapping of a paragraph for a terminal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "explain/texts.h"

namespace explain {

// The no-break space that holds an expression, or a French sign, together.
inline constexpr std::string_view kNoBreak = "\u00a0";

// Binds every expression together (the blanks around ×, =, +, −, ≡, mod
// become no-break spaces, so that "3 + 7" never breaks); French also sets a
// no-break space inside guillemets and before the high signs (: ; ! ? %).
std::string typeset(std::string text, Language language);

// Wraps a paragraph at `width` columns (UTF-8 characters), breaking only at
// plain blanks outside a quoted label; lines after the first begin with
// `indent`.
std::string wrap(std::string_view text, std::size_t width, std::string_view indent = "");

}  // namespace explain
