// Start-up and shutdown end to end: INIT.TXT read with its checks and
// messages, written back in its layout, the first start without it, the
// portrait file's name from the command line, and the failed allocations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app_run.h"
#include "rosace_run.h"

namespace {

using app_test::Config;
using app_test::console_text;
using app_test::written_config;
using rosace_test::describe;
using rosace_test::init_txt;
using rosace_test::run_rosace;
using rosace_test::RunResult;
using rosace_test::RunSetup;
using rosace_test::text_line;

const Config kBuiltIn = {1013, 170, 150, 2350, 2500, 3200, 5000};

RunResult run_with_init(const std::string& init, const std::string& keys = "") {
  RunSetup setup;
  setup.keys = keys;
  setup.files["INIT.TXT"] = init;
  return run_rosace(setup);
}

// ---------------------------------------------------------------- round trip

TEST(InitFile, WrittenFileReadsBackToTheSameValues) {
  const std::string first = init_txt(4099, 17, 77, 333, 1, 2, 3);
  const auto r1 = run_with_init(first);
  ASSERT_EQ(r1.status, 0) << describe(r1);
  EXPECT_EQ(r1.file("INIT.TXT"), first);
  // The file written at the end is the next start's: it gives the same file.
  const auto r2 = run_with_init(*r1.file("INIT.TXT"));
  EXPECT_EQ(r2.file("INIT.TXT"), first);
  EXPECT_EQ(console_text(r2), "");
}

TEST(InitFile, HoldsThePairOfTheEnd) {
  const auto r = run_with_init(init_txt(13, 5, 300, 1000, 2600, 3300, 4000), "Up Right");
  EXPECT_EQ(written_config(r), (Config{14, 6, 300, 1000, 2600, 3300, 4000}));
}

// The extreme values the keys can leave are read back unchanged.
TEST(InitFile, NumberPastTheLimitReadsBack) {
  const auto r = run_with_init(init_txt(5500, 3), "Ctrl-PgUp");
  ASSERT_EQ(written_config(r), (Config{5512, 1377, 150, 2350, 2500, 3200, 5000}));
  const auto again = run_with_init(*r.file("INIT.TXT"));
  EXPECT_EQ(again.file("INIT.TXT"), r.file("INIT.TXT"));
  EXPECT_EQ(console_text(again), "");
}

TEST(InitFile, FolderInItsPlaceIsSaidAndLeftAlone) {
  // A folder in the way: no first start, the built-in values, nothing
  // written, and the shutdown says it could not save.
  RunSetup setup;
  setup.keys = "Enter Enter";
  setup.files["INIT.TXT/keep"] = "x";
  const auto r = run_rosace(setup, /*no_init=*/true);
  EXPECT_EQ(r.status, 1) << describe(r);
  EXPECT_TRUE(std::filesystem::is_directory(r.dir / "INIT.TXT"));
  EXPECT_EQ(r.file("INIT.TXT/keep"), "x");
  EXPECT_EQ(console_text(r), "\nErreur fichier INIT.TXT :\nIl ne peut pas \210tre lu (is a directory).\n"
                             "Les valeurs par d\202faut seront utilis\202es, le fichier restera tel quel."
                             "\n<Entr\202e> pour continuer");
  for (const std::string& line : r.trace.lines_with("text "))
    EXPECT_EQ(line.find("B I E N V E N U E"), std::string::npos) << "the first start's welcome";
  EXPECT_EQ(r.stderr_text,
            "rosace: INIT.TXT cannot be read: is a directory; the built-in values are used and the file is "
            "left as it is\n"
            "rosace: cannot write INIT.TXT: it could not be read at start (is a directory), so it is left as "
            "it is\n");
}

// ---------------------------------------------------------------- checks

struct CheckCase {
  const char* name;
  std::string file;
  Config want;
  std::vector<std::string> messages;  // console text, in order (prompt included)
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

const std::string kPrompt = "\n<Entr\202e> pour continuer";

std::string low_bound_message(const std::string& read, const std::string& by) {
  return "\nErreur fichier INIT.TXT ligne 5:\nLa limite inf\202rieure de l'al\202atoire, " + read +
         " sera remplac\202e par " + by + kPrompt;
}
std::string length_message(const std::string& read, const std::string& by) {
  return "\nErreur fichier INIT.TXT ligne 6:\nLa longueur de l'al\202atoire, " + read +
         " sera remplac\202e par " + by + kPrompt;
}
std::string number_message(const std::string& read, const std::string& by) {
  return "\nErreur fichier INIT.TXT ligne 2:\nLe nombre, " + read + " sera remplac\x82 par " + by + kPrompt;
}

// INIT.TXT with its lines replaced: {line number (1-based), text}.
std::string edited(const std::vector<std::pair<int, std::string>>& changes,
                   const std::string& base = init_txt(1013, 170)) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < base.size()) {
    const std::size_t end = base.find("\r\n", start);
    lines.push_back(base.substr(start, end - start));
    start = end + 2;
  }
  for (const auto& [line, text] : changes) lines[static_cast<std::size_t>(line - 1)] = text;
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

std::string lf_only(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != '\r') out += c;
  return out;
}

// The first k lines of a CR LF text, and the text from line k + 1 on.
std::string first_lines(const std::string& text, int k) {
  std::size_t end = 0;
  for (int i = 0; i < k; ++i) end = text.find("\r\n", end) + 2;
  return text.substr(0, end);
}
std::string from_line(const std::string& text, int k) { return text.substr(first_lines(text, k - 1).size()); }

const std::string kLongLabel = std::string(79, 'x') + "  77";

class InitChecks : public ::testing::TestWithParam<CheckCase> {};

TEST_P(InitChecks, CorrectsAndAnnounces) {
  const CheckCase& c = GetParam();
  RunSetup setup;
  setup.files["INIT.TXT"] = c.file;
  // One Enter for each prompt; the end of the script answers any further
  // prompt with an empty line too.
  for (std::size_t i = 0; i < c.messages.size(); ++i) setup.keys += "Enter ";
  const auto r = run_rosace(setup);
  ASSERT_EQ(r.status, 0) << describe(r);
  EXPECT_EQ(written_config(r), c.want) << describe(r);
  std::string want_console;
  for (const std::string& m : c.messages) want_console += m;
  EXPECT_EQ(console_text(r), want_console);
  EXPECT_EQ(static_cast<int>(r.trace.lines_with("input ").size()), static_cast<int>(c.messages.size()));
  // No first-start page when the file exists, whatever it holds.
  EXPECT_FALSE(app_test::drew_text(r, 71, 2, "B I E N V E N U E  ! ! !"));
}

const CheckCase kChecks[] = {
    {"BothRandomChecks",
     init_txt(1013, 170, 0, 6000),
     {1013, 170, 2, 5498, 2500, 3200, 5000},
     {low_bound_message("0", "2"), length_message("6000", "5498")}},
    {"LowBoundOnly",
     init_txt(1013, 170, 1, 2350),
     {1013, 170, 2, 2350, 2500, 3200, 5000},
     {low_bound_message("1", "2")}},
    {"NegativeLowBound",
     init_txt(1013, 170, -40, 100),
     {1013, 170, 2, 100, 2500, 3200, 5000},
     {low_bound_message("-40", "2")}},
    {"LengthOnly",
     init_txt(1013, 170, 3000, 2501),
     {1013, 170, 3000, 2500, 2500, 3200, 5000},
     {length_message("2501", "2500")}},
    {"SumAtTheLimit", init_txt(1013, 170, 3000, 2500), {1013, 170, 3000, 2500, 2500, 3200, 5000}, {}},
    // A bound above the limit: no length could keep the draws below it.
    {"LowBoundAboveTheLimit",
     init_txt(1013, 170, 6000, 10),
     {1013, 170, 5500, 0, 2500, 3200, 5000},
     {low_bound_message("6000", "5500"), length_message("10", "0")}},
    {"LowBoundAtTheLimit", init_txt(1013, 170, 5500, 0), {1013, 170, 5500, 0, 2500, 3200, 5000}, {}},
    // A negative length would draw below the bound.
    {"NegativeLength",
     init_txt(1013, 170, 150, -100),
     {1013, 170, 150, 0, 2500, 3200, 5000},
     {length_message("-100", "0")}},
    {"ThresholdsOfZero", init_txt(1013, 170, 150, 2350, 0, 0, 0), kBuiltIn, {}},
    {"OtherThresholdsKept",
     init_txt(1013, 170, 150, 2350, -1, 7, 99999),
     {1013, 170, 150, 2350, -1, 7, 99999},
     {}},
    // The number must fit the period tables.
    {"NumberBelowTwo", init_txt(1, 170), {2, 170, 150, 2350, 2500, 3200, 5000}, {number_message("1", "2")}},
    {"NumberZero", init_txt(0, 0), {2, 0, 150, 2350, 2500, 3200, 5000}, {number_message("0", "2")}},
    {"NumberNegative", init_txt(-7, 3), {2, 3, 150, 2350, 2500, 3200, 5000}, {number_message("-7", "2")}},
    {"NumberAboveTheTables",
     init_txt(5551, 3),
     {5500, 3, 150, 2350, 2500, 3200, 5000},
     {number_message("5551", "5500")}},
    {"NumberAtTheTables", init_txt(5550, 3), {5550, 3, 150, 2350, 2500, 3200, 5000}, {}},
    {"NumberTwo", init_txt(2, 1), {2, 1, 150, 2350, 2500, 3200, 5000}, {}},
    // The base gets no range test.
    {"WideBaseKept", init_txt(13, 1000), {13, 1000, 150, 2350, 2500, 3200, 5000}, {}},
    // atol: blanks, a sign, digits up to the first other character.
    {"WordAfterTheDigits",
     edited({{2, "1013 premier"}, {4, "  +17x"}}),
     {1013, 17, 150, 2350, 2500, 3200, 5000},
     {}},
    {"LabelWithDigits", edited({{1, "4000 au d\xe9marrage"}, {3, "99"}}), kBuiltIn, {}},
    {"WordForAValue", edited({{4, "dix-sept"}}), {1013, 0, 150, 2350, 2500, 3200, 5000}, {}},
    // Values beyond 32 bits saturate.
    {"HugeNumber",
     edited({{2, "99999999999"}}),
     {5500, 170, 150, 2350, 2500, 3200, 5000},
     {number_message("2147483647", "5500")}},
    {"HugeBase", edited({{4, "99999999999"}}), {1013, 2147483647, 150, 2350, 2500, 3200, 5000}, {}},
    {"HugeRandomValues",
     edited({{6, "99999999999"}, {8, "99999999999"}}),
     {1013, 170, 5500, 0, 2500, 3200, 5000},
     {low_bound_message("2147483647", "5500"), length_message("2147483647", "0")}},
    {"HugeNegativeLength",
     edited({{8, "-99999999999"}}),
     {1013, 170, 150, 0, 2500, 3200, 5000},
     {length_message("-2147483648", "0")}},
    // Short files: a read past the end leaves the value it would set alone.
    {"EmptyFile", "", kBuiltIn, {}},
    {"TwoLines", "label\r\n4099\r\n", {4099, 170, 150, 2350, 2500, 3200, 5000}, {}},
    {"LabelOnly", "label\r\n", {2, 170, 150, 2350, 2500, 3200, 5000}, {number_message("0", "2")}},
    {"SixLines",
     "a\r\n100\r\nb\r\n7\r\nc\r\n1\r\n",
     {100, 7, 2, 2350, 2500, 3200, 5000},
     {low_bound_message("1", "2")}},
    {"ThirteenLines",
     first_lines(init_txt(1013, 170, 150, 2350, 2600, 3300, 4000), 13),
     {1013, 170, 150, 2350, 2600, 3300, 5000},
     {}},
    {"NoLastLineEnd", "a\r\n100\r\nb\r\n7", {100, 7, 150, 2350, 2500, 3200, 5000}, {}},
    // 0x1A ends the file as DOS text mode does.
    {"EndOfFileByte", "a\r\n100\r\nb\r\n7\r\n\032c\r\n1\r\n", {100, 7, 150, 2350, 2500, 3200, 5000}, {}},
    {"EndOfFileByteMidLine", "a\r\n4\032100\r\n", {4, 170, 150, 2350, 2500, 3200, 5000}, {}},
    // LF only and stray CR bytes read the same.
    {"LfOnly", lf_only(init_txt(4099, 17, 77, 333, 1, 2, 3)), {4099, 17, 77, 333, 1, 2, 3}, {}},
    {"StrayCr", "a\r\r\n1\r0\r1\r\n", {101, 170, 150, 2350, 2500, 3200, 5000}, {}},
    // A line longer than a read takes two, and shifts the pairs after it.
    {"LongFirstLine",
     kLongLabel + "\r\n" + from_line(init_txt(1013, 170), 2),
     {77, 0, 2, 0, 2500, 3200, 5000},
     {low_bound_message("0", "2")}},
};

INSTANTIATE_TEST_SUITE_P(Files, InitChecks, ::testing::ValuesIn(kChecks),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// ---------------------------------------------------------------- first start

TEST(FirstStart, WelcomeThenHelpThenTheBuiltInPair) {
  RunSetup setup;
  setup.keys = "Enter Enter";
  const auto r = run_rosace(setup, /*no_init=*/true);
  ASSERT_EQ(r.status, 0) << describe(r);
  const std::vector<std::string> welcome = {
      "clear",
      text_line(225, 71, 2, "B I E N V E N U E  ! ! !"),
      text_line(137, 141, 7, "Pour ce premier d\x82marrage, une info importante:"),
      text_line(81, 183, 15, "Pour obtenir de l'aide, appuyez sur la touche 'H' comme HELP"),
      text_line(97, 225, 7, "Vous obtiendrez alors \x85 tout moment l'ecran qui va suivre"),
      text_line(1, 463, 13, "Appuyez sur une touche pour continuer"),
      "key 13",
  };
  auto at = std::search(r.trace.begin(), r.trace.end(), welcome.begin(), welcome.end());
  ASSERT_NE(at, r.trace.end()) << describe(r);
  // The page of help follows the welcome key, then the first figure.
  const auto help = std::find(at, r.trace.end(), text_line(273, 1, 2, "G E N E R A L"));
  EXPECT_NE(help, r.trace.end());
  EXPECT_EQ(written_config(r), kBuiltIn);
  EXPECT_EQ(console_text(r), "");
}

TEST(FirstStart, WelcomeKeyIsTheLastKey) {
  // Esc on the welcome page: the help page still comes (its own key is read
  // and dropped), and the main loop, finding a key waiting, goes on with it.
  RunSetup setup;
  setup.keys = "Esc Enter Up";
  const auto r = run_rosace(setup, /*no_init=*/true);
  ASSERT_EQ(r.status, 0) << describe(r);
  EXPECT_EQ(app_test::final_pair(r), std::make_pair(1014, 170));
}

// ---------------------------------------------------------------- command line

TEST(CommandLine, OneWordNamesThePortraitFile) {
  RunSetup setup;
  setup.args = {"mine.gal"};
  setup.files["mine.gal"] = rosace_test::portrait_gal();
  setup.keys = "Ins";
  const auto r = run_rosace(setup);
  ASSERT_EQ(r.status, 0) << describe(r);
  const auto file = r.file("mine.gal");
  ASSERT_TRUE(file);
  EXPECT_EQ(app_test::gallery_pair(*file, 12, false), std::make_pair(1013, 170));
  EXPECT_EQ(r.file("PORTRAIT.GAL"), rosace_test::portrait_gal());  // left alone
}

TEST(CommandLine, NoWordNamesTheDefaultFile) {
  RunSetup setup;
  setup.keys = "Ins";
  const auto r = run_rosace(setup);
  ASSERT_EQ(r.status, 0) << describe(r);
  const auto file = r.file("PORTRAIT.GAL");
  ASSERT_TRUE(file);
  EXPECT_EQ(app_test::gallery_pair(*file, 12, false), std::make_pair(1013, 170));
}

TEST(CommandLine, TwoWordsLeaveTheNameEmpty) {
  RunSetup setup;
  setup.args = {"a.gal", "b.gal"};
  setup.keys = "Ins Enter Enter";
  const auto r = run_rosace(setup);
  // No gallery can be saved: said at Ins and at the end.
  ASSERT_EQ(r.status, 1) << describe(r);
  EXPECT_NE(
      r.stderr_text.find("rosace: cannot write the portrait file: the command line names more than one"),
      std::string::npos)
      << r.stderr_text;
  EXPECT_FALSE(r.file("a.gal"));
  EXPECT_FALSE(r.file("b.gal"));
  EXPECT_EQ(r.file("PORTRAIT.GAL"), rosace_test::portrait_gal());
  EXPECT_EQ(written_config(r), kBuiltIn);
}

// ---------------------------------------------------------------- allocation

struct AllocCase {
  const char* which;
  const char* table;
};

class AllocationFailure : public ::testing::TestWithParam<AllocCase> {};

TEST_P(AllocationFailure, EndsWithStatusOneAndItsMessage) {
  RunSetup setup;
  setup.keys = "Up";
  setup.env["ROSACE_FAIL_ALLOC"] = GetParam().which;
  const auto r = run_rosace(setup, /*no_init=*/true);
  EXPECT_EQ(r.status, 1) << describe(r);
  EXPECT_EQ(console_text(r), std::string("Erreur d'allocation m\x82moire pour ") + GetParam().table + "\n");
  // Nothing was read or written: no page, no key, no file.
  EXPECT_TRUE(r.trace.lines_with("key ").empty());
  EXPECT_TRUE(r.trace.lines_with("text ").empty());
  EXPECT_FALSE(r.file("INIT.TXT"));
  EXPECT_EQ(r.file("PORTRAIT.GAL"), rosace_test::portrait_gal());
  EXPECT_EQ(r.trace.back(), "exit 1");
}

INSTANTIATE_TEST_SUITE_P(Tables, AllocationFailure,
                         ::testing::Values(AllocCase{"1", "Nb_PeriodeEntiere"}, AllocCase{"2", "Nb_Periode"},
                                           AllocCase{"3", "gl_Deja"}),
                         [](const auto& param_info) { return std::string(param_info.param.table); });

}  // namespace
