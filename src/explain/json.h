// The facts of a pair as one JSON object: every key always present, null
// where a fact does not apply.
#pragma once

#include <string>

#include "explain/facts.h"

namespace explain {

// One line, without its end; keys in the order of PairFacts.
std::string facts_json(const PairFacts& facts);

// The text as a JSON string, with its quotes (UTF-8 kept as it is).
std::string json_string(std::string_view text);

}  // namespace explain
