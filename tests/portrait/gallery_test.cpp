// The gallery end to end, headless: loading the portrait file with its pages,
// the missing file, the recall keys and the save dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "portrait/portrait_file.h"
#include "rosace_run.h"

namespace {

using namespace std::string_literals;
using rosace_test::RunResult;
using rosace_test::RunSetup;
using Table = std::array<std::array<std::int32_t, 4>, 15>;

// Each test scripts a run with keys and files, then judges it by the bytes left on disk and by the
// texts recorded in the trace. run_gallery prepares and starts the run; screens_of cuts the trace
// into screens, and error_pages turns the error screens into records that can be compared with the
// table read back through table_of. Rows of a table are indexed by key number, so row 0 stays
// unused, and the columns hold number and base for Fk, then number and base for Shift-Fk.
constexpr const char* kName = "G.GAL";

// A gallery whose every pair is valid and told apart from the others.
Table valid_table() {
  Table t{};
  // Gives F1 the row {11, 3, 31, 4} and F12 the row {22, 14, 42, 15}. Each base stays below its
  // number and both numbers lie in [2,5500], so a load has nothing to refuse.
  for (int k = 1; k <= 12; ++k) t[static_cast<std::size_t>(k)] = {10 + k, 2 + k, 30 + k, 3 + k};
  return t;
}

// Copies the table into the plain C array that portrait_text takes. Expected files therefore come
// from the program's own writer: comparing against them checks the values and that the file was
// rewritten in that form.
std::string gallery_text(const Table& t) {
  std::int32_t raw[15][4];
  for (int r = 0; r < 15; ++r)
    for (int c = 0; c < 4; ++c) raw[r][c] = t[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
  return portrait::portrait_text(raw);
}

// The 48 values of a file as the positional reader sees them, unchecked.
Table table_of(const std::string& bytes) {
  portrait::PortraitReader reader{gfx::DosTextReader(bytes)};
  Table t{};
  for (int k = 1; k <= 12; ++k) {
    // The heading takes one read like any other line and its value is dropped, which makes five
    // reads per key. Leaving this call out would shift every later value by one column.
    reader.read_value();
    for (int c = 0; c < 4; ++c)
      t[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)] = reader.read_value();
  }
  return t;
}

// Small pairs keep every figure quick.
RunResult run_gallery(const std::string& keys, std::optional<std::string> gallery,
                      std::vector<std::string> args = {kName}, std::int32_t n = 13, std::int32_t b = 2) {
  RunSetup setup;
  setup.keys = keys;
  setup.args = args;
  // INIT.TXT sets the current pair at the start. The tests read the same file after the run to
  // learn which pair was current at the end.
  setup.files["INIT.TXT"] = rosace_test::init_txt(n, b);
  // An empty string still creates a file, of zero bytes, whereas nullopt creates none. With
  // exactly one argument the file takes that name, otherwise the default one.
  if (gallery) setup.files[args.size() == 1 ? args[0] : "PORTRAIT.GAL"] = *gallery;
  return run_rosace(setup);
}

// One text line of the trace, in the order x, y, c, then the unquoted bytes. Lengths count bytes,
// and one byte is one character in this code page, so the tests can compute positions from
// s.size().
struct Text {
  int x = 0, y = 0, c = 0;
  std::string s;  // code page 437 bytes
};

// The texts of each screen, a screen starting at every clear.
std::vector<std::vector<Text>> screens_of(const RunResult& r) {
  // The greedy group runs to the last quote of the line, so quotes inside a text stay part of it.
  // Coordinates may be negative, which lets a text placed off the screen reach the checks.
  static const std::regex kTextLine(R"re(^text (-?\d+) (-?\d+) (\d+) "(.*)"$)re");
  // Starts with one screen for whatever is drawn before the first clear. That screen, or one
  // cleared twice in a row, may be empty, so callers test empty() before looking at element 0.
  std::vector<std::vector<Text>> screens(1);
  for (const std::string& line : r.trace) {
    std::smatch m;
    if (line == "clear") {
      screens.emplace_back();
    } else if (std::regex_match(line, m, kTextLine)) {
      // The pattern strips the surrounding quotes, and they are put back here because
      // trace_unquote is handed the quoted form.
      screens.back().push_back({std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]),
                                rosace_test::trace_unquote('"' + m[4].str() + '"')});
    }
  }
  return screens;
}

// The first text of a screen identifies its page, and error_pages selects on this exact string.
const std::string kErrorTitle = "E R R E U R  ! ! !";

// One error page as read back from its texts.
struct ErrorPage {
  // Counts the reads made so far, headings included. This equals the line of the file as long as
  // no line is read in pieces.
  int line = 0;
  // True when the page refuses a base, false when it refuses a number. Together with shift it
  // gives the column of the table.
  bool base = false;
  // The refused value as it was read, and the upper end of the range the page prints.
  std::int32_t value = 0, bound = 0;
  bool shift = false;
  // Number of the function key, 1 to 12, which is also the row of the table.
  int k = 0;
  std::int32_t replacement = 0;
};

// Returns the pages in the order they were drawn, which the tests rely on when they index the
// result. A field that cannot be parsed is reported as a failure and keeps its zero.
std::vector<ErrorPage> error_pages(const RunResult& r) {
  std::vector<ErrorPage> errors;
  for (const auto& screen : screens_of(r)) {
    if (screen.empty() || screen[0].s != kErrorTitle) continue;
    EXPECT_EQ(screen.size(), 8u);
    // The expectation above only reports a wrong count and carries on. This skip keeps the fixed
    // indexes below within the screen.
    if (screen.size() != 8) continue;
    ErrorPage e;
    EXPECT_EQ(std::sscanf(screen[1].s.c_str(), "Ligne %d", &e.line), 1);
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // It selects the wording for the range here and for the replacement further down.
    e.base = screen[2].s.rfind("La base ", 0) == 0;
    const char* format = e.base ? "La base %d n'est pas dans la fourchette [2,%d]"
                                : "Le nombre %d n'est pas dans la fourchette [2,%d]";
    EXPECT_EQ(std::sscanf(screen[2].s.c_str(), format, &e.value, &e.bound), 2) << screen[2].s;
    e.shift = screen[4].s.find("<Shift>") != std::string::npos;
    EXPECT_EQ(std::sscanf(screen[4].s.c_str(), e.shift ? "C'est la touche <Shift>F%d" : "C'est la touche F%d",
                          &e.k),
              1);
    // The accented letter is written in octal because an octal escape stops after three digits. A
    // hexadecimal one would swallow the following 'a', itself a hexadecimal digit.
    format = e.base ? "Une base al\202atoire sera choisie : %d" : "Un nombre al\202atoire sera choisi : %d";
    EXPECT_EQ(std::sscanf(screen[5].s.c_str(), format, &e.replacement), 1) << screen[5].s;
    errors.push_back(e);
  }
  return errors;
}

bool has_page(const RunResult& r, const std::string& title) {
  for (const auto& screen : screens_of(r))
    if (!screen.empty() && screen[0].s == title) return true;
  return false;
}

// Covers both pages a load can put up: a refused value and a missing file.
void expect_no_page(const RunResult& r) {
  EXPECT_TRUE(error_pages(r).empty());
  EXPECT_FALSE(has_page(r, "======= A T T E N T I O N ======="));
}

// ------------------------------------------------------------ loading

TEST(Loading, OwnFileLoadsSilentlyAndTheKeysRecallIt) {
  const Table t = valid_table();
  // Takes the first, a middle and the last key of the plain row, and both ends of the Shift row.
  // F5, for example, must recall 10 + 5 = 15 in base 2 + 5 = 7.
  for (const auto& [key, n, b] : std::vector<std::tuple<std::string, int, int>>{
           {"F1", 11, 3}, {"F5", 15, 7}, {"F12", 22, 14}, {"Shift-F1", 31, 4}, {"Shift-F12", 42, 15}}) {
    const RunResult r = run_gallery(key, gallery_text(t));
    EXPECT_EQ(r.status, 0);
    expect_no_page(r);
    EXPECT_EQ(r.file(kName), gallery_text(t)) << key;
    // The recall shows only here: the run started with 13 in base 2, and INIT.TXT must now hold
    // the pair of the key.
    EXPECT_EQ(r.file("INIT.TXT"), rosace_test::init_txt(n, b)) << key;
  }
}

TEST(Loading, BoundsOfNumbersAndBases) {
  // Five values are bad, so five pages are due. The line of a page is 5 * (k - 1) + 2 + column:
  // the 1 in row 2, column 2 gives 5 + 2 + 2 = 9, and the base 8 in row 4, column 1 gives 15 + 2 +
  // 1 = 18.
  Table t = valid_table();
  t[1] = {2, 2, 5500, 5500};  // both ends accepted
  t[2] = {7, 7, 1, 5};        // number 1 refused
  t[3] = {5501, 3, 7, 1};     // number 5501 and base 1 refused
  t[4] = {7, 8, -7, 2};       // base above its number, a negative number
  const RunResult r = run_gallery("", gallery_text(t));
  const std::vector<ErrorPage> e = error_pages(r);
  ASSERT_EQ(e.size(), 5u);
  const std::vector<std::tuple<int, bool, std::int32_t>> expected = {
      {9, false, 1}, {12, false, 5501}, {15, true, 1}, {18, true, 8}, {19, false, -7}};
  for (std::size_t i = 0; i < e.size(); ++i) {
    EXPECT_EQ(e[i].line, std::get<0>(expected[i]));
    EXPECT_EQ(e[i].base, std::get<1>(expected[i]));
    EXPECT_EQ(e[i].value, std::get<2>(expected[i]));
  }
  // The range of a base ends at its own number, here 7 for both refused bases, while the range of
  // a number ends at 5500.
  EXPECT_EQ(e[2].bound, 7);
  EXPECT_EQ(e[3].bound, 7);
  EXPECT_EQ(e[0].bound, 5500);
  const Table last = table_of(*r.file(kName));
  EXPECT_EQ(last[1], t[1]);
  EXPECT_EQ(last[2][0], 7);
  EXPECT_EQ(last[2][1], 7);
  EXPECT_EQ(last[2][3], 5);  // the base line is checked against the replacement
  EXPECT_EQ(last[2][2], e[0].replacement);
}

// Every page is drawn as the program's error page is, line for line.
TEST(Loading, ErrorPageLayout) {
  Table t = valid_table();
  t[3][3] = 0;  // base of Shift-F3
  const RunResult r = run_gallery("", gallery_text(t));
  // Keeps the last error page found. Only one is expected, and the count further down confirms it.
  std::vector<Text> page;
  for (const auto& screen : screens_of(r))
    if (!screen.empty() && screen[0].s == kErrorTitle) page = screen;
  ASSERT_EQ(page.size(), 8u);
  const std::vector<std::tuple<int, int, std::string>> expected = {
      {71, 2, kErrorTitle},
      {99, 13, "Ligne 15"},
      {127, 13, "La base 0 n'est pas dans la fourchette [2,33]"},
      {155, 2, "Revoyez votre fichier G.GAL"},
      {183, 15, "C'est la touche <Shift>F3 qui est concern\202e"},
      {211, 2, ""},
      {253, 13, "A moins de sortir avec <Ctrl>C ou <Ctrl><Pause>"},
      {463, 13, "Appuyez sur une touche pour continuer"}};
  for (std::size_t i = 0; i < page.size(); ++i) {
    EXPECT_EQ(page[i].y, std::get<0>(expected[i]));
    EXPECT_EQ(page[i].c, std::get<1>(expected[i]));
    // The sixth text carries the random replacement, so its wording is left to error_pages. Its
    // position and c are still checked.
    if (i != 5) {
      EXPECT_EQ(page[i].s, std::get<2>(expected[i]));
    }
    const int len = static_cast<int>(page[i].s.size());
    // Characters are 8 pixels wide and the halving is an integer division. "Ligne 15" has 8
    // characters and starts at 321 - 8 * 4 = 289; a text of 9 characters would start at the same
    // x.
    EXPECT_EQ(page[i].x, i < 6 ? 321 - 8 * (len / 2) : 1) << page[i].s;  // centred or at x 1
  }
  const std::vector<ErrorPage> e = error_pages(r);
  ASSERT_EQ(e.size(), 1u);
  EXPECT_GE(e[0].replacement, 2);
  // A drawn base stays below its number, so 32 is the highest for 33, although a base equal to its
  // number is accepted when it is read from the file.
  EXPECT_LE(e[0].replacement, 32);
  EXPECT_EQ(table_of(*r.file(kName))[3][3], e[0].replacement);
  // The page waits for a key, which the loader takes for itself.
  EXPECT_EQ(r.trace.lines_with("key ").size(), 2u);  // the page's, then the loop's Esc
}

// The replacement number comes from the random range of INIT.TXT.
void expect_replacements(const std::vector<ErrorPage>& errors, const Table& last) {
  for (const ErrorPage& e : errors) {
    // Number and base of the plain key are columns 0 and 1, those of the Shift key 2 and 3. A
    // refused base of a Shift key therefore lands in 1 + 2 = 3.
    const int column = (e.base ? 1 : 0) + (e.shift ? 2 : 0);
    EXPECT_EQ(last[static_cast<std::size_t>(e.k)][static_cast<std::size_t>(column)], e.replacement)
        << "line " << e.line;
    if (e.base) {
      // The number is taken from the file as written after the load. If it was refused too, this
      // is already its replacement, which is what the base has to be checked against.
      const std::int32_t n = last[static_cast<std::size_t>(e.k)][static_cast<std::size_t>(column - 1)];
      EXPECT_EQ(e.bound, n);
      EXPECT_GE(e.replacement, 2);
      // For the number 2 the usual top, n - 1, would be 1 and fall below the lowest base, so 2 is
      // the only possible replacement.
      EXPECT_LE(e.replacement, n == 2 ? 2 : n - 1);
    } else {
      EXPECT_EQ(e.bound, 5500);
      EXPECT_GE(e.replacement, 150);
      // The range starts at 150 and holds 2350 values, so the highest replacement is 2499, well
      // under the limit of 5500.
      EXPECT_LE(e.replacement, 150 + 2350 - 1);
    }
  }
}

TEST(Loading, EmptyFileGivesFortyEightPages) {
  // The file exists but has no bytes, so the run takes the path of refused values and not that of
  // the missing file. All 12 * 4 reads yield 0.
  const RunResult r = run_gallery("", std::string());
  EXPECT_EQ(r.status, 0);
  const std::vector<ErrorPage> e = error_pages(r);
  ASSERT_EQ(e.size(), 48u);
  for (std::size_t i = 0; i < e.size(); ++i) {
    const int k = static_cast<int>(i) / 4 + 1;
    const int j = static_cast<int>(i) % 4;
    EXPECT_EQ(e[i].line, 5 * (k - 1) + 2 + j);
    EXPECT_EQ(e[i].k, k);
    EXPECT_EQ(e[i].base, j % 2 == 1);
    EXPECT_EQ(e[i].shift, j >= 2);
    EXPECT_EQ(e[i].value, 0);
  }
  expect_replacements(e, table_of(*r.file(kName)));
}

// The console break on a page ends the run there: nothing is written.
TEST(Loading, BreakOnAPageWritesNothing) {
  const RunResult r = run_gallery("Space Ctrl-C", std::string("touche F1\r\n"));
  EXPECT_EQ(error_pages(r).size(), 2u);
  EXPECT_EQ(r.file(kName), "touche F1\r\n");
  EXPECT_FALSE(r.trace.has_line(rosace_test::text_line(1, 99, 13, "Ligne 4")));
}

TEST(Loading, ThirtyLinesLoadTheFirstSixKeys) {
  const Table t = valid_table();
  const std::string whole = gallery_text(t);
  std::size_t last = 0;
  for (int i = 0; i < 30; ++i) last = whole.find('\n', last) + 1;
  const RunResult r = run_gallery("", whole.substr(0, last));
  const std::vector<ErrorPage> e = error_pages(r);
  ASSERT_EQ(e.size(), 24u);
  EXPECT_EQ(e.front().line, 32);
  EXPECT_EQ(e.front().k, 7);
  EXPECT_EQ(e.back().line, 60);
  EXPECT_EQ(e.back().k, 12);
  const Table read_back = table_of(*r.file(kName));
  for (int k = 1; k <= 6; ++k)
    EXPECT_EQ(read_back[static_cast<std::size_t>(k)], t[static_cast<std::size_t>(k)]) << k;
  expect_replacements(e, read_back);
}

TEST(Loading, LastLineWithoutItsEndReadsAsZero) {
  std::string bytes = gallery_text(valid_table());
  std::size_t last = 0;
  for (int i = 0; i < 60; ++i) last = bytes.find('\n', last) + 1;
  bytes.resize(last - 2);  // line 60 loses its CR LF
  const RunResult r = run_gallery("", bytes);
  const std::vector<ErrorPage> e = error_pages(r);
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].line, 60);
  EXPECT_TRUE(e[0].base);
  EXPECT_TRUE(e[0].shift);
  EXPECT_EQ(e[0].k, 12);
  EXPECT_EQ(e[0].value, 0);  // although the line held 15
}

// A line of 100 characters is read in two pieces: every later value comes
// one read late, and the pages count the pieces.
TEST(Loading, LongLineShiftsTheRestOfTheFile) {
  Table t{};
  // With 2 everywhere, each value that slips into a neighbouring place is still valid there. Only
  // the blank piece and the headings can then cause pages.
  for (int k = 1; k <= 12; ++k) t[static_cast<std::size_t>(k)] = {2, 2, 2, 2};
  std::string bytes = gallery_text(t);
  // The first match is the number line of F1, and the offset of 2 skips the line end before it.
  // The digit and 99 blanks make the 100 characters.
  bytes.replace(bytes.find("\r\n2\r\n") + 2, 1, "2" + std::string(99, ' '));
  const RunResult r = run_gallery("", bytes);
  const std::vector<ErrorPage> e = error_pages(r);
  ASSERT_EQ(e.size(), 12u);
  // The rest of the long line is the base of F1, blank: its number is 2.
  EXPECT_EQ(e[0].line, 3);
  EXPECT_TRUE(e[0].base);
  EXPECT_EQ(e[0].bound, 2);
  EXPECT_EQ(e[0].replacement, 2);
  // Then each heading "touche Fk" is read as the number of Fk.
  for (int k = 2; k <= 12; ++k) {
    const ErrorPage& p = e[static_cast<std::size_t>(k - 1)];
    EXPECT_EQ(p.line, 5 * k - 3);
    EXPECT_EQ(p.k, k);
    EXPECT_FALSE(p.base);
    EXPECT_FALSE(p.shift);
  }
  const Table read_back = table_of(*r.file(kName));
  for (int k = 1; k <= 12; ++k) {
    // The number of F1 came from the first piece and is intact. Every other number was read from a
    // heading and holds its replacement, while the bases and the Shift pairs received a 2 from a
    // neighbouring line.
    EXPECT_EQ(read_back[static_cast<std::size_t>(k)][0],
              k == 1 ? 2 : e[static_cast<std::size_t>(k - 1)].replacement);
    EXPECT_EQ(read_back[static_cast<std::size_t>(k)][1], 2);
    EXPECT_EQ(read_back[static_cast<std::size_t>(k)][2], 2);
    EXPECT_EQ(read_back[static_cast<std::size_t>(k)][3], 2);
  }
}

TEST(Loading, NumberOutOfRangeThenBaseAgainstTheReplacement) {
  Table t = valid_table();
  t[1] = {9999, 100, 0, 3000};  // 100 fits any replacement, 3000 none
  const RunResult r = run_gallery("", gallery_text(t));
  const std::vector<ErrorPage> e = error_pages(r);
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0].line, 2);
  EXPECT_EQ(e[0].value, 9999);
  EXPECT_EQ(e[1].line, 4);
  EXPECT_EQ(e[2].line, 5);
  EXPECT_EQ(e[2].value, 3000);
  // 3000 would pass as a number but not as a base here: the number beside it was replaced by at
  // most 2499, and that replacement is the bound the page prints.
  EXPECT_EQ(e[2].bound, e[1].replacement);
  const Table read_back = table_of(*r.file(kName));
  EXPECT_EQ(read_back[1][1], 100);
  expect_replacements(e, read_back);
}

TEST(Loading, LettersDigitsBeyondRangeAndTheNumberTwo) {
  // Ten lines written by hand stand in for F1 and F2. The second heading has other words, which
  // must not matter because headings are read by position.
  std::string bytes = "touche F1\r\nsept\r\n3\r\n"
                      "99999999999999\r\n-99999999999999\r\n"
                      "titre\r\n2\r\n1\r\n2\r\ndeux\r\n";
  Table t = valid_table();
  const std::string rest = gallery_text(t);
  std::size_t start = 0;
  // Skips the first ten lines of the regular file, so what is appended starts at the heading of F3
  // and the line numbers stay aligned.
  for (int i = 0; i < 10; ++i) start = rest.find('\n', start) + 1;
  const RunResult r = run_gallery("", bytes + rest.substr(start));
  const std::vector<ErrorPage> e = error_pages(r);
  ASSERT_EQ(e.size(), 5u);
  EXPECT_EQ(e[0].value, 0);  // letters only
  EXPECT_EQ(e[0].line, 2);
  EXPECT_EQ(e[1].line, 4);
  // The value is held at the end of the 32-bit range instead of wrapping round, which could have
  // produced a number that looks valid.
  EXPECT_EQ(e[1].value, INT32_MAX);  // too many digits: out of range
  EXPECT_EQ(e[2].line, 5);
  EXPECT_EQ(e[2].value, INT32_MIN);
  EXPECT_EQ(e[3].line, 8);  // base 1 of the number 2
  EXPECT_EQ(e[3].bound, 2);
  EXPECT_EQ(e[3].replacement, 2);
  EXPECT_EQ(e[4].line, 10);  // base "deux" of the number 2
  EXPECT_EQ(e[4].replacement, 2);
  const Table read_back = table_of(*r.file(kName));
  EXPECT_EQ(read_back[1][1], 3);
  expect_replacements(e, read_back);
}

// ------------------------------------------------------------ other tools

// Files made by hand or by other tools: bare LF, a final 0x1A, blanks, signs,
// words after the digits, other headings and no legend.
TEST(Loading, OtherToolsFilesLoadAsTheirValues) {
  const Table t = valid_table();
  // Builds the 60 lines with a chosen line end. The decorated form puts a digit in the heading, a
  // tab, a plus sign and trailing blanks around bases, and leading blanks and a word around
  // numbers.
  auto lines = [&](const char* last, bool decorated) {
    std::string s;
    for (int k = 1; k <= 12; ++k) {
      s += decorated ? "== cl\xe9 " + std::to_string(k) + " ==" : "touche F" + std::to_string(k);
      s += last;
      for (int c = 0; c < 4; ++c) {
        const std::string v = std::to_string(t[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)]);
        s += decorated ? (c % 2 ? "\t+" + v + "   " : "  " + v + " portrait") : v;
        s += last;
      }
    }
    return s;
  };
  // What follows the end byte or the sixtieth line must leave no mark: no page, and nothing
  // carried over into the rewritten file. The s suffix keeps the zero byte, at which a plain C
  // string would end.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"LF", lines("\n", false)},
      {"LF and 0x1A", lines("\n", false) + "\x1a"},
      {"CR LF and 0x1A", lines("\r\n", false) + "\x1a"},
      {"CR LF, legend, 0x1A, garbage", gallery_text(t) + "\032n'importe quoi\n\x00\xff"s},
      {"blanks, signs and words", lines("\r\n", true)},
      {"blanks, LF, more lines", lines("\n", true) + "ligne 61\n-5\nabc"},
  };
  for (const auto& [name, bytes] : cases) {
    const RunResult r = run_gallery("", bytes);
    EXPECT_EQ(r.status, 0) << name;
    EXPECT_TRUE(error_pages(r).empty()) << name;
    EXPECT_EQ(r.file(kName), gallery_text(t)) << name;  // written back in the program's own form
  }
}

TEST(Loading, EndByteInTheMiddleEndsTheFile) {
  std::string bytes = gallery_text(valid_table());
  std::size_t last = 0;
  for (int i = 0; i < 40; ++i) last = bytes.find('\n', last) + 1;
  bytes.insert(last, "\x1a");
  const RunResult r = run_gallery("", bytes);
  const std::vector<ErrorPage> e = error_pages(r);
  ASSERT_EQ(e.size(), 16u);
  EXPECT_EQ(e.front().line, 42);
  EXPECT_EQ(e.back().line, 60);
  const Table read_back = table_of(*r.file(kName));
  for (int k = 1; k <= 8; ++k)
    EXPECT_EQ(read_back[static_cast<std::size_t>(k)], valid_table()[static_cast<std::size_t>(k)]) << k;
}

// Random damage to the program's own file: the load always ends, every page
// is well formed and every slot that was refused holds its replacement.
TEST(Loading, DamagedFilesNeverBreakTheLoad) {
  // A fixed seed repeats the same sequence of draws, so a failing attempt can be run again.
  std::uint32_t seed = 12345;
  auto random = [&seed](std::uint32_t n) {
    seed = seed * 1103515245u + 12345u;
    // The result is taken from the upper half of the state, since the low bits of a generator of
    // this kind repeat after short periods.
    return (seed >> 16) % n;
  };
  for (int attempt = 0; attempt < 6; ++attempt) {
    std::string bytes = gallery_text(valid_table());
    // Draws the number of edits once, before the loop, giving 1 to 12 of them per attempt.
    for (int i = 0, times = 1 + static_cast<int>(random(12)); i < times; ++i) {
      const std::size_t where = random(static_cast<std::uint32_t>(bytes.size()));
      // Four kinds of damage: one byte overwritten, up to 39 bytes removed, up to 119 copies of
      // one character inserted, or the tail cut off. The inserted characters are ones that matter
      // to a reader of numbers and lines.
      switch (random(4)) {
        case 0: bytes[where] = static_cast<char>(random(256)); break;
        case 1: bytes.erase(where, random(40)); break;
        case 2: bytes.insert(where, std::string(random(120), "9-+ \r\n\x1a"[random(7)])); break;
        default: bytes.resize(where); break;
      }
    }
    const RunResult r = run_gallery("", bytes);
    EXPECT_EQ(r.status, 0) << attempt;
    const std::optional<std::string> last = r.file(kName);
    ASSERT_TRUE(last) << attempt;
    const std::vector<ErrorPage> e = error_pages(r);
    for (const ErrorPage& p : e) {
      // A load makes 60 reads and the first is a heading, so no page can name a line outside 2 to
      // 60, however many lines the damage added or removed.
      EXPECT_GE(p.line, 2);
      EXPECT_LE(p.line, 60);
    }
    // Whatever was read, every pair left is one the checks let through.
    const Table read_back = table_of(*last);
    // The inner loop steps by two, from the number of the plain key to that of the Shift key, with
    // its base at c + 1. A base may equal its number.
    for (int k = 1; k <= 12; ++k)
      for (int c = 0; c < 4; c += 2) {
        EXPECT_GE(read_back[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)], 2) << attempt;
        EXPECT_LE(read_back[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)], 5500) << attempt;
        EXPECT_GE(read_back[static_cast<std::size_t>(k)][static_cast<std::size_t>(c + 1)], 2) << attempt;
        EXPECT_LE(read_back[static_cast<std::size_t>(k)][static_cast<std::size_t>(c + 1)],
                  read_back[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)])
            << attempt;
      }
  }
}

// ------------------------------------------------------------ missing file

TEST(MissingFile, PageThenTheFileIsCreatedWithSevenInBaseThree) {
  const RunResult r = run_gallery("", std::nullopt);
  EXPECT_EQ(r.status, 0);
  std::vector<Text> page;
  for (const auto& screen : screens_of(r))
    if (!screen.empty() && screen[0].s == "======= A T T E N T I O N =======") page = screen;
  // Entries hold x, y, c and the text in drawing order, so y does not rise steadily. An x of -1
  // stands for a centred text whose position is computed from its length.
  const std::vector<std::tuple<int, int, int, std::string>> expected = {
      {-1, 71, 2, "======= A T T E N T I O N ======="},
      {-1, 155, 2, "======= F I C H I E R   P O R T R A I T ======="},
      {-1, 99, 13, "Le fichier G.GAL n'existe pas, il sera cr\x82\x82"},
      {-1, 127, 13, "Les portraits seront initialis\x82s \x85 7 en base 3."},
      {1, 253, 13, "A moins de sortir avec <Ctrl>C ou <Ctrl><Pause>"},
      {1, 463, 13, "Appuyez sur une touche pour continuer"}};
  ASSERT_EQ(page.size(), expected.size());
  for (std::size_t i = 0; i < page.size(); ++i) {
    const auto& [x, y, c, s] = expected[i];
    const int len = static_cast<int>(s.size());
    EXPECT_EQ(page[i].x, x < 0 ? 321 - 8 * (len / 2) : x);
    EXPECT_EQ(page[i].y, y);
    EXPECT_EQ(page[i].c, c);
    EXPECT_EQ(page[i].s, s);
  }
  EXPECT_TRUE(error_pages(r).empty());
  Table seven{};
  for (int k = 1; k <= 12; ++k) seven[static_cast<std::size_t>(k)] = {7, 3, 7, 3};
  EXPECT_EQ(r.file(kName), gallery_text(seven));

  // The next start finds it and says nothing; F9 recalls the pair.
  const RunResult next_run = run_gallery("F9", *r.file(kName));
  expect_no_page(next_run);
  EXPECT_EQ(next_run.file("INIT.TXT"), rosace_test::init_txt(7, 3));
}

TEST(MissingFile, DefaultNameIsFoundBesideTheProgram) {
  RunSetup setup;
  // No argument is given in this test, so the program has to look for PORTRAIT.GAL by itself.
  // Shift-F4 then recalls 30 + 4 = 34 in base 3 + 4 = 7.
  setup.keys = "Shift-F4";
  setup.files["INIT.TXT"] = rosace_test::init_txt(13, 2);
  setup.files["PORTRAIT.GAL"] = gallery_text(valid_table());
  const RunResult r = run_rosace(setup);
  expect_no_page(r);
  EXPECT_EQ(r.file("INIT.TXT"), rosace_test::init_txt(34, 7));

  setup.files.erase("PORTRAIT.GAL");
  setup.no_portrait = true;
  setup.keys = "";
  const RunResult missing = run_rosace(setup);
  EXPECT_TRUE(has_page(missing, "======= A T T E N T I O N ======="));
  Table seven{};
  for (int k = 1; k <= 12; ++k) seven[static_cast<std::size_t>(k)] = {7, 3, 7, 3};
  EXPECT_EQ(missing.file("PORTRAIT.GAL"), gallery_text(seven));
}

// Names the program cannot write: the page of the missing file (it cannot be
// read either), then nothing written and nothing said, also after a save.
TEST(MissingFile, UnwritableNamesWriteNothingAndSayWhy) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string shown;  // the name as the page quotes it ("" for a folder: no page)
    std::string said;   // on standard error
  };
  for (const Case& cases :
       {Case{"folder", {"DOSSIER"}, "", "rosace: the portrait file DOSSIER cannot be read: is a directory"},
        Case{"missing folder",
             {"ABSENT/G.GAL"},
             "ABSENT/G.GAL",
             "rosace: cannot write ABSENT/G.GAL: no such file or directory"},
        Case{"below a file",
             {"F.TXT/G.GAL"},
             "F.TXT/G.GAL",
             "rosace: cannot write F.TXT/G.GAL: not a directory"},
        Case{"empty name",
             {"un", "deux"},
             "",
             "rosace: cannot write the portrait file: the command line names more than one portrait file"}}) {
    RunSetup setup;
    // Space answers the page, where there is one. Two confirmed saves and Ins follow, so each way
    // of writing the gallery is tried against the name.
    setup.keys = "Space Ctrl-F1 o Alt-F2 O Ins";
    setup.args = cases.args;
    setup.files["INIT.TXT"] = rosace_test::init_txt(13, 2);
    setup.files["DOSSIER/dedans"] = "x";
    setup.files["F.TXT"] = "x";
    setup.no_portrait = true;
    const RunResult r = run_rosace(setup);
    // The shutdown could not save the gallery.
    EXPECT_EQ(r.status, 1) << cases.name;
    EXPECT_NE(r.stderr_text.find(cases.said), std::string::npos) << cases.name << ": " << r.stderr_text;
    const auto screens = screens_of(r);
    int pages = 0;
    for (const auto& screen : screens) {
      if (screen.empty()) continue;
      if (screen[0].s == "======= A T T E N T I O N =======") {
        ++pages;
        ASSERT_GE(screen.size(), 3u);
        // With the empty name the two blanks around it meet, and the page is expected to show them
        // that way.
        EXPECT_EQ(screen[2].s, "Le fichier " + cases.shown + " n'existe pas, il sera cr\x82\x82");
      }
    }
    const bool folder = std::string(cases.name) == "folder";
    EXPECT_EQ(pages, folder ? 0 : 1) << cases.name;
    // The folder is reported on the console and has no page; the other names have the page and no
    // console line. The comparison holds exactly when the console lines and the folder case go
    // together.
    EXPECT_EQ(r.trace.lines_with("console ").empty(), !folder) << cases.name;
    EXPECT_TRUE(error_pages(r).empty()) << cases.name;
    std::vector<std::string> left;
    for (const auto& f : std::filesystem::recursive_directory_iterator(r.dir))
      left.push_back(std::filesystem::relative(f.path(), r.dir).string());
    // The directory iterator gives its entries in no fixed order, so they are sorted before the
    // comparison.
    std::sort(left.begin(), left.end());
    // The full listing shows more than the missing gallery: the folder ABSENT was not created on
    // the way, and no partly written file stayed behind.
    EXPECT_EQ(left, (std::vector<std::string>{"DOSSIER", "DOSSIER/dedans", "F.TXT", "INIT.TXT"}))
        << cases.name;
    EXPECT_EQ(r.file("DOSSIER/dedans"), "x");
    EXPECT_EQ(r.file("F.TXT"), "x");
  }
}

// A name longer than a page line (and than 255 characters) is kept whole
// for the file and shortened at its start on the pages.
TEST(MissingFile, LongNameIsKeptWholeAndShownWithinTheScreen) {
  // Each folder name has 120 characters, within the usual limit for a single name, while the whole
  // path has 3 * 121 + 11 = 374.
  const std::string folders =
      std::string(120, 'a') + "/" + std::string(120, 'b') + "/" + std::string(120, 'c') + "/";
  const std::string name = folders + "GALERIE.GAL";
  Table t = valid_table();
  // One refused number is enough to bring up an error page, and that page quotes the file name.
  t[2][0] = 0;
  RunSetup setup;
  setup.args = {name};
  setup.files["INIT.TXT"] = rosace_test::init_txt(13, 2);
  setup.files[name] = gallery_text(t);
  const RunResult r = run_rosace(setup);
  EXPECT_EQ(r.status, 0);
  const std::vector<ErrorPage> e = error_pages(r);
  ASSERT_EQ(e.size(), 1u);
  bool seen = false;
  for (const auto& screen : screens_of(r))
    for (const Text& text : screen) {
      EXPECT_GE(text.x, 0) << text.s;
      // The screen is 640 pixels wide with 8 per character. A line of 78 characters starts at 321
      // - 8 * 39 = 9 and ends at 633.
      EXPECT_LE(text.x + 8 * static_cast<int>(text.s.size()), 640) << text.s;
      if (text.s.rfind("Revoyez votre fichier ...", 0) == 0) {
        seen = true;
        EXPECT_EQ(text.s.size(), 78u);
        EXPECT_EQ(text.s.substr(text.s.size() - 15), "ccc/GALERIE.GAL");
      }
    }
  // The checks on the shortened name sit inside a condition, so without this one they could all be
  // skipped unnoticed.
  EXPECT_TRUE(seen);
  t[2][0] = e[0].replacement;
  EXPECT_EQ(r.file(name), gallery_text(t));

  // Missing, it is created under its whole name.
  setup.files.erase(name);
  // Another file in the same place keeps the three folders in existence, so only the portrait file
  // itself is missing.
  setup.files[folders + "autre"] = "";
  const RunResult missing = run_rosace(setup);
  for (const auto& screen : screens_of(missing))
    for (const Text& text : screen) {
      EXPECT_GE(text.x, 0) << text.s;
      EXPECT_LE(text.x + 8 * static_cast<int>(text.s.size()), 640) << text.s;
    }
  // 14 characters before the kept part, 37 from the end of the name and 27 after it make 78 again,
  // which puts the text at x 9.
  EXPECT_TRUE(missing.trace.has_line(rosace_test::text_line(
      9, 99, 13, "Le fichier ..." + name.substr(name.size() - 37) + " n'existe pas, il sera cr\x82\x82")));
  ASSERT_TRUE(missing.file(name));
  EXPECT_EQ(table_of(*missing.file(name))[12], (std::array<std::int32_t, 4>{7, 3, 7, 3}));
}

// ------------------------------------------------------------ save dialog

// The same gallery in LF form: a file the program rewrites comes back in
// CR LF, so that a rewrite shows even when the values stay.
std::string gallery_text_lf(const Table& t) {
  std::string s = gallery_text(t);
  std::string lf;
  for (char c : s)
    if (c != '\r') lf += c;
  return lf;
}

TEST(Saving, ConfirmedSaveFillsOneHalfOfTheRowAndWritesAtOnce) {
  const Table t = valid_table();
  struct Case {
    std::string keys;
    // First column of the half that must change: 0 for Ctrl, which saves under the plain key, and
    // 2 for Alt, which saves under the Shift key.
    int column;
  };
  for (const Case& cases :
       {Case{"Ctrl-F5 O", 0}, Case{"Ctrl-F5 o", 0}, Case{"Alt-F5 o", 2}, Case{"Alt-F5 O", 2}}) {
    // Ctrl-C ends the run without the shutdown's write: what the file holds
    // was written by the dialog.
    const RunResult r = run_gallery(cases.keys + " Ctrl-C", gallery_text_lf(t), {kName}, 1013, 170);
    // Only two cells of row 5 may differ from the loaded table. The other half of the row has to
    // survive the save.
    Table expected = t;
    expected[5][static_cast<std::size_t>(cases.column)] = 1013;
    expected[5][static_cast<std::size_t>(cases.column + 1)] = 170;
    EXPECT_EQ(r.file(kName), gallery_text(expected)) << cases.keys;
  }
}

// Several of these keys have a meaning of their own in the main loop, such as F1 or Ctrl-F5. Here
// they must be used up as a refusal and not acted on as well.
TEST(Saving, AnyOtherKeyCancels) {
  const Table t = valid_table();
  // End has the scan code of 'O' (0x4F): as an extended key it is no answer.
  for (const std::string key :
       {"n", "N", "Esc", "Enter", "Space", "0", "F1", "Up", "End", "Shift-F5", "Ctrl-F5", "Alt-Up"}) {
    for (const std::string combination : {"Ctrl-F5", "Alt-F12"}) {
      const RunResult r = run_gallery(combination + " " + key + " Ctrl-C", gallery_text_lf(t));
      // The run went as scripted: two keys read, then the break.
      EXPECT_EQ(r.trace.lines_with("key ").size(), 2u) << combination << " " << key;
      // The line feeds are still bare, so the file was not written at all, not even with the same
      // values.
      EXPECT_EQ(r.file(kName), gallery_text_lf(t)) << combination << " " << key;
    }
  }
}

TEST(Saving, SavingTheSamePairStillRewrites) {
  Table t = valid_table();
  // Both halves of the row already hold the current pair, 13 in base 2. The save changes no value,
  // and only the new line ends reveal that the file was written.
  t[7] = {13, 2, 13, 2};
  const RunResult r = run_gallery("Alt-F7 O Ctrl-C", gallery_text_lf(t));
  EXPECT_EQ(r.file(kName), gallery_text(t));
}

TEST(Saving, RecalledAfterTheSave) {
  const RunResult r =
      run_gallery("Ctrl-F5 O Up Alt-F6 o Down Down F5", gallery_text(valid_table()), {kName}, 1013, 170);
  // Up made the number 1014 and two Downs brought it to 1012, so 1013 can only come from the
  // recall of F5, made in the same run as the save.
  EXPECT_EQ(r.file("INIT.TXT"), rosace_test::init_txt(1013, 170));
  const Table read_back = table_of(*r.file(kName));
  // Each save replaced one half: F5 keeps 35 in base 8 under Shift, and F6 keeps 16 in base 8 as
  // its plain pair.
  EXPECT_EQ(read_back[5], (std::array<std::int32_t, 4>{1013, 170, 35, 8}));
  EXPECT_EQ(read_back[6], (std::array<std::int32_t, 4>{16, 8, 1014, 170}));

  const RunResult shift = run_gallery("Shift-F6", *r.file(kName));
  expect_no_page(shift);
  EXPECT_EQ(shift.file("INIT.TXT"), rosace_test::init_txt(1014, 170));
}

TEST(Saving, PageOfTheDialog) {
  using Line = std::tuple<int, int, std::string>;
  // Lines stand in drawing order, not from top to bottom, because the page is compared text by
  // text. Octal escapes are used where the next letter is an 'e' that a hexadecimal one would
  // absorb.
  const std::vector<std::pair<std::string, std::vector<Line>>> cases = {
      {"Ctrl-F1",
       {{71, 2, "A T T E N T I O N"},
        {99, 15, "E N R E G I S T R E M E N T"},
        {183, 15, "Vous vous appr\x88tez \x85 enregistrer 13 en base 2"},
        {127, 13, "Vous venez d'appuyer sur <Ctrl>F1"},
        {211, 15, "En l'associant avec la touche F1"},
        {323, 2, "Bient\x93t sur F1"},
        {239, 2, "Dans votre galerie de portrait"},
        {281, 15, "Pour confirmer l'enregistrement, appuyez sur 'O' ou 'o' (comme oui)"},
        {295, 13, "(Toute autre touche sera consid\202r\202e comme une annulation)"},
        {463, 13, "Appuyez sur une touche (o) pour continuer"}}},
      {"Alt-F12",
       {{71, 2, "A T T E N T I O N"},
        {99, 15, "E N R E G I S T R E M E N T"},
        {183, 15, "Vous vous appr\x88tez \x85 enregistrer 13 en base 2"},
        {127, 13, "Vous venez d'appuyer sur <Alt>F12"},
        {211, 15, "En l'associant avec la touche <Shift>F12"},
        {323, 2, "Bient\x93t sur <Shift>F12"},
        {239, 2, "Dans votre galerie de portrait"},
        {281, 15, "Pour confirmer l'enregistrement, appuyez sur 'O' ou 'o' (comme oui)"},
        {295, 13, "(Toute autre touche sera consid\202r\202e comme une annulation)"},
        {463, 13, "Appuyez sur une touche (o) pour continuer"}}}};
  for (const auto& [key, lines] : cases) {
    const RunResult r = run_gallery(key + " n", gallery_text(valid_table()));
    std::vector<Text> page;
    // This title has no signs around it, which tells the dialog apart from the page of the missing
    // file.
    for (const auto& screen : screens_of(r))
      if (!screen.empty() && screen[0].s == "A T T E N T I O N") page = screen;
    ASSERT_EQ(page.size(), lines.size()) << key;
    for (std::size_t i = 0; i < page.size(); ++i) {
      const auto& [y, c, s] = lines[i];
      const int len = static_cast<int>(s.size());
      EXPECT_EQ(page[i].x, y == 463 ? 1 : 321 - 8 * (len / 2)) << s;
      EXPECT_EQ(page[i].y, y) << s;
      EXPECT_EQ(page[i].c, c) << s;
      EXPECT_EQ(page[i].s, s);
    }
  }
}

// Ins keeps the current pair as F12 at once, without a question.
TEST(Saving, InsKeepsThePairAsF12) {
  const Table t = valid_table();
  // Up turns the current 13 into 14 before Ins. As Ctrl-C ends the run without the shutdown's
  // write, the change in the file comes from Ins itself.
  const RunResult r = run_gallery("Up Ins Ctrl-C", gallery_text_lf(t));
  Table expected = t;
  // Only the plain half of row 12 changes; the pair of Shift-F12 stays at 42 in base 15.
  expected[12][0] = 14;
  expected[12][1] = 2;
  EXPECT_EQ(r.file(kName), gallery_text(expected));
  const RunResult recall = run_gallery("F12", *r.file(kName));
  EXPECT_EQ(recall.file("INIT.TXT"), rosace_test::init_txt(14, 2));
}

}  // namespace
