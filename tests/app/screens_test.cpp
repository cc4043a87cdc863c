// The main loop's own screens and rules end to end: the character table,
// the no-inverse page, the last-key rule, keys that draw nothing, and the
// rows that open the screens of the gallery, the plan and the help.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app_run.h"
#include "rosace_run.h"

namespace {

using app_test::drew_text;
using app_test::final_pair;
using rosace_test::describe;
using rosace_test::init_txt;
using rosace_test::run_rosace;
using rosace_test::RunResult;
using rosace_test::RunSetup;
using rosace_test::text_line;

// The starting pair goes in through INIT.TXT, so a case picks its figure without walking to it.
// The keys are numbered from 0 in the trace: after_key(0) holds what the first of them caused, up
// to the reading of the next one.
RunResult run_from(std::int32_t n, std::int32_t b, const std::string& keys) {
  RunSetup setup;
  setup.keys = keys;
  setup.files["INIT.TXT"] = init_txt(n, b);
  return run_rosace(setup);
}

// ---------------------------------------------------------------- character table

TEST(CharacterTable, ElevenColumnsOfTwentyFiveThenThePrompt) {
  const auto r = run_from(13, 2, "a Enter");
  ASSERT_EQ(r.status, 0) << describe(r);
  const rosace_test::Trace page = r.trace.after_key(0);
  ASSERT_FALSE(page.empty());
  EXPECT_EQ(page.front(), "clear");
  int texts = 0;
  for (const std::string& l : page) texts += l.rfind("text ", 0) == 0;
  // One text for each of the 256 characters, plus the prompt.
  EXPECT_EQ(texts, 257);
  // The character 0 ends its text: only the number shows.
  EXPECT_EQ(page.count(text_line(1, 14, 15, "  0 ")), 1);
  // The first two arguments are the place. Character k stands at x = 1 + 50 * (k / 25) and y = 14
  // * (k % 25 + 1), its number padded to three places. So 24 closes the first column at y 350, 25
  // opens the second at x 51, and 65 falls at 101, 224. The checks below take both sides of a
  // column change and the last character.
  EXPECT_EQ(page.count(text_line(1, 350, 15, " 24 \x18")), 1);
  EXPECT_EQ(page.count(text_line(51, 14, 15, " 25 \x19")), 1);
  EXPECT_EQ(page.count(text_line(101, 224, 15, " 65 A")), 1);
  EXPECT_EQ(page.count(text_line(451, 350, 15, "249 \xf9")), 1);
  EXPECT_EQ(page.count(text_line(501, 14, 15, "250 \xfa")), 1);
  EXPECT_EQ(page.count(text_line(501, 84, 15, "255 \xff")), 1);
  EXPECT_EQ(page.back(), text_line(1, 463, 13, "Appuyez sur une touche pour continuer"));
  // Its key is read, then the figure is drawn again.
  EXPECT_EQ(r.trace.keys_read()[1], "key 13");
  // Enter is key 1 of the script, so the redraw is looked for after it and not among the lines of
  // the table.
  EXPECT_EQ(r.trace.after_key(1).front(), "clear");
}

TEST(CharacterTable, UpperCaseOpensItToo) {
  // One cell is enough to tell that the table was drawn; its layout is checked above.
  const auto r = run_from(13, 2, "A Enter");
  EXPECT_TRUE(r.trace.has_line(text_line(101, 224, 15, " 65 A"))) << describe(r);
}

// ---------------------------------------------------------------- no inverse

struct NoInverseCase {
  // It becomes the suffix of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  std::int32_t n, b;
  const char* message;
};

// GoogleTest finds this overload by the argument's type and uses it to print the parameter when a
// case fails.
void PrintTo(const NoInverseCase& c, std::ostream* os) { *os << c.name; }

class NoInverse : public ::testing::TestWithParam<NoInverseCase> {};

TEST_P(NoInverse, ShowsItsPageAndKeepsTheBase) {
  const NoInverseCase& c = GetParam();
  const auto r = run_from(c.n, c.b, "I Space");
  ASSERT_EQ(r.status, 0) << describe(r);
  const rosace_test::Trace page = r.trace.after_key(0);
  // This must stop the test on a shorter trace, since page[0] is read next.
  ASSERT_GE(page.size(), 3u) << describe(r);
  EXPECT_EQ(page[0], "clear");
  EXPECT_TRUE(drew_text(r, 71, 2, "A I E  ! ! !"));
  EXPECT_TRUE(drew_text(r, 127, 15, c.message)) << describe(r);
  // The clear, the heading and the message make up the three lines; a prompt would be a fourth.
  EXPECT_EQ(page.size(), 3u);  // no prompt line
  EXPECT_EQ(final_pair(r), std::make_pair(c.n, c.b));
  // Its key (Space) is not a command, the figure is drawn again after it.
  EXPECT_EQ(r.trace.after_key(1).front(), "clear");
}

// The message depends on whether the base is a multiple of the number. 0 and 26 are multiples of
// 13; 4 is not one of 12 but shares the factor 4 with it. 16 is larger than 12 and still no
// multiple (16 = 12 + 4), so it gets the plain message.
const NoInverseCase kNoInverse[] = {
    {"SharesAFactor", 12, 4, "La base 4 n'admet pas d'inverse pour 12"},
    {"Zero", 13, 0, "La base 0 est multiple de 13, elle n'admet pas d'inverse"},
    {"Multiple", 13, 26, "La base 26 est multiple de 13, elle n'admet pas d'inverse"},
    {"CompositeWide", 12, 16, "La base 16 n'admet pas d'inverse pour 12"},
};

INSTANTIATE_TEST_SUITE_P(Pages, NoInverse, ::testing::ValuesIn(kNoInverse),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(Inverse, WithAnInverseNoPage) {
  // 5 * 8 = 40 = 3 * 13 + 1, so the inverse of 5 is 8 and the base is replaced by it.
  const auto r = run_from(13, 5, "I");
  EXPECT_FALSE(drew_text(r, 71, 2, "A I E  ! ! !"));
  EXPECT_EQ(final_pair(r), std::make_pair(13, 8));
}

// ---------------------------------------------------------------- last key

// An Esc read inside a screen of the loop ends the program after that
// row's redraw; the keys after it are never read.
TEST(LastKey, EscInTheCharacterTableEndsAfterOneRedraw) {
  const auto r = run_from(13, 2, "a Esc Up Up");
  ASSERT_EQ(r.status, 0) << describe(r);
  EXPECT_EQ(r.trace.keys_read(), (std::vector<std::string>{"key 97", "key 27"}));
  const rosace_test::Trace after = r.trace.after_key(1);
  EXPECT_EQ(after.count("clear"), 1);
  // Had the two Ups been read, the number would be 15.
  EXPECT_EQ(final_pair(r), std::make_pair(13, 2));
}

TEST(LastKey, EscInTheNoInversePageEndsAfterOneRedraw) {
  const auto r = run_from(12, 4, "I Esc Up");
  ASSERT_EQ(r.status, 0) << describe(r);
  EXPECT_EQ(r.trace.keys_read(), (std::vector<std::string>{"key 73", "key 27"}));
  EXPECT_EQ(r.trace.after_key(1).count("clear"), 1);
  EXPECT_EQ(final_pair(r), std::make_pair(12, 4));
}

// The help page and the plan view read their keys for themselves: an Esc
// there is no command of the loop.
TEST(LastKey, EscInTheHelpPageGoesOn) {
  const auto r = run_from(13, 2, "h Esc Up");
  ASSERT_EQ(r.status, 0) << describe(r);
  EXPECT_TRUE(r.trace.has_line(text_line(273, 1, 2, "G E N E R A L")));
  // The Up after the Esc took 13 to 14, so the loop was still running.
  EXPECT_EQ(final_pair(r), std::make_pair(14, 2));
}

TEST(LastKey, EscInThePlanViewGoesOn) {
  const auto r = run_from(13, 2, "End Esc Up");
  ASSERT_EQ(r.status, 0) << describe(r);
  EXPECT_EQ(final_pair(r), std::make_pair(14, 2));
}

// ---------------------------------------------------------------- keys without a row

TEST(UnhandledKeys, DrawNothing) {
  const auto r = run_from(13, 5, "Home Tab 3 Del Ctrl-Home Ctrl-End Space z Backspace");
  ASSERT_EQ(r.status, 0) << describe(r);
  // The bound is the number of keys in the script above and must change with it. Looking after
  // each key by itself shows which one drew.
  for (int i = 0; i < 9; ++i)
    EXPECT_TRUE(r.trace.after_key(i).empty()) << r.trace.keys_read()[static_cast<std::size_t>(i)];
}

TEST(HandledKeys, EnterDrawsTheFigureAgain) {
  const auto r = run_from(13, 5, "Enter");
  ASSERT_FALSE(r.trace.after_key(0).empty());
  EXPECT_EQ(r.trace.after_key(0).front(), "clear");
}

TEST(HandledKeys, PlusRingsBeforeTheFigure) {
  const auto r = run_from(13, 12, "+");
  const rosace_test::Trace after = r.trace.after_key(0);
  // Both entries are indexed below, so a shorter trace must end the test here.
  ASSERT_GE(after.size(), 2u);
  EXPECT_EQ(after[0], "bell");
  EXPECT_EQ(after[1], "clear");
}

// ---------------------------------------------------------------- gallery rows

struct RecallCase {
  const char* keys;
  std::int32_t n, b;
};

class Recall : public ::testing::TestWithParam<RecallCase> {};

TEST_P(Recall, TakesThePairOfTheKey) {
  RunSetup setup;
  setup.keys = GetParam().keys;
  // No INIT.TXT is given in the gallery tests; the run then starts from 1013 170, the pair that
  // the Ins tests below expect to find stored.
  setup.files["PORTRAIT.GAL"] = app_test::distinct_gallery();
  const auto r = run_rosace(setup);
  ASSERT_EQ(r.status, 0) << describe(r);
  EXPECT_EQ(final_pair(r), std::make_pair(GetParam().n, GetParam().b)) << GetParam().keys;
}

// In this gallery Fk holds 100 + k, k + 1 and Shift-Fk holds 200 + k, k + 2, so a wrong slot shows
// at once in the pair. In the last case F3 gives 103 4 and Up 104 4, then Shift-F7 replaces both
// numbers with 207 9.
INSTANTIATE_TEST_SUITE_P(Keys, Recall,
                         ::testing::Values(RecallCase{"F1", 101, 2}, RecallCase{"F5", 105, 6},
                                           RecallCase{"F10", 110, 11}, RecallCase{"F11", 111, 12},
                                           RecallCase{"F12", 112, 13}, RecallCase{"Shift-F1", 201, 3},
                                           RecallCase{"Shift-F10", 210, 12}, RecallCase{"Shift-F11", 211, 13},
                                           RecallCase{"Shift-F12", 212, 14},
                                           RecallCase{"F3 Up Shift-F7", 207, 9}));

TEST(Keep, InsStoresThePairAsF12) {
  RunSetup setup;
  // The two Ups lead away to 1015, so only a recall through F12 can bring 1013 back.
  setup.keys = "Ins Up Up F12";
  setup.files["PORTRAIT.GAL"] = app_test::distinct_gallery();
  const auto r = run_rosace(setup);
  ASSERT_EQ(r.status, 0) << describe(r);
  EXPECT_EQ(final_pair(r), std::make_pair(1013, 170));
  const auto file = r.file("PORTRAIT.GAL");
  ASSERT_TRUE(file);
  EXPECT_EQ(app_test::gallery_pair(*file, 12, false), std::make_pair(1013, 170));
  // The last argument chooses the Shift pair of the slot. This pair and the one of F11 must keep
  // their values: Ins replaces a single entry.
  EXPECT_EQ(app_test::gallery_pair(*file, 12, true), std::make_pair(212, 14));
  EXPECT_EQ(app_test::gallery_pair(*file, 11, false), std::make_pair(111, 12));
  // The screen is cleared, then the figure drawn again.
  const rosace_test::Trace after = r.trace.after_key(0);
  EXPECT_EQ(after.count("clear"), 2);
}

TEST(Keep, InsWritesTheFileAtOnce) {
  // Ctrl-C ends the program without the shutdown: only Ins wrote the file.
  RunSetup setup;
  setup.keys = "Ins Ctrl-C";
  setup.files["PORTRAIT.GAL"] = app_test::distinct_gallery();
  const auto r = run_rosace(setup);
  const auto file = r.file("PORTRAIT.GAL");
  ASSERT_TRUE(file) << describe(r);
  EXPECT_EQ(app_test::gallery_pair(*file, 12, false), std::make_pair(1013, 170));
}

TEST(Save, CtrlAndAltFkOpenTheSavePage) {
  RunSetup setup;
  // Ctrl-F3 and "o" store 1013 170 under F3, Up goes to 1014, Alt-F4 and "o" store that under
  // Shift-F4, and the last Up ends on 1015. Each Up also shows that the save page has closed and
  // the main loop reads the keys again.
  setup.keys = "Ctrl-F3 o Up Alt-F4 o Up";
  setup.files["PORTRAIT.GAL"] = app_test::distinct_gallery();
  const auto r = run_rosace(setup);
  ASSERT_EQ(r.status, 0) << describe(r);
  EXPECT_TRUE(drew_text(r, 127, 13, "Vous venez d'appuyer sur <Ctrl>F3")) << describe(r);
  EXPECT_TRUE(drew_text(r, 127, 13, "Vous venez d'appuyer sur <Alt>F4"));
  const auto file = r.file("PORTRAIT.GAL");
  ASSERT_TRUE(file);
  EXPECT_EQ(app_test::gallery_pair(*file, 3, false), std::make_pair(1013, 170));
  EXPECT_EQ(app_test::gallery_pair(*file, 4, true), std::make_pair(1014, 170));
  EXPECT_EQ(final_pair(r), std::make_pair(1015, 170));
}

}  // namespace
