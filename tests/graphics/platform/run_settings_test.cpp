// What an entry point hands to gfx::run: the window backend of its build and
// the poll budget; and the one current core, outside of which the
// platform's calls are a fault.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/platform/platform.h"
#include "graphics/platform/run.h"
#include "graphics/platform/test_hooks.h"

namespace {

int g_calls = 0;

int counting_main(int, char**) {
  ++g_calls;
  return 0;
}

// Waits for a key that never comes: without a script nothing but the budget
// ends it.
int endless_main(int, char**) {
  for (;;) gfx::kbhit();
}

int run_with(std::vector<std::string> words, gfx::ProgramMain program, gfx::RunSettings settings) {
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  return gfx::run(static_cast<int>(words.size()), argv.data(), program, std::move(settings));
}

TEST(RunSettings, WithoutAWindowBackendOnlyTheHeadlessModeRuns) {
  g_calls = 0;
  testing::internal::CaptureStderr();
  const int status = run_with({"rosace"}, &counting_main, {});
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 2);
  EXPECT_EQ(g_calls, 0);
  EXPECT_NE(err.find("--headless"), std::string::npos) << err;

  EXPECT_EQ(run_with({"rosace", "--headless"}, &counting_main, {}), 0);
  EXPECT_EQ(g_calls, 1);
}

TEST(RunSettings, ThePollBudgetEndsARunThatNeverReadsAKey) {
  EXPECT_EQ(run_with({"rosace", "--headless"}, &endless_main, {.poll_budget = 1000}), gfx::kPollBudgetStatus);
  // The budget belongs to that run only.
  EXPECT_EQ(run_with({"rosace", "--headless"}, &counting_main, {}), 0);
}

TEST(RunSettings, ThePlatformIsThereOnlyDuringARunOrASession) {
  EXPECT_DEATH(gfx::getcolor(), "outside gfx::run");
  {
    gfx::HeadlessSession session;
    gfx::setcolor(5);
    EXPECT_EQ(gfx::getcolor(), 5);
  }
  EXPECT_DEATH(gfx::getcolor(), "outside gfx::run");
}

}  // namespace
