// The whole program, run in this process to its end on fuzzed input: an
// INIT.TXT, a portrait file and a sequence of keys (any key value, typed
// bytes of any value, timed waits, keys that interrupt a drawing). Checks
// that every run ends normally, that no screen polls the keyboard without
// end, and that the two files it leaves load again without a word (but the
// pages of pairs the save dialog stored as they were).
//
// Input: up to three parts separated by a line "##": the bytes of INIT.TXT,
// the bytes of PORTRAIT.GAL, the keys. A part "!absent" leaves the file out
// (a missing part too), a part "!folder" puts a folder in its place. Keys,
// byte by byte:
//   0x01..0x7F  that character (0x03, the console break, gives Enter)
//   0x80..0xE5  an extended key of the program (arrows, Fn, Ctrl-/Alt-/Shift-Fn ...)
//   0xF0 d      the next key comes d tenths of a second later (waits add up to 60 s)
//   0xF1        the next key comes during a drawing (as a key held down)
//   0xF2 s      the extended key of scan code s
//   0xF3 c      the character c (any byte but 0 and 3)
//   0xF4 n ...  the next n bytes typed in turn (0 and 3 skipped)
//   0xF5..0xFA  End, '.', E, H, A, Ins
//   others      Enter
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "fuzz_support.h"
#include "graphics/dostext.h"
#include "graphics/platform/backend.h"
#include "graphics/platform/dos_keys.h"
#include "graphics/platform/platform.h"
#include "graphics/platform/run.h"
#include "graphics/platform/test_hooks.h"
#include "numtheory/limits.h"
#include "portrait/portrait_file.h"

namespace {

using rosace_fuzz::check;
using rosace_fuzz::fail;

// Keys a run may take: enough to pass through several screens, few enough
// that a run with large figures stays short.
constexpr std::size_t kMaxKeys = 120;
// Polls without a key read that no screen reaches: the figure and the plan
// view of numbers near 5500 take under 100 000, the screen saver one an
// elapsed millisecond, and an input waits 60 s at most.
constexpr std::int64_t kPollBudget = 2'000'000;
std::int64_t g_poll_budget = kPollBudget;
constexpr std::int64_t kEpochMs = 978307200000;  // as the headless clock
constexpr int kBreak = 3;

// The extended keys a byte 0x80..0xE5 stands for, by its place in this list
// (the corpus's bytes index it: the order stays): the grey keys with their
// Ctrl and Alt forms, then the function keys plain, with Shift, Ctrl, Alt.
constexpr int kGreyKeys[] = {
    dos_key::kUp,        dos_key::kDown,     dos_key::kLeft,     dos_key::kRight,    dos_key::kPgUp,
    dos_key::kPgDn,      dos_key::kHome,     dos_key::kEnd,      dos_key::kIns,      dos_key::kDel,
    dos_key::kCtrlRight, dos_key::kCtrlLeft, dos_key::kCtrlUp,   dos_key::kCtrlDown, dos_key::kAltUp,
    dos_key::kAltDown,   dos_key::kAltLeft,  dos_key::kAltRight, dos_key::kCtrlPgUp, dos_key::kCtrlPgDn,
    dos_key::kCtrlHome,  dos_key::kCtrlEnd,
};
using ExtendedKeys =
    std::array<int, std::size(kGreyKeys) + std::size(dos_key::kModifiers) * dos_key::kFunctionKeys>;
constexpr ExtendedKeys kExtendedKeys = [] {
  ExtendedKeys keys{};
  std::size_t next = 0;
  for (const int key : kGreyKeys) keys[next++] = key;
  for (const dos_key::Modifier modifier : dos_key::kModifiers) {
    for (int k = 1; k <= dos_key::kFunctionKeys; ++k) keys[next++] = dos_key::function_key(modifier, k);
  }
  return keys;
}();

struct FuzzKey {
  int value = 0;
  std::int64_t delay_ms = 0;
  bool during_drawing = false;
};

std::vector<FuzzKey> decode_keys(std::string_view bytes) {
  std::vector<FuzzKey> keys;
  FuzzKey next;
  auto add = [&](int value) {
    if (keys.size() >= kMaxKeys) return;
    next.value = value;
    keys.push_back(next);
    next = FuzzKey{};
  };
  for (std::size_t i = 0; i < bytes.size() && keys.size() < kMaxKeys; ++i) {
    const unsigned b = static_cast<unsigned char>(bytes[i]);
    const bool more = i + 1 < bytes.size();
    if (b == 0 || b == kBreak) {
      add(13);
    } else if (b < 0x80) {
      add(static_cast<int>(b));
    } else if (b <= 0xE5) {
      add(kExtendedKeys[(b - 0x80) % kExtendedKeys.size()]);
    } else if (b == 0xF0 && more) {
      next.delay_ms =
          std::min<std::int64_t>(next.delay_ms + 100 * static_cast<unsigned char>(bytes[++i]), 60000);
    } else if (b == 0xF1) {
      next.during_drawing = true;
    } else if (b == 0xF2 && more) {
      const int s = static_cast<unsigned char>(bytes[++i]);
      if (s != 0) add(-s);
    } else if (b == 0xF3 && more) {
      const int c = static_cast<unsigned char>(bytes[++i]);
      if (c != 0 && c != kBreak) add(c);
    } else if (b == 0xF4 && more) {
      std::size_t n = static_cast<unsigned char>(bytes[++i]);
      for (; n > 0 && i + 1 < bytes.size(); --n) {
        const int c = static_cast<unsigned char>(bytes[++i]);
        if (c != 0 && c != kBreak) add(c);
      }
    } else {
      static constexpr std::array<int, 6> kShort{-0x4F, '.', 'E', 'H', 'A', -0x52};
      add(b >= 0xF5 && b <= 0xFA ? kShort[b - 0xF5] : 13);
    }
  }
  return keys;
}

// A keyboard that types the decoded keys: one key an idle poll once its
// delay has passed (a key that comes during a drawing also at busy polls),
// without waiting for the program to read the one before, as a person
// typing ahead does. At the first idle poll after the last key the window
// closes, so the program leaves through its normal shutdown. The clock runs
// as the headless one: 1 ms an idle poll.
class FuzzBackend final : public gfx::Backend {
 public:
  explicit FuzzBackend(std::vector<FuzzKey> keys) : keys_(std::move(keys)) {}
  bool open(std::string&) override { return true; }
  void close() override {}
  void poll(gfx::PollKind kind, const gfx::Screen&, gfx::KeySink& sink) override {
    if (kind == gfx::PollKind::kIdle) ++now_;
    if (next_ >= keys_.size()) {
      if (kind == gfx::PollKind::kIdle && !closed_) {
        sink.window_closed();
        closed_ = true;
      }
      return;
    }
    const FuzzKey& key = keys_[next_];
    if (kind == gfx::PollKind::kBusy && !key.during_drawing) return;
    if (now_ - last_release_ < key.delay_ms) return;
    sink.push_key(key.value);
    ++next_;
    last_release_ = now_;
  }
  void bell() override {}
  std::int64_t now_ms() override { return now_; }

 private:
  std::vector<FuzzKey> keys_;
  std::size_t next_ = 0;
  bool closed_ = false;
  std::int64_t now_ = kEpochMs;
  std::int64_t last_release_ = kEpochMs;
};

int run_program(std::vector<FuzzKey> keys, const char* trace) {
  // A window's rules, not the headless ones: the keys come from the
  // backend, and the run ends when it closes.
  std::string a0 = "rosace", a1 = "--trace", a2 = trace;
  std::array<char*, 4> argv{a0.data(), a1.data(), a2.data(), nullptr};
  return gfx::run(3, argv.data(), &rosace_main,
                  {.backend = std::make_unique<FuzzBackend>(std::move(keys)), .poll_budget = g_poll_budget});
}

enum class Kind { kAbsent, kFolder, kFile };

Kind place(const char* name, std::string_view part, bool given) {
  if (!given || part == "!absent") return Kind::kAbsent;
  if (part == "!folder") {
    std::filesystem::create_directory(name);
    return Kind::kFolder;
  }
  rosace_fuzz::write_file(name, part);
  return Kind::kFile;
}

bool contains(const std::vector<std::string>& lines, std::string_view what) {
  for (const std::string& line : lines)
    if (line.find(what) != std::string::npos) return true;
  return false;
}

// With ROSACE_FUZZ_KEEP=DIR the traces of every run are kept in DIR
// (0001-trace1.txt, ...), to see what an input did.
void keep_trace(const char* name) {
  static int count = 0;
  const char* dir = std::getenv("ROSACE_FUZZ_KEEP");
  if (dir == nullptr || *dir == '\0') return;
  if (name == std::string_view("trace1.txt")) ++count;
  char prefix[16];
  std::snprintf(prefix, sizeof prefix, "%04d-", count);
  std::error_code ec;
  std::filesystem::copy_file(name, std::filesystem::path(dir) / (prefix + std::string(name)),
                             std::filesystem::copy_options::overwrite_existing, ec);
}

using Table = std::array<std::array<std::int32_t, 4>, 13>;

// The table of a portrait file in the writer's layout.
Table read_table(const std::string& text) {
  portrait::PortraitReader reader{gfx::DosTextReader(text)};
  std::int32_t table[15][4] = {};
  for (int k = 1; k <= 12; ++k) {
    reader.read_value();
    for (int c = 0; c < 4; ++c) table[k][c] = reader.read_value();
  }
  check(portrait::portrait_text(table) == text, "a portrait file written is not in the writer's layout");
  Table t{};
  for (int k = 1; k <= 12; ++k)
    for (int c = 0; c < 4; ++c) t[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)] = table[k][c];
  return t;
}

// The portrait file written is whole, in the writer's layout, and every
// number in it is one the program can hold as its current number. The save
// dialog stores the current pair without a check, so a pair the loader
// refuses (a base of 0, 1 or above its number, a number above 5500) may be
// there: the next start shows its page and replaces it. Exactly those pairs
// show a page; the others load as they were written.
void check_gallery(const std::string& text, const std::vector<std::string>& trace, const std::string& after) {
  const Table table = read_table(text);
  std::set<int> refused;  // 2k + 0 for Fk, 2k + 1 for Shift-Fk
  for (int k = 1; k <= 12; ++k) {
    for (int half = 0; half < 2; ++half) {
      const std::int32_t n = table[static_cast<std::size_t>(k)][static_cast<std::size_t>(2 * half)],
                         b = table[static_cast<std::size_t>(k)][static_cast<std::size_t>(2 * half + 1)];
      const std::string where = "F" + std::to_string(k) + (half ? " shifted" : "") + ": " +
                                std::to_string(n) + " in base " + std::to_string(b);
      check(n >= 2 && n <= kTableCapacity, "a number no screen holds in the portrait file, " + where);
      if (n > kNumberLimit || b < portrait::kMinBase || b > n) refused.insert(2 * k + half);
    }
  }
  std::set<int> paged;
  for (const std::string& line : trace) {
    int x = 0, n = 0;
    if (std::sscanf(line.c_str(), "text %d 99 13 \"Ligne %d\"", &x, &n) != 2) continue;
    const int k = (n - 1) / 5 + 1;
    paged.insert(2 * k + (n - (5 * k - 3) >= 2 ? 1 : 0));
  }
  check(paged == refused, "the portrait file written shows other pages than those of its refused pairs");
  const Table again = read_table(after);
  for (int k = 1; k <= 12; ++k)
    for (int half = 0; half < 2; ++half)
      check(refused.count(2 * k + half) == 1 ||
                (table[static_cast<std::size_t>(k)][static_cast<std::size_t>(2 * half)] ==
                     again[static_cast<std::size_t>(k)][static_cast<std::size_t>(2 * half)] &&
                 table[static_cast<std::size_t>(k)][static_cast<std::size_t>(2 * half + 1)] ==
                     again[static_cast<std::size_t>(k)][static_cast<std::size_t>(2 * half + 1)]),
            "a pair of PORTRAIT.GAL changed in a run without keys");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  rosace_fuzz::work_folder();
  // ROSACE_FUZZ_POLL_BUDGET=N tries another bound (to measure a screen).
  const char* budget = std::getenv("ROSACE_FUZZ_POLL_BUDGET");
  g_poll_budget = budget != nullptr ? std::atoll(budget) : kPollBudget;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LLVMFuzzerInitialize(nullptr, nullptr);
  rosace_fuzz::clear_work_folder();

  const std::string_view input(reinterpret_cast<const char*>(data), size);
  constexpr std::string_view kSeparator = "\n##\n";
  std::array<std::string_view, 3> parts{};
  std::size_t given = 0, pos = 0;
  while (given < 3) {
    const std::size_t end = given < 2 ? input.find(kSeparator, pos) : std::string_view::npos;
    if (end == std::string_view::npos) {
      parts[given++] = input.substr(pos);
      break;
    }
    parts[given++] = input.substr(pos, end - pos);
    pos = end + kSeparator.size();
  }
  const Kind init = place("INIT.TXT", parts[0], given > 0);
  const Kind gallery = place("PORTRAIT.GAL", parts[1], given > 1);

  // With ROSACE_FUZZ_TWICE=1 the first run is made twice from the same
  // files: a run that differs shows state left over from the run before.
  std::optional<std::string> first_trace;
  if (const char* twice = std::getenv("ROSACE_FUZZ_TWICE"); twice != nullptr && *twice == '1') {
    run_program(decode_keys(parts[2]), "trace1.txt");
    first_trace = rosace_fuzz::read_file("trace1.txt");
    rosace_fuzz::clear_work_folder();
    place("INIT.TXT", parts[0], given > 0);
    place("PORTRAIT.GAL", parts[1], given > 1);
  }

  const int status = run_program(decode_keys(parts[2]), "trace1.txt");
  keep_trace("trace1.txt");
  if (first_trace)
    check(rosace_fuzz::read_file("trace1.txt") == first_trace, "the same run twice gave two traces");
  if (status == gfx::kPollBudgetStatus) fail("a screen polled the keyboard without end");
  // A folder in place of a file cannot be written at the end: said, status 1.
  const int saved = init == Kind::kFolder || gallery == Kind::kFolder ? 1 : 0;
  check(status == saved, "the run ended with status " + std::to_string(status));

  // Both files were written at the end (unless a folder stands in their
  // place), and load again without a page or a message.
  const auto init_text = rosace_fuzz::read_file("INIT.TXT");
  const auto gallery_text = rosace_fuzz::read_file("PORTRAIT.GAL");
  check(init == Kind::kFolder || init_text.has_value(), "INIT.TXT was not written");
  check(gallery == Kind::kFolder || gallery_text.has_value(), "PORTRAIT.GAL was not written");

  const int again = run_program({}, "trace2.txt");
  keep_trace("trace2.txt");
  check(again == saved, "the run that reads the files back ended with status " + std::to_string(again));
  const std::vector<std::string> trace = rosace_fuzz::read_lines("trace2.txt");
  if (gallery_text) check_gallery(*gallery_text, trace, rosace_fuzz::read_file("PORTRAIT.GAL").value_or(""));
  if (init != Kind::kFolder)
    check(!contains(trace, "Erreur fichier INIT.TXT"), "the INIT.TXT written does not load cleanly");
  if (init != Kind::kFolder) check(!contains(trace, "B I E N V E N U E"), "INIT.TXT was not found again");
  if (gallery != Kind::kFolder)
    check(!contains(trace, "F I C H I E R   P O R T R A I T"), "PORTRAIT.GAL was not found again");
  check(rosace_fuzz::read_file("INIT.TXT") == init_text, "INIT.TXT changed in a run without keys");
  return 0;
}
