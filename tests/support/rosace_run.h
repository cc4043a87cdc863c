// Runs the rosace program headless in a fresh folder, with a key script and
// the files it should find, and gives back its exit status, trace, snapshot
// and the files it left.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "trace_lines.h"

namespace rosace_test {

struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;    // palette indices, row by row
  std::vector<std::uint32_t> palette;  // 0xRRGGBB per PLTE entry
  int at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// Reads an indexed PNG as the snapshots are written.
std::optional<Image> read_png(const std::filesystem::path& path);

struct RunSetup {
  std::string keys;                          // the --keys script
  std::map<std::string, std::string> files;  // name -> bytes, written first
  std::vector<std::string> args;             // the program's own words (after --)
  std::vector<std::string> options;          // extra platform options
  std::vector<std::string> leading;          // words right after the binary
                                             // (a launcher's command: "run")
  bool snapshots = false;                    // also --snapshots DIR
  bool no_portrait = false;                  // no default PORTRAIT.GAL
  bool keys_in_file = false;                 // pass the script by --keys-file
  bool no_keys = false;                      // neither --keys nor --keys-file
  bool headless = true;                      // false: no --headless (a window)
  std::map<std::string, std::string> env;    // set for the run ("" unsets)
  int memory_limit_mb = 0;                   // its address space bounded (0: not)
  long file_size_limit = 0;                  // the largest file it may write (0: no limit)
  int timeout_seconds = 0;                   // killed after (0: ROSACE_TEST_TIMEOUT or 60)
};

struct RunResult {
  int status = -1;
  Trace trace;
  std::optional<Image> snapshot;  // --snapshot at the end
  // The folder it ran in: kept when the test fails (or always, with
  // ROSACE_TEST_KEEP=1), removed at the end of the test program otherwise.
  std::filesystem::path dir;
  std::string stderr_text;
  std::string stdout_text;

  // The content of a file the program left in its folder, or nullopt.
  std::optional<std::string> file(const std::string& name) const;
  // The snapshot written at the release of the n-th scripted key (1-based).
  std::optional<Image> snapshot_at(int n) const;
};

// A few lines that tell what a run did, for the message of a failed check:
// status, folder, the end of the trace and of standard error.
std::string describe(const RunResult& result);

// A fresh folder for one run, under the build's test-runs folder: kept when
// the test fails (or always, with ROSACE_TEST_KEEP=1).
std::filesystem::path make_run_folder();

// Runs the program built in this tree. A default INIT.TXT (the built-in
// values) is provided unless `files` names INIT.TXT or `no_init` is set, so
// that the first-start welcome screen does not come in the way.
RunResult run_rosace(const RunSetup& setup, bool no_init = false);

// The same with another program built on the platform layer (a test
// driver), given by its path.
RunResult run_program(const std::filesystem::path& binary, const RunSetup& setup, bool no_init = false);

// The program run in a folder the test prepared (no default files; those
// of `setup` are written into it first); RunResult::dir is that folder,
// the trace and snapshot are kept beside the other runs'.
RunResult run_rosace_in(const std::filesystem::path& folder, const RunSetup& setup);
// The same, started and left running: the caller ends it (a kill) and
// waits for it.
pid_t start_rosace_in(const std::filesystem::path& folder, const RunSetup& setup);

// The INIT.TXT the program writes for these values (18 lines, CR LF).
std::string init_txt(std::int32_t number, std::int32_t base, std::int32_t random_low = 150,
                     std::int32_t random_length = 2350, std::int32_t threshold1 = 2500,
                     std::int32_t threshold2 = 3200, std::int32_t threshold3 = 5000);

// The number and base of the INIT.TXT the run left (lines 2 and 4), or
// nullopt when there is none or it is too short.
std::optional<std::pair<std::int32_t, std::int32_t>> written_pair(const RunResult& r);
// A portrait file that loads without a word: every key holds 7 in base 3.
std::string portrait_gal();

}  // namespace rosace_test
