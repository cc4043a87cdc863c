// DOS text-mode reading, atol and the one-step replacement of a file.
#include "graphics/dostext.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using gfx::DosTextReader;

namespace {

// Collects each read until read_line gives an empty optional. An empty line comes back as "\n", so
// it is distinct from the end of the text and does not stop the loop.
std::vector<std::string> all_reads(std::string bytes, std::size_t limit) {
  DosTextReader reader(std::move(bytes));
  std::vector<std::string> reads;
  while (auto line = reader.read_line(limit)) reads.push_back(*line);
  return reads;
}

// Gives each test a new folder of its own, so tests can run side by side and may leave files,
// links or pipes behind for TearDown.
class TempDir : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/rosace-files-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    // A test may end while its folder is read-only; without write permission its entries could not
    // be removed.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
  }
  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  // A file that cannot be opened reads as an empty string, so expecting non-empty content also
  // proves that the file exists.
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
    std::string bytes;
    // As with fgets, the limit counts a terminator: a read holds at most limit - 1 characters,
    // newline included. With 5, ten a's and a newline come as 4, 4 and 2 plus the newline, while
    // "abcd\n" leaves its newline for the next read.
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

// Out-of-range values stop at the nearest 32-bit bound, so 2147483648 gives 2147483647. Conversion
// ends at the first character that does not fit: "12x34" is 12, and "- 5" is 0 because a digit
// must follow the sign directly.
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

TEST_F(TempDir, OpenRefusesMissingFilesAndFolders) {
  EXPECT_FALSE(DosTextReader::open(path("missing")));
  EXPECT_FALSE(DosTextReader::open(dir_.string()));
  EXPECT_FALSE(DosTextReader::open(""));
  // The unnamed stream closes at the end of this statement, so the bytes are on file before the
  // open below.
  std::ofstream(path("f")) << "5\r\n";
  auto reader = DosTextReader::open(path("f"));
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
  // A relative link target is resolved from the link's own folder, not from the current one.
  fs::create_symlink("real/t.txt", dir_ / "link.txt");
  ASSERT_TRUE(gfx::replace_file(path("link.txt"), "new"));
  // Renaming a new file over the link itself would leave a plain file here and the old text in
  // real/t.txt.
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.txt"));
  EXPECT_EQ(slurp(path("real/t.txt")), "new");
  // A dangling link creates its target.
  fs::create_symlink("real/u.txt", dir_ / "dangling");
  ASSERT_TRUE(gfx::replace_file(path("dangling"), "u"));
  EXPECT_EQ(slurp(path("real/u.txt")), "u");
}

TEST_F(TempDir, ReplaceRefusesBadTargets) {
  fs::create_directory(dir_ / "folder");
  EXPECT_FALSE(gfx::replace_file(path("folder"), "x"));
  EXPECT_TRUE(fs::is_directory(dir_ / "folder"));
  EXPECT_FALSE(gfx::replace_file(path("no/such/dir/f"), "x"));
  EXPECT_FALSE(gfx::replace_file("", "x"));
}

TEST_F(TempDir, ReadOnlyFileAndFolder) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  std::ofstream(path("ro.txt")) << "keep";
  fs::permissions(path("ro.txt"), fs::perms::owner_read);
  // A rename needs write permission on the folder only, so the file's own mode has to be respected
  // separately.
  EXPECT_FALSE(gfx::replace_file(path("ro.txt"), "lost"));
  EXPECT_EQ(slurp(path("ro.txt")), "keep");
  // A writable file in a folder that cannot be written is written in place.
  std::ofstream(path("w.txt")) << "old";
  // Read and execute still let existing names be opened, but none can be created, renamed or
  // removed.
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_TRUE(gfx::replace_file(path("w.txt"), "new"));
  EXPECT_FALSE(gfx::replace_file(path("created.txt"), "x"));
  fs::permissions(dir_, fs::perms::owner_all);
  EXPECT_EQ(slurp(path("w.txt")), "new");
}

TEST_F(TempDir, KilledWriterLeavesOldFileWhole) {
  const std::string target = path("big.txt");
  const std::string old_content(1000, 'o');
  ASSERT_TRUE(gfx::replace_file(target, old_content));
  // 64 MiB takes long enough to write that a kill can land in the middle.
  const std::string huge(64 << 20, 'n');
  for (int attempt = 0; attempt < 5; ++attempt) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      gfx::replace_file(target, huge);
      // _exit ends the child without running the test program's exit handlers or flushing its
      // copied output buffers.
      _exit(0);
    }
    // The delay grows from 2 ms to 14 ms over the five attempts, to hit different stages of the
    // write.
    usleep(static_cast<unsigned>(2000 + attempt * 3000));
    kill(child, SIGKILL);
    int status = 0;
    // Once the child is reaped it can no longer change the file, so the content read next is
    // final.
    waitpid(child, &status, 0);
    const std::string now = slurp(target);
    EXPECT_TRUE(now == old_content || now == huge) << "torn file of " << now.size() << " bytes";
    if (now == huge) {
      // Puts the short content back, so that the next attempt again starts from a file that
      // differs from the new one.
      ASSERT_TRUE(gfx::replace_file(target, old_content));
    }
  }
}

TEST_F(TempDir, PipesAndDevicesAreNeitherReadNorReplaced) {
  // Opening a pipe normally blocks until its other end is opened, and nobody does so here: a wait
  // would hang the test.
  ASSERT_EQ(mkfifo(path("fifo").c_str(), 0644), 0);
  // Neither call may wait for the other end of the pipe.
  EXPECT_FALSE(DosTextReader::open(path("fifo")));
  EXPECT_FALSE(gfx::replace_file(path("fifo"), "x"));
  EXPECT_TRUE(fs::is_fifo(dir_ / "fifo"));

  EXPECT_FALSE(DosTextReader::open("/dev/zero"));
  fs::create_symlink("/dev/null", dir_ / "null");
  // The write through the link succeeds and its bytes are discarded; both device and link must
  // outlive it.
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
  // Starts at 2 for the "7\n" already read. The rest holds no carriage return or Ctrl-Z, so every
  // byte kept is counted once and the total shows the cap: 1 MiB of the 3 MiB.
  std::size_t total = 2;
  while (auto line = reader->read_line(80)) total += line->size();
  EXPECT_EQ(total, std::size_t{1} << 20);
}
