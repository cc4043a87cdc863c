// The portraits of a portrait file one by one, as the page's gallery shows
// them: each portrait that the load takes as it stands keeps its pair, each
// other one is refused with its own first fault (the line and value of the
// load's error page), and a bad value takes no other portrait down with it.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "app/gallery_pictures.h"
#include "portrait/portrait_check.h"
#include "portrait/portrait_file.h"

namespace {

// Rows 1 .. 12 of a gallery table (row 0 unused), as the writer takes it.
struct Table {
  std::int32_t rows[15][4] = {};

  gallery::Pair pair(int k) const { return gallery::pair_of(rows, k); }
  std::string text() const { return portrait::portrait_text(rows); }
};

// F(r) holds 10 + r in base 2 + r, Shift-F(r) 30 + r in base 3 + r.
Table valid_table() {
  Table t;
  for (int r = 1; r <= 12; ++r) {
    t.rows[r][0] = 10 + r, t.rows[r][1] = 2 + r, t.rows[r][2] = 30 + r, t.rows[r][3] = 3 + r;
  }
  return t;
}

// The file's first `lines` lines, each with its end.
std::string first_lines(const std::string& text, int lines) {
  std::size_t end = 0;
  for (int i = 0; i < lines; ++i) end = text.find('\n', end) + 1;
  return text.substr(0, end);
}

// Line `line` (1-based) of the file replaced by `with`.
std::string with_line(const std::string& text, int line, const std::string& with) {
  const std::size_t start = first_lines(text, line - 1).size();
  return text.substr(0, start) + with + text.substr(text.find('\r', start));
}

struct Refusal {
  bool base = false, file_ends = false;
  int line = 0;
  std::int32_t value = 0, lower = 0, upper = 0;
  bool no_number = false;  // its line holds no digit
};

// Every portrait whose number would be read past line `lines`: the file
// ends before it, at the line after its last.
std::map<int, Refusal> past_line(int lines) {
  std::map<int, Refusal> refused;
  for (int k = 0; k < gallery::kPortraits; ++k) {
    const int number_line = 5 * (k % 12) + (k < 12 ? 2 : 4);
    if (number_line > lines) refused[k] = {false, true, lines + 1, 0, 2, 5500};
  }
  return refused;
}

struct Case {
  const char* what;
  Table written;                   // the values written, for the portraits taken
  std::string text;                // the file
  std::map<int, Refusal> refused;  // by portrait, 0 .. 23
  const char* first_fault;         // the file's one message, as the sheet gives it
};

TEST(GalleryPortraits, EachPortraitTakenOrRefusedOnItsOwn) {
  const Table valid = valid_table();
  Table bounds = valid;
  const auto set = [&bounds](int row, int column, std::int32_t number, std::int32_t base) {
    bounds.rows[row][column] = number;
    bounds.rows[row][column + 1] = base;
  };
  set(1, 0, 2, 2);  // both ends of the ranges are taken
  set(1, 2, 5500, 5500);
  set(2, 2, 1, 5);     // Shift-F2: number 1, its base unread
  set(3, 0, 5501, 3);  // F3: number 5501
  set(3, 2, 7, 1);     // Shift-F3: base 1
  set(4, 0, 7, 8);     // F4: base above its number
  set(4, 2, -7, 2);    // Shift-F4: a negative number
  std::string cut = first_lines(valid.text(), 60);
  cut.resize(cut.size() - 2);  // line 60 loses its line end: it reads as 0

  const Case cases[] = {
      {"a valid file", valid, valid.text(), {}, nullptr},
      {"bad numbers and bases",
       bounds,
       bounds.text(),
       {{13, {false, false, 9, 1, 2, 5500}},
        {2, {false, false, 12, 5501, 2, 5500}},
        {14, {true, false, 15, 1, 2, 7}},
        {3, {true, false, 18, 8, 2, 7}},
        {15, {false, false, 19, -7, 2, 5500}}},
       "line 9: the number 1 of Shift-F2 is not in 2..5500"},
      {"a word for a base",
       valid,
       with_line(valid.text(), 23, "douze"),
       {{4, {true, false, 23, 0, 2, 15, true}}},
       "line 23: no number where the base of F5 belongs"},
      {"a file of thirty lines", valid, first_lines(valid.text(), 30), past_line(30),
       "line 31: the file ends before the number of F7"},
      {"a last line without its end",
       valid,
       cut,
       {{23, {true, true, 60, 0, 2, 42}}},
       "line 60: the file ends before the base of Shift-F12"},
      {"an empty file", valid, "", past_line(0), "line 1: the file ends before the number of F1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const portrait::GalleryPortraits read = portrait::read_gallery_portraits(c.text);
    for (int k = 0; k < gallery::kPortraits; ++k) {
      const auto& fault = gallery::fault_of(read, k);
      const gallery::Pair pair = gallery::pair_of(read.gallery, k);
      const auto refused = c.refused.find(k);
      if (refused == c.refused.end()) {
        EXPECT_FALSE(fault) << "portrait " << k << " refused at line " << fault->line;
        EXPECT_EQ(pair.number, c.written.pair(k).number) << "portrait " << k;
        EXPECT_EQ(pair.base, c.written.pair(k).base) << "portrait " << k;
        continue;
      }
      if (!fault) {
        ADD_FAILURE() << "portrait " << k << " taken as " << pair.number << " / " << pair.base;
        continue;
      }
      const Refusal& r = refused->second;
      EXPECT_EQ(fault->base, r.base) << "portrait " << k;
      EXPECT_EQ(fault->file_ends, r.file_ends) << "portrait " << k;
      EXPECT_EQ(fault->no_number, r.no_number) << "portrait " << k;
      EXPECT_EQ(fault->line, r.line) << "portrait " << k;
      EXPECT_EQ(fault->value, r.value) << "portrait " << k;
      EXPECT_EQ(fault->lower, r.lower) << "portrait " << k;
      EXPECT_EQ(fault->upper, r.upper) << "portrait " << k;
      EXPECT_EQ(pair.number, 0) << "portrait " << k;
      EXPECT_EQ(pair.base, 0) << "portrait " << k;
    }
    const auto checked = portrait::check_gallery_text(c.text);
    const auto* fault = std::get_if<portrait::GalleryFault>(&checked);
    if (c.first_fault == nullptr) {
      EXPECT_EQ(fault, nullptr);
    } else {
      ASSERT_NE(fault, nullptr);
      EXPECT_EQ(fault->reason, c.first_fault);
    }
  }
}

}  // namespace
