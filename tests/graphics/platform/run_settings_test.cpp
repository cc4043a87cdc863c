// What an entry point hands to gfx::run: the window backend of its build,
// the poll budget, the desktop's folders and its own commands; and the one
// current core, outside of which the platform's calls are a fault.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "graphics/platform/platform.h"
#include "graphics/platform/run.h"
#include "graphics/platform/test_hooks.h"

namespace {

// Programs are passed as plain function pointers and can capture nothing, so they report through
// globals that the tests reset before they look.
int g_calls = 0;

int counting_main(int, char**) {
  ++g_calls;
  return 0;
}

// Waits for a key that never comes: without a script nothing but the budget
// ends it.
int endless_main(int, char**) {
  // The loop has no way out of its own, so the run can only be ended from inside the poll.
  for (;;) gfx::kbhit();
}

// Calls gfx::run as a C main would be called, with the program's name as the first word.
int run_with(std::vector<std::string> words, gfx::ProgramMain program, gfx::RunSettings settings) {
  // The pointers lead into the strings of words, a copy that lives until this function returns.
  // The closing null is not counted in argc.
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  return gfx::run(static_cast<int>(words.size()), argv.data(), program, std::move(settings));
}

TEST(RunSettings, WithoutAWindowBackendOnlyTheHeadlessModeRuns) {
  g_calls = 0;
  testing::internal::CaptureStderr();
  // Empty settings give no window backend, so the run is refused with status 2 before the program
  // starts, and the message names the option that would work.
  const int status = run_with({"rosace"}, &counting_main, {});
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 2);
  EXPECT_EQ(g_calls, 0);
  EXPECT_NE(err.find("--headless"), std::string::npos) << err;

  EXPECT_EQ(run_with({"rosace", "--headless"}, &counting_main, {}), 0);
  // Still counted from the 0 above: the refused run added nothing.
  EXPECT_EQ(g_calls, 1);
}

TEST(RunSettings, ThePollBudgetEndsARunThatNeverReadsAKey) {
  EXPECT_EQ(run_with({"rosace", "--headless"}, &endless_main, {.poll_budget = 1000}), gfx::kPollBudgetStatus);
  // The budget belongs to that run only.
  EXPECT_EQ(run_with({"rosace", "--headless"}, &counting_main, {}), 0);
}

TEST(RunSettings, ThePlatformIsThereOnlyDuringARunOrASession) {
  // The death check runs the call in a child process, so this one goes on and can open a session
  // afterwards.
  EXPECT_DEATH(gfx::getcolor(), "outside gfx::run");
  {
    // The session lasts to the end of this block, and the same call must fail again after it.
    gfx::HeadlessSession session;
    gfx::setcolor(5);
    EXPECT_EQ(gfx::getcolor(), 5);
  }
  EXPECT_DEATH(gfx::getcolor(), "outside gfx::run");
}

// ---------------------------------------------------------------- commands

std::vector<std::string> g_command_words;

// Returns 7 where counting_main returns 0, so the status alone tells which of the two ran.
int command_main(int argc, char** argv) {
  // Copied as strings, since the argv of run_with is gone by the time the test compares.
  g_command_words.assign(argv, argv + argc);
  return 7;
}

// The second entry is there for the help's layout: its name and arguments are too long for the
// left column, and its help has two lines.
const std::vector<gfx::Command> kCommands = {
    {.name = "--explain", .arguments = "N B", .help = "the pair explained", .main = &command_main},
    {.name = "--contact-sheet",
     .arguments = "OUT.png [FILE]",
     .help = "every pair of the gallery\nin one picture",
     .main = &command_main},
};

TEST(RunSettings, ACommandTakesTheRestOfTheLineInPlaceOfTheProgram) {
  struct Case {
    std::vector<std::string> words;
    std::vector<std::string> command_words;  // empty: the program ran
  };
  // A command sees its own name as its first word, and what follows is left unparsed, so the
  // --keys after a.png reaches it as it stands. Options before it, such as --headless, are still
  // taken by the run.
  const std::vector<Case> cases = {
      {{"rosace", "--explain", "13", "10"}, {"--explain", "13", "10"}},
      {{"rosace", "--headless", "--contact-sheet", "a.png", "--keys"},
       {"--contact-sheet", "a.png", "--keys"}},
      {{"rosace", "--explain"}, {"--explain"}},
      // After the options' end, or as a value, it is a word like another.
      {{"rosace", "--headless", "--", "--explain"}, {}},
      {{"rosace", "--headless", "--snapshots=--explain", "G.GAL", "--explain"}, {}},
  };
  // Both records are cleared for each case, so that a command or program that did not run shows as
  // empty or 0.
  for (const Case& c : cases) {
    g_calls = 0;
    g_command_words.clear();
    const int status = run_with(c.words, &counting_main, {.commands = kCommands});
    EXPECT_EQ(g_command_words, c.command_words) << c.words[1];
    EXPECT_EQ(status, c.command_words.empty() ? 0 : 7) << c.words[1];
    EXPECT_EQ(g_calls, c.command_words.empty() ? 1 : 0) << c.words[1];
  }
}

TEST(RunSettings, TheHelpListsTheCommandsBeforeItsOwnLines) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(run_with({"rosace", "--help"}, &counting_main, {.commands = kCommands}), 0);
  const std::string help = testing::internal::GetCapturedStdout();
  // Help texts start at column 22. This entry takes 15 characters and is padded to it, while the
  // next takes 32, so its help begins on a line below, with each line indented by 22.
  const std::string explain = "  --explain N B       the pair explained\n";
  const std::string sheet = "  --contact-sheet OUT.png [FILE]\n"
                            "                      every pair of the gallery\n"
                            "                      in one picture\n";
  const auto at_explain = help.find(explain), at_sheet = help.find(sheet);
  ASSERT_NE(at_explain, std::string::npos) << help;
  ASSERT_NE(at_sheet, std::string::npos) << help;
  EXPECT_LT(help.find("  --user-dir"), at_explain);
  // Comparing the end of one entry with the start of the next shows that nothing stands between
  // them, and the same is done below for the help line.
  EXPECT_EQ(at_explain + explain.size(), at_sheet);
  EXPECT_EQ(help.find("  -h, --help          this text\n"), at_sheet + sheet.size()) << help;
}

// ---------------------------------------------------------------- folders

gfx::WindowOptions g_window_options;

// Keeps the options for the test to read after the run, and hands back a headless backend, so the
// window path is taken without a display.
std::unique_ptr<gfx::Backend> recording_window(const gfx::WindowOptions& options) {
  g_window_options = options;
  return gfx::make_headless_backend();
}

std::string g_data_path;

int data_path_main(int, char**) {
  g_data_path = gfx::data_file_path("INIT.TXT");
  return 0;
}

TEST(RunSettings, TheFoldersOfTheEntryPointGoWithDirAndUserDir) {
  // The process number keeps test runs at the same time out of each other's folders.
  const std::filesystem::path root =
      std::filesystem::path(testing::TempDir()) / ("run-settings-" + std::to_string(::getpid()));
  const std::string data = (root / "data").string(), pictures = (root / "pictures").string(),
                    named = (root / "named").string();
  struct Case {
    std::vector<std::string> words;
    std::string pictures_setting;
    std::string data_path;  // where INIT.TXT is
    std::string pictures;   // where PrintScreen saves
  };
  // The pictures folder of the settings counts only along with --dir or --user-dir. If it is
  // empty, pictures go where the data is. With neither option it is ignored, and the path stays
  // empty.
  const std::vector<Case> cases = {
      {{"rosace", "--user-dir"}, pictures, data + "/INIT.TXT", pictures},
      {{"rosace", "--user-dir"}, "", data + "/INIT.TXT", data},
      {{"rosace", "--dir", named}, pictures, named + "/INIT.TXT", pictures},
      {{"rosace", "--dir", named}, "", named + "/INIT.TXT", named},
      // Without either, the current folder for both.
      {{"rosace"}, pictures, "INIT.TXT", ""},
  };
  for (const Case& c : cases) {
    // Cleared so that a value from the case before cannot pass for this one's.
    g_window_options = {};
    g_data_path.clear();
    const int status =
        run_with(c.words, &data_path_main,
                 {.window = &recording_window, .user_data_dir = data, .pictures_dir = c.pictures_setting});
    EXPECT_EQ(status, 0) << c.words.back();
    EXPECT_EQ(g_data_path, c.data_path) << c.words.back();
    EXPECT_EQ(g_window_options.pictures_dir, c.pictures) << c.words.back();
  }
  // The test makes neither folder itself, so they came into being during the runs.
  EXPECT_TRUE(std::filesystem::is_directory(data));
  EXPECT_TRUE(std::filesystem::is_directory(named));
  std::filesystem::remove_all(root);

  // An entry point that gives no data folder: --user-dir keeps the current one.
  testing::internal::CaptureStderr();
  // The missing folder is only a warning: the status is 0 and the program still runs.
  EXPECT_EQ(run_with({"rosace", "--headless", "--user-dir"}, &data_path_main, {}), 0);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(g_data_path, "INIT.TXT");
  EXPECT_NE(err.find("no data folder"), std::string::npos) << err;
}

}  // namespace
