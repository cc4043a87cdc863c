// The contact sheet end to end: the program's --contact-sheet run in a fresh
// folder, its PNG read back and held against the program's own headless
// recall of each portrait, its labels against the program's font, and the
// galleries it refuses, which it must leave as they were.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "graphics/platform/platform.h"
#include "graphics/platform/test_hooks.h"
#include "rosace_run.h"

namespace {

namespace fs = std::filesystem;
using rosace_test::RunResult;
using rosace_test::RunSetup;

constexpr int kCellWidth = 640;
constexpr int kCellHeight = 496;
constexpr int kSheetWidth = 4 * kCellWidth;
constexpr int kSheetHeight = 6 * kCellHeight;

struct Pair {
  std::int32_t number, base;
};

// The portrait file for 24 pairs, k = 0 .. 11 for F1 .. F12 and 12 .. 23 for
// Shift-F1 .. Shift-F12, as the program writes it.
std::string gallery_file(const std::array<Pair, 24>& pairs) {
  std::string text;
  for (int k = 1; k <= 12; ++k) {
    const Pair& plain = pairs[static_cast<std::size_t>(k - 1)];
    const Pair& shift = pairs[static_cast<std::size_t>(k + 11)];
    text += "touche F" + std::to_string(k) + "\r\n";
    for (std::int32_t v : {plain.number, plain.base, shift.number, shift.base})
      text += std::to_string(v) + "\r\n";
  }
  return text + "\r\n1 - Nombre pour la touche\r\n2 - Base pour la touche\r\n"
                "3 - Nombre pour <Shift> la touche\r\n4 - Base pour <Shift> la touche\r\n";
}

std::string key_of(int k) { return (k >= 12 ? "Shift-F" : "F") + std::to_string(k % 12 + 1); }

// The band of portrait k as the French page labels it, in code page 437:
// Shift is "Maj", the middle dot 0xFA.
std::string band_of(int k, const Pair& p) {
  return (k >= 12 ? "Maj-F" : "F") + std::to_string(k % 12 + 1) + " \xFA " + std::to_string(p.number) +
         " / " + std::to_string(p.base);
}

// Large primes in both halves, composites, numbers small enough to carry
// their labels, a base equal to its number, the smallest and the largest
// numbers, and numbers either side of each palette threshold of kInit.
constexpr std::array<Pair, 24> kPairs = {{
    {5479, 170}, {5501 - 2, 7}, {1153, 7}, {13, 2},   {61, 60},  {62, 3},      {7, 7},     {2, 2},
    {5500, 3},   {1155, 8},     {4096, 3}, {99, 98},  {149, 2},  {150, 11},    {999, 10},  {1000, 10},
    {2999, 12},  {3001, 12},    {4999, 2}, {5003, 2}, {5471, 5}, {5477, 5000}, {5483, 17}, {12, 5},
}};

// Thresholds that give all four palette levels among kPairs.
const std::string kInit = rosace_test::init_txt(1013, 170, 150, 2350, 150, 1000, 3000);

// What a run of the sheet left.
struct SheetRun {
  int status = -1;
  std::string out, err;
};

std::optional<std::string> read_bytes(const fs::path& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return std::nullopt;
  std::string s;
  char buffer[4096];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, f)) > 0;) s.append(buffer, got);
  std::fclose(f);
  return s;
}

void write_bytes(const fs::path& path, const std::string& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr) << path;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

// Runs `rosace WORDS...` (or another command line: a shell's) in `dir`,
// its standard streams kept.
SheetRun run_words(const fs::path& dir, const std::vector<std::string>& words,
                   const std::vector<std::string>& program = {ROSACE_BINARY}) {
  const fs::path out_path = dir.parent_path() / "stdout.txt";
  const fs::path err_path = dir.parent_path() / "stderr.txt";
  std::vector<std::string> all = program;
  all.insert(all.end(), words.begin(), words.end());
  std::vector<char*> argv;
  for (std::string& w : all) argv.push_back(w.data());
  argv.push_back(nullptr);
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(126);
    const int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || err < 0) _exit(126);
    dup2(out, 1);
    dup2(err, 2);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  SheetRun run;
  run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
  run.out = read_bytes(out_path).value_or("");
  run.err = read_bytes(err_path).value_or("");
  return run;
}

// A fresh folder holding `files`.
fs::path folder_with(const std::map<std::string, std::string>& files) {
  fs::path dir = rosace_test::make_run_folder() / "cwd";
  fs::create_directories(dir);
  for (const auto& [name, bytes] : files) write_bytes(dir / name, bytes);
  return dir;
}

// Every file of a folder with its bytes.
std::map<std::string, std::string> contents(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    const std::string name = fs::relative(entry.path(), dir).string();
    files[name] = entry.is_directory() ? "<folder>" : read_bytes(entry.path()).value_or("<unreadable>");
  }
  return files;
}

struct RgbImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgb;
  std::uint32_t at(int x, int y) const {
    const std::uint8_t* p =
        &rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
             3];
    return std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2];
  }
};

// An RGB PNG (colour type 2, 8 bits); nullopt for any other kind of file.
std::optional<RgbImage> read_rgb_png(const fs::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
  if (image.format != PNG_FORMAT_RGB) {
    png_image_free(&image);
    return std::nullopt;
  }
  RgbImage out;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr)) return std::nullopt;
  return out;
}

// The band the program's font gives for `text` in colour 15 at (8, 4) of a
// black band 640 x 16: true where a pixel is lit.
std::vector<bool> expected_band(const std::string& text) {
  const gfx::HeadlessSession session;
  int driver = 0, mode = 0;
  gfx::initgraph(&driver, &mode, "");
  gfx::clearviewport();
  gfx::setcolor(15);
  gfx::outtextxy(8, 4, text);
  std::vector<bool> lit(static_cast<std::size_t>(kCellWidth) * 16);
  const std::uint8_t* screen = gfx::framebuffer();
  for (std::size_t i = 0; i < lit.size(); ++i) lit[i] = screen[i] == 15;
  gfx::closegraph();
  return lit;
}

// The sheet of kPairs under kInit, made once for the tests that read it.
class SheetTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new fs::path(folder_with({{"INIT.TXT", kInit}, {"PORTRAIT.GAL", gallery_file(kPairs)}}));
    run_ = new SheetRun(run_words(*dir_, {"--contact-sheet", "sheet.png"}));
    sheet_ = new std::optional<RgbImage>(read_rgb_png(*dir_ / "sheet.png"));
  }
  static void TearDownTestSuite() {
    delete sheet_;
    delete run_;
    delete dir_;
  }
  void SetUp() override {
    ASSERT_EQ(run_->status, 0) << run_->err;
    ASSERT_TRUE(sheet_->has_value()) << "no RGB PNG at " << (*dir_ / "sheet.png");
  }
  static const RgbImage& sheet() { return **sheet_; }

  static fs::path* dir_;
  static SheetRun* run_;
  static std::optional<RgbImage>* sheet_;
};
fs::path* SheetTest::dir_ = nullptr;
SheetRun* SheetTest::run_ = nullptr;
std::optional<RgbImage>* SheetTest::sheet_ = nullptr;

TEST_F(SheetTest, IsOneRgbPictureOfFourColumnsAndSixRowsNamedOnStandardOutput) {
  EXPECT_EQ(sheet().width, kSheetWidth);
  EXPECT_EQ(sheet().height, kSheetHeight);
  EXPECT_EQ(run_->out, "sheet.png\n");
  EXPECT_EQ(run_->err, "");
  // The gallery and INIT.TXT are only read.
  EXPECT_EQ(read_bytes(*dir_ / "PORTRAIT.GAL"), gallery_file(kPairs));
  EXPECT_EQ(read_bytes(*dir_ / "INIT.TXT"), kInit);
}

// Each cell's screen is the program's own screen after the portrait's key,
// in the colours that screen's palette shows.
TEST_F(SheetTest, EachCellIsTheScreenTheProgramDrawsOnThePortraitsKey) {
  for (int k = 0; k < 24; ++k) {
    SCOPED_TRACE(key_of(k));
    RunSetup setup;
    setup.keys = key_of(k);
    setup.files = {{"INIT.TXT", kInit}, {"PORTRAIT.GAL", gallery_file(kPairs)}};
    const RunResult recall = rosace_test::run_rosace(setup);
    ASSERT_EQ(recall.status, 0) << rosace_test::describe(recall);
    ASSERT_TRUE(recall.snapshot);
    const rosace_test::Image& screen = *recall.snapshot;
    const int left = k % 4 * kCellWidth, top = k / 4 * kCellHeight;
    int differing = 0;
    std::string first;
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) {
        const std::uint32_t want = screen.palette[static_cast<std::size_t>(screen.at(x, y))];
        const std::uint32_t got = sheet().at(left + x, top + y);
        if (want != got && differing++ == 0) first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
      }
    }
    EXPECT_EQ(differing, 0) << "pixels differ, first at " << first;
  }
}

// The band under each screen: black, with the key and the pair in the
// program's 8 x 8 font in white at (8, 484) of the cell.
TEST_F(SheetTest, EachBandNamesTheKeyAndThePairInWhite) {
  for (int k = 0; k < 24; ++k) {
    const Pair& p = kPairs[static_cast<std::size_t>(k)];
    const std::string label = band_of(k, p);
    SCOPED_TRACE(label);
    const std::vector<bool> lit = expected_band(label);
    const int left = k % 4 * kCellWidth, top = k / 4 * kCellHeight + 480;
    int differing = 0, white = 0;
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < kCellWidth; ++x) {
        const bool on = lit[static_cast<std::size_t>(y * kCellWidth + x)];
        white += on;
        if (sheet().at(left + x, top + y) != (on ? 0xFFFFFFu : 0u)) ++differing;
      }
    }
    EXPECT_GT(white, 0);
    EXPECT_EQ(differing, 0);
  }
}

TEST(SheetLabels, ReadAsTheKeyAMiddleDotAndTheNumberOverTheBase) {
  // The font gives each text its own pixels: a band for one label is not
  // the band of another.
  EXPECT_NE(expected_band("F5 \xFA 1153 / 7"), expected_band("F5 \xFA 1153 / 8"));
  EXPECT_NE(expected_band("F5 \xFA 1153 / 7"), expected_band("F5  1153 / 7"));
  std::array<Pair, 24> pairs{};
  for (auto& p : pairs) p = {7, 3};
  pairs[4] = {1153, 7};
  pairs[23] = {5500, 12};
  const fs::path dir = folder_with({{"PORTRAIT.GAL", gallery_file(pairs)}});
  ASSERT_EQ(run_words(dir, {"--contact-sheet", "s.png"}).status, 0);
  const std::optional<RgbImage> sheet = read_rgb_png(dir / "s.png");
  ASSERT_TRUE(sheet);
  const struct {
    int k;
    std::string label;
  } cases[] = {{4, "F5 \xFA 1153 / 7"},
               {23, "Maj-F12 \xFA 5500 / 12"},
               {0, "F1 \xFA 7 / 3"},
               {12, "Maj-F1 \xFA 7 / 3"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const std::vector<bool> lit = expected_band(c.label);
    int differing = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < kCellWidth; ++x)
        differing += sheet->at(c.k % 4 * kCellWidth + x, c.k / 4 * kCellHeight + 480 + y) !=
                     (lit[static_cast<std::size_t>(y * kCellWidth + x)] ? 0xFFFFFFu : 0u);
    EXPECT_EQ(differing, 0);
  }
}

// Without INIT.TXT the figures take the built-in thresholds, as the
// program's first start does: 2600 is at level 1 there and at level 3 under
// kInit, so its colours tell the two apart.
TEST(SheetThresholds, AreTheBuiltInOnesWithoutInitTxt) {
  std::array<Pair, 24> pairs{};
  for (auto& p : pairs) p = {2609, 3};
  const fs::path bare = folder_with({{"PORTRAIT.GAL", gallery_file(pairs)}});
  const fs::path tuned = folder_with({{"PORTRAIT.GAL", gallery_file(pairs)}, {"INIT.TXT", kInit}});
  ASSERT_EQ(run_words(bare, {"--contact-sheet", "s.png"}).status, 0);
  ASSERT_EQ(run_words(tuned, {"--contact-sheet", "s.png"}).status, 0);
  RunSetup setup;
  setup.keys = "F1";
  setup.files = {{"PORTRAIT.GAL", gallery_file(pairs)}, {"INIT.TXT", rosace_test::init_txt(13, 2)}};
  const RunResult recall = rosace_test::run_rosace(setup);
  ASSERT_TRUE(recall.snapshot) << rosace_test::describe(recall);
  const std::optional<RgbImage> a = read_rgb_png(bare / "s.png");
  const std::optional<RgbImage> b = read_rgb_png(tuned / "s.png");
  ASSERT_TRUE(a && b);
  int differing_from_recall = 0, differing_from_tuned = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      differing_from_recall +=
          a->at(x, y) != recall.snapshot->palette[static_cast<std::size_t>(recall.snapshot->at(x, y))];
      differing_from_tuned += a->at(x, y) != b->at(x, y);
    }
  }
  EXPECT_EQ(differing_from_recall, 0);
  EXPECT_GT(differing_from_tuned, 0);
}

// A gallery as the start-up would see it: `accepted` when it loads without
// a single error page, which is when the sheet takes it.
struct GalleryCase {
  const char* name;
  std::string text;
  bool accepted;
};

std::string with_line(int line, const std::string& value,
                      const std::string& text = rosace_test::portrait_gal()) {
  std::size_t start = 0;
  for (int i = 1; i < line; ++i) start = text.find("\r\n", start) + 2;
  const std::size_t end = text.find("\r\n", start);
  return text.substr(0, start) + value + text.substr(end);
}

std::string first_lines(int count) {
  const std::string text = rosace_test::portrait_gal();
  std::size_t end = 0;
  for (int i = 0; i < count; ++i) end = text.find("\r\n", end) + 2;
  return text.substr(0, end);
}

const std::vector<GalleryCase>& gallery_cases() {
  static const std::vector<GalleryCase> cases = {
      {"written by the program", rosace_test::portrait_gal(), true},
      {"ends after its 60 lines", first_lines(60), true},
      {"smallest number and base", with_line(2, "2", with_line(3, "2")), true},
      {"base equal to its number", with_line(3, "7"), true},
      {"largest number", with_line(4, "5500"), true},
      {"value with blanks, a sign and words", with_line(2, "  +17 vu au tableau"), true},
      {"headings that say anything", with_line(1, "mon portrait favori"), true},
      {"empty", "", false},
      {"30 lines", first_lines(30), false},
      {"number 1", with_line(7, "1"), false},
      {"number above the limit", with_line(9, "5501"), false},
      {"base 1", with_line(3, "1"), false},
      {"base above its number", with_line(60, "8"), false},
      {"letters for a number", with_line(57, "sept"), false},
      {"last value without its line end", first_lines(59) + "3", false},
      {"a line too long to be read whole", with_line(1, std::string(100, 'x')), false},
  };
  return cases;
}

TEST(SheetGallery, IsTakenExactlyWhenTheStartUpLoadsItWithoutAPage) {
  for (const GalleryCase& c : gallery_cases()) {
    SCOPED_TRACE(c.name);
    RunSetup setup;
    setup.keys = "";
    setup.files = {{"PORTRAIT.GAL", c.text}};
    const RunResult start = rosace_test::run_rosace(setup);
    const bool pages = start.trace.has_line("text 249 71 2 \"E R R E U R  ! ! !\"");
    EXPECT_EQ(!pages, c.accepted) << "the start-up disagrees with the case\n" << rosace_test::describe(start);

    const fs::path dir = folder_with({{"PORTRAIT.GAL", c.text}});
    const SheetRun run = run_words(dir, {"--contact-sheet", "s.png"});
    EXPECT_EQ(run.status, c.accepted ? 0 : 2) << run.err;
    EXPECT_EQ(fs::exists(dir / "s.png"), c.accepted);
    EXPECT_EQ(read_bytes(dir / "PORTRAIT.GAL"), c.text);
    if (!c.accepted) {
      EXPECT_NE(run.err.find("./PORTRAIT.GAL"), std::string::npos) << run.err;
      EXPECT_EQ(run.out, "");
    }
  }
}

// What a refused gallery's message says: the file's own line (also past a
// line longer than one read) and what is wrong there.
TEST(SheetGallery, FaultIsNamedAtItsLineOfTheFile) {
  const std::string long_tail(100, 'x');
  const struct {
    const char* name;
    std::string text;
    std::string said;
  } cases[] = {
      {"a long heading", with_line(1, long_tail), "line 1: no number where the number of F1 belongs"},
      {"a long value", with_line(2, "7" + long_tail), "line 2: no number where the base of F1 belongs"},
      {"letters", with_line(57, "sept"), "line 57: no number where the number of F12 belongs"},
      {"a blank line", with_line(8, ""), "line 8: no number where the base of F2 belongs"},
      {"zero", with_line(2, "0"), "line 2: the number 0 of F1 is not in 2..5500"},
      {"a short file", first_lines(30), "the file ends before the number of F7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dir = folder_with({{"PORTRAIT.GAL", c.text}});
    const SheetRun run = run_words(dir, {"--contact-sheet", "s.png"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
  }
}

// The sheet is never written over a file the program reads, found by the
// file's identity (another name, a link), nor over a folder or a file that
// is not a PNG; an old sheet or an empty file is replaced.
TEST(SheetRefusal, NeverOverAFileTheProgramReadsOrThatIsNotAPicture) {
  const std::string old_png = std::string("\x89PNG\r\n\x1a\n") + "an old sheet";
  const struct {
    const char* name;
    std::string out;
    std::function<void(const fs::path&)> prepare;
    int status;
    std::string said;
  } cases[] = {
      {"INIT.TXT", "INIT.TXT", [](const fs::path&) {}, 2, "would replace INIT.TXT, which the program reads"},
      {"a link to INIT.TXT", "link.png",
       [](const fs::path& d) { fs::create_symlink("INIT.TXT", d / "link.png"); }, 2,
       "which the program reads"},
      {"another name of the gallery", "hard.png",
       [](const fs::path& d) { fs::create_hard_link(d / "PORTRAIT.GAL", d / "hard.png"); }, 2,
       "which the program reads"},
      {"a text file", "notes.txt", [](const fs::path& d) { write_bytes(d / "notes.txt", "my notes"); }, 2,
       "rosace: the sheet notes.txt would replace a file that is kept: it is not a PNG"},
      {"a folder", "pictures", [](const fs::path& d) { fs::create_directory(d / "pictures"); }, 2,
       "it is a folder"},
      {"an old sheet", "old.png", [&](const fs::path& d) { write_bytes(d / "old.png", old_png); }, 0, ""},
      {"an empty file", "empty.png", [](const fs::path& d) { write_bytes(d / "empty.png", ""); }, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dir = folder_with({{"INIT.TXT", kInit}, {"PORTRAIT.GAL", rosace_test::portrait_gal()}});
    c.prepare(dir);
    const auto before = contents(dir);
    const SheetRun run = run_words(dir, {"--contact-sheet", c.out});
    EXPECT_EQ(run.status, c.status) << run.err;
    if (c.status != 0) {
      EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
      EXPECT_EQ(contents(dir), before);
    } else {
      EXPECT_EQ(run.out, c.out + "\n");
      EXPECT_TRUE(read_rgb_png(dir / c.out));
    }
  }
}

// A sheet that cannot be written (the file-size limit, a full disk) fails
// with the system's reason and leaves the old sheet byte for byte, with no
// part of the new one beside it; what a killed run left is cleared by the
// next sheet of that name.
TEST(SheetFaults, AFailedWriteKeepsTheOldSheetAndSaysWhy) {
  const std::string old_png = std::string("\x89PNG\r\n\x1a\n") + "an old sheet";
  const struct {
    const char* name;
    std::vector<std::string> program;
    std::string said;
  } cases[] = {
      {"file-size limit",
       {"/bin/sh", "-c", "ulimit -f 64 && exec \"$0\" \"$@\"", ROSACE_BINARY},
       "rosace: cannot write the sheet old.png: file too large"},
      {"full disk",
       {"/usr/bin/env", "ROSACE_DISK_ROOM=1000", ROSACE_BINARY},
       "rosace: cannot write the sheet old.png: no space left on device"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dir = folder_with({{"PORTRAIT.GAL", rosace_test::portrait_gal()}, {"old.png", old_png}});
    const auto before = contents(dir);
    const SheetRun run = run_words(dir, {"--contact-sheet", "old.png"}, c.program);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.err, c.said + "\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(contents(dir), before);
  }
  const fs::path dir =
      folder_with({{"PORTRAIT.GAL", rosace_test::portrait_gal()}, {".old.png.k1LL3d", "torn"}});
  ASSERT_EQ(run_words(dir, {"--contact-sheet", "old.png"}).status, 0);
  EXPECT_FALSE(fs::exists(dir / ".old.png.k1LL3d"));
  EXPECT_TRUE(read_rgb_png(dir / "old.png"));
}

// "-" is standard output and a pipe takes the picture as it stands: each
// gets the whole PNG, however slowly its reader reads, and no name is
// written into the picture.
TEST(SheetOutput, StandardOutputAndPipesGetTheWholePicture) {
  const fs::path dir = folder_with({{"PORTRAIT.GAL", rosace_test::portrait_gal()}});
  ASSERT_EQ(run_words(dir, {"--contact-sheet", "file.png"}).status, 0);
  const std::optional<std::string> whole = read_bytes(dir / "file.png");
  ASSERT_TRUE(whole);
  ASSERT_GT(whole->size(), std::size_t{1} << 16) << "no bigger than a pipe";

  const SheetRun to_file = run_words(dir, {"--contact-sheet", "-"});
  EXPECT_EQ(to_file.status, 0) << to_file.err;
  EXPECT_TRUE(to_file.out == *whole) << to_file.out.size() << " bytes of " << whole->size();

  // A reader that starts late: the pipe fills and the writer must wait.
  for (const char* word : {"-", "/dev/stdout"}) {
    SCOPED_TRACE(word);
    const std::string command = "set -o pipefail; '" + std::string(ROSACE_BINARY) + "' --contact-sheet " +
                                word + " | { sleep 0.2; cat > piped.png; }";
    const SheetRun piped = run_words(dir, {}, {"/bin/bash", "-c", command});
    EXPECT_EQ(piped.status, 0) << piped.err;
    const std::string got = read_bytes(dir / "piped.png").value_or("");
    EXPECT_TRUE(got == *whole) << got.size() << " bytes of " << whole->size();
  }
  EXPECT_EQ(run_words(dir, {"--contact-sheet", "-"}).err, "");
}

// Refusals: the exit status 2, a message naming the file, and the folder
// exactly as it was: no sheet, no portrait file made, an old sheet kept.
TEST(SheetRefusal, LeavesEveryFileAsItWas) {
  const std::string bad = with_line(3, "0");
  const struct {
    const char* name;
    std::map<std::string, std::string> files;
    std::vector<std::string> words;
    std::string named;  // what the message must name ("" for usage errors)
  } cases[] = {
      {"no default gallery", {}, {"--contact-sheet", "s.png"}, "./PORTRAIT.GAL"},
      {"no named gallery",
       {{"PORTRAIT.GAL", rosace_test::portrait_gal()}},
       {"--contact-sheet", "s.png", "MINE.GAL"},
       "MINE.GAL"},
      {"a bad named gallery beside a good default one",
       {{"PORTRAIT.GAL", rosace_test::portrait_gal()}, {"MINE.GAL", bad}},
       {"--contact-sheet", "s.png", "MINE.GAL"},
       "MINE.GAL"},
      {"a bad gallery and an old sheet",
       {{"PORTRAIT.GAL", bad}, {"s.png", "old sheet"}},
       {"--contact-sheet", "s.png"},
       "./PORTRAIT.GAL"},
      {"a gallery named with DOS separators, missing",
       {},
       {"--contact-sheet", "s.png", "sub\\G.GAL"},
       "sub/G.GAL"},
      {"the sheet over its own gallery",
       {{"G.GAL", rosace_test::portrait_gal()}},
       {"--contact-sheet", "G.GAL", "G.GAL"},
       "G.GAL"},
      {"a gallery named after --, missing", {}, {"--contact-sheet", "s.png", "--", "-G.GAL"}, "-G.GAL"},
      {"no sheet named", {{"PORTRAIT.GAL", rosace_test::portrait_gal()}}, {"--contact-sheet"}, ""},
      {"an option for the sheet",
       {{"PORTRAIT.GAL", rosace_test::portrait_gal()}},
       {"--contact-sheet", "--help"},
       ""},
      {"two galleries",
       {{"A", rosace_test::portrait_gal()}, {"B", rosace_test::portrait_gal()}},
       {"--contact-sheet", "s.png", "A", "B"},
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dir = folder_with(c.files);
    fs::create_directories(dir / "sub");
    const auto before = contents(dir);
    const SheetRun run = run_words(dir, c.words);
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.named.empty() ? "Usage: rosace --contact-sheet" : c.named), std::string::npos)
        << run.err;
    EXPECT_EQ(contents(dir), before);
  }
}

// A command of the entry point: listed by --help, and met among the
// options, which it leaves to the program.
TEST(SheetCommand, IsListedByHelpAndTakesTheWordsAfterIt) {
  const fs::path dir = folder_with({{"PORTRAIT.GAL", rosace_test::portrait_gal()}});
  const SheetRun help = run_words(dir, {"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("  --contact-sheet OUT.png [PORTRAIT_FILE]\n"), std::string::npos) << help.out;
  const SheetRun after_option = run_words(dir, {"--headless", "--contact-sheet", "s.png"});
  EXPECT_EQ(after_option.status, 0) << after_option.err;
  EXPECT_EQ(after_option.out, "s.png\n");
  EXPECT_TRUE(read_rgb_png(dir / "s.png"));
}

TEST(SheetRefusal, AFolderWithoutWriteLeavesNoSheetAndFailsWithOne) {
  const fs::path dir = folder_with({{"PORTRAIT.GAL", rosace_test::portrait_gal()}});
  const SheetRun run = run_words(dir, {"--contact-sheet", "missing/s.png"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("missing/s.png"), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(dir / "missing"));
}

}  // namespace
