// The user's data and pictures folders as the environment names them, and
// the check of a folder for the program's files.
#include "graphics/platform/user_folders.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "rosace_run.h"

namespace {

namespace fs = std::filesystem;
using gfx::FolderEnvironment;

// Checks where the user's data and pictures go and whether a folder can be used. The environment
// is passed in as a FolderEnvironment value, so the tests need not touch the variables of their
// own process. The data folder cases only compare path strings, while the pictures and
// prepare_folder tests work on real folders made for the run.
struct DataFolderCase {
  const char* name;
  FolderEnvironment env;
  std::string expected;
};

TEST(UserDataFolder, FollowsTheBaseDirectoryRules) {
  // A case names only the variables it sets, in the order the struct declares them. With neither
  // variable the answer is an empty string, not a relative path.
  const DataFolderCase cases[] = {
      {"XdgDataHome", {.home = "/home/a", .xdg_data_home = "/data"}, "/data/rosace"},
      {"HomeWithoutXdg", {.home = "/home/a"}, "/home/a/.local/share/rosace"},
      {"RelativeXdgIgnored", {.home = "/home/a", .xdg_data_home = "data"}, "/home/a/.local/share/rosace"},
      {"XdgWithoutHome", {.xdg_data_home = "/data"}, "/data/rosace"},
      {"Nothing", {}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(gfx::user_data_folder(c.env), c.expected) << c.name;
}

// A home folder of its own for each case, with what user-dirs.dirs says.
class PicturesFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = rosace_test::make_run_folder();
    // A file stream does not create folders, so without this one user_dirs would write nothing and
    // report no error.
    fs::create_directories(home_ / ".config");
    env_.home = home_.string();
  }
  // The temporary stream replaces the old text and closes at the end of the statement, so the file
  // is complete before pictures_folder is called.
  void user_dirs(const std::string& text) { std::ofstream(home_ / ".config" / "user-dirs.dirs") << text; }

  fs::path home_;
  FolderEnvironment env_;
};

TEST_F(PicturesFolder, TheFolderUserDirsNames) {
  fs::create_directories(home_ / "Images");
  user_dirs("# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
            "XDG_PICTURES_DIR=\"$HOME/Images\"\n");
  EXPECT_EQ(gfx::pictures_folder(env_, "/data"), (home_ / "Images").string());
}

TEST_F(PicturesFolder, AnAbsoluteFolderAndTheLastEntry) {
  const fs::path other = rosace_test::make_run_folder();
  fs::create_directories(home_ / "Images");
  // Both folders exist, so only the order of the lines can decide.
  user_dirs("XDG_PICTURES_DIR=\"$HOME/Images\"\nXDG_PICTURES_DIR=\"" + other.string() + "\"\n");
  EXPECT_EQ(gfx::pictures_folder(env_, "/data"), other.string());
}

TEST_F(PicturesFolder, XdgConfigHomeIsWhereTheFileIs) {
  const fs::path config = rosace_test::make_run_folder();
  fs::create_directories(home_ / "Bilder");
  std::ofstream(config / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  // The home's own .config has no such file here, so the answer can only come from this folder.
  env_.xdg_config_home = config.string();
  EXPECT_EQ(gfx::pictures_folder(env_, "/data"), (home_ / "Bilder").string());
}

// A named folder that is missing, the home folder itself, or a line the
// format does not allow: ~/Pictures where it exists, else the fallback.
TEST_F(PicturesFolder, UnusableEntriesFallBack) {
  const char* entries[] = {
      "XDG_PICTURES_DIR=\"$HOME/Missing\"\n", "XDG_PICTURES_DIR=\"$HOME/\"\n",
      "XDG_PICTURES_DIR=\"$HOME\"\n",         "XDG_PICTURES_DIR=\"Images\"\n",
      "XDG_PICTURES_DIR=$HOME/Images\n",      "XDG_PICTURES_DIR=\"$HOME/Images\n",
      "XDG_PICTURES_DIRX=\"$HOME/Images\"\n",
  };
  // Images has to exist: otherwise the lines with a bad form would fall back for a missing folder,
  // and their form would go untested.
  fs::create_directories(home_ / "Images");
  for (const char* entry : entries) {
    user_dirs(entry);
    EXPECT_EQ(gfx::pictures_folder(env_, "/data"), "/data") << entry;
  }
  // Made only after the first loop, which needs the home without it to reach "/data".
  fs::create_directories(home_ / "Pictures");
  for (const char* entry : entries) {
    user_dirs(entry);
    EXPECT_EQ(gfx::pictures_folder(env_, "/data"), (home_ / "Pictures").string()) << entry;
  }
}

TEST_F(PicturesFolder, NoFileAndNoHome) {
  // SetUp writes no user-dirs.dirs and makes no Pictures folder.
  EXPECT_EQ(gfx::pictures_folder(env_, "/data"), "/data");
  EXPECT_EQ(gfx::pictures_folder(FolderEnvironment{}, "/data"), "/data");
}

TEST(PrepareFolder, MakesTheMissingFoldersAndLeavesNothingInThem) {
  const fs::path base = rosace_test::make_run_folder();
  std::string why;
  ASSERT_TRUE(gfx::prepare_folder((base / "a" / "b").string(), why)) << why;
  EXPECT_TRUE(fs::is_directory(base / "a" / "b"));
  EXPECT_TRUE(fs::is_empty(base / "a" / "b"));
  // A folder that is already there is accepted too.
  ASSERT_TRUE(gfx::prepare_folder((base / "a" / "b").string(), why)) << why;
}

TEST(PrepareFolder, SaysWhyAFolderCannotBeMade) {
  const fs::path base = rosace_test::make_run_folder();
  std::ofstream(base / "file") << "x";
  std::string why;
  EXPECT_FALSE(gfx::prepare_folder((base / "file").string(), why));
  EXPECT_FALSE(why.empty());
  // Cleared so that the first message cannot pass for the second.
  why.clear();
  EXPECT_FALSE(gfx::prepare_folder((base / "file" / "sub").string(), why));
  EXPECT_FALSE(why.empty());
}

TEST(PrepareFolder, SaysWhyAFolderCannotBeWritten) {
  // Permission bits do not stop root, so the refusal could not be seen.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes in any folder";
  const fs::path base = rosace_test::make_run_folder();
  fs::create_directories(base / "ro");
  fs::permissions(base / "ro", fs::perms::owner_read | fs::perms::owner_exec);
  std::string why;
  EXPECT_FALSE(gfx::prepare_folder((base / "ro").string(), why));
  EXPECT_FALSE(why.empty());
  // Gives write permission back. The checks above are EXPECTs, so this line runs even when they
  // fail.
  fs::permissions(base / "ro", fs::perms::owner_all);
}

}  // namespace
