// DOS text-mode reading, atol and the one-step replacement of a file.
#include "graphics/dostext.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;
using gfx::DosTextReader;

namespace {

// Calls read_line with one limit until it gives no value, so a file without bytes yields an empty
// vector, not a vector holding an empty string.
std::vector<std::string> all_reads(std::string bytes, std::size_t limit) {
  DosTextReader reader(std::move(bytes));
  std::vector<std::string> reads;
  while (auto line = reader.read_line(limit)) reads.push_back(*line);
  return reads;
}

// Gives each test a new empty folder, which the tests that count directory entries rely on.
class TempDir : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/rosace-files-XXXXXX";
    // mkdtemp fills in the X characters of the array itself, so the pattern must be a writable
    // array and is copied to dir_ only afterwards.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    // A test may have taken the write permission from the folder and stopped at an assertion
    // before giving it back; without it remove_all could not delete the entries.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
  }
  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  static std::string slurp(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path dir_;
};

}  // namespace

TEST(DosTextReader, ReadsLikeFgetsInTextMode) {
  struct Case {
    const char* name;
    // In "\03234" the octal escape ends after three digits, giving Ctrl-Z and then the text 34. A
    // hex escape would take the digits after it as well.
    std::string bytes;
    // Counts as the buffer size of fgets does, one place being kept for the terminator: with 5,
    // ten letters and a line end come as 4, 4 and 3 characters, and "abcd\n" leaves its line end
    // for a second read.
    std::size_t limit;
    std::vector<std::string> reads;
  } cases[] = {
      {"crlf", "12\r\n34\r\n", 80, {"12\n", "34\n"}},
      {"lf", "12\n34\n", 80, {"12\n", "34\n"}},
      {"no final end", "12\n34", 80, {"12\n", "34"}},
      {"stray cr dropped", "1\r2\r\n", 80, {"12\n"}},
      {"ctrl-z ends the file", "12\r\n\03234\r\n", 80, {"12\n"}},
      {"ctrl-z mid-line", "12\x1a\n34\n", 80, {"12"}},
      {"long line takes several reads", std::string(10, 'a') + "\n", 5, {"aaaa", "aaaa", "aa\n"}},
      {"exactly limit-1 then end", "abcd\n", 5, {"abcd", "\n"}},
      {"empty file", "", 80, {}},
      {"empty lines", "\n\n", 80, {"\n", "\n"}},
  };
  for (const auto& c : cases) EXPECT_EQ(all_reads(c.bytes, c.limit), c.reads) << c.name;
}

// The result is held to 32 bits whatever the width of long: 2147483648, one past the largest
// value, gives INT32_MAX. A sign counts only directly before a digit, so "- 5" gives 0, and text
// after the digits is ignored.
TEST(DosAtol, ConvertsAndSaturates) {
  struct Case {
    const char* text;
    std::int32_t value;
  } cases[] = {
      {"1013", 1013},
      {"  1013 mots", 1013},
      {"-42\n", -42},
      {"+7", 7},
      {"Au d\xe9marrage", 0},
      {"", 0},
      {"- 5", 0},
      {"\t\n 12", 12},
      {"2147483647", INT32_MAX},
      {"2147483648", INT32_MAX},
      {"99999999999999999999", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"-99999999999999", INT32_MIN},
      {"12x34", 12},
  };
  for (const auto& c : cases) EXPECT_EQ(gfx::dos_atol(c.text), c.value) << c.text;
}

TEST_F(TempDir, OpenTellsMissingFromUnreadable) {
  ASSERT_EQ(mkfifo(path("fifo").c_str(), 0644), 0);
  fs::create_symlink("nowhere/x", dir_ / "dangling");
  std::ofstream(path("plain")) << "5\r\n";
  struct Case {
    std::string path;
    // True also where a parent of the path is a plain file, as in plain/below: nothing can exist
    // there. A folder, pipe or device does exist, so it is unreadable rather than missing.
    bool missing;
    const char* reason;
  };
  const Case cases[] = {
      {path("missing"), true, "no such file or directory"},
      {path("dangling"), true, "no such file or directory"},
      {path("plain/below"), true, "not a directory"},
      {"", true, "no such file or directory"},
      {dir_.string(), false, "is a directory"},
      // Neither may wait for the other end of the pipe or read on forever.
      {path("fifo"), false, "not a regular file"},
      {"/dev/zero", false, "not a regular file"},
  };
  for (const Case& c : cases) {
    gfx::ReadFailure failure;
    EXPECT_FALSE(DosTextReader::open(c.path, &failure)) << c.path;
    EXPECT_EQ(failure.missing(), c.missing) << c.path;
    EXPECT_EQ(failure.reason(), c.reason) << c.path;
  }
  // Root reads a file whatever its mode, so the refusal can be seen only as another user.
  if (geteuid() != 0) {
    std::ofstream(path("secret")) << "1";
    fs::permissions(path("secret"), fs::perms::owner_write);
    gfx::ReadFailure failure;
    EXPECT_FALSE(DosTextReader::open(path("secret"), &failure));
    EXPECT_FALSE(failure.missing());
    EXPECT_EQ(failure.reason(), "permission denied");
  }
  auto reader = DosTextReader::open(path("plain"));
  ASSERT_TRUE(reader);
  EXPECT_EQ(reader->read_line(80), "5\n");
}

TEST_F(TempDir, ReplaceWritesNewAndReplacesOld) {
  ASSERT_TRUE(gfx::replace_file(path("a.txt"), "one\r\n"));
  EXPECT_EQ(slurp(path("a.txt")), "one\r\n");
  ASSERT_TRUE(gfx::replace_file(path("a.txt"), "two"));
  EXPECT_EQ(slurp(path("a.txt")), "two");
  // No temporary file is left beside it.
  int entries = 0;
  for ([[maybe_unused]] auto& e : fs::directory_iterator(dir_)) ++entries;
  EXPECT_EQ(entries, 1);
}

TEST_F(TempDir, ReplaceWritesThroughSymbolicLinks) {
  fs::create_directory(dir_ / "real");
  std::ofstream(path("real/t.txt")) << "old";
  fs::create_symlink("real/t.txt", dir_ / "link.txt");
  ASSERT_TRUE(gfx::replace_file(path("link.txt"), "new"));
  // Renaming a new file over the link's own name would have turned the link into a plain file and
  // left real/t.txt old.
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.txt"));
  EXPECT_EQ(slurp(path("real/t.txt")), "new");
  // A dangling link creates its target.
  fs::create_symlink("real/u.txt", dir_ / "dangling");
  ASSERT_TRUE(gfx::replace_file(path("dangling"), "u"));
  EXPECT_EQ(slurp(path("real/u.txt")), "u");
}

TEST_F(TempDir, ReplaceRefusesBadTargetsWithTheirReason) {
  fs::create_directory(dir_ / "folder");
  EXPECT_EQ(gfx::replace_file(path("folder"), "x").reason(), "is a directory");
  EXPECT_TRUE(fs::is_directory(dir_ / "folder"));
  EXPECT_EQ(gfx::replace_file(path("no/such/dir/f"), "x").reason(), "no such file or directory");
  EXPECT_FALSE(gfx::replace_file("", "x"));
  // Success is an outcome that tests true and has an empty reason.
  EXPECT_TRUE(gfx::replace_file(path("ok"), "x").reason().empty());
}

// Where no file can be made beside it, the old file stays byte for byte:
// never truncated and written again in place.
TEST_F(TempDir, NoTemporaryFileMeansNoReplacement) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root (the headless tests use a mount)";
  std::ofstream(path("ro.txt")) << "keep";
  // The folder is still writable here, so a rename over the file would succeed: the refusal has to
  // come from the file's own mode.
  fs::permissions(path("ro.txt"), fs::perms::owner_read);
  EXPECT_EQ(gfx::replace_file(path("ro.txt"), "lost").reason(), "permission denied");
  EXPECT_EQ(slurp(path("ro.txt")), "keep");
  std::ofstream(path("w.txt")) << "old";
  // Now the reverse: w.txt may be written but the folder takes no new entry, so only writing in
  // place could change it.
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(gfx::replace_file(path("w.txt"), "new").reason(), "permission denied");
  EXPECT_EQ(gfx::replace_file(path("created.txt"), "x").reason(), "permission denied");
  fs::permissions(dir_, fs::perms::owner_all);
  EXPECT_EQ(slurp(path("w.txt")), "old");
  EXPECT_FALSE(fs::exists(path("created.txt")));
}

// Beyond the file-size limit the write fails as a write: the program goes
// on, the old file is whole and no temporary file stays.
TEST_F(TempDir, FileSizeLimitFailsTheWrite) {
  const std::string target = path("g.txt");
  ASSERT_TRUE(gfx::replace_file(target, "old"));
  // The limit is set in a child because a lowered hard limit cannot be raised again and would bind
  // the tests that follow.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    const gfx::WriteOutcome outcome = gfx::replace_file(target, std::string(1 << 20, 'n'));
    // _exit leaves without running the exit handlers or flushing the stdio buffers copied from the
    // parent.
    _exit(outcome.error == EFBIG ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // Passing the limit raises SIGXFSZ, which by default kills the process; a normal exit shows that
  // the write returned an error instead.
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "not failed with EFBIG";
  EXPECT_EQ(slurp(target), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), {}), 1);
}

// What a killed writer left is cleared at the next start, and only that:
// a temporary file a writer still holds, another name, a folder stay.
TEST_F(TempDir, LeftoverTemporariesAreRemoved) {
  // A leftover has a dot, the file's name, a dot and six characters. "toolong1" has eight, while
  // "folder" and "heldby" have six, so those two are spared for being a folder and for being
  // locked.
  for (const char* name : {".P.GAL.a1B2c3", ".P.GAL.zzzzzz", ".P.GAL.toolong1", ".Q.GAL.a1B2c3", "P.GAL"})
    std::ofstream(path(name)) << "x";
  fs::create_directory(dir_ / ".P.GAL.folder");
  const int held = open(path(".P.GAL.heldby").c_str(), O_CREAT | O_RDWR, 0600);
  ASSERT_GE(held, 0);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  // The lock is the writer's own process's: a child looks as the next run does.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    gfx::remove_leftover_temporaries(path("P.GAL"));
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  close(held);
  std::set<std::string> left;
  for (const auto& e : fs::directory_iterator(dir_)) left.insert(e.path().filename().string());
  EXPECT_EQ(left, (std::set<std::string>{".P.GAL.toolong1", ".Q.GAL.a1B2c3", "P.GAL", ".P.GAL.folder",
                                         ".P.GAL.heldby"}));
}

TEST_F(TempDir, KilledWriterLeavesOldFileWhole) {
  const std::string target = path("big.txt");
  const std::string old_content(1000, 'o');
  ASSERT_TRUE(gfx::replace_file(target, old_content));
  const std::string huge(64 << 20, 'n');
  for (int attempt = 0; attempt < 5; ++attempt) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      gfx::replace_file(target, huge);
      _exit(0);
    }
    // The delays are 2, 5, 8, 11 and 14 ms, so that the kill falls at different points of the 64
    // MiB write.
    usleep(static_cast<unsigned>(2000 + attempt * 3000));
    kill(child, SIGKILL);
    int status = 0;
    // Once the child is reaped it can no longer change the file that is read next.
    waitpid(child, &status, 0);
    const std::string now = slurp(target);
    EXPECT_TRUE(now == old_content || now == huge) << "torn file of " << now.size() << " bytes";
    // The child may finish before the kill. The old content is put back so that the next attempt
    // again starts from a file that differs from the new one.
    if (now == huge) {
      ASSERT_TRUE(gfx::replace_file(target, old_content));
    }
  }
}

TEST_F(TempDir, PipesAndDevicesAreWrittenInFullNotReplaced) {
  ASSERT_EQ(mkfifo(path("fifo").c_str(), 0644), 0);
  // Without a reader the write fails at once instead of waiting.
  EXPECT_FALSE(gfx::replace_file(path("fifo"), "x"));
  EXPECT_TRUE(fs::is_fifo(dir_ / "fifo"));
  // With one, far more than a pipe holds reaches it.
  const std::string big(1 << 20, 'p');
  // Without O_NONBLOCK this open would wait for a writer, which comes only later in this same
  // thread.
  const int reader = open(path("fifo").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  std::string got;
  std::atomic<bool> written{false};
  // Until the writer opens the pipe a read finds its end at once: only the
  // end after the write counts.
  std::thread drain([&] {
    char buffer[4096];
    for (;;) {
      const ssize_t n = read(reader, buffer, sizeof buffer);
      if (n > 0) {
        got.append(buffer, static_cast<std::size_t>(n));
      } else if (n == 0 && written) {
        // An end seen before the writer opened cannot be taken for the last one: the data exceeds
        // what the pipe holds, so the write cannot finish, nor the flag be set, until this loop
        // has read more.
        break;
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    }
  });
  EXPECT_TRUE(gfx::replace_file(path("fifo"), big));
  // Set even if the write failed, or the loop would never end and join would hang.
  written = true;
  // The string is filled without a lock, so it may be read only after the join.
  drain.join();
  close(reader);
  EXPECT_EQ(got.size(), big.size());
  EXPECT_TRUE(fs::is_fifo(dir_ / "fifo"));

  fs::create_symlink("/dev/null", dir_ / "null");
  EXPECT_TRUE(gfx::replace_file(path("null"), "gone"));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_TRUE(fs::is_symlink(dir_ / "null"));
}

TEST_F(TempDir, OnlyTheStartOfAHugeFileIsRead) {
  std::string big(3 << 20, 'a');
  big[0] = '7';
  big[1] = '\n';
  std::ofstream(path("big"), std::ios::binary) << big;
  auto reader = DosTextReader::open(path("big"));
  ASSERT_TRUE(reader);
  EXPECT_EQ(reader->read_line(80), "7\n");
  // Starts at 2 for the "7\n" already read. The other 1048574 bytes of the first MiB come as 13273
  // reads of 79 and one of 7; the remaining 2 MiB must not appear.
  std::size_t total = 2;
  while (auto line = reader->read_line(80)) total += line->size();
  EXPECT_EQ(total, std::size_t{1} << 20);
}
