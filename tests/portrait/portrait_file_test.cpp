// The portrait file without a screen: the writer's exact text, the
// positional reader, the random replacements and the fitting of a name.
#include "portrait/portrait_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "graphics/platform/platform.h"
#include "portrait/portrait.h"

namespace {

using portrait::PortraitReader;

// Compares portrait text with exact bytes, runs byte strings through the positional reader, and
// checks the arithmetic of the replacements and the fitting of names. The later tests save real
// files through SetPortrait, which takes its input from two globals: NomFicPortrait for the target
// and PortraitNbBse for the table. A test must therefore set the name before it saves, while the
// fixture fills the table and clears the name afterwards. The helper here builds a fresh reader
// per call, so no position carries over from one case to the next.
std::vector<std::int32_t> values_read(const std::string& bytes, int reads) {
  PortraitReader reader{gfx::DosTextReader(bytes)};
  std::vector<std::int32_t> values;
  for (int i = 0; i < reads; ++i) values.push_back(reader.read_value());
  return values;
}

TEST(PortraitText, SixtyFiveLinesInCrLfWithTheTableAsIs) {
  std::int32_t table[15][4] = {};
  for (int k = 1; k <= 12; ++k) {
    table[k][0] = table[k][2] = 7;
    table[k][1] = table[k][3] = 3;
  }
  table[4][1] = -12;
  table[9][2] = 0;
  // The lowest 32-bit value has no positive counterpart, so a writer that negated it in 32 bits
  // before printing the digits would fail here.
  table[12][3] = INT32_MIN;
  table[0][0] = table[13][1] = table[14][2] = 99;  // rows outside the keys: never written

  // The file as the program has always written it, byte for byte.
  const std::string golden = "touche F1\r\n7\r\n3\r\n7\r\n3\r\n"
                             "touche F2\r\n7\r\n3\r\n7\r\n3\r\n"
                             "touche F3\r\n7\r\n3\r\n7\r\n3\r\n"
                             "touche F4\r\n7\r\n-12\r\n7\r\n3\r\n"
                             "touche F5\r\n7\r\n3\r\n7\r\n3\r\n"
                             "touche F6\r\n7\r\n3\r\n7\r\n3\r\n"
                             "touche F7\r\n7\r\n3\r\n7\r\n3\r\n"
                             "touche F8\r\n7\r\n3\r\n7\r\n3\r\n"
                             "touche F9\r\n7\r\n3\r\n0\r\n3\r\n"
                             "touche F10\r\n7\r\n3\r\n7\r\n3\r\n"
                             "touche F11\r\n7\r\n3\r\n7\r\n3\r\n"
                             "touche F12\r\n7\r\n3\r\n7\r\n-2147483648\r\n"
                             "\r\n"
                             "1 - Nombre pour la touche\r\n"
                             "2 - Base pour la touche\r\n"
                             "3 - Nombre pour <Shift> la touche\r\n"
                             "4 - Base pour <Shift> la touche\r\n";
  EXPECT_EQ(portrait::portrait_text(table), golden);
}

TEST(PortraitText, ReadsBackThroughTheReader) {
  std::int32_t table[15][4] = {};
  // The formula gives a different value in each cell, from -2000 at F1 to 9051 at F12, so a
  // swapped row or column shows up. F3 starts at exactly 0.
  for (int k = 1; k <= 12; ++k)
    for (int c = 0; c < 4; ++c) table[k][c] = 1000 * k + 17 * c - 3000;
  PortraitReader reader{gfx::DosTextReader(portrait::portrait_text(table))};
  for (int k = 1; k <= 12; ++k) {
    // The "touche F" heading takes a read of its own. Its value is dropped, and skipping this call
    // would shift the four values by one line.
    reader.read_value();
    for (int c = 0; c < 4; ++c) EXPECT_EQ(reader.read_value(), table[k][c]) << k << "," << c;
  }
  // Twelve keys of one heading and four values make 60 reads; the blank line and the four legend
  // lines stay unread.
  EXPECT_EQ(reader.line, 60);
}

struct ReadCase {
  const char* name;
  std::string bytes;
  std::vector<std::int32_t> values;  // the values of the first reads
};

class ReadValue : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadValue, GivesTheValuesOfItsReads) {
  const ReadCase& c = GetParam();
  // The length of the expected list sets the number of reads. Zeros at its end check reads past
  // the last line: three lines with four values ask for one read too many.
  EXPECT_EQ(values_read(c.bytes, static_cast<int>(c.values.size())), c.values);
}

// A last line with no line end reads as 0, so "12\n34" gives 12, 0, 0, unless it fills a whole
// read of 79 characters as in FullReadAtTheEnd. The byte 0x1a, also written \032, ends the file
// and drops the unfinished line before it. A sign counts only directly before a digit: "- 5" and
// "+-5" both give 0.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadValue,
    ::testing::Values(ReadCase{"LfEnds", "17\n-5\n+8\n", {17, -5, 8, 0}},
                      ReadCase{"CrLfEnds", "17\r\n-5\r\n", {17, -5, 0}},
                      ReadCase{"StrayCrsAreDropped", "1\r7\r\r\n", {17, 0}},
                      ReadCase{"BlanksSignAndWords", "  +17 et d'autres mots\n\t-0042x\n", {17, -42}},
                      ReadCase{"LettersOnlyAndEmptyLine", "abc\n\n- 5\n+-5\n9\n", {0, 0, 0, 0, 9}},
                      ReadCase{"LastLineWithoutItsEnd", "12\n34", {12, 0, 0}},
                      ReadCase{"EndByteCutsTheFile", "12\n34\n\03256\n78\n", {12, 34, 0, 0}},
                      ReadCase{"EndByteInsideALine", "12\n34\x1a\n56\n", {12, 0, 0}},
                      ReadCase{"EmptyFile", "", {0, 0, 0}},
                      ReadCase{"DigitsBeyondRangeSaturate",
                               "99999999999999999999\n-99999999999999999999\n2147483647\n-2147483648\n",
                               {INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN}},
                      // 79 characters a read: a line of 100 takes two reads, the second
                      // holding its last 21 characters.
                      ReadCase{"LongLineReadInPieces",
                               std::string(78, ' ') + "4" + std::string(16, ' ') + "12345\n6\n",
                               {4, 12345, 6, 0}},
                      // A read that fills the buffer stops before the end of the file.
                      ReadCase{"FullReadAtTheEnd", std::string(76, ' ') + "123", {123, 0}}),
    [](const ::testing::TestParamInfo<ReadCase>& param_info) { return param_info.param.name; });

TEST(ReadValue, CountsEveryReadAlsoPastTheEnd) {
  // The 79 fives fill the first read and saturate. The 2 blanks, "+8" and 17 letters left over are
  // the 21 characters of the second.
  PortraitReader reader{gfx::DosTextReader(std::string(79, '5') + "  +8" + std::string(17, 'x') + "\n")};
  EXPECT_EQ(reader.read_value(), INT32_MAX);
  EXPECT_EQ(reader.line, 1);
  EXPECT_EQ(reader.read_value(), 8);  // the last 21 characters and the end
  for (int i = 0; i < 5; ++i) EXPECT_EQ(reader.read_value(), 0);
  // One full read, one for the rest of the line and five past the end: 1 + 1 + 5 = 7.
  EXPECT_EQ(reader.line, 7);
}

TEST(Replacement, NumberFollowsTheRandomRange) {
  EXPECT_EQ(portrait::replacement_number(0, 150, 2350), 150);
  // The result is the low bound plus r * length / 32768, cut to an integer. Here 32767 * 2350 /
  // 32768 is 2349.9, so the highest draw stays one below low plus length.
  EXPECT_EQ(portrait::replacement_number(32767, 150, 2350), 150 + 2349);
  EXPECT_EQ(portrait::replacement_number(16384, 150, 2350), 150 + 1175);
  EXPECT_EQ(portrait::replacement_number(12345, 2, 5498), 2 + 12345LL * 5498 / 32768);
  EXPECT_EQ(portrait::replacement_number(32767, 2, 1), 2);
  EXPECT_EQ(portrait::replacement_number(32767, 2, 0), 2);
  // Truncation toward zero for a negative length.
  EXPECT_EQ(portrait::replacement_number(1, 6000, -500), 6000);
  // The quotient is -499.98 and is cut to -499, giving 5501; rounding down would give 5500.
  EXPECT_EQ(portrait::replacement_number(32767, 6000, -500), 6000 - 499);
  // Far out of range it still gives a 32-bit value.
  EXPECT_EQ(portrait::replacement_number(32767, INT32_MAX, INT32_MAX), INT32_MAX);
}

TEST(Replacement, BaseLiesBelowItsNumber) {
  // 3 is the smallest number tested here: its modulus n - 2 is 1, which leaves base 2 as the only
  // result.
  for (std::int32_t n : {3, 4, 7, 1013, 5500}) {
    for (int r = 0; r <= gfx::kRandMax; r += 97) {
      const std::int32_t b = portrait::replacement_base(r, n);
      EXPECT_GE(b, 2) << n << " " << r;
      EXPECT_LE(b, n == 3 ? 2 : n - 1) << n << " " << r;
      // For n = 7 and r = 16384 the scaled draw is 3, and 3 % 5 + 2 gives base 5. The modulo n - 2
      // followed by + 2 keeps the base between 2 and n - 1.
      EXPECT_EQ(b, (std::int64_t{r} * n / 32768) % (n - 2) + 2);
    }
    // Steps of 97 need not land on the highest draw, so it is tested by itself.
    EXPECT_LE(portrait::replacement_base(gfx::kRandMax, n), std::max(2, n - 1));
  }
  // Numbers the range of INIT.TXT may give out of the checks: no fault.
  for (std::int32_t n : {1, 0, -7, INT32_MIN, INT32_MAX})
    for (int r : {0, 1, 16384, 32767}) (void)portrait::replacement_base(r, n);
}

TEST(LineWithName, ShortNameIsShownWhole) {
  EXPECT_EQ(portrait::line_with_name("Revoyez votre fichier ", ".\\PORTRAIT.GAL", ""),
            "Revoyez votre fichier .\\PORTRAIT.GAL");
  // An empty name is inserted as it is, so the blanks of the two fixed parts meet.
  EXPECT_EQ(portrait::line_with_name("Le fichier ", "", " n'existe pas"), "Le fichier  n'existe pas");
}

TEST(LineWithName, LongNameKeepsItsEndWithinOneLine) {
  const std::string before = "Le fichier ";
  const std::string after = " n'existe pas, il sera cr\x82\x82";
  // 38 fixed characters: a name of 40 makes a line of 78, the widest that
  // centred stays on the screen; one of 39 makes 77, which centred reaches
  // as far as 78 would.
  ASSERT_EQ(before.size() + after.size(), 38u);
  for (std::size_t length : {38u, 39u, 40u, 41u, 42u, 79u, 255u, 256u, 5000u}) {
    std::string name(length, 'd');
    // The last character differs from the rest, so the check below can tell that the end of the
    // name survived the cut.
    name.back() = 'Z';
    const std::string line = portrait::line_with_name(before, name, after);
    EXPECT_LE(line.size(), 78u) << length;
    EXPECT_EQ(line.substr(0, before.size()), before);
    EXPECT_EQ(line.substr(line.size() - after.size()), after);
    // The column where the centred line starts, at 8 pixels a character. A line of 78 starts at 9
    // and ends at 633; one of 79 would also start at 9 but end at 641, past the 640 of the screen.
    const int x = 321 - 8 * (static_cast<int>(line.size()) / 2);
    EXPECT_GE(x, 0);
    EXPECT_LE(x + 8 * static_cast<int>(line.size()), 640) << length;
    if (length <= 40) {
      EXPECT_EQ(line, before + name + after);
    } else {
      // A shortened line fills the full width: 78 less the 38 fixed characters leaves 40, three
      // dots and the last 37 characters of the name.
      EXPECT_EQ(line.size(), 78u) << length;
      EXPECT_EQ(line.substr(before.size(), 3), "...");
      EXPECT_EQ(line[line.size() - after.size() - 1], 'Z');
    }
  }
}

TEST(HostPath, BackslashesSeparateFolders) {
  EXPECT_EQ(portrait::host_path(".\\PORTRAIT.GAL"), "./PORTRAIT.GAL");
  EXPECT_EQ(portrait::host_path("GALERIE\\A.GAL"), "GALERIE/A.GAL");
  // A name with no backslash passes through unchanged, its lower case included.
  EXPECT_EQ(portrait::host_path("b.gal"), "b.gal");
}

TEST(SetPortrait, EmptyNameWritesNothing) {
  NomFicPortrait.clear();
  EXPECT_FALSE(SetPortrait().ok());
}

}  // namespace

namespace {

class SetPortraitFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    folder_ = std::filesystem::temp_directory_path() / ("rosace_portrait_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    for (int k = 1; k <= 12; ++k)
      for (int c = 0; c < 4; ++c) PortraitNbBse[k][c] = 100 * k + c;
  }
  void TearDown() override {
    std::filesystem::remove_all(folder_);
    // The name is a global that outlives the test, and it would still point into the folder just
    // removed.
    NomFicPortrait.clear();
  }
  // Binary mode keeps the CR LF pairs as they are on disk. A file that cannot be opened reads as
  // an empty string.
  static std::string read_file(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }
  std::filesystem::path folder_;
};

TEST_F(SetPortraitFile, WritesTheTableAndNeverGrows) {
  const auto file = folder_ / "P.GAL";
  {
    // The inner block closes the stream, so the old content is on disk before the save starts.
    std::ofstream f(file, std::ios::binary);
    f << std::string(5000, 'x');  // an older, longer content is replaced whole
  }
  NomFicPortrait = file.string();
  EXPECT_TRUE(SetPortrait().ok());
  const std::string first = read_file(file);
  EXPECT_EQ(first, portrait::portrait_text(PortraitNbBse));
  // A second save over the program's own file must leave the same bytes; appending would double
  // them.
  EXPECT_TRUE(SetPortrait().ok());
  EXPECT_EQ(read_file(file), first);
}

TEST_F(SetPortraitFile, DosNameReachesTheFolder) {
  // The folder has to exist beforehand, since a save into a missing folder fails and does not
  // create it.
  std::filesystem::create_directories(folder_ / "GAL");
  // On a POSIX system a backslash is an ordinary character in a file name, so the save reaches GAL
  // only if the name is converted first.
  NomFicPortrait = folder_.string() + "\\GAL\\P.GAL";
  EXPECT_TRUE(SetPortrait().ok());
  EXPECT_EQ(read_file(folder_ / "GAL" / "P.GAL"), portrait::portrait_text(PortraitNbBse));
}

TEST_F(SetPortraitFile, FailsWhereNoFileCanBeWritten) {
  std::filesystem::create_directories(folder_ / "un dossier");
  // Two ways to fail: the target is itself a folder, or its parent folder is missing.
  for (const auto& name : {folder_ / "un dossier", folder_ / "absent" / "P.GAL"}) {
    NomFicPortrait = name.string();
    EXPECT_FALSE(SetPortrait().ok()) << name;
  }
  EXPECT_TRUE(std::filesystem::is_directory(folder_ / "un dossier"));
  // A failed save must also leave nothing behind, neither a file inside the folder named as target
  // nor a newly made parent.
  EXPECT_TRUE(std::filesystem::is_empty(folder_ / "un dossier"));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "absent"));
}

}  // namespace
