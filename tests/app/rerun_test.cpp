// The program run several times in one process, as a fuzzer does: each run
// starts from the state of a fresh program, whatever the run before it left.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "graphics/platform/platform.h"
#include "graphics/platform/run.h"
#include "rosace_run.h"

namespace {

namespace fs = std::filesystem;

class InProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = fs::current_path();
    std::string pattern = (fs::temp_directory_path() / "rosace-rerun-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    fs::current_path(home_);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // One headless run in a folder of its own with these files; returns its
  // status and leaves the folder current.
  int run(const std::string& name, const std::string& keys,
          const std::vector<std::pair<std::string, std::string>>& files) {
    const fs::path folder = dir_ / name;
    fs::create_directories(folder);
    for (const auto& [file, bytes] : files) std::ofstream(folder / file, std::ios::binary) << bytes;
    fs::current_path(folder);
    std::vector<std::string> words = {"rosace", "--headless", "--keys", keys, "--trace", "trace.txt", "--"};
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    return gfx::run(static_cast<int>(words.size()), argv.data(), &rosace_main);
  }

  static std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  fs::path home_, dir_;
};

TEST_F(InProcess, EachRunStartsFromTheBuiltInValues) {
  const std::string gallery = rosace_test::portrait_gal();
  ASSERT_EQ(run("first", "Up Ins",
                {{"INIT.TXT", rosace_test::init_txt(4099, 17, 77, 333, 1, 2, 3)}, {"PORTRAIT.GAL", gallery}}),
            0);
  EXPECT_EQ(read("INIT.TXT"), rosace_test::init_txt(4100, 17, 77, 333, 1, 2, 3));
  // An empty INIT.TXT sets nothing: the values are the built-in ones, not
  // those the first run left.
  ASSERT_EQ(run("second", "F12", {{"INIT.TXT", ""}, {"PORTRAIT.GAL", gallery}}), 0);
  EXPECT_EQ(read("INIT.TXT"), rosace_test::init_txt(7, 3));
  EXPECT_EQ(read("PORTRAIT.GAL"), gallery);
}

TEST_F(InProcess, RunAfterAFailedAllocation) {
  ::setenv("ROSACE_FAIL_ALLOC", "3", 1);
  const int failed = run("failed", "", {{"INIT.TXT", rosace_test::init_txt(13, 2)}});
  ::unsetenv("ROSACE_FAIL_ALLOC");
  EXPECT_EQ(failed, 1);
  ASSERT_EQ(run("next", "Up",
                {{"INIT.TXT", rosace_test::init_txt(13, 2)}, {"PORTRAIT.GAL", rosace_test::portrait_gal()}}),
            0);
  EXPECT_EQ(read("INIT.TXT"), rosace_test::init_txt(14, 2));
}

// A run ended at once (a console break, no memory) never closes its screen;
// the next run still opens its own, and draws what a first run draws.
TEST_F(InProcess, RunAfterOneEndedAtOnceOpensItsScreen) {
  const std::vector<std::pair<std::string, std::string>> files = {
      {"INIT.TXT", rosace_test::init_txt(13, 2)}, {"PORTRAIT.GAL", rosace_test::portrait_gal()}};
  ASSERT_EQ(run("first", "Up", files), 0);
  const std::string first = read("trace.txt");
  ASSERT_EQ(run("broken", "Ctrl-C", files), 130);
  ASSERT_EQ(run("again", "Up", files), 0);
  EXPECT_EQ(read("trace.txt"), first);
}

}  // namespace
