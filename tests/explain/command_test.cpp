// rosace --explain on the command line: the JSON's shape and values, the
// language chosen, the base taken modulo the number, and the bad values.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "explain/language.h"
#include "explain/panel.h"
#include "explain/texts.h"
#include "rosace_run.h"

namespace {

// Status -1 stands for a run with no normal exit, a value outside the 0 to 255 an exit status can
// take, so it matches none of the statuses 0, 1 and 2 that the tests expect.
struct Output {
  int status = -1;
  std::string out, err;
};

// The file is read in binary so that comparisons see the very bytes written, non-breaking spaces
// included. A file that cannot be opened gives an empty string and no error.
std::string slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Single quotes keep the shell from reading anything inside them, but a single quote cannot stand
// there itself: each one closes the string, adds an escaped quote and opens the string again. The
// word a'b thus becomes 'a'\''b'.
std::string quoted(const std::string& word) {
  std::string q = "'";
  for (const char c : word) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// The program with these words and environment (no display: the command
// must need none), in a fresh folder.
Output explain_run(const std::vector<std::string>& words,
                   const std::map<std::string, std::string>& env = {}) {
  const std::filesystem::path dir = rosace_test::make_run_folder();
  std::string command = "cd " + quoted(dir.string()) + " && env -u DISPLAY -u WAYLAND_DISPLAY";
  // The three locale variables are given in every run, so that those of the shell running the
  // tests cannot choose the language. The entries of env are copied over them afterwards and win.
  std::map<std::string, std::string> all = {{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", ""}};
  for (const auto& [k, v] : env) all[k] = v;
  // The pairs go on the line as NAME=value words of the env command started above, so they must
  // come before the binary; what follows it is the program's own arguments.
  for (const auto& [k, v] : all) command += " " + quoted(k + "=" + v);
  command += " " + quoted(ROSACE_BINARY);
  for (const std::string& w : words) command += " " + quoted(w);
  command += " >out.txt 2>err.txt";
  const int raw = std::system(command.c_str());
  Output o;
  // system() returns a wait status, not an exit code, and WEXITSTATUS means something only once
  // WIFEXITED holds.
  o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  o.out = slurp(dir / "out.txt");
  o.err = slurp(dir / "err.txt");
  // The folder is new for each run, so an INIT.TXT in it can only come from this run. This is
  // checked on refused commands as well as on those that succeed.
  EXPECT_FALSE(std::filesystem::exists(dir / "INIT.TXT")) << "the command ran the program";
  return o;
}

// ---------------------------------------------------------------- JSON

struct Json;
using JsonArray = std::vector<Json>;
using JsonObject = std::vector<std::pair<std::string, Json>>;
// One value of any JSON type. The null type stands first in the variant, so a default Json is
// null: what the reader returns after a failure looks like a real null, and failed() has to be
// asked to tell them apart.
struct Json {
  std::variant<std::nullptr_t, bool, double, std::string, JsonArray, JsonObject> v;
  // JSON has one number type and the reader stores it as a double, so a whole number is one that
  // truncation leaves unchanged: 1012 passes, 43.478 does not. The type is tested first because
  // std::get throws on another one.
  bool is_int() const {
    return std::holds_alternative<double>(v) && std::get<double>(v) == std::trunc(std::get<double>(v));
  }
};

// A strict reader of the JSON the command writes (no strings with escapes
// are needed, but they are read).
class Reader {
 public:
  explicit Reader(std::string text) : s_(std::move(text)) {}
  // The newline that ends the command's output is skipped before the check for the end, so it does
  // not count as text after the value.
  Json document() {
    Json j = value();
    skip();
    if (i_ != s_.size()) fail("text after the value");
    return j;
  }
  bool failed() const { return failed_; }

 private:
  // Only the first failure is reported, with its position. Moving to the end of the text then
  // makes every later eat() of a word return false, so the loops and the recursion in value()
  // unwind on their own, with no error to pass back at each level.
  void fail(const char* why) {
    if (!failed_) ADD_FAILURE() << "bad JSON at " << i_ << ": " << why << "\n" << s_;
    failed_ = true;
    i_ = s_.size();
  }
  void skip() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\n')) ++i_;
  }
  // The position moves only on a full match, so alternatives can be tried one after the other at
  // the same place. At the end of the text the comparison is with an empty rest and gives false.
  bool eat(std::string_view word) {
    if (s_.compare(i_, word.size(), word) != 0) return false;
    i_ += word.size();
    return true;
  }
  std::string string() {
    std::string out;
    if (!eat("\"")) fail("a string");
    while (i_ < s_.size() && s_[i_] != '"') {
      // The character after a backslash is taken as it stands, so an escaped quote does not end
      // the string.
      if (s_[i_] == '\\') ++i_;
      out += s_[i_++];
    }
    if (!eat("\"")) fail("an unended string");
    return out;
  }
  // Reads one value by its first character and calls itself for the elements of arrays and
  // objects. The three literal words are tried before the number, which is what remains when
  // nothing else fits.
  Json value() {
    skip();
    if (i_ >= s_.size()) {
      fail("no value");
      return {};
    }
    const char c = s_[i_];
    if (eat("null")) return {nullptr};
    if (eat("true")) return {true};
    if (eat("false")) return {false};
    if (c == '"') return {string()};
    if (c == '[') {
      ++i_;
      JsonArray a;
      skip();
      // The empty array is dealt with first because the loop below reads a value before it looks
      // for a comma; for the same reason a comma just before the closing bracket fails, as no
      // value follows it.
      if (eat("]")) return {a};
      do a.push_back(value());
      while (skip(), eat(","));
      if (!eat("]")) fail("an unended array");
      return {a};
    }
    if (c == '{') {
      ++i_;
      JsonObject o;
      skip();
      if (eat("}")) return {o};
      do {
        skip();
        std::string key = string();
        skip();
        if (!eat(":")) fail("a colon");
        // Members are appended to a vector, not put in a map, so that their order and any repeated
        // key stay visible to json_of(), which checks both by position.
        o.emplace_back(std::move(key), value());
      } while (skip(), eat(","));
      if (!eat("}")) fail("an unended object");
      return {o};
    }
    std::size_t used = 0;
    try {
      // std::stod stops at the first character that cannot belong to the number and reports how
      // many it used, so the comma or bracket after it is left for the caller. It throws when it
      // finds no number at all, and that becomes an ordinary failure.
      const double d = std::stod(s_.substr(i_), &used);
      i_ += used;
      return {d};
    } catch (...) {
      fail("a value");
      return {};
    }
  }

  std::string s_;
  std::size_t i_ = 0;
  bool failed_ = false;
};

// The types a key may be held to. kInt asks for a whole number where kNumber takes any; kPairList
// is a list of lists of exactly two whole numbers, such as the prime and exponent of a factor.
enum class Kind { kInt, kBool, kNumber, kIntList, kPairList, kIntOrString, kObject, kObjectList };

// A nullable key may hold null instead of its kind. Which pairs must really give null is settled
// case by case in the first test below.
struct Key {
  const char* name;
  Kind kind;
  bool nullable;
};

// Every key, in order, with its type.
const Key kKeys[] = {
    {"n", Kind::kInt, false},
    {"base", Kind::kInt, false},
    {"prime", Kind::kBool, false},
    {"factors", Kind::kPairList, false},
    {"factors_n_minus_1", Kind::kPairList, false},
    {"gcd", Kind::kInt, false},
    {"inverse", Kind::kInt, true},
    {"period", Kind::kInt, false},
    {"preperiod", Kind::kInt, false},
    {"total", Kind::kInt, false},
    {"cycles", Kind::kInt, false},
    {"single_period", Kind::kBool, false},
    {"primitive_root", Kind::kInt, true},
    {"exponent", Kind::kInt, true},
    {"inverse_exponent", Kind::kInt, true},
    {"single_period_bases", Kind::kInt, true},
    {"abundance_percent", Kind::kNumber, true},
    {"remainders", Kind::kIntList, false},
    {"digits", Kind::kIntList, true},
    {"base_given", Kind::kIntOrString, false},
    {"palette_level", Kind::kInt, false},
    {"crossing_colours", Kind::kObjectList, false},
    {"cycle_lengths", Kind::kPairList, false},
    {"repetend", Kind::kObject, true},
    {"division", Kind::kObjectList, true},
};

// The list kinds look at each element, so an empty list passes for any of them; 13 in base 0 or a
// prime's short lists need no case of their own.
bool of_kind(const Json& j, Kind kind) {
  switch (kind) {
    case Kind::kInt: return j.is_int();
    case Kind::kBool: return std::holds_alternative<bool>(j.v);
    case Kind::kNumber: return std::holds_alternative<double>(j.v);
    case Kind::kIntList: {
      if (!std::holds_alternative<JsonArray>(j.v)) return false;
      for (const Json& e : std::get<JsonArray>(j.v)) {
        if (!e.is_int()) return false;
      }
      return true;
    }
    case Kind::kIntOrString: return j.is_int() || std::holds_alternative<std::string>(j.v);
    case Kind::kObject: return std::holds_alternative<JsonObject>(j.v);
    case Kind::kObjectList: {
      if (!std::holds_alternative<JsonArray>(j.v)) return false;
      for (const Json& e : std::get<JsonArray>(j.v)) {
        if (!std::holds_alternative<JsonObject>(e.v)) return false;
      }
      return true;
    }
    case Kind::kPairList: {
      if (!std::holds_alternative<JsonArray>(j.v)) return false;
      for (const Json& e : std::get<JsonArray>(j.v)) {
        // The element is first shown to be a list of whole numbers, which is what lets std::get
        // take it as an array without throwing.
        if (!of_kind(e, Kind::kIntList) || std::get<JsonArray>(e.v).size() != 2) return false;
      }
      return true;
    }
  }
  return false;
}

// The keys of the JSON, in order, with "at" last when a residue was asked
// about.
std::map<std::string, Json> json_of(const Output& o, bool with_at = false) {
  EXPECT_EQ(o.status, 0) << o.err;
  // The only newline must be the last character. With empty output both sides are the largest
  // size_t and agree; the reader then fails on it with "no value".
  EXPECT_EQ(o.out.find('\n'), o.out.size() - 1) << "one line: " << o.out;
  Reader reader(o.out);
  const Json doc = reader.document();
  std::map<std::string, Json> fields;
  // Callers get an empty map when the text is no object. is_null() and number() accept missing
  // keys, so the tests go on and fail in their own expectations instead of throwing.
  if (reader.failed() || !std::holds_alternative<JsonObject>(doc.v)) return fields;
  const JsonObject& object = std::get<JsonObject>(doc.v);
  EXPECT_EQ(object.size(), std::size(kKeys) + (with_at ? 1 : 0));
  // The last member is taken for "at" only when there is exactly one more than the table holds;
  // otherwise it could be an ordinary key shifted by a missing one.
  if (with_at && object.size() == std::size(kKeys) + 1) {
    EXPECT_EQ(object.back().first, "at");
    fields["at"] = object.back().second;
  }
  // Both bounds are needed: a wrong count has already been reported above, and the keys that are
  // there are still compared with the table without reading past either end.
  for (std::size_t i = 0; i < object.size() && i < std::size(kKeys); ++i) {
    const Key& key = kKeys[i];
    EXPECT_EQ(object[i].first, key.name) << "key " << i;
    const Json& j = object[i].second;
    const bool is_null = std::holds_alternative<std::nullptr_t>(j.v);
    EXPECT_TRUE((key.nullable && is_null) || of_kind(j, key.kind)) << key.name << " in " << o.out;
    fields[key.name] = j;
  }
  return fields;
}

// A missing key counts as not null, so a key left out cannot pass for one that does not apply.
bool is_null(const std::map<std::string, Json>& f, const std::string& key) {
  return f.count(key) && std::holds_alternative<std::nullptr_t>(f.at(key).v);
}

// Gives -1 for a missing key, a null or another type. No test expects -1 of a field, so each of
// these shows up as a failed comparison.
double number(const std::map<std::string, Json>& f, const std::string& key) {
  return f.count(key) && std::holds_alternative<double>(f.at(key).v) ? std::get<double>(f.at(key).v) : -1;
}

TEST(ExplainJson, HasEveryKeyWithItsTypeAndNullWhereAFactDoesNotApply) {
  struct Case {
    const char* n;
    const char* b;
    std::vector<const char*> null_keys;
  };
  // 13 in base 14 and 13 in base 1 have the same residue, yet only the second has a null repetend
  // and division, so those two go by the base as given. 5550 in base 5549 is composite but keeps
  // its inverse: n - 1 is prime to n and its own inverse. For 2 in base 1 the primitive root and
  // exponents still apply.
  const Case cases[] = {
      {"1013", "170", {}},
      {"13", "0", {"inverse", "exponent", "inverse_exponent", "digits", "repetend", "division"}},
      {"13", "1", {"digits", "repetend", "division"}},
      {"13", "14", {"digits"}},
      {"12",
       "10",
       {"inverse", "primitive_root", "exponent", "inverse_exponent", "single_period_bases",
        "abundance_percent"}},
      {"8",
       "2",
       {"inverse", "primitive_root", "exponent", "inverse_exponent", "single_period_bases",
        "abundance_percent"}},
      {"2", "1", {"digits", "repetend", "division"}},
      {"5550",
       "5549",
       {"primitive_root", "exponent", "inverse_exponent", "single_period_bases", "abundance_percent"}},
  };
  for (const Case& c : cases) {
    const auto fields = json_of(explain_run({"--explain", c.n, c.b, "--json"}));
    for (const Key& key : kKeys) {
      // The names are compared as std::string because two const char* would be compared by
      // address.
      const bool expected_null = std::find_if(c.null_keys.begin(), c.null_keys.end(), [&](const char* k) {
                                   return std::string(k) == key.name;
                                 }) != c.null_keys.end();
      // The comparison runs both ways over the whole table: a key that is null without being
      // listed fails just as one listed and not null.
      EXPECT_EQ(is_null(fields, key.name), expected_null) << c.n << " " << c.b << ": " << key.name;
    }
  }
}

TEST(ExplainJson, GivesTheFactsOfThePair) {
  const auto f = json_of(explain_run({"--explain", "1013", "170", "--json"}));
  // These values can be checked by hand: 170 × 435 = 73950 = 73 × 1013 + 1. The period 1012 is n -
  // 1, the longest possible, and the two exponents, 457 and 555, add up to it, as those of a
  // number and its inverse must.
  EXPECT_EQ(number(f, "inverse"), 435);
  EXPECT_EQ(number(f, "period"), 1012);
  EXPECT_EQ(number(f, "primitive_root"), 3);
  EXPECT_EQ(number(f, "exponent"), 457);
  EXPECT_EQ(number(f, "inverse_exponent"), 555);
  // The bases with the full period number phi(1012): 1012 = 4 × 11 × 23, so 2 × 10 × 22 = 440. The
  // percentage below is 440 / 1012, compared with a tolerance since the JSON writes it with a
  // limited number of decimals.
  EXPECT_EQ(number(f, "single_period_bases"), 440);
  EXPECT_NEAR(number(f, "abundance_percent"), 43.4782609, 1e-7);
}

// The base is taken modulo the number, whatever its size or sign.
TEST(ExplainCommand, TakesTheBaseModuloTheNumber) {
  // 123456789012345678901234567890 is a multiple of 13.
  const struct {
    // The base stays a string because the longest ones here have 30 digits, more than a 64-bit
    // integer holds. A negative base must come out between 0 and 12: -14 + 26 = 12, where the % of
    // C++ would give -1.
    const char* b;
    double reduced;
  } cases[] = {{"15", 2},
               {"-1", 12},
               {"+4", 4},
               {"26", 0},
               {"-14", 12},
               {"123456789012345678901234567891", 1},
               {"-123456789012345678901234567891", 12}};
  for (const auto& c : cases) {
    EXPECT_EQ(number(json_of(explain_run({"--explain", "13", c.b, "--json"})), "base"), c.reduced) << c.b;
  }
}

TEST(ExplainCommand, SpeaksTheLanguageAskedForElseTheEnvironments) {
  struct Case {
    std::vector<std::string> words;
    std::map<std::string, std::string> env;
    const char* heading;
  };
  // The cases set the order of choice: --lang first, then LC_ALL, LC_MESSAGES and LANG, and
  // English when none is set. LC_ALL=C wins over a French LANG, and LC_MESSAGES in French over an
  // English LANG. The value of --lang may be in either case.
  const Case cases[] = {
      {{"--explain", "1013", "170", "--lang", "fr"}, {}, "1013 en base 170"},
      {{"--explain", "1013", "170", "--lang=en"}, {{"LANG", "fr_FR.UTF-8"}}, "1013 in base 170"},
      {{"--explain", "1013", "170"}, {{"LANG", "fr_FR.UTF-8"}}, "1013 en base 170"},
      {{"--explain", "1013", "170"}, {{"LANG", "fr_CA"}, {"LC_ALL", "C"}}, "1013 in base 170"},
      {{"--explain", "1013", "170"},
       {{"LANG", "en_GB.UTF-8"}, {"LC_MESSAGES", "fr_BE.UTF-8"}},
       "1013 en base 170"},
      {{"--explain", "1013", "170"}, {{"LC_ALL", "fr_FR"}}, "1013 en base 170"},
      {{"--explain", "1013", "170"}, {}, "1013 in base 170"},
      {{"--explain", "1013", "170", "--lang", "FR"}, {}, "1013 en base 170"},
      {{"--explain", "1013", "170", "--lang=En"}, {{"LANG", "fr_FR.UTF-8"}}, "1013 in base 170"},
      {{"--lang", "fr", "--explain", "1013", "170"}, {}, ""},  // --lang is its own, after it
  };
  for (const Case& c : cases) {
    const Output o = explain_run(c.words, c.env);
    // A case without a heading is one the command must refuse, so only its status is looked at.
    if (*c.heading == '\0') {
      EXPECT_EQ(o.status, 2);
      continue;
    }
    EXPECT_EQ(o.status, 0) << o.err;
    // The heading is the first line of the text, and is enough to tell the language: the two
    // differ by "en base" and "in base".
    EXPECT_EQ(o.out.substr(0, o.out.find('\n')), c.heading);
    EXPECT_TRUE(o.err.empty()) << o.err;
  }
}

// N, B and R by one rule: a sign may stand before each, and leading zeros
// change nothing; N and R must then lie in their ranges.
TEST(ExplainCommand, ReadsItsNumbersByOneRule) {
  const std::string plain = explain_run({"--explain", "7", "3", "--at", "2", "--json"}).out;
  // Without this, two runs that both printed nothing would compare equal below.
  ASSERT_FALSE(plain.empty());
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{"--explain", "+7", "3", "--at", "2", "--json"},
        {"--explain", "7", "+3", "--at", "+2", "--json"},
        {"--explain", "007", "03", "--at=02", "--json"}}) {
    const Output o = explain_run(words);
    EXPECT_EQ(o.status, 0) << o.err;
    // The whole JSON is compared, base_given included, so a base typed as +3 or 03 must also be
    // given back just as 3 is.
    EXPECT_EQ(o.out, plain) << words[1] << " " << words[2];
  }
}

// Standard output that cannot be written is a failure, said on standard
// error, for the text and for the JSON.
TEST(ExplainCommand, FailsWhenItsOutputCannotBeWritten) {
  for (const char* json : {"", " --json"}) {
    const std::filesystem::path dir = rosace_test::make_run_folder();
    // Every write to /dev/full fails for lack of space. A buffered stream may accept the text and
    // meet the error only when it is flushed, so the status has to take account of the flush too.
    const std::string command = "cd " + quoted(dir.string()) + " && " + quoted(ROSACE_BINARY) +
                                " --explain 1013 170" + json + " >/dev/full 2>err.txt";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    // Status 1 is for a failed output, apart from the 2 of a bad value on the command line.
    EXPECT_EQ(WEXITSTATUS(raw), 1) << json;
    EXPECT_NE(slurp(dir / "err.txt").find("could not be written"), std::string::npos) << json;
  }
}

// A residue asked about: its row of the division, its cycle and the first
// fraction that reaches it, in the JSON and in words.
TEST(ExplainCommand, TellsOfTheResidueAskedAbout) {
  // The expected row of one residue: r × base, its quotient and remainder by n, the length of its
  // cycle (0 when it is on none), and the smallest k whose k/n reaches it, with no value when the
  // JSON must give null.
  struct Case {
    const char *n, *b, *r;
    double times_base, digit, next, cycle_length;
    std::optional<double> first_k;
    const char* english;
  };
  // For 8 in 14 base 4, 8 × 4 = 32 = 2 × 14 + 4: digit 2, next remainder 4. For 0 there, 7 × 4 =
  // 28 leaves 0, and no smaller k does. In 9 base 2, 6 and 3 follow each other; 1 and 2 walk
  // through 1, 2, 4, 8, 7, 5 without meeting them, so 3 is the first k.
  const Case cases[] = {
      {"1013", "170", "536", 91120, 89, 963, 1012, 1,
       "r\u00a0=\u00a0536: "
       "536\u00a0×\u00a0170\u00a0=\u00a091\u00a0120\u00a0=\u00a089\u00a0×\u00a01013\u00a0+\u00a0963, "
       "digit 89, next remainder 963."},
      // 14 in base 4: 1 comes before the cycle {4, 2, 8}, 0 ends 7/14.
      {"14", "4", "1", 4, 0, 4, 0, 1, "It lies on no cycle"},
      {"14", "4", "8", 32, 2, 4, 3, 1, "cycle of 3 remainders, drawn as a polygon"},
      {"14", "4", "0", 0, 0, 0, 0, 7, "0 lies on no cycle"},
      {"7", "3", "0", 0, 0, 0, 0, std::nullopt, "no fraction k/7 reaches it"},
      {"9", "2", "6", 12, 1, 3, 2, 3, "cycle of 2 remainders, drawn as a single chord"},
      {"7", "1", "3", 3, 0, 3, 1, 3, "cycle of 1 remainder, its own successor, drawn as a white dot"},
  };
  for (const Case& c : cases) {
    const auto f = json_of(explain_run({"--explain", c.n, c.b, "--at", c.r, "--json"}), true);
    // The test stops here when the residue's object is missing, because at() below would throw.
    ASSERT_TRUE(f.count("at")) << c.n << " " << c.r;
    const Json& at = f.at("at");
    // A missing member and a null both give no value. The comparisons with a number then fail, and
    // only first_k may expect it.
    const auto value = [&](const char* key) {
      const Json* j = nullptr;
      for (const auto& [k, v] : std::get<JsonObject>(at.v)) {
        if (k == key) j = &v;
      }
      return j != nullptr && std::holds_alternative<double>(j->v)
                 ? std::optional<double>(std::get<double>(j->v))
                 : std::nullopt;
    };
    EXPECT_EQ(value("residue"), std::stod(c.r));
    EXPECT_EQ(value("times_base"), c.times_base) << c.n << " " << c.r;
    EXPECT_EQ(value("digit"), c.digit) << c.n << " " << c.r;
    EXPECT_EQ(value("next"), c.next) << c.n << " " << c.r;
    EXPECT_EQ(value("cycle_length"), c.cycle_length) << c.n << " " << c.r;
    EXPECT_EQ(value("first_k"), c.first_k) << c.n << " " << c.r;

    const Output text = explain_run({"--explain", c.n, c.b, "--at", c.r, "--lang", "en"});
    EXPECT_EQ(text.status, 0);
    // The text is wrapped, so an expected sentence may be split over two lines. Turning newlines
    // into blanks undoes that; the non-breaking spaces of the sentence are left as they are and
    // must match.
    std::string unwrapped = text.out;
    std::replace(unwrapped.begin(), unwrapped.end(), '\n', ' ');
    EXPECT_NE(unwrapped.find(c.english), std::string::npos) << text.out;
  }
}

TEST(ExplainCommand, RefusesABadValueWithOneLineNamingIt) {
  struct Case {
    std::vector<std::string> words;
    // What the message must contain: the refused word in quotes when there is one, or the name of
    // what is absent or repeated when there is no single word to show.
    const char* named;
  };
  // The cases stand just outside the accepted ranges: 1 and 5551 for the number, where 2 and 5550
  // are taken elsewhere in these tests, and -1 and 13 for a residue of 13, which runs from 0 to
  // 12.
  const Case cases[] = {
      {{"--explain", "1", "0"}, "'1'"},
      {{"--explain", "5551", "3"}, "'5551'"},
      {{"--explain", "-13", "3"}, "'-13'"},
      {{"--explain", "thirteen", "3"}, "'thirteen'"},
      {{"--explain", "13x", "3"}, "'13x'"},
      {{"--explain", "13", "2.5"}, "'2.5'"},
      {{"--explain", "13", "two"}, "'two'"},
      {{"--explain", "13", "-"}, "'-'"},
      {{"--explain", "13"}, "base"},
      {{"--explain"}, "number"},
      {{"--explain", "13", "2", "7"}, "'7'"},
      {{"--explain", "13", "2", "--lang", "de"}, "'de'"},
      {{"--explain", "13", "2", "--lang"}, "--lang"},
      {{"--explain", "13", "2", "--colour"}, "'--colour'"},
      {{"--explain", "13", "2", "--json", "--json"}, "--json given twice"},
      {{"--explain", "13", "2", "--lang", "fr", "--lang=en"}, "--lang given twice"},
      {{"--explain", "13", "2", "--at", "1", "--at", "2"}, "--at given twice"},
      {{"--explain", "13", "2", "--at", "13"}, "'13'"},
      {{"--explain", "13", "2", "--at", "-1"}, "'-1'"},
      {{"--explain", "13", "2", "--at"}, "--at"},
  };
  for (const Case& c : cases) {
    const Output o = explain_run(c.words);
    std::string all;
    for (const std::string& w : c.words) all += w + " ";
    EXPECT_EQ(o.status, 2) << all;
    EXPECT_TRUE(o.out.empty()) << all;
    // Exactly one newline, so the message is a single finished line. Standard output must be
    // empty, so that a script reading it gets no half answer.
    EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << all << o.err;
    EXPECT_NE(o.err.find(c.named), std::string::npos) << all << o.err;
  }
}

}  // namespace

namespace {

// ---------------------------------------------------------------- panel

const Json* member(const Json& j, const std::string& key) {
  if (!std::holds_alternative<JsonObject>(j.v)) return nullptr;
  for (const auto& [k, v] : std::get<JsonObject>(j.v)) {
    if (k == key) return &v;
  }
  return nullptr;
}

// The page's panel at a new figure or plan: in the page's language, the
// words that change with the screen, and nothing that never changes (the
// glossary and the sentences the page holds from its start), so that a
// walk sends little.
TEST(Panel, HandsThePageWhatChangesInItsLanguage) {
  const struct {
    explain::Language language;
    const char* code;
    const char* title;
  } languages[] = {{explain::Language::kFrench, "fr", "1013 en base 170 — rosace"},
                   {explain::Language::kEnglish, "en", "1013 in base 170 — rosace"}};
  for (const auto screen : {explain::Screen::kFigure, explain::Screen::kPlan}) {
    for (const auto& l : languages) {
      const std::string panel = explain::panel_json(1013, 170, screen, l.language);
      Reader reader(panel);
      const Json doc = reader.document();
      // The test must stop on a failed read, since the lines below follow the pointers of member()
      // without looking at them.
      ASSERT_FALSE(reader.failed()) << l.code;
      EXPECT_EQ(std::get<std::string>(member(doc, "screen")->v),
                screen == explain::Screen::kFigure ? "figure" : "plan");
      EXPECT_EQ(std::get<std::string>(member(doc, "language")->v), l.code);
      EXPECT_EQ(std::get<std::string>(member(doc, "title")->v), l.title);
      EXPECT_FALSE(std::get<std::string>(member(doc, "heading")->v).empty()) << l.code;
      EXPECT_FALSE(std::get<JsonArray>(member(doc, "paragraphs")->v).empty()) << l.code;
      EXPECT_FALSE(std::get<JsonObject>(member(doc, "fields")->v).empty()) << l.code;
      // The exact count makes anything added to the message fail here, even when it is small
      // enough to pass the limit on size below.
      EXPECT_EQ(std::get<JsonObject>(doc.v).size(), 8U) << panel;
      // What a new screen costs the page: under 4 KB in either language.
      std::printf("panel of 1013 in base 170, %s, %s: %zu bytes\n",
                  screen == explain::Screen::kFigure ? "figure" : "plan", l.code, panel.size());
      EXPECT_LT(panel.size(), 4096U) << l.code;
    }
  }
}

// The sentences the page holds, by language, as the JSON gives them.
std::map<std::string, std::vector<std::string>> page_sentences() {
  Reader reader(explain::sentences_json());
  const Json doc = reader.document();
  std::map<std::string, std::vector<std::string>> out;
  for (const auto& [code, list] : std::get<JsonObject>(doc.v)) {
    // The order of each list is kept because the panel's messages refer to a sentence by its
    // position in it.
    for (const Json& text : std::get<JsonArray>(list.v)) out[code].push_back(std::get<std::string>(text.v));
  }
  return out;
}

// The heading and paragraphs as the page puts them together from the
// message: each sentence given by index filled with the message's fields,
// the parts of a paragraph one after the other as paragraph_of() puts them.
struct Assembled {
  std::string heading;
  std::vector<std::string> paragraphs;
  int texts = 0;  // sentences sent as text, not by index
  int parts = 0;
};
// Does the page's part of the work: it reads the fields first, as any sentence may need them, then
// goes through the paragraphs, where a string is a finished sentence and a number the index of one
// to fill. The counts let the tests see how many sentences went each way.
Assembled assemble(const std::string& panel, const std::vector<std::string>& sentences) {
  Reader reader(panel);
  const Json doc = reader.document();
  Assembled out;
  EXPECT_FALSE(reader.failed()) << panel;
  if (reader.failed()) return out;
  explain::Fields fields;
  for (const auto& [name, value] : std::get<JsonObject>(member(doc, "fields")->v))
    fields.emplace(name, std::get<std::string>(value.v));
  out.heading = std::get<std::string>(member(doc, "heading")->v);
  for (const Json& paragraph : std::get<JsonArray>(member(doc, "paragraphs")->v)) {
    std::vector<std::string> lines;
    for (const Json& part : std::get<JsonArray>(paragraph.v)) {
      ++out.parts;
      if (const auto* text = std::get_if<std::string>(&part.v)) {
        lines.push_back(*text);
        ++out.texts;
      } else {
        const auto index = static_cast<std::size_t>(std::get<double>(part.v));
        EXPECT_LT(index, sentences.size()) << panel;
        // An index beyond the list has failed the expectation above; an empty line takes its place
        // so that nothing is read past the end.
        lines.push_back(index < sentences.size() ? explain::fill(sentences[index], fields) : "");
      }
    }
    out.paragraphs.push_back(explain::paragraph_of(lines));
  }
  return out;
}

// The page's paragraphs read exactly as the plain explanation's, byte for
// byte, on both screens and in both languages, over every kind of pair:
// primes and composites, 2, the bases 0 and 1 and n - 1, Carmichael
// numbers, bases given below 0 or from n on, numbers beyond the screens.
TEST(Panel, ThePageReadsTheExplanationsOwnParagraphs) {
  const std::map<std::string, std::vector<std::string>> sentences = page_sentences();
  for (const auto& [code, list] : sentences) {
    // There must be as many sentences as topics in each language, since an index has to find its
    // sentence in either list.
    EXPECT_EQ(list.size(), static_cast<std::size_t>(explain::Topic::kCount)) << code;
  }
  // Among the bases given outside 0 to 12 for 13 are 26 and 27, which reduce to 0 and 1, and both
  // ends of the 32-bit range. The lowest is written as a difference because 2147483648 does not
  // fit an int before its sign is applied.
  std::vector<std::pair<std::int32_t, std::int32_t>> pairs = {{1013, 170},
                                                              {13, 2},
                                                              {7, 3},
                                                              {2, 0},
                                                              {2, 1},
                                                              {3, 2},
                                                              {13, 0},
                                                              {13, 1},
                                                              {12, 5},
                                                              {12, 0},
                                                              {12, 1},
                                                              {14, 4},
                                                              {9, 2},
                                                              {1014, 171},
                                                              {561, 2},
                                                              {1105, 3},
                                                              {1729, 10},
                                                              {13, -3},
                                                              {13, 1000},
                                                              {13, 26},
                                                              {13, 27},
                                                              {13, 2147483647},
                                                              {13, -2147483647 - 1},
                                                              {5503, 5000},
                                                              {5550, 5549},
                                                              {5549, 2},
                                                              {5501, 37},
                                                              {4096, 3},
                                                              {1024, 2},
                                                              {97, 96},
                                                              {3001, 2999},
                                                              {41, 10},
                                                              {1013, 3}};
  // Adds 59 × 6 = 354 pairs. For the smallest n some bases coincide or reach n, as with n = 2,
  // where n / 2 + 1 is 2; this only repeats a pair or adds one more base to be reduced.
  for (std::int32_t n = 2; n <= 60; ++n) {
    for (const std::int32_t b : {0, 1, 2, n / 2 + 1, n - 1, n + 3}) pairs.emplace_back(n, b);
  }
  int texts = 0;
  int parts = 0;
  for (const auto& [n, b] : pairs) {
    for (const auto screen : {explain::Screen::kFigure, explain::Screen::kPlan}) {
      for (const explain::Language language : explain::kLanguages) {
        const std::string code(explain::language_code(language));
        const explain::Explanation plain =
            explain::explain_screen(explain::compute_facts(n, b), screen, language);
        // Both sides start from the same n and b but go different ways: the plain text is written
        // whole, while the page's is rebuilt from the message and the lists of sentences.
        const Assembled page = assemble(explain::panel_json(n, b, screen, language), sentences.at(code));
        const std::string which = std::to_string(n) + " " + std::to_string(b) + " " + code +
                                  (screen == explain::Screen::kFigure ? " figure" : " plan");
        EXPECT_EQ(page.heading, plain.heading) << which;
        EXPECT_EQ(page.paragraphs, plain.paragraphs) << which;
        texts += page.texts;
        parts += page.parts;
      }
    }
  }
  // The share of sentences sent as text is printed and not tested: it affects the size of the
  // messages, not what the reader sees.
  std::printf("%zu pairs: %d of %d sentences sent as text\n", pairs.size(), texts, parts);
}

// A sentence that the page would not fill as the explanation writes it,
// because typesetting binds a field to the words around it, goes as its
// text; the others of its paragraph still go by index, and "fields" holds
// only what those need.
TEST(Panel, SendsAsTextASentenceThePageWouldFillOtherwise) {
  using explain::Topic;
  const std::map<std::string, std::vector<std::string>> sentences = page_sentences();
  const struct {
    explain::Language language;
    explain::Fields fields;
  } cases[] = {
      // ", = 3," binds round its "=", "= 3" alone does not.
      {explain::Language::kEnglish, {{"n", "7"}, {"b", "3"}, {"given", "3"}, {"pre_list", "= 3"}}},
      // French binds the blank before a high sign, which here is the
      // sentence's and not the field's.
      {explain::Language::kFrench, {{"n", "7"}, {"b", "3"}, {"given", "3"}, {"pre_list", "? 3"}}},
  };
  for (const auto& c : cases) {
    // The sentences are built by hand so that a field can hold a value chosen for its effect on
    // typesetting. Two paragraphs, of two sentences and of one, make the three parts counted
    // below.
    const explain::Sentences s{
        .heading = Topic::kHeading,
        .paragraphs = {{Topic::kOnlyCycles, Topic::kBeforeCycleHere}, {Topic::kMirror}},
        .fields = c.fields};
    const std::string code(explain::language_code(c.language));
    const std::string panel = explain::sentences_panel_json(7, 3, explain::Screen::kFigure, c.language, s);
    const explain::Explanation plain = explain::written(s, c.language);
    const Assembled page = assemble(panel, sentences.at(code));
    EXPECT_EQ(page.heading, plain.heading) << code;
    EXPECT_EQ(page.paragraphs, plain.paragraphs) << code;
    // Just one of the three parts goes as text. More would mean that one awkward sentence takes
    // others with it; none, that the page was left to fill it.
    EXPECT_EQ(page.texts, 1) << panel;
    EXPECT_EQ(page.parts, 3) << panel;
    // The field used only by the sentence sent as text must not be in the message at all, while n,
    // which the sentences sent by index still need, stays.
    EXPECT_EQ(panel.find("pre_list"), std::string::npos) << panel;
    EXPECT_NE(panel.find("\"n\":\"7\""), std::string::npos) << panel;
  }
}

// The glossary, once for the page: every label in both languages.
TEST(Panel, GlossaryHoldsEveryLabelInBothLanguages) {
  Reader reader(explain::glossary_json());
  const Json doc = reader.document();
  ASSERT_FALSE(reader.failed());
  for (const std::string code : {"fr", "en"}) {
    const Json* language = member(doc, code);
    ASSERT_NE(language, nullptr) << code;
    EXPECT_FALSE(std::get<std::string>(member(*language, "heading")->v).empty()) << code;
    const auto& lines = std::get<JsonArray>(member(*language, "lines")->v);
    // The glossary must have one line for each label shape. The test stops on a wrong count, or on
    // a line that is not a pair, before anything is read by position.
    ASSERT_EQ(lines.size(), explain::label_shapes().size()) << code;
    for (const Json& line : lines) {
      const auto& pair = std::get<JsonArray>(line.v);
      ASSERT_EQ(pair.size(), 2U) << code;
      EXPECT_FALSE(std::get<std::string>(pair[1].v).empty())
          << code << ": " << std::get<std::string>(pair[0].v);
    }
  }
}

}  // namespace
