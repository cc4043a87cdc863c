// The explanation on the command line.
#include "explain/command.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "explain/explanation.h"
#include "explain/facts.h"
#include "explain/json.h"
#include "explain/language.h"

namespace explain {

namespace {

constexpr int kBadCommandLine = 2;

int refuse(const std::string& what) {
  std::fprintf(stderr, "rosace: --explain: %s\n", what.c_str());
  return kBadCommandLine;
}

}  // namespace

std::optional<std::int32_t> parse_number(std::string_view text) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Any whole number, however long, taken modulo n digit by digit.
std::optional<std::int32_t> parse_base(std::string_view text, std::int32_t n) {
  bool negative = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  std::int64_t r = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    r = (r * 10 + (c - '0')) % n;
  }
  return reduce_base(n, negative ? -r : r);
}

int command_main(int argc, char** argv) {
  bool json = false;
  std::optional<Language> language;
  std::vector<std::string_view> values;
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    if (word == "--json") {
      json = true;
    } else if (word == "--lang" || word.starts_with("--lang=")) {
      std::string_view name;
      if (word == "--lang") {
        if (i + 1 >= argc) return refuse("--lang needs fr or en");
        name = argv[++i];
      } else {
        name = word.substr(7);
      }
      language = parse_language(name);
      if (!language) return refuse("unknown language '" + std::string(name) + "' (fr or en)");
    } else if (word.size() > 1 && word[0] == '-' && (word[1] < '0' || word[1] > '9')) {
      return refuse("unknown option '" + std::string(word) + "'");
    } else {
      values.push_back(word);
    }
  }
  if (values.size() != 2) {
    return refuse(values.size() < 2 ? "needs a number N and a base B"
                                    : "one number and one base only, not '" + std::string(values[2]) + "'");
  }
  const std::optional<std::int32_t> n = parse_number(values[0]);
  if (!n || *n < kMinNumber || *n > kMaxNumber) {
    return refuse("the number must be a whole number from 2 to 5550, not '" + std::string(values[0]) + "'");
  }
  const std::optional<std::int32_t> base = parse_base(values[1], *n);
  if (!base) return refuse("the base must be a whole number, not '" + std::string(values[1]) + "'");

  const PairFacts facts = compute_facts(*n, *base);
  const std::string out =
      json ? facts_json(facts) + "\n" : explanation_text(facts, language.value_or(environment_language()));
  std::fwrite(out.data(), 1, out.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace explain
