// The edit mode end to end: '.' in the main loop, typed lines, the console
// messages in the trace, and the pair that INIT.TXT holds at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "reference.h"
#include "rosace_run.h"

namespace {

using rosace_test::RunResult;
using rosace_test::RunSetup;

// The trace form of some code page 437 bytes, without the quotes.
std::string escaped(const std::string& cp437) {
  // The trace writer in rosace_run.h does the escaping, so expected texts and trace lines follow
  // the same rules. A drawn text line at 0, 0 in colour 0 serves only as the carrier.
  const std::string line = rosace_test::text_line(0, 0, 0, cp437);
  const std::string head = "text 0 0 0 \"";
  // Cuts the fixed head and the one closing quote. An empty text gives an empty result, which is
  // how an empty typed line is compared later.
  return line.substr(head.size(), line.size() - head.size() - 1);
}

// The payloads of the trace lines of one kind ("console", "input"), still
// escaped as the trace writes them.
std::vector<std::string> payloads(const RunResult& r, const std::string& kind) {
  std::vector<std::string> out;
  for (const std::string& line : r.trace.lines_with(kind + " \"")) {
    // Drops the kind, the blank and the opening quote in front, and the closing quote behind. For
    // input "13" the line has 10 characters, so the piece starts at 7 and is 10 - 5 - 3 = 2 long.
    out.push_back(line.substr(kind.size() + 2, line.size() - kind.size() - 3));
  }
  return out;
}

// Everything written to the console, in order, in one escaped text.
std::string console_text(const RunResult& r) {
  std::string all;
  // The pieces are joined with nothing between them, so an expected message is found even when the
  // program wrote it in several calls.
  for (const std::string& p : payloads(r, "console")) all += p;
  return all;
}

// The key script words that type `text`; blanks go as Space keys.
std::string typed(const std::string& text) {
  std::string words;
  // Tracks whether a quoted word is open. Blanks close it and become keys of their own: two blanks
  // followed by 17 ans come out as Space Space "17" Space "ans".
  bool in_word = false;
  for (char c : text) {
    if (c == ' ') {
      if (in_word) words += "\"";
      in_word = false;
      words += words.empty() ? "Space" : " Space";
      continue;
    }
    if (!in_word) words += words.empty() ? "\"" : " \"";
    in_word = true;
    // A quote or backslash inside a quoted script word needs a backslash before it, or it would
    // end the word or be taken as an escape.
    if (c == '"' || c == '\\') words += '\\';
    words += c;
  }
  // A text that ends in a blank has closed its word already, so the quote is added only when one
  // is still open.
  if (in_word) words += "\"";
  return words;
}

// The script of one dialogue: '.', then each line typed and ended by Enter.
std::string dialogue(const std::vector<std::string>& lines) {
  std::string keys = ".";
  for (const std::string& l : lines) {
    // An empty line adds no word, only its Enter. The lines "" and "5" give the script . Enter "5"
    // Enter.
    if (!l.empty()) keys += " " + typed(l);
    keys += " Enter";
  }
  return keys;
}

using rosace_test::written_pair;

RunResult run_dialogue(std::int32_t number, std::int32_t base, const std::vector<std::string>& lines,
                       const std::string& more = "") {
  RunSetup setup;
  // The extra keys are appended as they stand, with no blank put in, so a caller must start them
  // with one.
  setup.keys = dialogue(lines) + more;
  // INIT.TXT supplies the pair the program starts from, which is what relative entries and empty
  // lines work on.
  setup.files["INIT.TXT"] = rosace_test::init_txt(number, base);
  return rosace_test::run_rosace(setup);
}

// Checks that `expected` pieces appear in `text` in this order.
void expect_in_order(const std::string& text, const std::vector<std::string>& expected) {
  std::size_t from = 0;
  for (const std::string& piece : expected) {
    // The console text is still escaped, so the piece must be escaped too before the search.
    // Otherwise accented letters and line feeds would not match.
    const std::size_t at = text.find(escaped(piece), from);
    // A fatal assertion in a helper leaves only the helper. The calling test goes on with its
    // remaining checks.
    ASSERT_NE(at, std::string::npos) << "missing, or out of order: " << escaped(piece)
                                     << "\nin console: " << text;
    // The next search starts after this match, so pieces cannot overlap and a message expected
    // twice must appear twice.
    from = at + escaped(piece).size();
  }
}

std::string number_replaced(const std::string& typed, std::int32_t by) {
  // The typed line is quoted back exactly, blanks and percent signs included. The hex escape \x82
  // is possible here because a blank follows it and ends it.
  return "\nLe nombre '" + typed + "' sera remplac\x82 par : " + std::to_string(by);
}
// Used when the entry is refused and the old base stays; the entry is quoted as text. The accent
// is the octal \202 because an e follows: in \x82e the e would be read as a third hex digit.
std::string typed_base_replaced(const std::string& typed, std::int32_t by) {
  return "\nLa base '" + typed + "' sera remplac\202e par : " + std::to_string(by);
}
// Used when the entry was read as a number but is too large and is reduced modulo the number. The
// value is shown without quotes, so 20 under 13 reads as base 20 replaced by 7.
std::string base_replaced(std::int32_t tb, std::int32_t by) {
  return "\nLa base " + std::to_string(tb) + " sera remplac\202e par : " + std::to_string(by);
}
// The upper bound is one below the new number, while the offered base is the old one before any
// reduction. After 13 is typed with base 170, the prompt says 2 to 12 and still offers 170.
std::string prompt_base(std::int32_t t, std::int32_t base) {
  return "\nEntrez une base entre 2 et " + std::to_string(t - 1) + " (ou <Entr\202e> pour " +
         std::to_string(base) + "):";
}
// This pause comes after an empty base line or a replaced base, and takes one more line. The cases
// that expect it therefore end with an extra empty line.
const std::string kContinue = "\n<Entr\202e> pour continuer";
const std::string kBaseList = "\nListe de bases g\x82n\x82rant des p\x82riodes uniques: ";

// One dialogue with its start, its typed lines and its outcome. The default for the last field
// lets a case leave it out when no message has to be ruled out.
struct Case {
  const char* name;
  std::int32_t number, base;          // the pair before '.'
  std::vector<std::string> lines;     // typed lines, Enter after each
  std::vector<std::string> messages;  // console pieces, in this order
  std::int32_t want_number, want_base;
  std::vector<std::string> absent = {};  // console pieces that must not show
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures instead
// of a dump of the object's bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class EditMode : public testing::TestWithParam<Case> {};

TEST_P(EditMode, MessagesAndResultingPair) {
  const Case& c = GetParam();
  const RunResult r = run_dialogue(c.number, c.base, c.lines);
  // 46 is the character code of '.', the key that opens the dialogue.
  ASSERT_TRUE(r.trace.has_line("key 46"));

  // The screen is cleared as the dialogue opens, before it writes anything.
  const auto key = std::find(r.trace.begin(), r.trace.end(), "key 46");
  ASSERT_NE(key, r.trace.end());
  // The key could be the last line of the trace, so this has to hold before the line after it is
  // read.
  ASSERT_NE(key + 1, r.trace.end());
  EXPECT_EQ(*(key + 1), "clear");

  const std::string text = console_text(r);
  expect_in_order(text, c.messages);
  for (const std::string& a : c.absent) {
    EXPECT_EQ(text.find(escaped(a)), std::string::npos) << escaped(a);
  }

  // Every typed line is read once, and no more lines than typed are asked.
  std::vector<std::string> want_inputs;
  for (const std::string& l : c.lines) want_inputs.push_back(escaped(l));
  // Whole lists are compared. Once the script runs out, a further question is answered with an
  // empty line, which would show here as an extra entry.
  EXPECT_EQ(payloads(r, "input"), want_inputs);

  const auto pair = written_pair(r);
  // Fatal, because the two checks below read through the optional.
  ASSERT_TRUE(pair.has_value());
  EXPECT_EQ(pair->first, c.want_number);
  EXPECT_EQ(pair->second, c.want_base);
}

const std::string kNumberPrompt1013 =
    "Entrez un nombre entre 2 et 5500 \nou <Entr\202e> pour garder l'ancien (1013):";

// Most cases type 5 as the second line, a valid base that ends the dialogue without a pause. The
// lower bound is tried from both sides: 1013 - 1012 = 1 is refused and 1013 is kept, while 1013 -
// 1011 = 2 is taken. The base 170 then becomes 170 % 2 = 0, and the list of bases is empty.
INSTANTIATE_TEST_SUITE_P(
    Number, EditMode,
    testing::Values(
        Case{"EmptyLineKeepsTheNumber",
             1013,
             170,
             {"", "5"},
             {kNumberPrompt1013, "\nNombre = 1013", "\nPremier :1013", kBaseList, prompt_base(1013, 170)},
             1013,
             5,
             {"sera remplac"}},
        Case{"PlusTenIsRelative",
             1013,
             170,
             {"+10", "5"},
             {"\n1023 = 3x11x31", prompt_base(1023, 170)},
             1023,
             5,
             {"sera remplac"}},
        Case{"MinusBelowZeroKeepsTheNumber",
             1013,
             170,
             {"-2000", "5"},
             {number_replaced("-2000", 1013), "\nPremier :1013"},
             1013,
             5},
        Case{"MinusToOneIsRefused",
             1013,
             170,
             {"-1012", "5"},
             {number_replaced("-1012", 1013), "\nPremier :1013"},
             1013,
             5},
        Case{"MinusToTwoIsTaken",
             1013,
             170,
             {"-1011", "", ""},
             {"\nPremier :2", kBaseList + prompt_base(2, 170), "\nBase = 170", kContinue},
             2,
             0,
             {"sera remplac"}},
        Case{"PlusZeroKeepsTheNumber", 1013, 170, {"+0", "5"}, {number_replaced("+0", 1013)}, 1013, 5},
        Case{"AboveTheLimit",
             1013,
             170,
             {"9999", "5"},
             {number_replaced("9999", 5500), "\n5500 = 2^2x5^3x11", prompt_base(5500, 170)},
             5500,
             5},
        Case{"JustAboveTheLimit", 1013, 170, {"5501", "5"}, {number_replaced("5501", 5500)}, 5500, 5},
        Case{"TheLimitItself", 1013, 170, {"5500", "7"}, {"\n5500 = 2^2x5^3x11"}, 5500, 7, {"sera remplac"}},
        Case{"AWordKeepsTheNumber", 1013, 170, {"abc", "5"}, {number_replaced("abc", 1013)}, 1013, 5},
        Case{"PercentSignsAreQuotedAsTyped",
             1013,
             170,
             {"%s%n%d", "5"},
             {number_replaced("%s%n%d", 1013)},
             1013,
             5},
        Case{"OneIsRefused", 1013, 170, {"1", "5"}, {number_replaced("1", 1013)}, 1013, 5},
        Case{"ZeroIsRefused", 1013, 170, {"0", "5"}, {number_replaced("0", 1013)}, 1013, 5},
        Case{
            "NegativeAfterABlankIsRefused", 1013, 170, {" -5", "5"}, {number_replaced(" -5", 1013)}, 1013, 5},
        Case{"LeadingBlanksAndTrailingWords",
             1013,
             170,
             {"  17 ans", "3"},
             {"\nPremier :17", prompt_base(17, 170)},
             17,
             3,
             {"sera remplac"}},
        Case{"TwelveIsFactorised",
             1013,
             170,
             {"12", "5"},
             {"\n12 = 2^2x3", prompt_base(12, 170)},
             12,
             5,
             {"Premier"}},
        Case{"ThirteenListsItsBases",
             1013,
             170,
             {"13", "5"},
             {"\nPremier :13", kBaseList + "2-6-7-11-" + prompt_base(13, 170)},
             13,
             5},
        // Huge offsets saturate and are taken as above the limit, never
        // wrapped round to a small or negative number.
        Case{"HugeRelativeOffset",
             1013,
             170,
             {"+2147483647", "5"},
             {number_replaced("+2147483647", 5500)},
             5500,
             5},
        Case{"HugeAbsoluteNumber",
             1013,
             170,
             {"99999999999999", "5"},
             {number_replaced("99999999999999", 5500)},
             5500,
             5},
        Case{"HugeNegativeOffset",
             1013,
             170,
             {"--2147483648", "5"},
             {number_replaced("--2147483648", 5500)},
             5500,
             5},
        // A current number above the limit (the rule of 8 modulo 16 reaches
        // 5512) is kept by an empty line, then brought down to the limit.
        Case{"EmptyLineAboveTheLimit",
             5512,
             5,
             {"", "7"},
             {"Entrez un nombre entre 2 et 5500 \nou <Entr\202e> pour garder l'ancien (5512):",
              "\nNombre = 5512", number_replaced("", 5500)},
             5500,
             7}),
    [](const testing::TestParamInfo<Case>& param_info) { return std::string(param_info.param.name); });

// Under 13, a relative entry wraps round: 5 + 10 = 15 gives 2 and 5 - 7 = -2 gives 11. But +8
// lands on 13, hence on 0, and keeps 5, whereas a plain 13 is taken as 0. The huge entries work on
// 2147483647, which leaves 10 modulo 13: alone it gives 10, added to 5 it gives 15 and so 2.
INSTANTIATE_TEST_SUITE_P(
    Base, EditMode,
    testing::Values(
        Case{"EmptyLineKeepsTheBase",
             1013,
             5,
             {"13", "", ""},
             {prompt_base(13, 5), "\nBase = 5", kContinue},
             13,
             5,
             {"sera remplac"}},
        Case{"EmptyLineReducesTheBase", 1013, 170, {"13", "", ""}, {"\nBase = 170", kContinue}, 13, 170 % 13},
        Case{"PlusOne", 1013, 5, {"13", "+1"}, {}, 13, 6, {"sera remplac", kContinue}},
        Case{"MinusSeven", 1013, 5, {"13", "-7"}, {}, 13, 11, {"sera remplac", kContinue}},
        Case{"RelativeWrapsRound", 1013, 5, {"13", "+10"}, {}, 13, 2},
        Case{"RelativeToZeroKeepsTheBase",
             1013,
             5,
             {"13", "+8", ""},
             {typed_base_replaced("+8", 5), kContinue},
             13,
             5},
        Case{"PlusZeroKeepsTheBase",
             1013,
             5,
             {"13", "+0", ""},
             {typed_base_replaced("+0", 5), kContinue},
             13,
             5},
        Case{"TwentyIsReduced", 1013, 5, {"13", "20", ""}, {base_replaced(20, 7), kContinue}, 13, 7},
        Case{"TheNumberItselfGivesZero", 1013, 5, {"13", "13", ""}, {base_replaced(13, 0), kContinue}, 13, 0},
        Case{"ZeroKeepsTheBase", 1013, 5, {"13", "0", ""}, {typed_base_replaced("0", 5), kContinue}, 13, 5},
        Case{"AWordKeepsTheBase",
             1013,
             5,
             {"13", "xyz", ""},
             {typed_base_replaced("xyz", 5), kContinue},
             13,
             5},
        Case{"OneIsTaken", 1013, 5, {"13", "1"}, {}, 13, 1, {"sera remplac"}},
        Case{"LastBase", 1013, 5, {"13", "12"}, {}, 13, 12, {"sera remplac"}},
        // Negative bases are refused like an empty line.
        Case{"NegativeAfterABlank",
             1013,
             5,
             {"13", " -3", ""},
             {typed_base_replaced(" -3", 5), kContinue},
             13,
             5},
        Case{"LargeNegativeAfterABlank",
             1013,
             5,
             {"13", " -20", ""},
             {typed_base_replaced(" -20", 5), kContinue},
             13,
             5},
        Case{"MinusBeyondNumberPlusBase",
             1013,
             5,
             {"13", "-100", ""},
             {typed_base_replaced("-100", 5), kContinue},
             13,
             5},
        Case{"HugeBaseSaturates",
             1013,
             5,
             {"13", "99999999999", ""},
             {base_replaced(2147483647, 10), kContinue},
             13,
             10},
        Case{"HugeRelativeBase", 1013, 5, {"13", "+2147483647"}, {}, 13, 2},
        Case{"BaseWithANewNumberAboveTheLimit",
             1013,
             5,
             {"6000", "5600", ""},
             {number_replaced("6000", 5500), prompt_base(5500, 5), base_replaced(5600, 100), kContinue},
             5500,
             100}),
    [](const testing::TestParamInfo<Case>& param_info) { return std::string(param_info.param.name); });

std::string single_period_list(std::int32_t p, int limit) {
  std::string list;
  int n = 0;
  // Bases run upwards from 2 to p - 1 and stop early once the limit is reached, so a cut list
  // holds the smallest ones.
  for (std::int32_t b = 2; b < p && n < limit; ++b) {
    // A base counts when its order modulo p is the full p - 1. For p = 13 these are 2, 6, 7 and
    // 11, written 2-6-7-11- with a dash after the last one too.
    if (reference::order(p, b) == p - 1) {
      list += std::to_string(b) + "-";
      ++n;
    }
  }
  return list;
}

TEST(EditModeList, APrimeWithFewerBasesListsThemAll) {
  // 1013 has 440 single-period bases, just under the cut.
  const RunResult r = run_dialogue(7, 3, {"1013", "3"});
  // List and prompt form a single piece, so a base too many at the end of the list would break the
  // match. The limit of 1000 is never reached for 1013.
  expect_in_order(console_text(r),
                  {"\nPremier :1013", kBaseList + single_period_list(1013, 1000) + prompt_base(1013, 3)});
}

TEST(EditModeList, ALargePrimeListsOnlyItsFirst450Bases) {
  // 5479 has 1640 single-period bases.
  const RunResult r = run_dialogue(7, 3, {"5479", "3"});
  const std::string list = single_period_list(5479, 450);
  // Makes sure the expected list was really cut; a shorter one would leave the limit untested.
  ASSERT_EQ(std::count(list.begin(), list.end(), '-'), 450);
  expect_in_order(console_text(r), {"\nPremier :5479", kBaseList + list + prompt_base(5479, 3)});
  const auto pair = written_pair(r);
  ASSERT_TRUE(pair.has_value());
  EXPECT_EQ(*pair, std::make_pair(5479, 3));
}

TEST(EditModeLine, ALongLineIsCutAt127Characters) {
  const std::string long_line(200, 'z');
  RunSetup setup;
  setup.keys = ". " + typed(long_line) + " Enter " + typed("5") + " Enter";
  setup.files["INIT.TXT"] = rosace_test::init_txt(1013, 170);
  const RunResult r = rosace_test::run_rosace(setup);
  const std::string cut(127, 'z');
  // Exactly two lines are read. Had the 73 characters past the cut stayed in the input, they would
  // have shown up in the answer to the base question.
  EXPECT_EQ(payloads(r, "input"), (std::vector<std::string>{cut, "5"}));
  expect_in_order(console_text(r), {number_replaced(cut, 1013), prompt_base(1013, 170)});
  // The characters beyond the cut are not carried into the next line.
  const auto pair = written_pair(r);
  ASSERT_TRUE(pair.has_value());
  EXPECT_EQ(*pair, std::make_pair(1013, 5));
}

TEST(EditModeLine, ALongNumberLineIsReadFromItsFirst127Characters) {
  // The digits of 17 fall beyond the cut: only the zeros are read.
  const std::string line = std::string(127, '0') + "17";
  RunSetup setup;
  setup.keys = ". " + typed(line) + " Enter " + typed("3") + " Enter";
  setup.files["INIT.TXT"] = rosace_test::init_txt(1013, 170);
  const RunResult r = rosace_test::run_rosace(setup);
  // The 127 zeros read as 0, which is refused, so 1013 stays. With the whole line read, the number
  // would have become 17.
  expect_in_order(console_text(r), {number_replaced(std::string(127, '0'), 1013)});
  const auto pair = written_pair(r);
  ASSERT_TRUE(pair.has_value());
  EXPECT_EQ(*pair, std::make_pair(1013, 3));
}

TEST(EditModeRepeat, EachDialogueStartsFromThePairTheLastOneLeft) {
  RunSetup setup;
  // The second dialogue is relative to the first one's result: 13 + 4 = 17 and 2 + 1 = 3. Starting
  // from INIT.TXT's pair instead would give 1017 and 171.
  setup.keys = dialogue({"13", "2"}) + " " + dialogue({"+4", "+1"});
  setup.files["INIT.TXT"] = rosace_test::init_txt(1013, 170);
  const RunResult r = rosace_test::run_rosace(setup);
  // The first base prompt still offers 170, since the base changes only when its own question is
  // answered. The second offers 2, the base just typed.
  expect_in_order(console_text(r),
                  {"(1013):", prompt_base(13, 170), "(13):", "\nPremier :17", prompt_base(17, 2)});
  const auto pair = written_pair(r);
  ASSERT_TRUE(pair.has_value());
  EXPECT_EQ(*pair, std::make_pair(17, 3));
  EXPECT_EQ(r.status, 0) << r.stderr_text;
}

TEST(EditModeRepeat, TheEndOfTheScriptAnswersEveryQuestionWithAnEmptyLine) {
  // Keys run out inside the dialogue: the empty lines keep the pair, and the
  // program then leaves through its shutdown.
  RunSetup setup;
  setup.keys = ".";
  setup.files["INIT.TXT"] = rosace_test::init_txt(13, 20);
  const RunResult r = rosace_test::run_rosace(setup);
  // Three empty answers are needed here: for the number, for the base and for the pause.
  expect_in_order(console_text(r), {"\nNombre = 13", "\nBase = 20", kContinue});
  const auto pair = written_pair(r);
  ASSERT_TRUE(pair.has_value());
  // Keeping the base still reduces it under the number: 20 is shown in the message, and 20 % 13 =
  // 7 is written.
  EXPECT_EQ(*pair, std::make_pair(13, 7));
}

}  // namespace
