// The figures of a pair as the sentences write them: numbers, lists,
// factorisations, the digits of 1/n in repeating notation, the rows of the
// long division, the colours of the crossings, each in the language's
// own form.
#pragma once

#include <cstdint>
#include <string>

#include "explain/facts.h"
#include "explain/texts.h"

namespace explain {

// "91 120": a number of five digits or more in groups of three, held by
// no-break spaces.
std::string number_text(std::int64_t value);

// Every field of the pair's sentences.
Fields pair_fields(const PairFacts& facts, const PlanFacts& plan, Language language);

// The fields of a residue asked about.
Fields point_fields(const PairFacts& facts, const PointFacts& point, Language language);

// The digits of a repetend in the notation of the language: 0.(142857) in
// English, 0,(142857) in French; digits above 9 as A..Z up to base 36,
// beyond that each digit a number between separators.
std::string repetend_notation(const Repetend& repetend, Language language);

}  // namespace explain
