// The folder of the program's files chosen on the command line: --dir and
// --user-dir hold INIT.TXT and the default portrait file, the current folder
// is left alone, a gallery named on the command line is taken as given, and
// a folder that cannot be used is said and costs no file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "rosace_run.h"

namespace {

namespace fs = std::filesystem;
using rosace_test::RunResult;
using rosace_test::RunSetup;
using Pair = std::pair<std::int32_t, std::int32_t>;

// The pair of an INIT.TXT's text (lines 2 and 4).
std::optional<Pair> pair_of(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  std::vector<std::string> lines;
  std::string line;
  for (char c : *text) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else if (c != '\r') {
      line += c;
    }
  }
  if (lines.size() < 4) return std::nullopt;
  return Pair{std::stoi(lines[1]), std::stoi(lines[3])};
}

// Whether some line of the trace holds `part` (a drawn text, quoted).
bool shows(const rosace_test::Trace& trace, const std::string& part) {
  for (const std::string& line : trace)
    if (line.find(part) != std::string::npos) return true;
  return false;
}

std::optional<std::string> read_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The current folder holds its own pair; the run must neither read nor
// rewrite it.
TEST(FilesFolder, DirHoldsBothFilesAndTheCurrentFolderIsLeftAlone) {
  RunSetup setup;
  setup.files = {{"data/INIT.TXT", rosace_test::init_txt(211, 2)},
                 {"data/PORTRAIT.GAL", rosace_test::portrait_gal()}};
  setup.options = {"--dir", "data"};
  setup.keys = "Right";
  const RunResult r = rosace_test::run_rosace(setup);
  ASSERT_EQ(r.status, 0) << describe(r);
  EXPECT_TRUE(shows(r.trace, "\"Prem=211\"")) << describe(r);
  EXPECT_EQ(pair_of(r.file("data/INIT.TXT")), (Pair{211, 3}));
  EXPECT_EQ(r.file("INIT.TXT"), rosace_test::init_txt(1013, 170));
  EXPECT_EQ(r.file("PORTRAIT.GAL"), rosace_test::portrait_gal());
  EXPECT_EQ(r.stderr_text, "");
}

// The first run makes the folder (and its parents) and leaves both files
// there; the second, from another folder, finds them.
TEST(FilesFolder, MadeOnFirstUseAndFoundByTheNextRun) {
  const fs::path folder = rosace_test::make_run_folder() / "a" / "b";
  RunSetup first;
  first.options = {"--dir=" + folder.string()};
  first.keys = "";  // every wait answered: welcome, help, new gallery, figure
  const RunResult r1 = rosace_test::run_rosace(first);
  ASSERT_EQ(r1.status, 0) << describe(r1);
  EXPECT_TRUE(shows(r1.trace, "B I E N V E N U E")) << describe(r1);
  EXPECT_EQ(pair_of(read_text(folder / "INIT.TXT")), (Pair{1013, 170}));
  ASSERT_TRUE(fs::exists(folder / "PORTRAIT.GAL"));

  RunSetup second;
  second.options = {"--dir", folder.string()};
  second.keys = "Up";
  const RunResult r2 = rosace_test::run_rosace(second, /*no_init=*/true);
  ASSERT_EQ(r2.status, 0) << describe(r2);
  EXPECT_EQ(pair_of(read_text(folder / "INIT.TXT")), (Pair{1014, 170})) << describe(r2);
  EXPECT_FALSE(r2.file("INIT.TXT"));
}

struct UserDirCase {
  const char* name;
  bool xdg_data_home;  // else only HOME
};

TEST(FilesFolder, UserDirIsTheUsersDataFolder) {
  for (const UserDirCase c : {UserDirCase{"XdgDataHome", true}, UserDirCase{"Home", false}}) {
    const fs::path base = rosace_test::make_run_folder();
    RunSetup setup;
    setup.options = {"--user-dir"};
    setup.env = {{"HOME", (base / "home").string()},
                 {"XDG_DATA_HOME", c.xdg_data_home ? (base / "data").string() : ""}};
    setup.keys = "";
    const RunResult r = rosace_test::run_rosace(setup, /*no_init=*/true);
    ASSERT_EQ(r.status, 0) << c.name << describe(r);
    const fs::path folder = c.xdg_data_home ? base / "data" / "rosace" : base / "home/.local/share/rosace";
    EXPECT_TRUE(fs::exists(folder / "INIT.TXT")) << c.name;
    EXPECT_TRUE(fs::exists(folder / "PORTRAIT.GAL")) << c.name;
    EXPECT_FALSE(r.file("INIT.TXT")) << c.name;
    EXPECT_EQ(r.file("PORTRAIT.GAL"), rosace_test::portrait_gal()) << c.name;
  }
}

// Without HOME and XDG_DATA_HOME there is no data folder to name: said, and
// the files stay in the current folder, as without the option.
TEST(FilesFolder, UserDirWithoutAHomeStaysInTheCurrentFolder) {
  RunSetup setup;
  setup.options = {"--user-dir"};
  setup.env = {{"HOME", ""}, {"XDG_DATA_HOME", ""}};
  setup.keys = "Right";
  const RunResult r = rosace_test::run_rosace(setup);
  ASSERT_EQ(r.status, 0) << describe(r);
  EXPECT_NE(r.stderr_text.find("rosace: no data folder"), std::string::npos) << r.stderr_text;
  EXPECT_EQ(pair_of(r.file("INIT.TXT")), (Pair{1013, 171}));
}

// A gallery named on the command line is the user's own file: relative to
// the current folder as always; only INIT.TXT goes to the folder.
TEST(FilesFolder, NamedGalleryIsTakenAsGiven) {
  RunSetup setup;
  setup.files = {{"MYGAL.GAL", rosace_test::portrait_gal()}, {"data/INIT.TXT", rosace_test::init_txt(13, 2)}};
  setup.options = {"--dir", "data"};
  setup.args = {"MYGAL.GAL"};
  setup.keys = "Ctrl-F1 o";  // 13 in base 2 into F1
  const RunResult r = rosace_test::run_rosace(setup);
  ASSERT_EQ(r.status, 0) << describe(r);
  const std::optional<std::string> gallery = r.file("MYGAL.GAL");
  ASSERT_TRUE(gallery);
  EXPECT_EQ(gallery->substr(0, 20), "touche F1\r\n13\r\n2\r\n7\r");
  EXPECT_FALSE(r.file("data/MYGAL.GAL"));
  EXPECT_FALSE(r.file("data/PORTRAIT.GAL"));
  EXPECT_EQ(pair_of(r.file("data/INIT.TXT")), (Pair{13, 2}));
}

// A folder that cannot be made: said once on standard error, and the run
// goes on as with files that cannot be written (each said, status 1); the
// current folder's files are not taken in its place.
TEST(FilesFolder, FolderThatCannotBeMadeIsSaidAndCostsNoFile) {
  RunSetup setup;
  setup.files = {{"file", "not a folder"}};
  setup.options = {"--dir", "file/data"};
  setup.keys = "Up";
  const RunResult r = rosace_test::run_rosace(setup);
  ASSERT_EQ(r.status, 1) << describe(r);
  EXPECT_NE(r.stderr_text.find("rosace: cannot use the folder file/data ("), std::string::npos)
      << r.stderr_text;
  for (const char* name : {"INIT.TXT", "PORTRAIT.GAL"})
    EXPECT_NE(r.stderr_text.find("rosace: cannot write file/data/" + std::string(name) + ": not a directory"),
              std::string::npos)
        << r.stderr_text;
  EXPECT_EQ(r.file("INIT.TXT"), rosace_test::init_txt(1013, 170));
  EXPECT_EQ(r.file("file"), "not a folder");
  ASSERT_FALSE(r.trace.empty());
  EXPECT_EQ(r.trace.back(), "exit 1");
}

// A folder and files that cannot be written: the old files stay whole, and
// they are still read.
TEST(FilesFolder, ReadOnlyFolderKeepsItsFilesWhole) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes in any folder";
  const fs::path folder = rosace_test::make_run_folder() / "ro";
  fs::create_directories(folder);
  std::ofstream(folder / "INIT.TXT", std::ios::binary) << rosace_test::init_txt(211, 2);
  std::ofstream(folder / "PORTRAIT.GAL", std::ios::binary) << rosace_test::portrait_gal();
  for (const char* name : {"INIT.TXT", "PORTRAIT.GAL"}) fs::permissions(folder / name, fs::perms::owner_read);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  RunSetup setup;
  setup.options = {"--dir", folder.string()};
  setup.keys = "Up";
  const RunResult r = rosace_test::run_rosace(setup);
  fs::permissions(folder, fs::perms::owner_all);
  ASSERT_EQ(r.status, 0) << describe(r);
  EXPECT_NE(r.stderr_text.find("cannot use the folder"), std::string::npos) << r.stderr_text;
  EXPECT_TRUE(shows(r.trace, "\"Prem=211\"")) << describe(r);
  EXPECT_EQ(read_text(folder / "INIT.TXT"), rosace_test::init_txt(211, 2));
  EXPECT_EQ(read_text(folder / "PORTRAIT.GAL"), rosace_test::portrait_gal());
}

struct BadLineCase {
  const char* name;
  std::vector<std::string> options;
  const char* said;
};

TEST(FilesFolder, BadOptionsAreRefusedBeforeAnythingIsMade) {
  const BadLineCase cases[] = {
      {"DirWithoutValue", {"--dir"}, "option --dir needs a value"},
      {"DirEmpty", {"--dir="}, "option --dir needs a folder name"},
      {"Both", {"--dir", "made", "--user-dir"}, "only one of --dir and --user-dir"},
      {"DirTwice", {"--dir", "made", "--dir", "made2"}, "only one of --dir and --user-dir"},
      {"UserDirWithValue", {"--user-dir=made"}, "option --user-dir takes no value"},
  };
  for (const BadLineCase& c : cases) {
    RunSetup setup;
    setup.options = c.options;
    const RunResult r = rosace_test::run_rosace(setup);
    EXPECT_EQ(r.status, 2) << c.name;
    EXPECT_NE(r.stderr_text.find(c.said), std::string::npos) << c.name << ": " << r.stderr_text;
    EXPECT_FALSE(fs::exists(r.dir / "made")) << c.name;
    EXPECT_EQ(r.file("INIT.TXT"), rosace_test::init_txt(1013, 170)) << c.name;
  }
}

}  // namespace
