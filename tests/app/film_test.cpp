// The film end to end: `rosace --film` run in a fresh folder, its GIF
// decoded with giflib's reader and each frame, as a viewer composes it, held
// against the headless program's snapshots after the same keys; the slow
// drawing's film against the figure it ends on; the command lines it
// refuses, which must leave the folder as it was.
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "portrait/portrait_file.h"
#include "process.h"
#include "rosace_run.h"

namespace {

namespace fs = std::filesystem;
using rosace_test::Image;
using rosace_test::RunResult;
using rosace_test::RunSetup;

// Size of the screen in pixels. It fixes the length of each Frame's vectors and the row step used
// when decode places a pixel, so it has to match both the film's size and the snapshots'.
constexpr int kWidth = 640;
constexpr int kHeight = 480;

// The whole file as raw bytes. A file that cannot be opened gives nullopt, which callers can tell
// from an empty file's empty string.
std::optional<std::string> read_bytes(const fs::path& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return std::nullopt;
  std::string s;
  char buffer[4096];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, f)) > 0;) s.append(buffer, got);
  std::fclose(f);
  return s;
}

// What one run left behind. The status stays -1 until wait_process has given the real one.
struct FilmRun {
  int status = -1;
  std::string out, err;
  fs::path dir;  // the folder it ran in
};

// Runs `rosace --film WORDS...` in `dir`, its standard streams kept beside
// it.
FilmRun run_film_in(const fs::path& dir, const std::vector<std::string>& words) {
  FilmRun run;
  run.dir = dir;
  std::vector<std::string> argv = {ROSACE_BINARY, "--film"};
  argv.insert(argv.end(), words.begin(), words.end());
  // The two streams go to the parent folder, not to `dir`, so that names_in(dir) lists just what
  // the program itself wrote there.
  const fs::path out = dir.parent_path() / "stdout.txt";
  const fs::path err = dir.parent_path() / "stderr.txt";
  const pid_t pid = rosace_test::start_process(
      {.argv = argv, .cwd = dir, .env = {}, .stdout_path = out, .stderr_path = err});
  run.status = rosace_test::wait_process(pid, 120).status;
  // A stream file that cannot be read counts as empty text, so the checks on the text fail or pass
  // without stopping here.
  run.out = read_bytes(out).value_or("");
  run.err = read_bytes(err).value_or("");
  return run;
}

// The same in a fresh folder.
FilmRun run_film(const std::vector<std::string>& words) {
  // The extra "cwd" level leaves room beside it for stdout.txt and stderr.txt, and each call
  // starts from an empty folder.
  const fs::path dir = rosace_test::make_run_folder() / "cwd";
  fs::create_directories(dir);
  return run_film_in(dir, words);
}

// Subfolders are listed too. The iterator's order is unspecified, which does no harm while the
// tests expect either no name or a single one.
std::vector<std::string> names_in(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  return names;
}

// A frame as a viewer shows it: every pixel's colour index and RGB after
// the frame's rectangle is put over the frames before it.
struct Frame {
  // Both vectors start at zero, so a pixel that no rectangle has covered yet reads as index 0 and
  // black.
  std::vector<std::uint8_t> index = std::vector<std::uint8_t>(std::size_t{kWidth} * kHeight);
  std::vector<std::uint32_t> rgb = std::vector<std::uint32_t>(std::size_t{kWidth} * kHeight);
  // Hundredths of a second, the unit of the GIF format; -1 until some frame gives a delay.
  int delay_cs = -1;
  // Colours alone decide: two frames that differ only in delay or in colour index are equal, as a
  // viewer would see the same picture.
  bool operator==(const Frame& other) const { return rgb == other.rgb; }
};

struct Film {
  int width = 0, height = 0;
  bool loops = false;
  std::vector<Frame> frames;
};

// Decodes a GIF with giflib's reader; nullopt when it does not decode.
std::optional<Film> decode(const fs::path& path) {
  // The close calls below write to it as well; the tests need only know that decoding failed, so
  // its value is dropped.
  int error = 0;
  GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
  if (gif == nullptr) return std::nullopt;
  // Reads every image and extension into memory. After a failure the handle is still open and has
  // to be closed before leaving.
  if (DGifSlurp(gif) == GIF_ERROR) {
    DGifCloseFile(gif, &error);
    return std::nullopt;
  }
  Film film;
  film.width = gif->SWidth;
  film.height = gif->SHeight;
  // The loop's application block: the reader puts it with the first image.
  const auto find_loop = [&film](const ExtensionBlock* blocks, int count) {
    // The loop mark takes two neighbouring blocks, the 11-byte name and then 3 bytes of data,
    // hence the stop one short of the end. Data of 1, 0, 0 is the loop record with a repeat count
    // of zero, which means without end; a finite count leaves `loops` false.
    for (int e = 0; e + 1 < count; ++e) {
      const ExtensionBlock& block = blocks[e];
      const ExtensionBlock& data = blocks[e + 1];
      if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
          std::string(reinterpret_cast<const char*>(block.Bytes), 11) == "NETSCAPE2.0" &&
          data.ByteCount == 3 && data.Bytes[0] == 1 && data.Bytes[1] == 0 && data.Bytes[2] == 0)
        film.loops = true;
    }
  };
  // Blocks after the last image are kept on the file itself, so both places are searched.
  find_loop(gif->ExtensionBlocks, gif->ExtensionBlockCount);
  if (gif->ImageCount > 0)
    find_loop(gif->SavedImages[0].ExtensionBlocks, gif->SavedImages[0].ExtensionBlockCount);
  // One canvas lives through the whole loop and is never cleared: each image draws over what the
  // earlier ones left.
  Frame canvas;
  for (int i = 0; i < gif->ImageCount; ++i) {
    const SavedImage& image = gif->SavedImages[i];
    const GifImageDesc& desc = image.ImageDesc;
    // A frame's own colour table wins over the one shared by the file.
    const ColorMapObject* map = desc.ColorMap != nullptr ? desc.ColorMap : gif->SColorMap;
    GraphicsControlBlock control{};
    // The value is -1, which no pixel byte can equal, so an image without a control block is drawn
    // in full. Such an image also keeps the delay of the frame before.
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    if (DGifSavedExtensionToGCB(gif, i, &control) == GIF_OK) canvas.delay_cs = control.DelayTime;
    for (int y = 0; y < desc.Height; ++y) {
      for (int x = 0; x < desc.Width; ++x) {
        const GifByteType v = image.RasterBits[y * desc.Width + x];
        if (v == control.TransparentColor) continue;  // the pixel of the frame before
        // The image may cover only part of the screen, so its offsets are added in screen
        // coordinates. With Top 10 and Left 20, the pixel x 3, y 2 lands at 12 * 640 + 23 = 7703.
        const auto at = static_cast<std::size_t>((desc.Top + y) * kWidth + desc.Left + x);
        const GifColorType c = map->Colors[v];
        canvas.index[at] = v;
        // Packed as 0xRRGGBB, the form compared with the snapshot's palette: red 255, green 128,
        // blue 0 gives 0xFF8000.
        canvas.rgb[at] = std::uint32_t{c.Red} << 16 | std::uint32_t{c.Green} << 8 | c.Blue;
      }
    }
    // Stores a copy, so later images do not alter the frames already kept.
    film.frames.push_back(canvas);
  }
  // Frees the images and colour tables that `image` and `map` point into, so it comes after the
  // last use of them. The film holds its own copies.
  DGifCloseFile(gif, &error);
  return film;
}

// The count of pixels where a frame differs from a snapshot, index or
// colour.
int differing_pixels(const Frame& frame, const Image& snapshot) {
  // The index is checked as well as the colour: a pixel of the right colour drawn through another
  // palette entry counts, and so does the right index under a wrong palette.
  int count = 0;
  for (std::size_t i = 0; i < frame.index.size(); ++i) {
    const std::uint8_t v = snapshot.pixels[i];
    if (frame.index[i] != v || frame.rgb[i] != snapshot.palette[v]) ++count;
  }
  return count;
}

// The program's start on the pair with the starter gallery, as the film
// has it.
RunSetup start_on(std::int32_t n, std::int32_t b, const std::string& keys) {
  RunSetup setup;
  setup.keys = keys;
  setup.files = {{"INIT.TXT", rosace_test::init_txt(n, b)},
                 {"PORTRAIT.GAL", std::string(portrait::starter_gallery_text())}};
  // Without this the run would have no pictures to hold the film against.
  setup.snapshots = true;
  return setup;
}

// `frames` counts the starting screen too, so a walk of 5 frames presses its key 4 times.
struct Walk {
  std::int32_t n, b;
  std::string key;
  int frames;
  int delay_ms;
  bool colours_change = false;  // the walk crosses a palette threshold
};

// Small and large numbers, every kind of move of the walk, and a walk from
// 2477 to 2503 that crosses the first palette threshold (2500).
void PrintTo(const Walk& w, std::ostream* os) {
  *os << w.n << " " << w.b << " " << w.key << " x" << w.frames;
}

// The delays 20 and 10000 are the ends of the accepted range; BadFilm has 19 and 10001 refused.
const Walk kWalks[] = {
    {13, 2, "Right", 5, 300},          {1013, 170, "Up", 4, 700},
    {61, 7, "Alt-Up", 4, 20},          {5479, 170, "PgDn", 3, 10000, true},
    {2477, 2, "Alt-Up", 3, 500, true}, {5501, 2, "Right", 3, 100},
};

// GoogleTest puts the instance name first, as in Walks/WalkFilm, so the plain tests below can
// share the name WalkFilm.
class WalkFilm : public ::testing::TestWithParam<Walk> {};

TEST_P(WalkFilm, EachFrameIsTheScreenAfterTheSameKeys) {
  const Walk& w = GetParam();
  const FilmRun run = run_film({"out.gif", std::to_string(w.n), std::to_string(w.b), "--walk", w.key,
                                "--frames", std::to_string(w.frames), "--delay", std::to_string(w.delay_ms)});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "out.gif\n");
  EXPECT_EQ(names_in(run.dir), std::vector<std::string>{"out.gif"}) << "the film writes nothing else";
  const std::optional<Film> film = decode(run.dir / "out.gif");
  ASSERT_TRUE(film.has_value()) << "the GIF does not decode";
  EXPECT_EQ(film->width, kWidth);
  EXPECT_EQ(film->height, kHeight);
  EXPECT_TRUE(film->loops);
  // Stops the test on a wrong count, since the loop below indexes the frames by the walk's own
  // number.
  ASSERT_EQ(static_cast<int>(film->frames.size()), w.frames);

  std::string keys;
  // One key fewer than frames, because the first frame is the screen before any key. For 4 frames
  // of Up this is three presses.
  for (int i = 1; i < w.frames; ++i) keys += w.key + " ";
  const RunResult reference = rosace_test::run_rosace(start_on(w.n, w.b, keys));
  ASSERT_EQ(reference.status, 0) << rosace_test::describe(reference);
  for (int i = 0; i < w.frames; ++i) {
    SCOPED_TRACE("frame " + std::to_string(i + 1));
    // Numbered snapshots start at 1 and serve all frames but the last, which is held against the
    // final screen. With 4 frames: snapshots 1, 2, 3, then the final one.
    const std::optional<Image> snapshot =
        i + 1 < w.frames ? reference.snapshot_at(i + 1) : reference.snapshot;
    ASSERT_TRUE(snapshot.has_value());
    const Frame& frame = film->frames[static_cast<std::size_t>(i)];
    // Milliseconds to hundredths of a second: 700 becomes 70.
    EXPECT_EQ(frame.delay_cs, w.delay_ms / 10);
    EXPECT_EQ(differing_pixels(frame, *snapshot), 0);
  }
  const std::optional<Image> first = reference.snapshot_at(1);
  ASSERT_TRUE(first.has_value() && reference.snapshot.has_value());
  // Compares the first and last palettes, so it also proves that a walk marked as crossing a
  // threshold really did, and that the others did not.
  EXPECT_EQ(first->palette != reference.snapshot->palette, w.colours_change);
}

INSTANTIATE_TEST_SUITE_P(Walks, WalkFilm, ::testing::ValuesIn(kWalks));

TEST(WalkFilm, TwentyFourFramesOfALargePrimeStayUnderAMegabyte) {
  const FilmRun run = run_film({"out.gif", "5501", "2"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::optional<Film> film = decode(run.dir / "out.gif");
  ASSERT_TRUE(film.has_value());
  EXPECT_EQ(film->frames.size(), 24U) << "24 frames by default";
  EXPECT_EQ(film->frames.back().delay_cs, 70) << "700 ms a frame by default";
  // A decimal million bytes, not 1,048,576.
  EXPECT_LT(fs::file_size(run.dir / "out.gif"), 1'000'000U);
}

TEST(WalkFilm, ReplacesAnOlderFileWhole) {
  const FilmRun run = run_film({"out.gif", "13", "2", "--frames", "2"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string first = read_bytes(run.dir / "out.gif").value_or("");
  // Same folder and name but another pair. Both films have 2 frames, so the count alone could not
  // tell old from new; the byte comparison at the end does.
  const FilmRun again = run_film_in(run.dir, {"out.gif", "1013", "170", "--frames", "2"});
  ASSERT_EQ(again.status, 0) << again.err;
  // No temporary or backup file may remain beside the film.
  EXPECT_EQ(names_in(run.dir), std::vector<std::string>{"out.gif"});
  const std::optional<Film> film = decode(run.dir / "out.gif");
  ASSERT_TRUE(film.has_value());
  EXPECT_EQ(film->frames.size(), 2U);
  EXPECT_NE(read_bytes(run.dir / "out.gif").value_or(""), first);
}

// A failed write ends with status 1, unlike a refused command line, which ends with 2. The missing
// folder is not made.
TEST(WalkFilm, AFilmThatCannotBeWrittenSaysWhy) {
  const FilmRun run = run_film({"no-such-folder/out.gif", "13", "2"});
  EXPECT_EQ(run.status, 1);
  // The text is matched up to the colon; the system's reason after it is left free.
  EXPECT_NE(run.err.find("cannot write the film no-such-folder/out.gif: "), std::string::npos) << run.err;
  EXPECT_TRUE(names_in(run.dir).empty());
}

// ---------------------------------------------------------------- the slow drawing

struct Drawing {
  std::int32_t n, b;
};

void PrintTo(const Drawing& d, std::ostream* os) { *os << d.n << " " << d.b; }

// One polygon; three cycles; twelve fixed points; a composite number whose
// drawing ends on a terminating fraction; a large prime; one of 2750
// cycles, more than a film holds frames.
const Drawing kDrawings[] = {{13, 2}, {13, 5}, {13, 1}, {12, 2}, {1013, 170}, {5501, 5500}};

// The cycles a figure drew, as its counters on the left last said (a
// single period writes none).
int cycles_drawn(const RunResult& r) {
  // Each match overwrites the one before, so the last counter drawn wins, and a trace without
  // counters leaves 1.
  int cycles = 1;
  for (const std::string& line : r.trace.lines_with("text ")) {
    for (const char* label : {"\"NoPer:", "\"NbPer:"}) {
      const std::size_t at = line.find(label);
      // Both labels are 7 characters with their opening quote, so the number starts right after;
      // stoi stops at the first character that is not a digit. `"NoPer:3"` gives 3.
      if (at != std::string::npos) cycles = std::stoi(line.substr(at + 7));
    }
  }
  return cycles;
}

class DrawingFilm : public ::testing::TestWithParam<Drawing> {};

TEST_P(DrawingFilm, GrowsFrameByFrameToTheFigure) {
  const Drawing& d = GetParam();
  const FilmRun run = run_film({"out.gif", std::to_string(d.n), std::to_string(d.b), "--draw"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(names_in(run.dir), std::vector<std::string>{"out.gif"});
  const std::optional<Film> film = decode(run.dir / "out.gif");
  ASSERT_TRUE(film.has_value());
  EXPECT_TRUE(film->loops);
  const std::vector<Frame>& frames = film->frames;
  // Needed before front() and back() are used, and it makes them two different frames.
  ASSERT_GE(frames.size(), 2U);
  EXPECT_LE(frames.size(), 200U);
  // A repeated picture would be a pause in the growth, so each frame must change at least one
  // pixel's colour from the one before.
  for (std::size_t i = 1; i < frames.size(); ++i)
    EXPECT_FALSE(frames[i] == frames[i - 1]) << "frame " << i + 1;
  EXPECT_EQ(frames.back().delay_cs, 300) << "the figure held for 3 s";

  // No keys: the figure drawn at the start is the reference.
  const RunResult figure = rosace_test::run_rosace(start_on(d.n, d.b, ""));
  ASSERT_TRUE(figure.snapshot.has_value());
  // Capped at the 200-frame limit. For the pair with 2750 cycles the two bounds meet, so that film
  // must have exactly 200 frames.
  EXPECT_GE(static_cast<int>(frames.size()), std::min(cycles_drawn(figure), 200))
      << "at least a frame a cycle";
  EXPECT_EQ(differing_pixels(frames.back(), *figure.snapshot), 0) << "the last frame is the figure";
  EXPECT_GT(differing_pixels(frames.front(), *figure.snapshot), 0) << "the first is only partly drawn";
  // The drawing's own pace: 2 to 8 s in all.
  int total_cs = 0;
  // The last frame is left out, as its 3 s are the hold and not part of the drawing.
  for (std::size_t i = 0; i + 1 < frames.size(); ++i) total_cs += frames[i].delay_cs;
  EXPECT_GE(total_cs, 200);
  EXPECT_LE(total_cs, 800);
}

INSTANTIATE_TEST_SUITE_P(Drawings, DrawingFilm, ::testing::ValuesIn(kDrawings));

TEST(DrawingFilm, TakesTheAskedDelay) {
  const FilmRun run = run_film({"out.gif", "13", "5", "--draw", "--delay", "250"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::optional<Film> film = decode(run.dir / "out.gif");
  ASSERT_TRUE(film.has_value());
  // 250 ms is 25 hundredths. The final frame is not checked here.
  for (std::size_t i = 0; i + 1 < film->frames.size(); ++i) EXPECT_EQ(film->frames[i].delay_cs, 25);
}

// ---------------------------------------------------------------- refusals

class BadFilm : public ::testing::TestWithParam<std::vector<std::string>> {};

// The folder must stay empty even when the file name given is a good one, so the whole line has to
// be checked before the film is opened for writing.
TEST_P(BadFilm, ExitsTwoAndWritesNothing) {
  const FilmRun run = run_film(GetParam());
  EXPECT_EQ(run.status, 2) << run.err;
  EXPECT_NE(run.err.find("rosace: --film: "), std::string::npos) << run.err;
  EXPECT_TRUE(names_in(run.dir).empty());
}

// Most lines spoil a good command in one place. Several sit just outside a limit, such as 501
// frames; 1e3 is refused for its form, though 1000 would be within range. --draw is refused with
// --walk or --frames, but goes with --delay, as TakesTheAskedDelay shows.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, BadFilm,
    ::testing::Values(std::vector<std::string>{}, std::vector<std::string>{"out.gif", "13"},
                      std::vector<std::string>{"out.gif", "13", "2", "7"},
                      std::vector<std::string>{"out.gif", "1", "2"},
                      std::vector<std::string>{"out.gif", "5551", "2"},
                      std::vector<std::string>{"out.gif", "13", "two"},
                      std::vector<std::string>{"-out.gif", "13", "2"},
                      std::vector<std::string>{"out.gif", "13", "2", "--frames", "1"},
                      std::vector<std::string>{"out.gif", "13", "2", "--frames", "501"},
                      std::vector<std::string>{"out.gif", "13", "2", "--frames"},
                      std::vector<std::string>{"out.gif", "13", "2", "--delay", "19"},
                      std::vector<std::string>{"out.gif", "13", "2", "--delay", "10001"},
                      std::vector<std::string>{"out.gif", "13", "2", "--delay", "1e3"},
                      std::vector<std::string>{"out.gif", "13", "2", "--walk", "Esc"},
                      std::vector<std::string>{"out.gif", "13", "2", "--walk", "Ctrl-C"},
                      std::vector<std::string>{"out.gif", "13", "2", "--walk", "Right Left"},
                      std::vector<std::string>{"out.gif", "13", "2", "--walk", "wait:1"},
                      std::vector<std::string>{"out.gif", "13", "2", "--walk", "Sideways"},
                      std::vector<std::string>{"out.gif", "13", "2", "--walk", "Up", "--walk", "Up"},
                      std::vector<std::string>{"out.gif", "13", "2", "--draw", "--walk", "Up"},
                      std::vector<std::string>{"out.gif", "13", "2", "--draw", "--frames", "3"},
                      std::vector<std::string>{"out.gif", "13", "2", "--loop"}));

}  // namespace
