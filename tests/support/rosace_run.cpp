// Runs a program of the platform layer headless in a fresh folder and reads
// back what it left: status, trace, snapshots, files, standard streams.
#include "rosace_run.h"

#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

#include <gtest/gtest.h>

#include "process.h"

namespace rosace_test {
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives nullopt, while an empty one gives an empty string, so callers
// can tell the two apart.
std::optional<std::string> read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Binary mode keeps the bytes as given, "\r\n" included. A failure stops the whole test program,
// since a run without its input files would prove nothing.
void write_bytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::fprintf(stderr, "rosace_test: cannot write %s\n", path.c_str());
    std::abort();
  }
}

// A newline ends a line and does not open another: "a\n\nb\n" gives "a", "" and "b", and an empty
// text gives no lines. A '\r' before the newline stays in the line.
std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::string crlf_lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\r\n";
  return out;
}

// Folders of runs are kept for the tests that fail (describe() names
// them) and removed, when the test program ends, for the tests that passed.
// ROSACE_TEST_KEEP=1 keeps them all.
class RunFolderCleaner final : public ::testing::EmptyTestEventListener {
 public:
  // A folder made while no test is running belongs to no test's result, so it is not listed and
  // stays on disk.
  void add(const fs::path& folder) {
    if (::testing::UnitTest::GetInstance()->current_test_info()) current_.push_back(folder);
  }
  void OnTestEnd(const ::testing::TestInfo& info) override {
    // The folders move to the removable list only when the test passed. The list of the current
    // test is emptied either way, so those of a failed test are forgotten here and stay on disk.
    if (info.result() && info.result()->Passed())
      removable_.insert(removable_.end(), current_.begin(), current_.end());
    current_.clear();
  }
  void OnTestProgramEnd(const ::testing::UnitTest&) override {
    // Only now: a later test may still read a run that an earlier one made.
    const char* keep = std::getenv("ROSACE_TEST_KEEP");
    // Unset, empty and "0" all mean that the folders may go.
    if (keep && *keep && std::string(keep) != "0") return;
    std::error_code ec;
    // With an error code remove_all does not throw, so one folder that cannot be removed does not
    // stop the others from going.
    for (const fs::path& folder : removable_) fs::remove_all(folder, ec);
    removable_.clear();
  }

 private:
  std::vector<fs::path> current_, removable_;
};

// The listener joins gtest's list once, at the first call, which make_run_folder makes. It has to
// be a plain heap object, because gtest deletes its listeners itself.
RunFolderCleaner& cleaner() {
  static RunFolderCleaner* instance = [] {
    auto* c = new RunFolderCleaner;  // owned by gtest's listener list
    ::testing::UnitTest::GetInstance()->listeners().Append(c);
    return c;
  }();
  return *instance;
}

// Text that is not a number reads as 0 with atoi and, like a negative value, falls back to 60
// seconds.
int timeout_seconds() {
  if (const char* env = std::getenv("ROSACE_TEST_TIMEOUT")) {
    int v = std::atoi(env);
    if (v > 0) return v;
  }
  return 60;
}

// What decode_png fills. The caller holds it, so that a longjmp out of libpng skips no vector
// destructor in decode_png and the memory is still freed. The entries of rows point into
// image.pixels.
struct PngState {
  Image image;
  std::vector<png_bytep> rows;
};

bool decode_png(std::FILE* file, PngState* state) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  // No error handler was given, so libpng reports an error by jumping back here, where setjmp then
  // returns non-zero. Each libpng call below relies on this for its clean-up.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_init_io(png, file);
  png_read_info(png, info);
  png_uint_32 width = 0, height = 0;
  int depth = 0, colour_type = 0;
  png_get_IHDR(png, info, &width, &height, &depth, &colour_type, nullptr, nullptr, nullptr);
  // Only palette images pass, since the pixels are kept as palette indices. The bounds hold the
  // pixel buffer to 4096 x 4096 bytes, 16 MiB.
  if (colour_type != PNG_COLOR_TYPE_PALETTE || width == 0 || height == 0 || width > 4096 || height > 4096) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  // At depths 1, 2 and 4 several pixels share a byte. Unpacking gives each its own byte, which the
  // row pointers below count on: one row is width bytes. It must be asked for before
  // png_read_update_info.
  if (depth < 8) png_set_packing(png);
  png_read_update_info(png, info);
  png_colorp plte = nullptr;
  int entries = 0;
  png_get_PLTE(png, info, &plte, &entries);
  // Each entry becomes 0xRRGGBB: red 255, green 128, blue 0 gives 0xFF8000.
  for (int i = 0; i < entries; ++i)
    state->image.palette.push_back((std::uint32_t{plte[i].red} << 16) | (std::uint32_t{plte[i].green} << 8) |
                                   plte[i].blue);
  state->image.width = static_cast<int>(width);
  state->image.height = static_cast<int>(height);
  state->image.pixels.assign(static_cast<std::size_t>(width) * height, 0);
  state->rows.resize(height);
  // Set only after pixels has its final size, as a later resize could move the buffer. In an image
  // 640 wide, row 2 starts at index 1280.
  for (png_uint_32 y = 0; y < height; ++y) state->rows[y] = &state->image.pixels[y * width];
  png_read_image(png, state->rows.data());
  // Reads on to the closing chunk, so a file cut off after its last row still counts as
  // unreadable.
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

}  // namespace

fs::path make_run_folder() {
  fs::path root = ROSACE_TEST_RUNS_DIR;
  fs::create_directories(root);
  std::string pattern = (root / "run-XXXXXX").string();
  // mkdtemp writes the unique name over the X's in place, so it needs a writable copy that ends in
  // a null. Runs going on at the same time thus get separate folders.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (!mkdtemp(name.data())) {
    std::perror("rosace_test: mkdtemp");
    std::abort();
  }
  fs::path folder(name.data());
  cleaner().add(folder);
  return folder;
}

// A missing file and one that decode_png refuses both give nullopt. The jump on a libpng error
// ends inside decode_png, so the file is closed on that path too.
std::optional<Image> read_png(const fs::path& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return std::nullopt;
  auto state = std::make_unique<PngState>();
  bool ok = decode_png(file, state.get());
  std::fclose(file);
  if (!ok) return std::nullopt;
  return std::move(state->image);
}

std::optional<std::string> RunResult::file(const std::string& name) const { return read_bytes(dir / name); }

std::optional<Image> RunResult::snapshot_at(int n) const {
  char name[32];
  // Four digits with leading zeros: 7 gives "0007.png". For run_program, dir is the "cwd" folder
  // inside the run folder, so its parent is where spawn sends the numbered snapshots.
  std::snprintf(name, sizeof name, "%04d.png", n);
  return read_png(dir.parent_path() / "snaps" / name);
}

std::string describe(const RunResult& r) {
  std::ostringstream out;
  out << "run in " << r.dir.string() << ": status " << r.status << ", " << r.trace.size() << " trace lines";
  constexpr std::size_t kTail = 25;
  // Of 100 trace lines the listing starts at index 75; with 25 or fewer it starts at 0 and shows
  // them all.
  std::size_t from = r.trace.size() > kTail ? r.trace.size() - kTail : 0;
  if (from > 0) out << " (last " << kTail << ")";
  out << "\n";
  for (std::size_t i = from; i < r.trace.size(); ++i) out << "  | " << r.trace[i] << "\n";
  if (!r.stderr_text.empty()) out << "stderr:\n" << r.stderr_text.substr(0, 4000) << "\n";
  if (!r.stdout_text.empty()) out << "stdout:\n" << r.stdout_text.substr(0, 2000) << "\n";
  return out.str();
}

namespace {

void write_files(const fs::path& folder, const RunSetup& setup) {
  for (const auto& [name, bytes] : setup.files) {
    // A name may hold folders, as in "a/b.txt", which are made first. A file already there is
    // overwritten.
    fs::path target = folder / name;
    if (target.has_parent_path()) fs::create_directories(target.parent_path());
    write_bytes(target, bytes);
  }
}

// Starts `binary` in `cwd` with the options of `setup`; its trace, snapshot
// and standard streams go to the run folder `base`.
pid_t spawn(const fs::path& binary, const fs::path& cwd, const fs::path& base, const RunSetup& setup) {
  const fs::path trace_path = base / "trace.txt";
  const fs::path snapshot_path = base / "snapshot.png";
  const fs::path out_path = base / "stdout.txt";
  const fs::path err_path = base / "stderr.txt";

  std::vector<std::string> words = {binary.string()};
  words.insert(words.end(), setup.leading.begin(), setup.leading.end());
  if (setup.headless) words.push_back("--headless");
  // no_keys wins over keys_in_file and passes no key option at all. That differs from an empty
  // script, which still passes "--keys" with an empty word.
  if (setup.no_keys) {
  } else if (setup.keys_in_file) {
    // Kept in the run folder rather than in cwd, so the program does not find it among its own
    // files.
    const fs::path keys_path = base / "keys.txt";
    write_bytes(keys_path, setup.keys);
    words.insert(words.end(), {"--keys-file", keys_path.string()});
  } else {
    words.insert(words.end(), {"--keys", setup.keys});
  }
  words.insert(words.end(), {"--trace", trace_path.string(), "--snapshot", snapshot_path.string()});
  if (setup.snapshots) {
    words.push_back("--snapshots");
    words.push_back((base / "snaps").string());
  }
  // The test's own options follow those of the harness, and the program's arguments come after the
  // "--".
  for (const std::string& o : setup.options) words.push_back(o);
  words.push_back("--");
  for (const std::string& a : setup.args) words.push_back(a);
  return start_process({.argv = words,
                        .cwd = cwd,
                        .env = setup.env,
                        .stdout_path = out_path,
                        .stderr_path = err_path,
                        .memory_limit_mb = setup.memory_limit_mb,
                        .file_size_limit = setup.file_size_limit});
}

// Waits for the program started by spawn (killed past the timeout) and
// reads back what it left in `base`.
RunResult collect(pid_t pid, const fs::path& base, const fs::path& cwd, const RunSetup& setup) {
  RunResult result;
  result.dir = cwd;
  // A positive timeout in the setup goes before the environment variable and the default.
  const int timeout = setup.timeout_seconds > 0 ? setup.timeout_seconds : timeout_seconds();
  const ProcessEnd end = wait_process(pid, timeout);

  // Read only once the program has ended, when its files no longer grow. A missing stream file
  // reads as empty text.
  result.stdout_text = read_bytes(base / "stdout.txt").value_or("");
  result.stderr_text = read_bytes(base / "stderr.txt").value_or("");
  result.status = end.status;
  // A program killed at the timeout gets both notes, since wait_process reports its SIGKILL as
  // signal 9 as well.
  if (end.signal != 0) {
    result.stderr_text += "\n[rosace_test: the program died of signal " + std::to_string(end.signal) + "]";
  }
  if (end.killed) {
    result.stderr_text += "\n[rosace_test: killed after " + std::to_string(timeout) +
                          " s; set ROSACE_TEST_TIMEOUT to wait longer]";
  }
  // Without a trace file the trace keeps its default value, and without a readable image the
  // snapshot is nullopt; neither stops the test here.
  if (auto trace = read_bytes(base / "trace.txt")) result.trace = Trace(split_lines(*trace));
  result.snapshot = read_png(base / "snapshot.png");
  return result;
}

}  // namespace

// The program runs in "cwd" inside the run folder, while the trace, the streams and the snapshots
// go one level up, so the files it finds or leaves in its own folder are not mixed with them.
RunResult run_program(const fs::path& binary, const RunSetup& setup, bool no_init) {
  const fs::path base = make_run_folder();
  const fs::path cwd = base / "cwd";
  fs::create_directories(cwd);
  write_files(cwd, setup);
  // The defaults only where the given files left the name free (a test may
  // put a folder in its place).
  if (!no_init && !fs::exists(cwd / "INIT.TXT")) write_bytes(cwd / "INIT.TXT", init_txt(1013, 170));
  if (!setup.no_portrait && !fs::exists(cwd / "PORTRAIT.GAL"))
    write_bytes(cwd / "PORTRAIT.GAL", portrait_gal());
  return collect(spawn(binary, cwd, base, setup), base, cwd, setup);
}

// The folder is taken as it stands: no default INIT.TXT or PORTRAIT.GAL is added, and what an
// earlier run left there is seen by the next. Only the trace, streams and snapshots go to a fresh
// run folder.
RunResult run_rosace_in(const fs::path& folder, const RunSetup& setup) {
  const fs::path base = make_run_folder();
  write_files(folder, setup);
  return collect(spawn(ROSACE_BINARY, folder, base, setup), base, folder, setup);
}

// Returns while the program may still be running. The caller has to collect it, for instance with
// wait_process, and nothing is read back here.
pid_t start_rosace_in(const fs::path& folder, const RunSetup& setup) {
  const fs::path base = make_run_folder();
  write_files(folder, setup);
  return spawn(ROSACE_BINARY, folder, base, setup);
}

RunResult run_rosace(const RunSetup& setup, bool no_init) {
  return run_program(ROSACE_BINARY, setup, no_init);
}

std::string init_txt(std::int32_t number, std::int32_t base, std::int32_t random_low,
                     std::int32_t random_length, std::int32_t threshold1, std::int32_t threshold2,
                     std::int32_t threshold3) {
  // The labels are ISO-8859-1, as the program writes them.
  return crlf_lines({
      "Au d\xe9marrage on affiche le nombre:",
      std::to_string(number),
      "En base:",
      std::to_string(base),
      "D\351but al\351atoire:",
      std::to_string(random_low),
      "Longueur al\351atoire:",
      std::to_string(random_length),
      "Couleurs :Palier1:",
      std::to_string(threshold1),
      "Couleurs :Palier2:",
      std::to_string(threshold2),
      "Couleurs :Palier3:",
      std::to_string(threshold3),
      "",
      "Si vous trafiquez ces lignes, gardez leurs leur place.",
      "Le nombre doit \xeatre en ligne 2, la base en ligne 4 etc..",
      "Les lignes impaires sont ignor\351es.",
  });
}

std::string portrait_gal() {
  std::vector<std::string> lines;
  for (int k = 1; k <= 12; ++k) {
    lines.push_back("touche F" + std::to_string(k));
    for (const char* v : {"7", "3", "7", "3"}) lines.push_back(v);
  }
  for (const char* legend : {"", "1 - Nombre pour la touche", "2 - Base pour la touche",
                             "3 - Nombre pour <Shift> la touche", "4 - Base pour <Shift> la touche"})
    lines.push_back(legend);
  return crlf_lines(lines);
}

std::optional<std::pair<std::int32_t, std::int32_t>> written_pair(const RunResult& r) {
  const std::optional<std::string> init = r.file("INIT.TXT");
  if (!init) return std::nullopt;
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Unlike split_lines, this also yields the empty piece after a final "\r\n": "a\r\n" gives "a"
  // and "". The step of 2 past the end of the text is what ends the loop.
  while (start <= init->size()) {
    std::size_t end = init->find("\r\n", start);
    if (end == std::string::npos) end = init->size();
    lines.push_back(init->substr(start, end - start));
    start = end + 2;
  }
  if (lines.size() < 4) return std::nullopt;
  return std::make_pair(static_cast<std::int32_t>(std::stol(lines[1])),
                        static_cast<std::int32_t>(std::stol(lines[3])));
}

}  // namespace rosace_test
