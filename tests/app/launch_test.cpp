// Starting the program as a user does: through ./build.sh run from any
// folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "rosace_run.h"

namespace {

namespace fs = std::filesystem;
using rosace_test::RunResult;
using rosace_test::RunSpec;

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
  RunSpec setup;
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

}  // namespace
