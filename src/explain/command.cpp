// The explanation on the command line. N, B and R are read by one rule: an
// optional sign, then digits. N and R must then lie in their ranges (so a
// sign is harmless on them: "+7" is 7, "-7" is out of range); B may be any
// whole number, taken modulo N as the figure takes it.
#include "explain/command.h"

#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "explain/explanation.h"
#include "explain/facts.h"
#include "explain/json.h"
#include "explain/language.h"
#include "numtheory/decimal.h"

namespace explain {

namespace {

constexpr int kBadCommandLine = 2;
constexpr int kNotWritten = 1;

// Gives back the status as its result, so command_main can leave with one `return refuse(...)`
// once the line is on standard error.
int refuse(const std::string& what) {
  std::fprintf(stderr, "rosace: --explain: %s\n", what.c_str());
  return kBadCommandLine;
}

// The value of a whole number within lo .. hi, or none.
std::optional<std::int32_t> number_in(std::string_view text, std::int32_t lo, std::int32_t hi) {
  const std::optional<DecimalText> number = read_decimal(text);
  if (!number) return std::nullopt;
  const std::optional<std::int64_t> value = decimal_value(*number);
  // The bounds are compared in 64 bits, before the cast below narrows the value: 4294967297 is
  // refused here and cannot wrap round to 1.
  if (!value || *value < lo || *value > hi) return std::nullopt;
  return static_cast<std::int32_t>(*value);
}

// An option's value, from "--name value" or "--name=value".
struct OptionWords {
  // The caller's own loop index, held by reference: taking a value from the next word moves the
  // caller past that word, even though value_of() is const.
  int& i;
  int argc;
  char** argv;
  std::optional<std::string_view> value_of(std::string_view word, std::string_view name) const {
    if (word == name) {
      // A name that ends the command line gives an empty value, as "--at=" does, and not nullopt.
      // The caller then recognises its option and can say what is missing.
      if (i + 1 >= argc) return std::string_view{};
      // The next word is taken whatever it looks like, so in "--at -3" the -3 is the residue and
      // is refused by its range, not as an unknown option.
      return std::string_view(argv[++i]);
    }
    // The name must be followed at once by '='. "--lang=fr" gives "fr", while "--language" goes on
    // with 'u' and falls through to the unknown options.
    if (word.starts_with(name) && word.size() > name.size() && word[name.size()] == '=') {
      return word.substr(name.size() + 1);
    }
    return std::nullopt;
  }
};

bool write_all(const std::string& out) {
  // fwrite may only fill the stream's buffer, so the flush and the error flag are checked as well:
  // a full disk may show only there.
  const std::size_t written = std::fwrite(out.data(), 1, out.size(), stdout);
  const bool flushed = std::fflush(stdout) == 0;
  return written == out.size() && flushed && std::ferror(stdout) == 0;
}

}  // namespace

std::optional<std::int32_t> parse_number(std::string_view text) {
  return number_in(text, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
}

std::optional<std::int32_t> parse_base(std::string_view text, std::int32_t n) {
  const std::optional<DecimalText> number = read_decimal(text);
  if (!number) return std::nullopt;
  // n must be positive. With n = 7, "-1" gives 6 and "10" gives 3.
  return static_cast<std::int32_t>(decimal_residue(*number, n));
}

int command_main(int argc, char** argv) {
  bool json = false;
  std::optional<Language> language;
  std::optional<std::string_view> at_text;
  std::vector<std::string_view> values;
  int i = 1;
  const OptionWords options{i, argc, argv};
  for (; i < argc; ++i) {
    const std::string_view word = argv[i];
    if (word == "--json") {
      if (json) return refuse("--json given twice");
      json = true;
    } else if (const std::optional<std::string_view> name = options.value_of(word, "--lang")) {
      // A language that does not parse ends the command at once, so a value held here means that
      // an earlier --lang was accepted.
      if (language) return refuse("--lang given twice");
      if (name->empty()) return refuse("--lang needs fr or en");
      language = parse_language(*name);
      if (!language) return refuse("unknown language '" + std::string(*name) + "' (fr or en)");
    } else if (const std::optional<std::string_view> at = options.value_of(word, "--at")) {
      if (at_text) return refuse("--at given twice");
      if (at->empty()) return refuse("--at needs a residue R");
      // Kept as text for now: its upper limit is N - 1, and N may still come later on the line.
      at_text = at;
    } else if (word.size() > 1 && word[0] == '-' && (word[1] < '0' || word[1] > '9')) {
      // A '-' followed by a digit does not come here, since a base may be negative: "-7" is kept
      // as a value, "-x" is refused.
      return refuse("unknown option '" + std::string(word) + "'");
    } else {
      values.push_back(word);
    }
  }
  if (values.size() != 2) {
    return refuse(values.size() < 2 ? "needs a number N and a base B"
                                    : "one number and one base only, not '" + std::string(values[2]) + "'");
  }
  // N is settled before the other two, because the residue's range depends on it: for N = 7, R
  // runs from 0 to 6.
  const std::optional<std::int32_t> n = number_in(values[0], kMinNumber, kMaxNumber);
  if (!n) {
    return refuse("the number must be a whole number from " + std::to_string(kMinNumber) + " to " +
                  std::to_string(kMaxNumber) + ", not '" + std::string(values[0]) + "'");
  }
  // Only checked here, not reduced: compute_facts() needs the base as given, both to report it and
  // to divide by it when it fits.
  const std::optional<DecimalText> base = read_decimal(values[1]);
  if (!base) return refuse("the base must be a whole number, not '" + std::string(values[1]) + "'");
  std::optional<std::int32_t> at;
  if (at_text) {
    at = number_in(*at_text, 0, *n - 1);
    if (!at) {
      return refuse("the residue must be a whole number from 0 to " + std::to_string(*n - 1) + ", not '" +
                    std::string(*at_text) + "'");
    }
  }

  const PairFacts facts = compute_facts(*n, *base);
  // Takes the reduced base from the facts, so the row and the cycle of the residue belong to the
  // same pair as the rest of the explanation.
  const std::optional<PointFacts> point =
      at ? std::optional<PointFacts>(compute_point_facts(facts.n, facts.base, *at)) : std::nullopt;
  const Language chosen = language.value_or(environment_language());
  std::string out;
  if (json) {
    // The JSON takes no language, so --lang is still checked with --json but does not change the
    // output.
    out = facts_json(facts, point) + "\n";
  } else {
    out = point ? point_text(facts, *point, chosen) : explanation_text(facts, chosen);
  }
  if (!write_all(out)) {
    std::fprintf(stderr, "rosace: --explain: the explanation could not be written to standard output\n");
    return kNotWritten;
  }
  return 0;
}

}  // namespace explain
