// The program in bad surroundings, end to end: files it cannot read or
// write, folders in place of files, broken and very long paths, a folder it
// cannot write, and a kill in the middle of a write. It never crashes and
// says nothing of a file it cannot write; what it could not replace stays
// as it was, and what it wrote is always whole.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "portrait/portrait_file.h"
#include "support/rosace_run.h"

namespace {

namespace fs = std::filesystem;

bool is_root() { return ::geteuid() == 0; }

std::optional<std::string> read_file(const fs::path& path) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_file(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

using rosace_test::RunResult;

// Whether a text holding `what` was drawn.
bool shows(const RunResult& r, const std::string& what) {
  for (const std::string& line : r.trace)
    if (line.find(what) != std::string::npos) return true;
  return false;
}

bool wrote_to_console(const RunResult& r) { return !r.trace.lines_with("console ").empty(); }

// A fresh folder for one case; permissions are given back at the end so
// that it can be removed.
class Folder {
 public:
  explicit Folder(const std::string& name) {
    path_ = fs::path(ROSACE_RUNS_DIR) / (name + "-" + std::to_string(::getpid()));
    restore_permissions(path_);
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  // Kept for a look when the test failed.
  ~Folder() {
    restore_permissions(path_);
    std::error_code ec;
    if (::testing::Test::HasFailure()) return;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }
  fs::path operator/(const std::string& name) const { return path_ / name; }

 private:
  static void restore_permissions(const fs::path& p) {
    std::error_code ec;
    if (!fs::exists(p, ec)) return;
    fs::permissions(p, fs::perms::owner_all, fs::perm_options::add, ec);
    for (auto it = fs::recursive_directory_iterator(p, ec); it != fs::recursive_directory_iterator();
         it.increment(ec))
      if (!it->is_symlink(ec)) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
  }
  fs::path path_;
};

rosace_test::RunSpec setup_for(const std::string& keys, const std::vector<std::string>& args = {}) {
  rosace_test::RunSpec setup;
  setup.keys = keys;
  setup.args = args;
  return setup;
}

// Runs the program in `dir` to its end (`seconds` at most; with
// `memory_mb`, its memory is bounded to that many megabytes).
RunResult run_in(const fs::path& dir, const std::string& keys, const std::vector<std::string>& args = {},
                 int seconds = 60, int memory_mb = 0) {
  rosace_test::RunSpec setup = setup_for(keys, args);
  setup.timeout_seconds = seconds;
  setup.memory_limit_mb = memory_mb;
  return rosace_test::run_rosace_in(dir, setup);
}

const std::string kInit = rosace_test::init_txt(13, 2);
const std::string kGallery = rosace_test::portrait_gal();
constexpr const char* kWelcome = "B I E N V E N U E";
constexpr const char* kMissingGallery = "F I C H I E R   P O R T R A I T";
constexpr const char* kError = "E R R E U R";
// Keys that move the pair and write the portrait file in every way: the
// welcome and help pages (if any) close on Space, then Ins, a confirmed
// save, a cancelled one.
constexpr const char* kKeys = "Space Space Space Up Ins Ctrl-F1 o Up Alt-F2 O Ctrl-F3 n";

// The files the keys leave in a folder where everything can be written,
// with INIT.TXT there or not (the first start).
struct Files {
  std::string init, gallery;
};
Files reference_files(bool with_init = true) {
  Folder d(with_init ? "reference" : "reference-first");
  if (with_init) write_file(d / "INIT.TXT", kInit);
  write_file(d / "PORTRAIT.GAL", kGallery);
  const RunResult r = run_in(d.path(), kKeys);
  EXPECT_EQ(r.status, 0);
  return Files{read_file(d / "INIT.TXT").value_or(""), read_file(d / "PORTRAIT.GAL").value_or("")};
}

// ------------------------------------------------------------ INIT.TXT

struct InitCase {
  const char* name;
  bool root_too;  // the case holds for root as well
  std::function<void(const Folder&)> prepare;
  bool welcome;                               // INIT.TXT cannot be read: the first start
  std::function<bool(const Folder&)> leaves;  // what is left in place of INIT.TXT
};

TEST(Environment, InitTxtThatCannotBeReadOrWritten) {
  const std::vector<InitCase> cases = {
      {"folder", true, [](const Folder& d) { write_file(d / "INIT.TXT/inside", "x"); }, true,
       [](const Folder& d) {
         return fs::is_directory(d / "INIT.TXT") && read_file(d / "INIT.TXT/inside") == "x";
       }},
      {"link into a missing folder", true,
       [](const Folder& d) { fs::create_symlink("ABSENT/INIT.TXT", d / "INIT.TXT"); }, true,
       [](const Folder& d) { return fs::is_symlink(d / "INIT.TXT") && !fs::exists(d / "ABSENT"); }},
      // A link to itself names no file: the file written takes its place.
      {"link loop", true, [](const Folder& d) { fs::create_symlink("INIT.TXT", d / "INIT.TXT"); }, true,
       [](const Folder& d) { return read_file(d / "INIT.TXT") == reference_files(false).init; }},
      {"unreadable", false,
       [](const Folder& d) {
         write_file(d / "INIT.TXT", kInit);
         fs::permissions(d / "INIT.TXT", fs::perms::none);
       },
       true,
       [](const Folder& d) {
         fs::permissions(d / "INIT.TXT", fs::perms::owner_read);
         return read_file(d / "INIT.TXT") == kInit;
       }},
      {"read-only", false,
       [](const Folder& d) {
         write_file(d / "INIT.TXT", kInit);
         fs::permissions(d / "INIT.TXT", fs::perms::owner_read);
       },
       false, [](const Folder& d) { return read_file(d / "INIT.TXT") == kInit; }},
  };
  for (const InitCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (is_root() && !c.root_too) continue;
    const Files expected = reference_files(!c.welcome);
    Folder d("init-" + std::to_string(&c - cases.data()));
    c.prepare(d);
    write_file(d / "PORTRAIT.GAL", kGallery);
    const RunResult r = run_in(d.path(), kKeys);
    EXPECT_EQ(r.status, 0) << r.stderr_text;
    EXPECT_EQ(r.stderr_text, "");
    EXPECT_EQ(shows(r, kWelcome), c.welcome);
    EXPECT_FALSE(wrote_to_console(r)) << "a message for a file that cannot be written";
    EXPECT_TRUE(c.leaves(d)) << "INIT.TXT was not left as it was";
    // The portrait file beside it is written all the same.
    EXPECT_EQ(read_file(d / "PORTRAIT.GAL"), expected.gallery);
  }
}

// ------------------------------------------------------------ portrait file

struct PortraitCase {
  const char* name;
  bool root_too;
  std::vector<std::string> args;
  std::function<void(const Folder&)> prepare;
  bool missing;  // the page of the missing file
  std::function<bool(const Folder&)> leaves;
};

TEST(Environment, PortraitFileThatCannotBeReadOrWritten) {
  const std::string long300(300, 'p');
  const std::string path5000 = [] {
    std::string s;
    while (s.size() < 5000) s += std::string(200, 'd') + "/";
    return s + "G.GAL";
  }();
  const std::vector<PortraitCase> cases = {
      {"name of 300 characters",
       true,
       {long300},
       [](const Folder&) {},
       true,
       [](const Folder& d) { return std::distance(fs::directory_iterator(d.path()), {}) == 1; }},
      {"path of 5000 characters",
       true,
       {path5000},
       [](const Folder&) {},
       true,
       [](const Folder& d) { return std::distance(fs::directory_iterator(d.path()), {}) == 1; }},
      {"missing folders in a DOS path",
       true,
       {"..\\ABSENT\\SOUS\\G.GAL"},
       [](const Folder&) {},
       true,
       [](const Folder& d) { return !fs::exists(d.path().parent_path() / "ABSENT"); }},
      {"folder",
       true,
       {},
       [](const Folder& d) { fs::create_directory(d / "PORTRAIT.GAL"); },
       true,
       [](const Folder& d) { return fs::is_directory(d / "PORTRAIT.GAL"); }},
      {"link to a file in a folder",
       true,
       {},
       [](const Folder& d) {
         write_file(d / "REAL/G.GAL", kGallery);
         fs::create_symlink("REAL/G.GAL", d / "PORTRAIT.GAL");
       },
       false,
       [](const Folder& d) {
         return fs::is_symlink(d / "PORTRAIT.GAL") &&
                read_file(d / "REAL/G.GAL") == reference_files().gallery &&
                std::distance(fs::directory_iterator(d / "REAL"), {}) == 1;
       }},
      {"unreadable",
       false,
       {},
       [](const Folder& d) {
         write_file(d / "PORTRAIT.GAL", kGallery);
         fs::permissions(d / "PORTRAIT.GAL", fs::perms::none);
       },
       true,
       [](const Folder& d) {
         fs::permissions(d / "PORTRAIT.GAL", fs::perms::owner_read);
         return read_file(d / "PORTRAIT.GAL") == kGallery;
       }},
      {"read-only",
       false,
       {},
       [](const Folder& d) {
         write_file(d / "PORTRAIT.GAL", kGallery);
         fs::permissions(d / "PORTRAIT.GAL", fs::perms::owner_read);
       },
       false,
       [](const Folder& d) { return read_file(d / "PORTRAIT.GAL") == kGallery; }},
  };
  for (const PortraitCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (is_root() && !c.root_too) continue;
    Folder d("portrait-" + std::to_string(&c - cases.data()));
    c.prepare(d);
    write_file(d / "INIT.TXT", kInit);
    const RunResult r = run_in(d.path(), kKeys, c.args);
    EXPECT_EQ(r.status, 0) << r.stderr_text;
    EXPECT_EQ(r.stderr_text, "");
    EXPECT_EQ(shows(r, kMissingGallery), c.missing) << d.path();
    EXPECT_FALSE(shows(r, kError));
    EXPECT_FALSE(wrote_to_console(r));
    EXPECT_TRUE(c.leaves(d)) << "the portrait file was not left as it should be";
    // INIT.TXT beside it is written all the same.
    EXPECT_EQ(read_file(d / "INIT.TXT"), reference_files().init);
  }
}

// A folder that cannot be written: the files in it are written in place,
// a missing one cannot be made, and nothing is said.
TEST(Environment, FolderThatCannotBeWritten) {
  if (is_root()) GTEST_SKIP() << "permissions do not bind root";
  {
    Folder d("readonly-folder");
    write_file(d / "INIT.TXT", kInit);
    write_file(d / "PORTRAIT.GAL", kGallery);
    fs::permissions(d.path(), fs::perms::owner_read | fs::perms::owner_exec);
    const RunResult r = run_in(d.path(), kKeys);
    EXPECT_EQ(r.status, 0) << r.stderr_text;
    EXPECT_FALSE(wrote_to_console(r));
    EXPECT_EQ(read_file(d / "INIT.TXT"), reference_files().init);
    EXPECT_EQ(read_file(d / "PORTRAIT.GAL"), reference_files().gallery);
    EXPECT_EQ(std::distance(fs::directory_iterator(d.path()), {}), 2);
  }
  {
    Folder d("readonly-empty-folder");
    fs::permissions(d.path(), fs::perms::owner_read | fs::perms::owner_exec);
    const RunResult r = run_in(d.path(), kKeys);
    EXPECT_EQ(r.status, 0) << r.stderr_text;
    EXPECT_TRUE(shows(r, kWelcome));
    EXPECT_TRUE(shows(r, kMissingGallery));
    EXPECT_FALSE(wrote_to_console(r));
    EXPECT_EQ(std::distance(fs::directory_iterator(d.path()), {}), 0);
  }
}

// Files that are no regular files: a pipe that nobody writes, a device that
// never ends. The program must not wait on them nor read them forever (the
// memory is bounded, so that a reader that reads on fails at once; the
// address sanitizer needs more room than that to start).
TEST(Environment, PipeOrDeviceInPlaceOfAFile) {
#if defined(__SANITIZE_ADDRESS__)
  constexpr int kMemoryMb = 0;
#else
  constexpr int kMemoryMb = 512;
#endif
  {
    Folder d("fifo");
    ASSERT_EQ(::mkfifo((d / "INIT.TXT").c_str(), 0644), 0);
    write_file(d / "PORTRAIT.GAL", kGallery);
    const RunResult r = run_in(d.path(), "");
    EXPECT_EQ(r.status, 0) << "a pipe as INIT.TXT";
  }
  {
    Folder d("device");
    write_file(d / "INIT.TXT", kInit);
    const RunResult r = run_in(d.path(), "", {"/dev/zero"}, 60, kMemoryMb);
    EXPECT_EQ(r.status, 0) << "/dev/zero as the portrait file";
  }
}

// ------------------------------------------------------------ kill during a write

// The portrait file is rewritten at every Ins; a kill at any moment leaves
// it whole (the old text or the new one, never a part) and loadable.
TEST(Environment, KillDuringWritesLeavesWholeFiles) {
  std::string keys;
  for (int i = 0; i < 400; ++i) keys += "Up Ins Ctrl-F2 o ";
  std::mt19937 random(12345);
  int killed = 0;
  for (int attempt = 0; attempt < 12; ++attempt) {
    SCOPED_TRACE(attempt);
    Folder d("kill-" + std::to_string(attempt));
    write_file(d / "INIT.TXT", kInit);
    write_file(d / "PORTRAIT.GAL", kGallery);
    const pid_t pid = rosace_test::start_rosace_in(d.path(), setup_for(keys));
    std::this_thread::sleep_for(
        std::chrono::milliseconds(std::uniform_int_distribution<int>(5, 400)(random)));
    ::kill(pid, SIGKILL);
    int wstatus = 0;
    ::waitpid(pid, &wstatus, 0);
    if (WIFSIGNALED(wstatus)) ++killed;

    const auto gallery = read_file(d / "PORTRAIT.GAL");
    ASSERT_TRUE(gallery);
    std::int32_t table[15][4] = {};
    gfx::DosTextReader reader(*gallery);
    portrait::PortraitReader values(std::move(reader));
    for (int k = 1; k <= 12; ++k) {
      values.read_value();
      for (int c = 0; c < 4; ++c) table[k][c] = values.read_value();
    }
    EXPECT_EQ(*gallery, portrait::portrait_text(table)) << "a torn portrait file";
    EXPECT_EQ(read_file(d / "INIT.TXT"), kInit);
    // The next start loads it without a page.
    const RunResult r = run_in(d.path(), "");
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(shows(r, kError));
    EXPECT_FALSE(shows(r, kMissingGallery));
  }
  EXPECT_GT(killed, 0) << "no run was killed before its end";
}

}  // namespace
