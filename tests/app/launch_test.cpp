// Starting the program as a user does: through ./build.sh run from any
// folder, and with the short and the unknown single-dash words.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "rosace_run.h"

namespace {

namespace fs = std::filesystem;
using rosace_test::RunResult;
using rosace_test::RunSetup;

// The files a run may leave in the folder it runs in.
bool is_run_file(const std::string& name) {
  return name == "INIT.TXT" || name == "PORTRAIT.GAL" || name == "MYGAL.GAL" ||
         (name.rfind("rosace-", 0) == 0 && fs::path(name).extension() == ".png");
}

// Those in `dir`, with their times, to tell a new or rewritten one.
std::vector<std::string> run_files(const fs::path& dir) {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (!is_run_file(name)) continue;
    found.push_back(name + " " + std::to_string(entry.last_write_time().time_since_epoch().count()));
  }
  return found;
}

// The build script run from a folder of its own: it builds in the checkout
// (here: the tests' build, brought up to date) and runs the program where it
// was called, where a relative gallery name is found too.
TEST(BuildScript, RunsTheProgramInTheCallersFolder) {
  const fs::path checkout = ROSACE_SOURCE_DIR;
  const std::vector<std::string> before = run_files(checkout);
  RunSetup setup;
  setup.leading = {"run"};
  setup.env["ROSACE_BUILD_DIR"] = ROSACE_BUILD_DIR;
  setup.no_portrait = true;
  setup.args = {"MYGAL.GAL"};
  setup.keys = "Space Up";  // past the page that announces the new gallery
  const RunResult r = rosace_test::run_program(checkout / "build.sh", setup);
  ASSERT_EQ(r.status, 0) << describe(r);
  EXPECT_EQ(rosace_test::written_pair(r), (std::pair<std::int32_t, std::int32_t>{1014, 170}));
  EXPECT_TRUE(r.file("MYGAL.GAL")) << describe(r);
  EXPECT_FALSE(r.file("PORTRAIT.GAL"));
  EXPECT_EQ(run_files(checkout), before);
}

TEST(ShortOptions, HelpAndVersion) {
  for (const char* word : {"-h", "--help"}) {
    RunSetup setup;
    setup.options = {word};
    const RunResult r = rosace_test::run_rosace(setup);
    EXPECT_EQ(r.status, 0) << word;
    EXPECT_NE(r.stdout_text.find("Usage: rosace"), std::string::npos) << word;
    EXPECT_NE(r.stdout_text.find("-h, --help"), std::string::npos) << word;
    EXPECT_FALSE(r.file(word)) << word;
    EXPECT_TRUE(r.trace.empty()) << word;
  }
  RunSetup setup;
  setup.options = {"-V"};
  const RunResult r = rosace_test::run_rosace(setup);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.stdout_text.rfind("rosace ", 0), 0u) << r.stdout_text;
  EXPECT_FALSE(r.file("-V"));
}

// Any other word that begins with '-' is refused before anything is drawn
// or written, named on standard error; after "--" it is a gallery's name.
TEST(ShortOptions, OtherDashWordsAreRefusedAndDoubleDashMakesThemNames) {
  for (const char* word : {"-x", "-", "-hV", "-help", "-V1"}) {
    RunSetup setup;
    setup.options = {word};
    const RunResult r = rosace_test::run_rosace(setup, /*no_init=*/true);
    EXPECT_EQ(r.status, 2) << word;
    EXPECT_NE(r.stderr_text.find(std::string("unknown option ") + word), std::string::npos) << r.stderr_text;
    EXPECT_TRUE(r.trace.empty()) << word;
    EXPECT_FALSE(r.file(word)) << word;
    EXPECT_FALSE(r.file("INIT.TXT")) << word;
  }
  RunSetup setup;
  setup.args = {"-x"};
  setup.no_portrait = true;
  setup.keys = "Space";
  const RunResult r = rosace_test::run_rosace(setup);
  EXPECT_EQ(r.status, 0) << describe(r);
  EXPECT_TRUE(r.file("-x")) << describe(r);
  EXPECT_FALSE(r.file("PORTRAIT.GAL"));
}

}  // namespace
