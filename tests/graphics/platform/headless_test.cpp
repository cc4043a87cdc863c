// The headless mode end to end, through the driver: the release rule, `!`
// keys, waits, the end of the script, the break, early exits, the trace and
// the snapshots, the command line. The console's own rules are the core's
// (core_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "rosace_run.h"

namespace {
namespace fs = std::filesystem;
using rosace_test::RunResult;
using rosace_test::RunSetup;

RunResult drive(const std::string& keys, RunSetup setup = RunSetup()) {
  setup.keys = keys;
  return rosace_test::run_program(GFX_DRIVER, setup, /*no_init=*/true);
}

RunSetup with_snapshots() {
  RunSetup setup;
  setup.snapshots = true;
  return setup;
}
RunSetup with_options(std::vector<std::string> options) {
  RunSetup setup;
  setup.options = std::move(options);
  return setup;
}
RunSetup with_args(std::vector<std::string> args) {
  RunSetup setup;
  setup.args = std::move(args);
  return setup;
}

// What the driver said: its texts at y 400.
std::vector<std::string> said(const RunResult& r) {
  std::vector<std::string> out;
  const std::string prefix = "text 0 400 15 \"";
  for (const std::string& line : r.trace)
    if (line.rfind(prefix, 0) == 0)
      out.push_back(line.substr(prefix.size(), line.size() - prefix.size() - 1));
  return out;
}

// How many pixels of the snapshot are lit in a box: the text of 'e' covers
// x 265..384, y 43..50.
int lit_in(const rosace_test::Image& image, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) n += image.at(x, y) != 0;
  return n;
}
constexpr int kTextOfE[] = {265, 43, 384, 50};

std::string bytes_of(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(Release, ADrawingRunsInFullBeforeTheNextKey) {
  RunResult r = drive("d d x");
  EXPECT_EQ(r.status, 0) << describe(r);
  EXPECT_EQ(said(r), (std::vector<std::string>{"drawn 500", "drawn 500", "other 120"})) << describe(r);
  EXPECT_EQ(r.trace.keys_read(), (std::vector<std::string>{"key 100", "key 100", "key 120", "key 27"}));
  EXPECT_EQ(r.trace.back(), "exit 0");
}

TEST(Release, ABangKeyInterruptsTheDrawingTheKeyBeforeStarts) {
  RunResult r = drive("d !x d !Up !Down");
  EXPECT_EQ(said(r), (std::vector<std::string>{"drawn 0", "other 120", "drawn 0", "other -72", "other -80"}))
      << describe(r);
}

TEST(Release, BusyPollsReleaseNothing) {
  RunResult r = drive("k x k !x");
  EXPECT_EQ(said(r), (std::vector<std::string>{"busy 0", "other 120", "busy 10", "other 120"}))
      << describe(r);
}

TEST(Release, AWaitLetsATimedPauseRunOut) {
  // The pause of two seconds on the clock ends by itself (1999 idle polls
  // from 1 ms past the start); x comes five seconds after w.
  RunResult r = drive("w wait:5 x t");
  EXPECT_EQ(said(r), (std::vector<std::string>{"waited 1999", "other 120", "clock 978307205 2"}))
      << describe(r);
  // Without a wait the next key cuts the pause short.
  RunResult quick = drive("w x");
  EXPECT_EQ(said(quick), (std::vector<std::string>{"waited 0", "other 120"}));
}

TEST(Release, AWaitAtTheEndHoldsBackTheClosingEsc) {
  RunResult r = drive("w wait:3");
  EXPECT_EQ(said(r), std::vector<std::string>{"waited 1999"}) << describe(r);
  EXPECT_EQ(r.trace.keys_read().back(), "key 27");
}

TEST(Release, AfterTheScriptLineInputIsEmptyAndEscEndsTheRun) {
  RunResult r = drive("g \"12345678901\" Backspace Enter g \"12\"");
  EXPECT_EQ(r.trace.lines_with("input"), (std::vector<std::string>{"input \"1234567\"", "input \"\""}))
      << describe(r);
  EXPECT_EQ(said(r), (std::vector<std::string>{"got 1234567", "got "}));
  EXPECT_EQ(r.trace.lines_with("console"),
            (std::vector<std::string>{"console \"Nombre ? \"", "console \"Nombre ? \""}));
  EXPECT_EQ(r.trace.back(), "exit 0");
}

struct BreakCase {
  const char* keys;
  std::vector<std::string> keys_read;
  std::size_t input_lines;  // the lines read before the break
  bool text_of_e;           // the drawing of 'e' is on the screen at the break
};

TEST(Ending, CtrlCEndsAtOnceWithoutTheShutdown) {
  const std::vector<BreakCase> cases = {
      // At the wait for a key, after a drawing.
      {"e Ctrl-C x", {"key 101"}, 0, true},
      // Before anything was drawn.
      {"x Ctrl-C e", {"key 120"}, 0, false},
      // In the middle of a line input.
      {"e g \"12\" Ctrl-C Enter", {"key 101", "key 103"}, 0, true},
      // After a line input, at the next wait.
      {"g \"12\" Enter Ctrl-C e", {"key 103"}, 1, false},
  };
  for (const BreakCase& c : cases) {
    RunResult r = drive(c.keys, with_snapshots());
    EXPECT_EQ(r.status, 130) << c.keys << "\n" << describe(r);
    EXPECT_EQ(r.trace.keys_read(), c.keys_read) << c.keys;
    EXPECT_EQ(r.trace.lines_with("input").size(), c.input_lines) << c.keys;
    EXPECT_EQ(r.trace.back(), "exit 130") << c.keys;
    ASSERT_TRUE(r.snapshot) << c.keys;
    EXPECT_EQ(lit_in(*r.snapshot, kTextOfE[0], kTextOfE[1], kTextOfE[2], kTextOfE[3]) > 20, c.text_of_e)
        << c.keys;
  }
  // Ctrl-C is released like any key: the snapshot before it, none after.
  RunResult r = drive("e Ctrl-C x", with_snapshots());
  EXPECT_TRUE(r.snapshot_at(2));
  EXPECT_FALSE(r.snapshot_at(3));
}

TEST(Ending, AnEarlyExitKeepsItsStatusAndTheScreen) {
  RunResult r = drive("l q x");
  EXPECT_EQ(r.status, 7) << describe(r);
  EXPECT_EQ(said(r).back(), "leaving");
  EXPECT_EQ(r.trace.back(), "exit 7");
  ASSERT_TRUE(r.snapshot);
  EXPECT_EQ(r.snapshot->at(20, 15), 13);  // the line of 'l'
}

TEST(Ending, TheSnapshotIsTheScreenAsClosegraphFoundIt) {
  RunResult r = drive("l f");
  EXPECT_EQ(r.status, 5) << describe(r);
  EXPECT_EQ(r.trace.back(), "exit 5");
  EXPECT_EQ(r.trace[r.trace.size() - 2], "clear");  // drawn after the close
  ASSERT_TRUE(r.snapshot);
  EXPECT_EQ(r.snapshot->at(10, 10), 13);
}

TEST(Ending, WithoutAScreenTheMessageGoesToStandardErrorAndTheStatusIs0) {
  RunSetup setup;
  setup.headless = false;  // a window, where no display can be had
  setup.env = {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", "x11"}};
  RunResult r = drive("x", setup);
  EXPECT_EQ(r.status, 0) << describe(r);
  EXPECT_EQ(r.stderr_text.rfind("Erreur graphique : ", 0), 0u) << r.stderr_text;
  EXPECT_EQ(std::count(r.stderr_text.begin(), r.stderr_text.end(), '\n'), 1) << r.stderr_text;
  // Nothing was drawn and no key read: the program ended at once.
  EXPECT_EQ(r.trace, std::vector<std::string>{"exit 0"});
}

TEST(Snapshots, OneBeforeEachScriptedKey) {
  RunResult r = drive("e !x l", with_snapshots());
  EXPECT_EQ(r.status, 0) << describe(r);
  auto first = r.snapshot_at(1), second = r.snapshot_at(2), third = r.snapshot_at(3);
  ASSERT_TRUE(first && second && third);
  EXPECT_FALSE(r.snapshot_at(4));            // the closing Escs are not scripted keys
  EXPECT_EQ(first->pixels, second->pixels);  // released at the same moment
  EXPECT_EQ(lit_in(*first, kTextOfE[0], kTextOfE[1], kTextOfE[2], kTextOfE[3]), 0);
  // The text of 'e' by the release of 'l'.
  EXPECT_GT(lit_in(*third, kTextOfE[0], kTextOfE[1], kTextOfE[2], kTextOfE[3]), 20);
  EXPECT_EQ(third->at(10, 10), 0);
  ASSERT_TRUE(r.snapshot);
  EXPECT_EQ(r.snapshot->at(10, 10), 13);
}

TEST(Trace, EventsInOrderWithTheirQuoting) {
  RunResult r = drive("e c b p");
  const std::vector<std::string> want = {
      "palette 0 0 54 54 9 36 38 7 0 0 4 4 4 58 7 63",
      "text 0 0 15 \"argc 1\"",
      "key 101",
      "text 265 43 14 \"P\\x82riode \\\"q\\\" \\\\ \\x01\"",
      "key 99",
      "console \"ab\"",
      "bell",
      "console \"cd\\x0d\\x0a\"",
      "key 98",
      "bell",
      "key 112",
      "palette 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 63",
      "key 27",
      "exit 0",
  };
  EXPECT_EQ(r.trace, want) << describe(r);
}

TEST(Trace, SameScriptSameBytes) {
  const std::string keys = "e d !x l n r t w wait:1.5 c \"ab\" g \"7\" Enter p";
  RunResult a = drive(keys, with_snapshots());
  RunResult b = drive(keys, with_snapshots());
  EXPECT_EQ(a.status, 0) << describe(a);
  EXPECT_EQ(bytes_of(a.dir.parent_path() / "trace.txt"), bytes_of(b.dir.parent_path() / "trace.txt"));
  EXPECT_EQ(bytes_of(a.dir.parent_path() / "snapshot.png"), bytes_of(b.dir.parent_path() / "snapshot.png"));
  EXPECT_EQ(bytes_of(a.dir.parent_path() / "snaps" / "0005.png"),
            bytes_of(b.dir.parent_path() / "snaps" / "0005.png"));
  EXPECT_FALSE(bytes_of(a.dir.parent_path() / "snapshot.png").empty());
  // The generator's sequence for a seed is fixed on every machine.
  EXPECT_EQ(said(a)[3], "rand 19081 17033 15269");
}

TEST(Pixels, LinesPixelsAndTextsAreClipped) {
  RunResult r = drive("l");
  EXPECT_EQ(said(r), std::vector<std::string>{"pixel 13 0 4"}) << describe(r);
  ASSERT_TRUE(r.snapshot);
  EXPECT_EQ(r.snapshot->at(10, 10), 13);
  EXPECT_EQ(r.snapshot->at(639, 479), 4);
  // Nothing off the screen came back in on another row.
  EXPECT_EQ(r.snapshot->at(635, 2), 0);
  EXPECT_EQ(r.snapshot->at(0, 1), 0);
  EXPECT_GT(lit_in(*r.snapshot, 636, 100, 639, 107), 0);
  EXPECT_EQ(lit_in(*r.snapshot, 0, 100, 7, 108), 0);
}

TEST(CommandLine, TheProgramGetsTheWordsAfterTheOptions) {
  RunResult r = drive("", with_args({"PORT.GAL", "--trace"}));
  EXPECT_TRUE(r.trace.has_line("text 0 0 15 \"argc 3\"")) << describe(r);
  EXPECT_TRUE(r.trace.has_line("text 0 8 15 \"arg 1 PORT.GAL\""));
  EXPECT_TRUE(r.trace.has_line("text 0 16 15 \"arg 2 --trace\""));
  // From the first word that is not an option, everything is the program's.
  RunResult first =
      drive("", with_options({"--scale", "10", "--integer-scale", "--fullscreen", "word", "--bogus"}));
  EXPECT_EQ(first.status, 0) << describe(first);
  EXPECT_TRUE(first.trace.has_line("text 0 0 15 \"argc 4\""));
  EXPECT_TRUE(first.trace.has_line("text 0 8 15 \"arg 1 word\""));
  EXPECT_TRUE(first.trace.has_line("text 0 16 15 \"arg 2 --bogus\""));
  EXPECT_TRUE(first.trace.has_line("text 0 24 15 \"arg 3 --\""));
}

TEST(CommandLine, AScriptFromAFile) {
  RunSetup setup;
  setup.keys_in_file = true;
  RunResult r = drive("x\nUp\n\"a b\"\n", setup);
  EXPECT_EQ(r.trace.keys_read(),
            (std::vector<std::string>{"key 120", "key -72", "key 97", "key 32", "key 98", "key 27"}))
      << describe(r);
}

struct BadLine {
  std::vector<std::string> options;
  std::string keys;
  std::string named;  // what the message must name
};

TEST(CommandLine, BadOptionsAndKeysExit2BeforeAnythingIsWritten) {
  const std::vector<BadLine> cases = {
      {{"--bogus"}, "x", "--bogus"},
      {{"--headless=yes"}, "x", "--headless"},
      {{"--scale", "big"}, "x", "big"},
      {{"--scale", "-1"}, "x", "-1"},
      // A window of 7040 x 5280 or more is no display's.
      {{"--scale", "11"}, "x", "from 0 to 10, not 11"},
      {{"--scale=32"}, "x", "from 0 to 10, not 32"},
      {{"--integer-scale=1"}, "x", "--integer-scale"},
      {{"--keys", "y"}, "x", "--keys"},

      {{}, "x Up Shift-Up", "Shift-Up"},
      {{}, "wait:soon", "wait:soon"},
      {{}, "\"unclosed", "\"unclosed"},
      {{"--snapshot"}, "x", "--snapshot"},
  };
  for (const BadLine& c : cases) {
    RunResult r = drive(c.keys, with_options(c.options));
    EXPECT_EQ(r.status, 2) << c.named << "\n" << describe(r);
    EXPECT_NE(r.stderr_text.find(c.named), std::string::npos) << r.stderr_text;
    EXPECT_EQ(std::count(r.stderr_text.begin(), r.stderr_text.end(), '\n'), 1) << r.stderr_text;
    EXPECT_FALSE(fs::exists(r.dir.parent_path() / "trace.txt")) << c.named;
    EXPECT_FALSE(fs::exists(r.dir.parent_path() / "snapshot.png")) << c.named;
  }
}

TEST(CommandLine, AKeyFileThatCannotBeReadExits2) {
  for (const std::string path : {"/no/such/file", "/"}) {
    RunSetup setup;
    setup.no_keys = true;
    setup.options = {"--keys-file", path};
    RunResult r = drive("", setup);
    EXPECT_EQ(r.status, 2) << describe(r);
    EXPECT_NE(r.stderr_text.find("key script " + path), std::string::npos) << r.stderr_text;
    EXPECT_FALSE(fs::exists(r.dir.parent_path() / "trace.txt"));
  }
  // Without any script, headless, the run ends at the first wait.
  RunSetup none;
  none.no_keys = true;
  RunResult r = drive("", none);
  EXPECT_EQ(r.status, 0) << describe(r);
  EXPECT_EQ(r.trace.keys_read(), std::vector<std::string>{"key 27"});
}

TEST(CommandLine, HelpAndVersion) {
  RunResult help = drive("", with_options({"--help"}));
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.stdout_text.find("--headless"), std::string::npos);
  EXPECT_NE(help.stdout_text.find("--snapshots"), std::string::npos);
  EXPECT_FALSE(fs::exists(help.dir.parent_path() / "trace.txt"));
  RunResult version = drive("", with_options({"--version"}));
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.stdout_text.rfind("rosace ", 0), 0u) << version.stdout_text;
}

}  // namespace
