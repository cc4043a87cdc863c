// The facts of a pair as one JSON object: every key always present, null
// where a fact does not apply.
#pragma once

#include <optional>
#include <string>

#include "explain/facts.h"

namespace explain {

// One line, without its end; keys in the order of PairFacts, then "at"
// for a residue asked about.
std::string facts_json(const PairFacts& facts, const std::optional<PointFacts>& point = std::nullopt);

// A residue asked about, as the value of "at".
std::string point_json(const PointFacts& point);

// The text as a JSON string, with its quotes (UTF-8 kept as it is).
std::string json_string(std::string_view text);

}  // namespace explain
