// Soak runs: many random runs of the program headless, each with random
// starting files (sound, damaged, garbage, missing, a folder in their place)
// and a few hundred keys over every screen: the main loop, the plan view,
// the edit mode, the save dialog, the screen saver with its waits, the help
// page and the character table. Each run must end with its status, say
// nothing on standard error but the program's own lines (a sanitizer build
// reports there too), end with status 1 only when it said that a file could
// not be written, and leave files that the next start loads without a page.
//
//   rosace_soak [--runs N] [--jobs J] [--keys K] [--seed S] [--only I]
//               [--timeout SEC] [--binary PATH] [--dir DIR]
//
// Run I of seed S is the same on every machine; --only I runs it alone and
// keeps its folder. A failed run's folder is kept and named on the output.
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "graphics/dostext.h"
#include "portrait/portrait_file.h"
#include "process.h"

namespace fs = std::filesystem;

namespace {

// A value of `only` at or above 0 selects that single run, sets `jobs` to 1 and keeps the run's
// folder; -1 means the batch 0 to runs - 1.
struct Options {
  std::int64_t runs = 1000;
  // hardware_concurrency() may return 0 when the count is unknown; main raises a value below 1 to
  // 1.
  int jobs = static_cast<int>(std::thread::hardware_concurrency());
  int keys = 300;
  std::uint64_t seed = 1;
  std::int64_t only = -1;
  int timeout = 300;
  std::string binary = ROSACE_BINARY;
  std::string dir;
};

// ------------------------------------------------------------ randomness

class Random {
 public:
  explicit Random(std::uint64_t seed) : r_(seed) {}
  // Both ends are included and lo must not exceed hi. Each draw moves the generator on, so adding,
  // dropping or reordering a draw changes what the rest of a run gets from the same seed.
  std::int64_t between(std::int64_t lo, std::int64_t hi) {  // lo..hi
    return std::uniform_int_distribution<std::int64_t>(lo, hi)(r_);
  }
  bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(r_) < p; }
  template <typename T>
  const T& one_of(const std::vector<T>& v) {
    // The list must not be empty: a size of 0 would ask for a draw between 0 and -1.
    return v[static_cast<std::size_t>(between(0, static_cast<std::int64_t>(v.size()) - 1))];
  }

 private:
  std::mt19937_64 r_;
};

// A number of the program's range, small ones most often (they draw fast).
std::int64_t number(Random& a) {
  // 80 in 100 fall in 2..800, 15 in 800..2500 and 5 in 2500..5550. The top lies above the 5500
  // that portrait_lines caps at, so a few starting numbers test that edge.
  const auto p = a.between(0, 99);
  if (p < 80) return a.between(2, 800);
  if (p < 95) return a.between(800, 2500);
  return a.between(2500, 5550);
}

// A value line as a person may leave it.
std::string damaged_value(Random& a) {
  // An octal escape takes three digits at most, so the last shape is "17", the byte 0x1A (the DOS
  // end-of-file mark) and then the character 5.
  static const std::vector<std::string> kShapes = {
      "",           "abc",         "-1",         "0",           "1",    "99999999999", "-99999999999",
      "2147483647", "-2147483648", "2147483648", "  +17 words", "\t-0", "5500",        "5501",
      "5550",       "5551",        "+",          "--5",         "1e3",  "0x1F",        "\xe9\xe8",
      "17\0325"};
  // One time in five the value is 80 to 300 sevens, far past what any integer type here holds and
  // longer than a screen line.
  if (a.chance(0.2)) return std::string(static_cast<std::size_t>(a.between(80, 300)), '7');
  return a.one_of(kShapes);
}

// The last line gets its end too, so a text without a final line end comes only from the cut in
// damaged() or from noise().
std::string joined(const std::vector<std::string>& lines, bool crlf) {
  std::string s;
  for (const std::string& l : lines) s += l + (crlf ? "\r\n" : "\n");
  return s;
}

// Damage of a text: lines lost, doubled, replaced, cut, bytes changed.
std::string damaged(Random& a, std::vector<std::string> lines, bool crlf) {
  // One to four edits, each on what the previous one left. The index is drawn afresh because the
  // number of lines changes, and the loop stops once no line remains to pick.
  for (int n = static_cast<int>(a.between(1, 4)); n > 0 && !lines.empty(); --n) {
    const std::size_t i = static_cast<std::size_t>(a.between(0, static_cast<std::int64_t>(lines.size()) - 1));
    switch (a.between(0, 4)) {
      case 0: lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i)); break;
      // A doubled line, like a lost one, moves what follows by one place, so labels land where
      // values are expected. vector::insert accepts an element of the same vector as its source.
      case 1: lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i), lines[i]); break;
      case 2: lines[i] = damaged_value(a); break;
      // Cuts the text before line i; with i = 0 nothing is left and the loop ends.
      case 3: lines.resize(i); break;
      default:
        // An empty line has no byte to change, and its size of 0 would make the range 0..-1. The
        // new byte may itself be a line end or a zero.
        if (!lines[i].empty())
          lines[i][static_cast<std::size_t>(a.between(0, static_cast<std::int64_t>(lines[i].size()) - 1))] =
              static_cast<char>(a.between(0, 255));
    }
  }
  std::string s = joined(lines, crlf);
  // The last cut works on bytes, not lines: it may split a CR LF pair or a number, empty the file,
  // or, when the full size is drawn, change nothing.
  if (a.chance(0.2) && !s.empty())
    s.resize(static_cast<std::size_t>(a.between(0, static_cast<std::int64_t>(s.size()))));
  return s;
}

// Gives 0 to 3000 bytes. About a third come from line ends, digits, signs and blanks, so that the
// noise breaks into lines and near-numbers instead of one long unreadable line.
std::string noise(Random& a) {
  std::string s(static_cast<std::size_t>(a.between(0, 3000)), '\0');
  for (char& c : s)
    c = static_cast<char>(a.chance(0.3) ? a.one_of(std::vector<int>{'\n', '\r', '7', '-', ' '})
                                        : a.between(0, 255));
  return s;
}

// kSound speaks of the layout: init_lines still puts some values out of range. kAbsent and kFolder
// have no bytes; one_run makes the folder itself.
enum class Shape { kAbsent, kFolder, kSound, kDamaged, kNoise };

// Out of 100 draws: 8 absent, 2 a folder, 55 sound, 27 damaged and 8 noise.
Shape draw_shape(Random& a) {
  const auto p = a.between(0, 99);
  if (p < 8) return Shape::kAbsent;
  if (p < 10) return Shape::kFolder;
  if (p < 65) return Shape::kSound;
  if (p < 92) return Shape::kDamaged;
  return Shape::kNoise;
}

std::vector<std::string> init_lines(Random& a) {
  const std::int64_t n = number(a);
  const std::int64_t inf = a.chance(0.8) ? a.between(2, 400) : a.between(-10, 5600);
  const std::int64_t len = a.chance(0.8) ? a.between(0, 600) : a.between(-10, 6000);
  auto threshold = [&a](int d) { return std::to_string(a.chance(0.8) ? d : a.between(-100, 6000)); };
  // The elements of a braced list are evaluated from left to right, so the draws for the base and
  // the three thresholds keep a fixed order. Function arguments would not give that.
  return {"Au d\xe9marrage on affiche le nombre:",
          std::to_string(n),
          "En base:",
          std::to_string(a.chance(0.9) ? a.between(0, n) : a.between(-100000, 100000)),
          "D\351but al\351atoire:",
          std::to_string(inf),
          "Longueur al\351atoire:",
          std::to_string(len),
          "Couleurs :Palier1:",
          threshold(2500),
          "Couleurs :Palier2:",
          threshold(3200),
          "Couleurs :Palier3:",
          threshold(5000),
          "",
          "Si vous trafiquez ces lignes, gardez leurs leur place.",
          "Le nombre doit \352tre en ligne 2, la base en ligne 4 etc..",
          "Les lignes impaires sont ignor\351es."};
}

std::vector<std::string> portrait_lines(Random& a) {
  std::vector<std::string> l;
  for (int k = 1; k <= 12; ++k) {
    l.push_back("touche F" + std::to_string(k));
    for (int c = 0; c < 2; ++c) {
      const std::int64_t n = std::min<std::int64_t>(number(a), 5500);
      l.push_back(std::to_string(n));
      l.push_back(std::to_string(a.between(2, n)));
    }
  }
  for (const char* s : {"", "1 - Nombre pour la touche", "2 - Base pour la touche",
                        "3 - Nombre pour <Shift> la touche", "4 - Base pour <Shift> la touche"})
    l.push_back(s);
  return l;
}

// `sound` is init_lines or portrait_lines. The line-end style is drawn before the shape is looked
// at, so it uses up a draw even for a file that is not written.
std::optional<std::string> file_of(Random& a, Shape f, std::vector<std::string> (*sound)(Random&)) {
  const bool crlf = a.chance(0.8);
  switch (f) {
    case Shape::kSound: return joined(sound(a), crlf);
    case Shape::kDamaged: return damaged(a, sound(a), crlf);
    case Shape::kNoise: return noise(a);
    default: return std::nullopt;
  }
}

// ------------------------------------------------------------ keys

struct Script {
  std::string text;
  // Counts key presses, not words: a typed text adds its length, and a wait adds nothing.
  int keys = 0;
  bool has_break = false;  // holds a Ctrl-C
  std::map<std::string, int> screens;
};

// Leaves out the words that script_of uses to open another screen, such as End, the full stop, h,
// a, e or the function keys, so that these moves stay in the main loop and the tally of screens
// keeps its meaning.
const std::vector<std::string> kNavigation = {
    "Up",        "Down",      "Left",      "Right",     "Ctrl-Right", "Ctrl-Left", "Alt-Up",    "Alt-Down",
    "Alt-Left",  "Alt-Right", "Ctrl-Up",   "Ctrl-Down", "PgUp",       "PgDn",      "Ctrl-PgUp", "Ctrl-PgDn",
    "+",         "-",         "i",         "I",         "Enter",      "x",         "X",         "c",
    "C",         "v",         "V",         "Ins",       "Home",       "Del",       "Tab",       "Space",
    "Ctrl-Home", "Ctrl-End",  "Backspace", "z",         "0"};
// Enter, End and Esc are missing on purpose: script_of draws one of them to close the plan view
// after these words.
const std::vector<std::string> kPlan = {
    "Up",     "Down",     "Left",    "Right",     "PgUp", "PgDn", "Home", "Ctrl-Right", "Ctrl-Left",
    "Alt-Up", "Alt-Down", "Ctrl-Up", "Ctrl-Down", "F1",   "F2",   "F3",   "F4",         "F5",
    "F6",     "F7",       "F8",      "F9",        "F10",  "h",    "H",    "Space",      "x"};

// Six kinds with equal odds: a number in range, one from -100 to 10, up to 40 nines, nothing, up
// to 150 printable characters, or a small number from 2 to 60.
std::string typed_text(Random& a) {
  switch (a.between(0, 5)) {
    case 0: return std::to_string(number(a));
    case 1: return std::to_string(a.between(-100, 10));
    case 2: return std::string(static_cast<std::size_t>(a.between(1, 40)), '9');
    case 3: return "";
    case 4: {
      std::string s(static_cast<std::size_t>(a.between(1, 150)), ' ');
      for (char& c : s) c = static_cast<char>(a.between(0x20, 0x7E));
      return s;
    }
    default: return std::to_string(a.between(2, 60));
  }
}

// Adds whole scenes until the count of keys reaches `wanted`, so the script may run past it by the
// rest of the last scene. A `wanted` of 0 or less gives an empty script.
Script script_of(Random& a, int wanted) {
  Script s;
  auto word = [&s](const std::string& m, int n = 1) {
    s.text += m + " ";
    s.keys += n;
  };
  // Quotes and backslashes are escaped, but the count uses the plain text: a"b is written as
  // "a\"b" and counts 3 keys. An empty text adds no word, so the Enter that follows is pressed
  // with nothing typed.
  auto type_text = [&](const std::string& t) {
    std::string q = "\"";
    for (char c : t) {
      if (c == '"' || c == '\\') q += '\\';
      q += c;
    }
    if (!t.empty()) word(q + "\"", static_cast<int>(t.size()));
  };
  while (s.keys < wanted) {
    const auto p = a.between(0, 99);
    if (p < 40) {
      ++s.screens["main loop"];
      for (auto n = a.between(1, 8); n > 0; --n) word(a.one_of(kNavigation));
    } else if (p < 50) {
      ++s.screens["portrait keys"];
      word((a.chance(0.5) ? "F" : "Shift-F") + std::to_string(a.between(1, 12)));
    } else if (p < 60) {
      ++s.screens["plan view"];
      word("End");
      for (auto n = a.between(0, 15); n > 0; --n) word(a.one_of(kPlan));
      word(a.one_of(std::vector<std::string>{"Enter", "End", "Esc"}));
    } else if (p < 70) {
      ++s.screens["edit mode"];
      word(".");
      type_text(typed_text(a));
      word("Enter");
      type_text(typed_text(a));
      word("Enter");
      for (auto n = a.between(0, 2); n > 0; --n) word("Enter");
    } else if (p < 78) {
      ++s.screens["save dialog"];
      word((a.chance(0.5) ? "Ctrl-F" : "Alt-F") + std::to_string(a.between(1, 12)));
      word(a.one_of(std::vector<std::string>{"o", "O", "n", "End", "Space"}));
    } else if (p < 86) {
      ++s.screens["screen saver"];
      word(a.one_of(std::vector<std::string>{"e", "E", "p", "P", "Ctrl-E"}));
      for (auto n = a.between(0, 2); n > 0; --n) {
        char w[32];
        // Tenths of a second from 0.0 to 12.0: a draw of 37 gives wait:3.7. It goes straight into
        // the text, not through word(), since it is no key.
        std::snprintf(w, sizeof w, "wait:%.1f", static_cast<double>(a.between(0, 120)) / 10);
        s.text += std::string(w) + " ";
      }
      word(a.one_of(std::vector<std::string>{"Space", "x", "Up", "Enter"}));
    } else if (p < 90) {
      ++s.screens["help"];
      word(a.chance(0.5) ? "h" : "H");
      word("Space");
    } else if (p < 94) {
      ++s.screens["character table"];
      word(a.chance(0.5) ? "a" : "A");
      word("Space");
    } else if (p < 99) {
      ++s.screens["interrupted drawing"];
      word(a.one_of(kNavigation));
      word("!" + a.one_of(std::vector<std::string>{"Up", "Down", "End", "x", "Space", "Alt-Up"}));
    } else if (a.chance(0.1)) {
      ++s.screens["escape"];
      word("Esc");
    } else if (a.chance(0.02)) {
      ++s.screens["console break"];
      s.has_break = true;
      word("Ctrl-C");
    }
  }
  return s;
}

// ------------------------------------------------------------ one run

std::optional<std::string> read_file(const fs::path& p) {
  std::error_code ec;
  // On POSIX systems a folder can be opened for reading, so it is ruled out first; callers then
  // see it as a missing file.
  if (fs::is_directory(p, ec)) return std::nullopt;
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_file(const fs::path& p, const std::string& bytes) {
  // The stream is a temporary, closed at the end of the statement, so the bytes are handed over
  // before the program is started.
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

struct Outcome {
  int status = -1;  // -1: killed at the timeout
  std::string err;
  std::vector<std::string> trace;
};

// Trace and error files lie beside cwd, not in it, so the program's own folder holds only its own
// files. `name` keeps the two runs of a folder apart. cwd must exist, and so must keys.txt when
// the script is in a file.
Outcome run_one(const Options& o, const fs::path& dir, const std::string& name,
                const std::vector<std::string>& args, bool script_in_file) {
  const fs::path trace = dir / (name + ".trace"), err = dir / (name + ".err");
  std::vector<std::string> w = {o.binary, "--headless"};
  if (script_in_file) {
    w.insert(w.end(), {"--keys-file", (dir / "keys.txt").string()});
  } else {
    // An empty script means no key is pressed; the second run of one_run relies on this to show
    // that loading alone changes nothing.
    w.insert(w.end(), {"--keys", ""});
  }
  w.insert(w.end(), {"--trace", trace.string(), "--"});
  w.insert(w.end(), args.begin(), args.end());
  const rosace_test::ProcessEnd end = rosace_test::wait_process(
      rosace_test::start_process(
          {.argv = w, .cwd = dir / "cwd", .env = {}, .stdout_path = {}, .stderr_path = err}),
      o.timeout);
  Outcome s;
  s.status = end.status;
  s.err = read_file(err).value_or("");
  std::ifstream in(trace);
  for (std::string l; std::getline(in, l);) s.trace.push_back(l);
  return s;
}

bool shows(const Outcome& s, const char* what) {
  for (const std::string& l : s.trace)
    if (l.find(what) != std::string::npos) return true;
  return false;
}

// The table of a portrait file in the writer's layout, or nothing.
std::optional<std::array<std::array<std::int32_t, 4>, 13>> table_of(const std::string& text) {
  // Reads five values a key and drops the first, the label line. Then it writes the table out
  // again and compares the bytes, so that any extra line, lost line or other spelling of a number
  // gives nullopt. Rows 1 to 12 are filled.
  portrait::PortraitReader reader{gfx::DosTextReader(text)};
  std::int32_t table[15][4] = {};
  for (int k = 1; k <= 12; ++k) {
    reader.read_value();
    for (int c = 0; c < 4; ++c) table[k][c] = reader.read_value();
  }
  if (portrait::portrait_text(table) != text) return std::nullopt;
  std::array<std::array<std::int32_t, 4>, 13> t{};
  for (int k = 1; k <= 12; ++k)
    for (int c = 0; c < 4; ++c) t[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)] = table[k][c];
  return t;
}

// The portrait file written is whole, in the writer's layout, and holds only
// numbers the program can have as its current number. The save dialog
// stores the current pair unchecked, so the next start may refuse some (a
// base of 0 or 1 or above the number, a number above 5500) with a page:
// exactly those pairs show one, and the others load as they were written.
std::string check_gallery(const std::string& text, const Outcome& read_back, const std::string& after) {
  const auto t = table_of(text);
  if (!t) return "the portrait file written is not in the writer's layout";
  const auto& table = *t;
  // A pair is coded as 2 * key + half: key 1 gives 2 plain and 3 shifted, key 12 gives 24 and 25.
  std::set<int> refused, pages;
  for (int k = 1; k <= 12; ++k) {
    for (int half = 0; half < 2; ++half) {
      const std::int32_t n = table[static_cast<std::size_t>(k)][static_cast<std::size_t>(2 * half)],
                         b = table[static_cast<std::size_t>(k)][static_cast<std::size_t>(2 * half + 1)];
      if (n < 2 || n > 5550)
        return "a number no screen holds in the portrait file: " + std::to_string(n) + " in base " +
               std::to_string(b);
      if (n > kNumberLimit || b < portrait::kMinBase || b > n) refused.insert(2 * k + half);
    }
  }
  for (const std::string& l : read_back.trace) {
    int x = 0, n = 0;
    if (std::sscanf(l.c_str(), "text %d 99 13 \"Ligne %d\"", &x, &n) != 2) continue;
    const int k = (n - 1) / 5 + 1;
    pages.insert(2 * k + (n - (5 * k - 3) >= 2 ? 1 : 0));
  }
  // The sets must match both ways: a page for a good pair fails as surely as a missing page for a
  // refused one. A refused pair is left out of the comparison below, since its values may change.
  if (pages != refused) return "the portrait file written shows other pages than those of its refused pairs";
  const auto t0 = table_of(text), t1 = table_of(after);
  if (!t1) return "the portrait file rewritten is not in the writer's layout";
  for (int k = 1; k <= 12; ++k)
    for (int half = 0; half < 2; ++half)
      if (!refused.count(2 * k + half) &&
          ((*t0)[static_cast<std::size_t>(k)][static_cast<std::size_t>(2 * half)] !=
               (*t1)[static_cast<std::size_t>(k)][static_cast<std::size_t>(2 * half)] ||
           (*t0)[static_cast<std::size_t>(k)][static_cast<std::size_t>(2 * half + 1)] !=
               (*t1)[static_cast<std::size_t>(k)][static_cast<std::size_t>(2 * half + 1)]))
        return "a pair of the portrait file changed in a run without keys";
  return "";
}

// What standard error holds besides the program's own lines ("rosace: ..."),
// which say a file kept, refused or not written.
std::string foreign_lines(const std::string& err) {
  std::string foreign;
  std::size_t start = 0;
  while (start < err.size()) {
    std::size_t end = err.find('\n', start);
    if (end == std::string::npos) end = err.size();
    const std::string line = err.substr(start, end - start);
    // rfind with position 0 tests only the start of the line. An empty line counts as foreign too,
    // and a last line without its end is still looked at.
    if (line.rfind("rosace: ", 0) != 0) foreign += line + "\n";
    start = end + 1;
  }
  return foreign;
}

// The status a run may end with: 0, or 1 after saying which file it could
// not write, where the run's files make a save fail.
std::string status_fault(const Outcome& run, bool save_may_fail) {
  if (run.status == 0) return "";
  if (run.status == 1 && save_may_fail && run.err.find("rosace: cannot write ") != std::string::npos)
    return "";
  // A second run killed at the timeout is reported here as status -1; one_run tests the first run
  // for that beforehand.
  return "status " + std::to_string(run.status);
}

// One object shared by the workers; they change it only while holding g_mutex.
struct Tally {
  std::int64_t runs = 0, keys = 0, failures = 0, breaks = 0, escapes = 0;
  std::map<std::string, std::int64_t> screens;
  std::map<std::string, std::int64_t> failure_kinds;
};

// Guards the tally and the progress lines. It is not recursive: one_run must have let go of it
// before it returns, as the worker locks it next.
std::mutex g_mutex;

// One run; returns the failure, or an empty string.
std::string one_run(const Options& o, std::int64_t i, Tally& tally, fs::path& folder) {
  // Each run has its own generator, so its content does not depend on the thread or the order. The
  // factor keeps neighbouring seeds apart: with a plain sum, run 5 of seed 1 would equal run 4 of
  // seed 2. Unsigned overflow simply wraps.
  Random a(o.seed * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(i));
  folder = fs::path(o.dir) / ("run-" + std::to_string(i));
  std::error_code ec;
  fs::remove_all(folder, ec);
  const fs::path cwd = folder / "cwd";
  fs::create_directories(cwd);

  const Shape fi = draw_shape(a), fp = draw_shape(a);
  // The inner folder keeps INIT.TXT from being empty, so a plain removal cannot clear it away.
  if (fi == Shape::kFolder) fs::create_directories(cwd / "INIT.TXT" / "x");
  if (auto t = file_of(a, fi, init_lines)) write_file(cwd / "INIT.TXT", *t);

  // The portrait file's name: the default mostly, else a name, a DOS path
  // into a folder that exists or not, or several words (no name).
  std::vector<std::string> args;
  std::string portrait = "PORTRAIT.GAL";
  bool writable = fp != Shape::kFolder;
  switch (a.between(0, 19)) {
    case 0:
      args = {"G.GAL"};
      portrait = "G.GAL";
      break;
    case 1:
      // The program gets the DOS form with a backslash, while `portrait` holds the slash form in
      // which this side looks for the file.
      args = {"SOUS\\G.GAL"};
      portrait = "SOUS/G.GAL";
      fs::create_directories(cwd / "SOUS");
      break;
    case 2:
      args = {"ABSENT\\G.GAL"};
      portrait = "ABSENT/G.GAL";
      writable = false;
      break;
    case 3:
      args = {"UN", "DEUX"};
      portrait = "";
      writable = false;
      break;
    default: break;
  }
  // With ABSENT nothing may be put in place, as create_directories would make the very folder that
  // has to be missing.
  if (!portrait.empty() && portrait.find("ABSENT") == std::string::npos) {
    if (fp == Shape::kFolder) {
      fs::create_directories(cwd / portrait / "x");
    } else if (auto t = file_of(a, fp, portrait_lines)) {
      write_file(cwd / portrait, *t);
    }
  }

  const Script script = script_of(a, o.keys);
  write_file(folder / "keys.txt", script.text);
  {
    std::lock_guard<std::mutex> l(g_mutex);
    tally.keys += script.keys;
    for (const auto& [k, v] : script.screens) tally.screens[k] += v;
  }

  const Outcome one = run_one(o, folder, "run1", args, true);
  if (one.status == -1) return "no end within " + std::to_string(o.timeout) + " s";
  if (const std::string foreign = foreign_lines(one.err); !foreign.empty())
    return "standard error: " + foreign.substr(0, 400);
  // A run that dies on the way leaves a trace without this last line, and a differing number shows
  // that the program meant another end.
  if (one.trace.empty() || one.trace.back() != "exit " + std::to_string(one.status))
    return "the trace does not end with the exit";
  // 130 is the usual status for an interrupt (128 + 2) and passes only if the script held a
  // Ctrl-C. The file checks are skipped, since a broken-off run need not have saved.
  if (one.status == 130 && script.has_break) {
    std::lock_guard<std::mutex> l(g_mutex);
    ++tally.breaks;
    return "";
  }
  // A portrait file in a folder that does not exist, or a folder in the
  // place of a file, cannot be written.
  const bool save_may_fail = !writable || fi == Shape::kFolder;
  if (std::string fault = status_fault(one, save_may_fail); !fault.empty()) return fault;

  const bool init_file = fi != Shape::kFolder;
  // Both files are read before the second run, which may write them again; these copies are what
  // it is measured against.
  const auto init = read_file(cwd / "INIT.TXT");
  const auto gallery = portrait.empty() ? std::nullopt : read_file(cwd / portrait);
  if (init_file && !init) return "INIT.TXT not written";
  // Past this line a writable portrait file has content, which the dereference of `gallery` below
  // needs.
  if (writable && !gallery) return "the portrait file not written";

  const Outcome two = run_one(o, folder, "run2", args, false);
  if (std::string fault = status_fault(two, save_may_fail); !fault.empty())
    return fault + " when the files are read back";
  if (const std::string foreign = foreign_lines(two.err); !foreign.empty())
    return "standard error when the files are read back: " + foreign.substr(0, 400);
  // A folder in the place of INIT.TXT stays, and is said again.
  if (init_file && shows(two, "Erreur fichier INIT.TXT")) return "the INIT.TXT written gives a message";
  if (init_file && shows(two, "B I E N V E N U E")) return "the INIT.TXT written is not found";
  if (writable) {
    std::string failure = check_gallery(*gallery, two, read_file(cwd / portrait).value_or(""));
    if (!failure.empty()) return failure;
  }
  if (writable && shows(two, "F I C H I E R   P O R T R A I T"))
    return "the portrait file written is not found";
  // For a folder both sides are nullopt and so equal.
  if (read_file(cwd / "INIT.TXT") != init) return "INIT.TXT changed in a run without keys";
  return "";
}

// On a match it moves i onto the value, and the loop in main then steps past it. A missing value
// ends the program with status 2.
bool option(int& i, int argc, char** argv, const char* name, std::string& value) {
  if (std::strcmp(argv[i], name) != 0) return false;
  if (i + 1 >= argc) {
    std::fprintf(stderr, "rosace_soak: %s needs a value\n", name);
    std::exit(2);
  }
  value = argv[++i];
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string v;
    if (option(i, argc, argv, "--runs", v))
      o.runs = std::atoll(v.c_str());
    else if (option(i, argc, argv, "--jobs", v))
      o.jobs = std::atoi(v.c_str());
    else if (option(i, argc, argv, "--keys", v))
      o.keys = std::atoi(v.c_str());
    else if (option(i, argc, argv, "--seed", v))
      o.seed = std::strtoull(v.c_str(), nullptr, 10);
    else if (option(i, argc, argv, "--only", v))
      o.only = std::atoll(v.c_str());
    else if (option(i, argc, argv, "--timeout", v))
      o.timeout = std::atoi(v.c_str());
    else if (option(i, argc, argv, "--binary", v))
      o.binary = v;
    else if (option(i, argc, argv, "--dir", v))
      o.dir = v;
    else {
      std::fprintf(
          stderr,
          "usage: rosace_soak [--runs N] [--jobs J] [--keys K] [--seed S] [--only I] [--timeout SEC]\n"
          "                   [--binary PATH] [--dir DIR]\n");
      return 2;
    }
  }
  if (o.jobs < 1) o.jobs = 1;
  if (o.dir.empty()) {
    // mkdtemp replaces the X's in the buffer itself, so it needs the string's writable data and
    // leaves the real name in `model`.
    std::string model = (fs::temp_directory_path() / "rosace-soak-XXXXXX").string();
    if (::mkdtemp(model.data()) == nullptr) {
      std::perror("rosace_soak: mkdtemp");
      return 2;
    }
    o.dir = model;
  }
  fs::create_directories(o.dir);
  // The program is started in another working folder, so the paths passed to it must not be
  // relative.
  o.dir = fs::absolute(o.dir).string();
  if (o.only >= 0) o.jobs = 1;

  const auto start = std::chrono::steady_clock::now();
  Tally tally;
  // Workers take run numbers from this counter until it reaches `last`. With --only 7 it goes from
  // 7 to 8, which is a single run.
  std::atomic<std::int64_t> next{o.only >= 0 ? o.only : 0};
  const std::int64_t last = o.only >= 0 ? o.only + 1 : o.runs;
  std::vector<std::thread> workers;
  for (int j = 0; j < o.jobs; ++j) {
    workers.emplace_back([&] {
      for (std::int64_t i; (i = next++) < last;) {
        fs::path folder;
        const std::string failure = one_run(o, i, tally, folder);
        // Taken only after the run, so the runs themselves go on side by side.
        std::lock_guard<std::mutex> l(g_mutex);
        ++tally.runs;
        if (!failure.empty()) {
          ++tally.failures;
          // Groups failures by the text before the first colon: "standard error: ..." counts as
          // "standard error". Without a colon the whole text is the kind.
          ++tally.failure_kinds[failure.substr(0, failure.find(':'))];
          std::printf("FAIL run %" PRId64 " (--seed %" PRIu64 " --only %" PRId64 "): %s\n  folder %s\n", i,
                      o.seed, i, failure.c_str(), folder.c_str());
          std::fflush(stdout);
        } else if (o.only < 0) {
          std::error_code ec;
          fs::remove_all(folder, ec);
        }
        if (tally.runs % 500 == 0) {
          std::printf("... %" PRId64 " runs, %" PRId64 " failures\n", tally.runs, tally.failures);
          std::fflush(stdout);
        }
      }
    });
  }
  // After the joins no worker is left, so the tally can be read without the lock.
  for (std::thread& t : workers) t.join();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  std::printf("soak: %" PRId64 " runs, %" PRId64 " keys, %" PRId64 " failures (%" PRId64
              " ended by a console break) in %.0f s with %d jobs, seed %" PRIu64 "\n",
              tally.runs, tally.keys, tally.failures, tally.breaks, seconds, o.jobs, o.seed);
  std::printf("screens entered:");
  for (const auto& [k, v] : tally.screens) std::printf(" %s %" PRId64 ";", k.c_str(), v);
  std::printf("\n");
  for (const auto& [k, v] : tally.failure_kinds) std::printf("  %" PRId64 " x %s\n", v, k.c_str());
  // Removes the whole folder, also one named with --dir; a failure or --only keeps it.
  if (tally.failures == 0 && o.only < 0) {
    std::error_code ec;
    fs::remove_all(o.dir, ec);
  }
  return tally.failures == 0 ? 0 : 1;
}
