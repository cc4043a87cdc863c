// The program in bad surroundings, end to end: files it cannot read or
// write, folders in place of files, broken and very long paths, a full disk,
// a folder it cannot write, a file-size limit, a damaged gallery and a kill
// in the middle of a write. It never crashes; every file it could not write
// is said with the system's reason (and the run ends with status 1), what it
// could not replace stays byte for byte, what it wrote is always whole, and
// no temporary file of its own outlives the next start.
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/dostext.h"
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

bool write_file(const fs::path& path, const std::string& bytes) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  out.flush();
  return static_cast<bool>(out);
}

using rosace_test::RunResult;

// Whether a text holding `what` was drawn.
bool shows(const RunResult& r, const std::string& what) {
  for (const std::string& line : r.trace)
    if (line.find(what) != std::string::npos) return true;
  return false;
}

bool wrote_to_console(const RunResult& r) { return !r.trace.lines_with("console ").empty(); }

std::set<std::string> entries(const fs::path& dir) {
  std::set<std::string> names;
  std::error_code ec;
  for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    names.insert(it->path().filename().string());
  return names;
}

// A fresh folder for one case; permissions are given back and what was
// mounted on it is taken off at the end, so that it can be removed.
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
    for (auto it = mounts_.rbegin(); it != mounts_.rend(); ++it) ::umount2(it->c_str(), MNT_DETACH);
    restore_permissions(path_);
    std::error_code ec;
    if (::testing::Test::HasFailure()) return;
    fs::remove_all(path_, ec);
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  const fs::path& path() const { return path_; }
  fs::path operator/(const std::string& name) const { return path_ / name; }

  // A file system of its own in the folder (a small tmpfs with `options`):
  // false where the test may not mount one (not root, or a container
  // without the right), and the case is skipped.
  bool mount_tmpfs(const std::string& options) {
    if (::mount("tmpfs", path_.c_str(), "tmpfs", 0, options.c_str()) != 0) return false;
    mounts_.push_back(path_);
    return true;
  }
  // `name` made read-only by a read-only bind mount of it on itself, which
  // binds root as well.
  bool bind_read_only(const std::string& name) {
    const fs::path p = path_ / name;
    if (::mount(p.c_str(), p.c_str(), nullptr, MS_BIND, nullptr) != 0) return false;
    mounts_.push_back(p);
    return ::mount(nullptr, p.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
  }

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
  std::vector<fs::path> mounts_;
};

rosace_test::RunSetup setup_for(const std::string& keys, const std::vector<std::string>& args = {}) {
  rosace_test::RunSetup setup;
  setup.keys = keys;
  setup.args = args;
  return setup;
}

// Runs the program in `dir` to its end (`seconds` at most; with
// `memory_mb`, its memory is bounded to that many megabytes).
RunResult run_in(const fs::path& dir, const std::string& keys, const std::vector<std::string>& args = {},
                 int seconds = 60, int memory_mb = 0) {
  rosace_test::RunSetup setup = setup_for(keys, args);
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
// with that INIT.TXT there or none (the first start).
struct Files {
  std::string init, gallery;
};
Files reference_files(const std::optional<std::string>& init = kInit) {
  Folder d(init ? "reference" : "reference-first");
  if (init) write_file(d / "INIT.TXT", *init);
  write_file(d / "PORTRAIT.GAL", kGallery);
  const RunResult r = run_in(d.path(), kKeys);
  EXPECT_EQ(r.status, 0);
  return Files{read_file(d / "INIT.TXT").value_or(""), read_file(d / "PORTRAIT.GAL").value_or("")};
}

// Whether every line of `said` is on standard error.
::testing::AssertionResult said_all(const RunResult& r, const std::vector<std::string>& said) {
  for (const std::string& s : said)
    if (r.stderr_text.find(s) == std::string::npos)
      return ::testing::AssertionFailure() << "not said: " << s << "\nstandard error:\n" << r.stderr_text;
  return ::testing::AssertionSuccess();
}

// ------------------------------------------------------------ INIT.TXT

struct InitCase {
  const char* name;
  bool root_too;  // the case holds for root as well
  std::function<void(const Folder&)> prepare;
  bool welcome;  // missing: the first start
  bool console;  // there but unreadable: said on the console
  int status;
  std::vector<std::string> said;              // on standard error
  std::function<bool(const Folder&)> leaves;  // what is left in place of INIT.TXT
};

TEST(Environment, InitTxtThatCannotBeReadOrWritten) {
  const std::string left_alone = "the built-in values are used and the file is left as it is";
  const std::vector<InitCase> cases = {
      {"folder",
       true,
       [](const Folder& d) { write_file(d / "INIT.TXT/inside", "x"); },
       false,
       true,
       1,
       {"rosace: INIT.TXT cannot be read: is a directory; " + left_alone, "rosace: cannot write INIT.TXT: "},
       [](const Folder& d) {
         return fs::is_directory(d / "INIT.TXT") && read_file(d / "INIT.TXT/inside") == "x";
       }},
      // A dangling link: a first start, and its end says why it saved nothing.
      {"link into a missing folder",
       true,
       [](const Folder& d) { fs::create_symlink("ABSENT/INIT.TXT", d / "INIT.TXT"); },
       true,
       false,
       1,
       {"rosace: cannot write INIT.TXT: no such file or directory"},
       [](const Folder& d) { return fs::is_symlink(d / "INIT.TXT") && !fs::exists(d / "ABSENT"); }},
      // A link to itself names no file: the file written takes its place.
      {"link loop",
       true,
       [](const Folder& d) { fs::create_symlink("INIT.TXT", d / "INIT.TXT"); },
       true,
       false,
       0,
       {},
       [](const Folder& d) { return read_file(d / "INIT.TXT") == reference_files(std::nullopt).init; }},
      {"unreadable",
       false,
       [](const Folder& d) {
         write_file(d / "INIT.TXT", kInit);
         fs::permissions(d / "INIT.TXT", fs::perms::owner_write);
       },
       false,
       true,
       1,
       {"rosace: INIT.TXT cannot be read: permission denied; " + left_alone},
       [](const Folder& d) {
         fs::permissions(d / "INIT.TXT", fs::perms::owner_read);
         return read_file(d / "INIT.TXT") == kInit;
       }},
      {"read-only",
       false,
       [](const Folder& d) {
         write_file(d / "INIT.TXT", kInit);
         fs::permissions(d / "INIT.TXT", fs::perms::owner_read);
       },
       false,
       false,
       1,
       {"rosace: cannot write INIT.TXT: permission denied"},
       [](const Folder& d) { return read_file(d / "INIT.TXT") == kInit; }},
  };
  for (const InitCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (is_root() && !c.root_too) continue;
    // A file that cannot be read runs on the built-in values, once its
    // message is answered.
    const Files expected = c.welcome ? reference_files(std::nullopt)
                                     : reference_files(c.console ? rosace_test::init_txt(1013, 170) : kInit);
    Folder d("init-" + std::to_string(&c - cases.data()));
    c.prepare(d);
    write_file(d / "PORTRAIT.GAL", kGallery);
    const RunResult r = run_in(d.path(), c.console ? std::string("Enter ") + kKeys : kKeys);
    EXPECT_EQ(r.status, c.status) << r.stderr_text;
    if (c.said.empty()) {
      EXPECT_EQ(r.stderr_text, "");
    }
    EXPECT_TRUE(said_all(r, c.said));
    EXPECT_EQ(shows(r, kWelcome), c.welcome);
    EXPECT_EQ(wrote_to_console(r), c.console);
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
  bool console;  // there but unreadable: said on the console, left alone
  int status;
  std::vector<std::string> said;
  std::function<bool(const Folder&)> leaves;
};

TEST(Environment, PortraitFileThatCannotBeReadOrWritten) {
  const std::string long300(300, 'p');
  const std::string path5000 = [] {
    std::string s;
    while (s.size() < 5000) s += std::string(200, 'd') + "/";
    return s + "G.GAL";
  }();
  const std::string left_alone = "the portraits start as 7 in base 3 and the file is left as it is";
  const std::vector<PortraitCase> cases = {
      {"name of 300 characters",
       true,
       {long300},
       [](const Folder&) {},
       true,
       false,
       1,
       {": file name too long"},
       [](const Folder& d) { return std::distance(fs::directory_iterator(d.path()), {}) == 1; }},
      {"path of 5000 characters",
       true,
       {path5000},
       [](const Folder&) {},
       true,
       false,
       1,
       {": file name too long"},
       [](const Folder& d) { return std::distance(fs::directory_iterator(d.path()), {}) == 1; }},
      {"missing folders in a DOS path",
       true,
       {"..\\ABSENT\\SOUS\\G.GAL"},
       [](const Folder&) {},
       true,
       false,
       1,
       {"rosace: cannot write ../ABSENT/SOUS/G.GAL: no such file or directory"},
       [](const Folder& d) { return !fs::exists(d.path().parent_path() / "ABSENT"); }},
      {"folder",
       true,
       {},
       [](const Folder& d) { fs::create_directory(d / "PORTRAIT.GAL"); },
       false,
       true,
       1,
       {"rosace: the portrait file ./PORTRAIT.GAL cannot be read: is a directory; " + left_alone},
       [](const Folder& d) {
         return fs::is_directory(d / "PORTRAIT.GAL") && fs::is_empty(d / "PORTRAIT.GAL");
       }},
      {"pipe",
       true,
       {},
       [](const Folder& d) { ::mkfifo((d / "PORTRAIT.GAL").c_str(), 0644); },
       false,
       true,
       1,
       {"rosace: the portrait file ./PORTRAIT.GAL cannot be read: not a regular file; " + left_alone},
       [](const Folder& d) { return fs::is_fifo(d / "PORTRAIT.GAL"); }},
      {"link to a file in a folder",
       true,
       {},
       [](const Folder& d) {
         write_file(d / "REAL/G.GAL", kGallery);
         fs::create_symlink("REAL/G.GAL", d / "PORTRAIT.GAL");
       },
       false,
       false,
       0,
       {},
       [](const Folder& d) {
         return fs::is_symlink(d / "PORTRAIT.GAL") &&
                read_file(d / "REAL/G.GAL") == reference_files().gallery &&
                std::distance(fs::directory_iterator(d / "REAL"), {}) == 1;
       }},
      // One the user may write but not read: never taken for a missing
      // file and overwritten with the built-in pair.
      {"unreadable",
       false,
       {},
       [](const Folder& d) {
         write_file(d / "PORTRAIT.GAL", kGallery);
         fs::permissions(d / "PORTRAIT.GAL", fs::perms::owner_write);
       },
       false,
       true,
       1,
       {"rosace: the portrait file ./PORTRAIT.GAL cannot be read: permission denied; " + left_alone},
       [](const Folder& d) {
         fs::permissions(d / "PORTRAIT.GAL", fs::perms::owner_read);
         return read_file(d / "PORTRAIT.GAL") == kGallery;
       }},
  };
  for (const PortraitCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (is_root() && !c.root_too) continue;
    Folder d("portrait-" + std::to_string(&c - cases.data()));
    c.prepare(d);
    write_file(d / "INIT.TXT", kInit);
    const RunResult r = run_in(d.path(), c.console ? std::string("Enter ") + kKeys : kKeys, c.args);
    EXPECT_EQ(r.status, c.status) << r.stderr_text;
    if (c.said.empty()) {
      EXPECT_EQ(r.stderr_text, "");
    }
    EXPECT_TRUE(said_all(r, c.said));
    EXPECT_EQ(shows(r, kMissingGallery), c.missing) << d.path();
    EXPECT_FALSE(shows(r, kError));
    EXPECT_EQ(wrote_to_console(r), c.console);
    EXPECT_TRUE(c.leaves(d)) << "the portrait file was not left as it should be";
    // INIT.TXT beside it is written all the same.
    EXPECT_EQ(read_file(d / "INIT.TXT"), reference_files().init);
  }
}

// ------------------------------------------------------------ faults of the machine

// A save that fails for a reason of the machine around the program: the
// old files stay byte for byte, each failure is said with the system's
// reason, the run ends with status 1, and no temporary file is left.
struct FaultCase {
  const char* name;
  // Prepares the folder, INIT.TXT and PORTRAIT.GAL in it; empty when this
  // machine cannot make the fault, else why not (the case is skipped).
  std::function<std::string(Folder&)> prepare;
  std::vector<std::string> said;
  bool init_kept = true;  // INIT.TXT cannot be written either
  long file_size_limit = 0;
  std::map<std::string, std::string> env{};
};

// Fills the file system of `d` to its last byte.
void fill_up(const Folder& d) {
  std::ofstream filler(d / "filler", std::ios::binary);
  const std::string block(4096, 'f');
  while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
  }
}

TEST(Environment, FaultsOfTheMachineLoseNothingAndAreSaid) {
  auto files = [](const Folder& d) {
    return write_file(d / "INIT.TXT", kInit) && write_file(d / "PORTRAIT.GAL", kGallery);
  };
  const std::vector<FaultCase> cases = {
      {"full disk",
       [&](Folder& d) -> std::string {
         if (!d.mount_tmpfs("size=64k")) return "no tmpfs can be mounted here";
         if (!files(d)) return "the files do not fit";
         fill_up(d);
         return "";
       },
       {"rosace: cannot write INIT.TXT: no space left on device",
        "rosace: cannot write ./PORTRAIT.GAL: no space left on device"}},
      // The same where no file system can be mounted: the program's own
      // stand-in for a disk with 100 bytes left, so that a write fails
      // after its first part.
      {"full disk, stood in for",
       [&](Folder& d) -> std::string { return files(d) ? "" : "no files"; },
       {"rosace: cannot write INIT.TXT: no space left on device",
        "rosace: cannot write ./PORTRAIT.GAL: no space left on device"},
       true,
       0,
       {{"ROSACE_DISK_ROOM", "100"}}},
      {"read-only portrait file",
       [&](Folder& d) -> std::string {
         files(d);
         if (!is_root()) {
           fs::permissions(d / "PORTRAIT.GAL", fs::perms::owner_read);
         } else if (!d.bind_read_only("PORTRAIT.GAL")) {
           return "no read-only bind mount here";
         }
         return "";
       },
       {is_root() ? "rosace: cannot write ./PORTRAIT.GAL: read-only file system"
                  : "rosace: cannot write ./PORTRAIT.GAL: permission denied"},
       false},
      // Files that may be written in a folder where nothing new can be made:
      // never truncated and written again in place.
      {"no temporary file beside them",
       [&](Folder& d) -> std::string {
         if (!is_root()) {
           files(d);
           fs::permissions(d.path(), fs::perms::owner_read | fs::perms::owner_exec);
           return "";
         }
         // No inode left: the folder, INIT.TXT and PORTRAIT.GAL take all three.
         if (!d.mount_tmpfs("nr_inodes=3,size=64k")) return "no tmpfs can be mounted here";
         return files(d) ? "" : "the files do not fit";
       },
       {is_root() ? "rosace: cannot write INIT.TXT: no space left on device"
                  : "rosace: cannot write INIT.TXT: permission denied",
        is_root() ? "rosace: cannot write ./PORTRAIT.GAL: no space left on device"
                  : "rosace: cannot write ./PORTRAIT.GAL: permission denied"}},
      // INIT.TXT (about 330 bytes) fits under the limit, the gallery (about
      // 500) does not: the write fails, the program does not die of it.
      {"file-size limit",
       [&](Folder& d) -> std::string { return files(d) ? "" : "no files"; },
       {"rosace: cannot write ./PORTRAIT.GAL: file too large"},
       false,
       400},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.name);
    Folder d("fault-" + std::to_string(&c - cases.data()));
    if (const std::string why = c.prepare(d); !why.empty()) {
      std::printf("[  SKIPPED ] %s: %s\n", c.name, why.c_str());
      continue;
    }
    const std::set<std::string> before = entries(d.path());
    rosace_test::RunSetup setup = setup_for(kKeys);
    setup.file_size_limit = c.file_size_limit;
    setup.env = c.env;
    const RunResult r = rosace_test::run_rosace_in(d.path(), setup);
    EXPECT_EQ(r.status, 1) << r.stderr_text;
    EXPECT_TRUE(said_all(r, c.said));
    // The store at Ins and the confirmed one are said as they fail.
    EXPECT_GE(std::count(r.stderr_text.begin(), r.stderr_text.end(), '\n'), 3) << r.stderr_text;
    EXPECT_FALSE(wrote_to_console(r));
    if (c.init_kept) {
      EXPECT_EQ(read_file(d / "INIT.TXT"), kInit);
    }
    EXPECT_EQ(read_file(d / "PORTRAIT.GAL"), kGallery);
    EXPECT_EQ(entries(d.path()), before) << "a file made or left behind";
  }
}

// A pipe that nobody writes, a device that never ends: the program must not
// wait on them nor read them forever (the memory is bounded, so that a
// reader that reads on fails at once; the address sanitizer needs more room
// than that to start). Neither is a missing file, and neither is written.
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
    EXPECT_EQ(r.status, 1) << "a pipe as INIT.TXT";
    EXPECT_TRUE(said_all(r, {"rosace: INIT.TXT cannot be read: not a regular file"}));
    EXPECT_FALSE(shows(r, kWelcome));
    EXPECT_TRUE(fs::is_fifo(d / "INIT.TXT"));
  }
  {
    Folder d("device");
    write_file(d / "INIT.TXT", kInit);
    const RunResult r = run_in(d.path(), "", {"/dev/zero"}, 60, kMemoryMb);
    EXPECT_EQ(r.status, 1) << "/dev/zero as the portrait file";
    EXPECT_TRUE(said_all(r, {"rosace: the portrait file /dev/zero cannot be read: not a regular file"}));
    EXPECT_FALSE(shows(r, kMissingGallery));
    EXPECT_TRUE(fs::is_character_file("/dev/zero"));
  }
}

// ------------------------------------------------------------ damaged gallery

// A gallery whose values the start has to replace is kept as it was, byte
// for byte, as PORTRAIT.BAK before it is rewritten; an earlier backup is
// replaced only by a newer damaged file.
TEST(Environment, DamagedGalleryIsKeptAsItsBackup) {
  Folder d("damaged");
  write_file(d / "INIT.TXT", kInit);
  write_file(d / "PORTRAIT.BAK", "an older backup");
  // A good gallery leaves the earlier backup alone.
  write_file(d / "PORTRAIT.GAL", kGallery);
  RunResult r = run_in(d.path(), "");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(read_file(d / "PORTRAIT.BAK"), "an older backup");

  for (const std::string& damaged : {"\r\n" + kGallery, std::string("7\r3\r7\r3\r"), std::string()}) {
    write_file(d / "PORTRAIT.GAL", damaged);
    r = run_in(d.path(), "");
    EXPECT_EQ(r.status, 0) << r.stderr_text;
    EXPECT_TRUE(shows(r, kError));
    EXPECT_EQ(read_file(d / "PORTRAIT.BAK"), damaged);
    EXPECT_TRUE(said_all(r, {"rosace: the portrait file ./PORTRAIT.GAL had bad values; it is kept as it was "
                             "in ./PORTRAIT.BAK"}));
    // The gallery itself is rewritten with the replacements, and loads.
    EXPECT_NE(read_file(d / "PORTRAIT.GAL"), damaged);
    EXPECT_FALSE(shows(run_in(d.path(), ""), kError));
  }
  // A backup that cannot be written leaves the damaged file as it is.
  const std::string damaged = "\r\n" + kGallery;
  write_file(d / "PORTRAIT.GAL", damaged);
  fs::remove(d / "PORTRAIT.BAK");
  fs::create_directory(d / "PORTRAIT.BAK");
  r = run_in(d.path(), kKeys);
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(said_all(r, {"rosace: cannot write ./PORTRAIT.BAK: is a directory",
                           "rosace: cannot write ./PORTRAIT.GAL: its damaged text could not be kept"}));
  EXPECT_EQ(read_file(d / "PORTRAIT.GAL"), damaged);
}

// ------------------------------------------------------------ kill during a write

// Whether `gallery` is a whole portrait file, as the program writes one.
bool whole_gallery(const std::string& gallery) {
  std::int32_t table[15][4] = {};
  portrait::PortraitReader values(gfx::DosTextReader{gallery});
  for (int k = 1; k <= 12; ++k) {
    values.read_value();
    for (int c = 0; c < 4; ++c) table[k][c] = values.read_value();
  }
  return gallery == portrait::portrait_text(table);
}

// The portrait file is rewritten at every Ins; a kill at any moment leaves
// it whole (the old text or the new one, never a part) and loadable, and
// the next start removes what the kill left behind.
TEST(Environment, KillDuringWritesLeavesWholeFilesAndNoTemporaryFile) {
  std::string keys;
  for (int i = 0; i < 400; ++i) keys += "Up Ins Ctrl-F2 o ";
  std::mt19937 random(12345);
  int killed = 0;
  constexpr int kRuns = 30;
  std::vector<std::unique_ptr<Folder>> folders;
  std::vector<pid_t> pids;
  // Started all together, each killed after its own while.
  for (int attempt = 0; attempt < kRuns; ++attempt) {
    folders.push_back(std::make_unique<Folder>("kill-" + std::to_string(attempt)));
    const Folder& d = *folders.back();
    write_file(d / "INIT.TXT", kInit);
    write_file(d / "PORTRAIT.GAL", kGallery);
    pids.push_back(rosace_test::start_rosace_in(d.path(), setup_for(keys)));
  }
  std::vector<int> delays;
  for (int attempt = 0; attempt < kRuns; ++attempt)
    delays.push_back(std::uniform_int_distribution<int>(5, 300)(random));
  const auto start = std::chrono::steady_clock::now();
  for (int attempt = 0; attempt < kRuns; ++attempt) {
    std::this_thread::sleep_until(start +
                                  std::chrono::milliseconds(delays[static_cast<std::size_t>(attempt)]));
    ::kill(pids[static_cast<std::size_t>(attempt)], SIGKILL);
  }
  for (int attempt = 0; attempt < kRuns; ++attempt) {
    SCOPED_TRACE(attempt);
    int wstatus = 0;
    ::waitpid(pids[static_cast<std::size_t>(attempt)], &wstatus, 0);
    if (WIFSIGNALED(wstatus)) ++killed;
    const Folder& d = *folders[static_cast<std::size_t>(attempt)];
    const auto gallery = read_file(d / "PORTRAIT.GAL");
    ASSERT_TRUE(gallery);
    EXPECT_TRUE(whole_gallery(*gallery)) << "a torn portrait file";
    EXPECT_EQ(read_file(d / "INIT.TXT"), kInit);
    // What a kill leaves, as if one had: cleared by the next start as well.
    write_file(d / ".INIT.TXT.k1LL3d", "torn");
    // The next start loads it without a page and leaves only the two files.
    const RunResult r = run_in(d.path(), "");
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(shows(r, kError));
    EXPECT_FALSE(shows(r, kMissingGallery));
    EXPECT_EQ(entries(d.path()), (std::set<std::string>{"INIT.TXT", "PORTRAIT.GAL"}));
  }
  EXPECT_GT(killed, 0) << "no run was killed before its end";
}

// Ctrl-C's signal, SIGTERM and SIGHUP in the middle of the saves wait until
// the file being replaced is in place: no torn file and no temporary file,
// without a next start to clear them. SIGTERM and SIGHUP end the run through
// its shutdown, which writes both files; SIGINT ends it at once.
TEST(Environment, EndingSignalsDuringWritesLeaveWholeFilesAndNoTemporaryFile) {
  std::string keys;
  for (int i = 0; i < 400; ++i) keys += "Up Ins Ctrl-F2 o ";
  std::mt19937 random(54321);
  struct Run {
    int signal;
    std::unique_ptr<Folder> folder;
    pid_t pid;
    int delay_ms;
  };
  std::vector<Run> runs;
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
    for (int i = 0; i < 10; ++i) {
      auto folder = std::make_unique<Folder>("signal-" + std::to_string(signal) + "-" + std::to_string(i));
      write_file(*folder / "INIT.TXT", kInit);
      write_file(*folder / "PORTRAIT.GAL", kGallery);
      const pid_t pid = rosace_test::start_rosace_in(folder->path(), setup_for(keys));
      runs.push_back({signal, std::move(folder), pid, std::uniform_int_distribution<int>(20, 300)(random)});
    }
  }
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::size_t> order(runs.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(),
            [&runs](std::size_t a, std::size_t b) { return runs[a].delay_ms < runs[b].delay_ms; });
  for (const std::size_t i : order) {
    std::this_thread::sleep_until(start + std::chrono::milliseconds(runs[i].delay_ms));
    ::kill(runs[i].pid, runs[i].signal);
  }
  int ended_by_shutdown = 0;
  int interrupted = 0;
  for (const Run& run : runs) {
    SCOPED_TRACE(::strsignal(run.signal));
    int wstatus = 0;
    ::waitpid(run.pid, &wstatus, 0);
    const Folder& d = *run.folder;
    if (run.signal == SIGINT) {
      if (WIFSIGNALED(wstatus) && WTERMSIG(wstatus) == SIGINT) ++interrupted;
      EXPECT_EQ(read_file(d / "INIT.TXT"), kInit);
    } else if (WIFEXITED(wstatus)) {
      EXPECT_EQ(WEXITSTATUS(wstatus), 0);
      ++ended_by_shutdown;
      // The shutdown wrote the pair of the moment, whole.
      const std::string init = read_file(d / "INIT.TXT").value_or("");
      gfx::DosTextReader reader{init};
      std::int32_t pair[2] = {};
      for (std::int32_t& value : pair) {
        reader.read_line(80);
        value = gfx::dos_atol(reader.read_line(80).value_or(""));
      }
      EXPECT_EQ(init, rosace_test::init_txt(pair[0], pair[1]));
    }
    const auto gallery = read_file(d / "PORTRAIT.GAL");
    ASSERT_TRUE(gallery);
    EXPECT_TRUE(whole_gallery(*gallery)) << "a torn portrait file";
    EXPECT_EQ(entries(d.path()), (std::set<std::string>{"INIT.TXT", "PORTRAIT.GAL"}));
  }
  EXPECT_GT(ended_by_shutdown, 0) << "no run ended by SIGTERM or SIGHUP before its end";
  EXPECT_GT(interrupted, 0) << "no run interrupted before its end";
}

}  // namespace
