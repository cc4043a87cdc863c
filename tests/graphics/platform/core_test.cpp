// The platform core run in this process under gfx::run: texts and pixels,
// the key reader's bytes, the end of a run, the console (cells, wrap and scroll, bells, line
// input), the virtual clock and the generator, the trace's quoting and the
// PNG snapshots.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "graphics/platform/backend.h"
#include "graphics/platform/platform.h"
#include "graphics/platform/trace.h"
#include "in_process_run.h"

namespace {
namespace fs = std::filesystem;

using rosace_test::InProcessRun;
using rosace_test::run_headless_in_process;

std::string read_all(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void open_screen() { gfx::initgraph(nullptr, nullptr, ""); }

TEST(Texts, GlyphsSetPixelsOnlyAndAreClipped) {
  InProcessRun r = run_headless_in_process("", [] {
    open_screen();
    gfx::putpixel(101, 100, 5);  // under a blank part of the glyph
    gfx::setcolor(13);
    gfx::outtextxy(100, 100, "\xdb\x20");  // a full block, then a blank
    gfx::outtextxy(636, 200, "\xdb\xdb");  // half of the first on screen
    gfx::outtextxy(-4, 300, "\xdb");
    gfx::outtextxy(10, 476, "\xdb");
    gfx::moveto(3, 4);
    gfx::outtextxy(50, 50, "x");  // the position does not move
    gfx::lineto(3, 6);
    return 0;
  });
  ASSERT_TRUE(r.snapshot);
  const auto& s = *r.snapshot;
  EXPECT_EQ(s.at(100, 100), 13);
  EXPECT_EQ(s.at(107, 107), 13);
  EXPECT_EQ(s.at(108, 100), 0);
  EXPECT_EQ(s.at(639, 200), 13);
  EXPECT_EQ(s.at(0, 300), 13);
  EXPECT_EQ(s.at(3, 300), 13);
  EXPECT_EQ(s.at(4, 300), 0);
  EXPECT_EQ(s.at(10, 479), 13);
  EXPECT_EQ(s.at(3, 5), 13);
}

TEST(Keys, GetchGivesZeroThenTheScanCode) {
  std::vector<int> got;
  run_headless_in_process("Alt-F12 x", [&got] {
    open_screen();
    for (int i = 0; i < 3; ++i) got.push_back(gfx::getch());
    got.push_back(gfx::getch());  // the script is used up: Esc
    return 0;
  });
  EXPECT_EQ(got, (std::vector<int>{0, 0x8C, 'x', 27}));
}

TEST(Keys, WithoutAScriptTheRunEndsAtTheFirstWait) {
  int reads = 0;
  InProcessRun r = run_headless_in_process("", [&reads] {
    open_screen();
    while (gfx::getch() != 27) ++reads;
    return 4;
  });
  EXPECT_EQ(reads, 0);
  EXPECT_EQ(r.status, 4);
  EXPECT_EQ(r.trace.back(), "exit 4");
}

TEST(Ending, TheTraceGivesTheStatusAsTheSystemPassesItOn) {
  InProcessRun r = run_headless_in_process("", [] { return 256 + 9; });
  EXPECT_EQ(r.status, 265);
  EXPECT_EQ(r.trace, std::vector<std::string>{"exit 9"});
  InProcessRun e = run_headless_in_process("", [] {
    gfx::exit_program(-1);
    return 0;
  });
  EXPECT_EQ(e.trace, std::vector<std::string>{"exit 255"});
}

TEST(Console, TextBellsAndQuoting) {
  InProcessRun r = run_headless_in_process("", [] {
    open_screen();
    gfx::console_write("ab\a\acd");
    gfx::console_printf("%d \"%s\"\\\n", 42, "\x82");
    gfx::bell();
    gfx::console_write("\a");
    return 0;
  });
  std::vector<std::string> events;
  for (const auto& l : r.trace)
    if (l.rfind("console", 0) == 0 || l == "bell") events.push_back(l);
  EXPECT_EQ(events, (std::vector<std::string>{"console \"ab\"", "bell", "bell", "console \"cd\"",
                                              "console \"42 \\\"\\x82\\\"\\\\\\x0a\"", "bell", "bell"}));
}

TEST(Console, CellsAreOpaqueWhiteOnBlackAndGotoxyPlacesThem) {
  InProcessRun r = run_headless_in_process("", [] {
    open_screen();
    // A record of the program's count (15) sets every entry but 15.
    gfx::PaletteRecord record;
    record.size = 15;
    for (int i = 0; i < 15; ++i) record.colours[i] = static_cast<std::int8_t>(i + 1);
    gfx::setallpalette(record);
    for (int x = 0; x < 640; ++x)
      for (int y = 16; y < 32; ++y) gfx::putpixel(x, y, 3);
    gfx::gotoxy(3, 2);
    gfx::console_write("\xdb ");  // full block, blank
    gfx::gotoxy(0, 5);            // out of range: the cursor stays
    gfx::console_write("\xdb");
    gfx::gotoxy(80, 30);
    gfx::console_write("\xdb");  // the last cell: the screen then scrolls
    return 0;
  });
  ASSERT_TRUE(r.snapshot);
  const auto& s = *r.snapshot;
  // After the scroll, row 2 (y 16..31) is at y 0..15.
  EXPECT_EQ(s.at(16, 0), 15);
  EXPECT_EQ(s.at(23, 15), 15);
  EXPECT_EQ(s.at(24, 0), 0);  // the blank cell is drawn in black over the 3s
  EXPECT_EQ(s.at(31, 15), 0);
  EXPECT_EQ(s.at(32, 0), 15);  // the cursor stayed after the blank
  EXPECT_EQ(s.at(40, 0), 3);
  EXPECT_EQ(s.at(0, 0), 3);       // not a console cell: untouched
  EXPECT_EQ(s.at(632, 448), 15);  // the last cell, one row up
  EXPECT_EQ(s.at(632, 464), 0);   // the new bottom row is black
  EXPECT_EQ(s.palette[15], 0xFFFFFFu);
}

// A cell of the console (8 x 16 pixels), or with col -1 a whole row, and
// whether anything in it is lit.
struct Lit {
  int col, row;
  bool lit;
};

struct ScrollCase {
  const char* name;
  std::function<void()> write;
  std::vector<Lit> expected;
};

TEST(Console, WrapsAtColumn80AndScrollsAtTheBottom) {
  const std::vector<ScrollCase> cases = {
      {"a full row wraps, CR goes back, the 31st row scrolls",
       [] {
         gfx::console_write(std::string(81, '\xdb'));  // the 81st at the start of row 2
         gfx::console_write("\r\xdb");                 // CR: back to column 1 of row 2
         for (int i = 0; i < 28; ++i) gfx::console_write("\n");
         gfx::console_write("\xdb");    // row 30
         gfx::console_write("\n\xdb");  // one scroll: rows move up 16 pixels
       },
       // Row 1 scrolled off; row 2 (with its block at column 1) is now row 1,
       // the block of row 30 is on row 29, the last one on the new row 30.
       {{0, 0, true}, {1, 0, false}, {0, 1, false}, {0, 27, false}, {0, 28, true}, {0, 29, true}}},
      {"35 lines on 30 rows",
       [] {
         for (int i = 1; i <= 35; ++i) gfx::console_printf("ligne %d\n", i);
       },
       // "ligne 7" is on the top row, "ligne 35" on row 29, and the cursor
       // row, the last, is empty.
       {{-1, 0, true}, {-1, 28, true}, {-1, 29, false}, {6, 0, true}, {7, 0, false}}},
  };
  for (const ScrollCase& c : cases) {
    InProcessRun r = run_headless_in_process("", [&c] {
      open_screen();
      c.write();
      return 0;
    });
    ASSERT_TRUE(r.snapshot) << c.name;
    for (const Lit& cell : c.expected) {
      const int x0 = cell.col < 0 ? 0 : cell.col * 8, x1 = cell.col < 0 ? 640 : x0 + 8;
      int lit = 0;
      for (int y = cell.row * 16; y < cell.row * 16 + 16; ++y)
        for (int x = x0; x < x1; ++x) lit += r.snapshot->at(x, y) != 0;
      EXPECT_EQ(lit > 0, cell.lit) << c.name << ": column " << cell.col << " row " << cell.row;
    }
  }
}

TEST(Console, LineInputKeepsAtMostItsLengthAndEditsWithBackspace) {
  std::vector<std::string> lines;
  InProcessRun r = run_headless_in_process(
      "\"abcdefg\" Backspace Enter Backspace x Enter \"q\" Esc Up Tab Enter z", [&lines] {
        open_screen();
        lines.push_back(gfx::console_gets(5));
        lines.push_back(gfx::console_gets(5));
        lines.push_back(gfx::console_gets(5));
        lines.push_back(gfx::console_gets(5));  // the script ends in the middle
        lines.push_back(gfx::console_gets(5));  // and after
        return 0;
      });
  EXPECT_EQ(lines, (std::vector<std::string>{"abcd", "x", "q", "", ""}));
  EXPECT_EQ(
      r.trace.lines_with("input"),
      (std::vector<std::string>{"input \"abcd\"", "input \"x\"", "input \"q\"", "input \"\"", "input \"\""}));
  EXPECT_TRUE(r.trace.lines_with("console").empty());  // the echo is not console output
  ASSERT_TRUE(r.snapshot);
  // "abcd" on row 1 ("e" erased), "x" on row 2, "q" on row 3.
  auto cell_sum = [&](int col, int row) {
    int sum = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 8; ++x) sum += r.snapshot->at(col * 8 + x, row * 16 + y);
    return sum;
  };
  EXPECT_GT(cell_sum(3, 0), 0);  // 'd'
  EXPECT_EQ(cell_sum(4, 0), 0);  // 'e', erased
  EXPECT_GT(cell_sum(0, 1), 0);  // 'x'
  EXPECT_GT(cell_sum(0, 2), 0);  // 'q'
  EXPECT_EQ(cell_sum(1, 2), 0);
}

TEST(Clock, VirtualMillisecondsAndTheGenerator) {
  std::vector<long long> seen;
  run_headless_in_process("x", [&seen] {
    open_screen();
    seen.push_back(gfx::clock_seconds());
    seen.push_back(gfx::clock_millis());
    for (int i = 0; i < 1500; ++i) gfx::kbhit();  // busy polls take no time
    gfx::getch();                                 // one idle poll releases x
    seen.push_back(gfx::clock_millis());
    for (int i = 0; i < 1500; ++i) gfx::kbhit_idle();  // Escs pile up after the script
    seen.push_back(gfx::clock_seconds());
    seen.push_back(gfx::clock_millis());
    gfx::srand(7);
    int a = gfx::rand();
    gfx::srand(7);
    seen.push_back(a == gfx::rand());
    bool in_range = true;
    for (int i = 0; i < 10000; ++i) {
      int v = gfx::rand();
      in_range = in_range && v >= 0 && v <= gfx::kRandMax;
    }
    seen.push_back(in_range);
    return 0;
  });
  EXPECT_EQ(seen, (std::vector<long long>{978307200, 0, 1, 978307201, 501, 1, 1}));
  EXPECT_EQ(gfx::difftime(10, 4), 6.0);
}

TEST(Clock, RunsWhileTheScreenIsClosedToo) {
  std::vector<long long> seen;
  run_headless_in_process("wait:0.01 x", [&seen] {
    int polls = 0;
    while (!gfx::kbhit_idle() && polls < 100000) ++polls;  // before the screen opens
    seen.push_back(polls);
    seen.push_back(gfx::clock_millis());
    return 0;
  });
  EXPECT_EQ(seen, (std::vector<long long>{9, 10}));
}

struct QuoteCase {
  std::string bytes;
  std::string quoted;
};

// The quoting of the trace's "S", written out, for the layer and for the
// tests' own helper that builds expected lines; and as the trace's text and
// console lines carry it.
TEST(Trace, QuotingOfBytes) {
  const std::vector<QuoteCase> cases = {
      {"P\x82riode unique", R"("P\x82riode unique")"},
      {"a\"b\\c", R"("a\"b\\c")"},
      {std::string("\x00\x1f", 2), R"("\x00\x1f")"},
      {" !~", R"(" !~")"},
      {"\x7f\x80\xff", R"("\x7f\x80\xff")"},
      {"\t\r\n", R"("\x09\x0d\x0a")"},
      {"AZaz09#[]", R"("AZaz09#[]")"},
      {"", R"("")"},
  };
  for (const QuoteCase& c : cases) {
    EXPECT_EQ(gfx::trace_quote(c.bytes), c.quoted);
    EXPECT_EQ(rosace_test::trace_quote(c.bytes), c.quoted);
    InProcessRun r = run_headless_in_process("", [&c] {
      open_screen();
      gfx::outtextxy(0, 0, c.bytes);
      if (!c.bytes.empty()) gfx::console_write(c.bytes);
      return 0;
    });
    EXPECT_TRUE(r.trace.has_line("text 0 0 15 " + c.quoted)) << c.quoted;
    if (!c.bytes.empty()) {
      EXPECT_TRUE(r.trace.has_line("console " + c.quoted)) << c.quoted;
    }
  }
  EXPECT_EQ(rosace_test::text_line(1, 43, 14, "P\x82riode unique"), "text 1 43 14 \"P\\x82riode unique\"");
}

TEST(Png, RoundTripKeepsIndicesAndPaletteAndIsByteStable) {
  gfx::Screen screen;
  for (int y = 0; y < gfx::kScreenHeight; ++y)
    for (int x = 0; x < gfx::kScreenWidth; ++x)
      screen.pixels[static_cast<std::size_t>(y * gfx::kScreenWidth + x)] =
          static_cast<std::uint8_t>((x * 7 + y * 3) % 16);
  screen.palette = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
  fs::path dir = fs::path(::testing::TempDir()) / ("gfx-png-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  ASSERT_TRUE(gfx::write_png(screen, (dir / "a.png").string()));
  ASSERT_TRUE(gfx::write_png(screen, (dir / "b.png").string()));
  EXPECT_EQ(read_all(dir / "a.png"), read_all(dir / "b.png"));
  auto image = rosace_test::read_png(dir / "a.png");
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 640);
  EXPECT_EQ(image->height, 480);
  EXPECT_TRUE(
      std::equal(screen.pixels.begin(), screen.pixels.end(), image->pixels.begin(), image->pixels.end()));
  ASSERT_EQ(image->palette.size(), 16u);
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(image->palette[static_cast<std::size_t>(i)],
              gfx::ega_rgb(screen.palette[static_cast<std::size_t>(i)]))
        << i;
  EXPECT_EQ(gfx::ega_rgb(20), 0xAA5500u);  // brown
  EXPECT_EQ(gfx::ega_rgb(56), 0x555555u);
  EXPECT_EQ(gfx::ega_rgb(63), 0xFFFFFFu);
  // As an outside reader sees the file: IHDR 640 x 480, 8 bits, colour type
  // 3, no interlace; a PLTE of 16 entries; image data; nothing dated.
  const std::string bytes = read_all(dir / "a.png");
  ASSERT_EQ(bytes.compare(0, 8, "\x89PNG\r\n\x1a\n"), 0);
  std::vector<std::string> chunks;
  auto be32 = [&](std::size_t at) {
    return (std::uint32_t{static_cast<unsigned char>(bytes[at])} << 24) |
           (std::uint32_t{static_cast<unsigned char>(bytes[at + 1])} << 16) |
           (std::uint32_t{static_cast<unsigned char>(bytes[at + 2])} << 8) |
           std::uint32_t{static_cast<unsigned char>(bytes[at + 3])};
  };
  for (std::size_t at = 8; at + 8 <= bytes.size();) {
    std::uint32_t length = be32(at);
    std::string type = bytes.substr(at + 4, 4);
    if (chunks.empty() || chunks.back() != type) chunks.push_back(type);
    if (type == "IHDR") {
      EXPECT_EQ(be32(at + 8), 640u);
      EXPECT_EQ(be32(at + 12), 480u);
      EXPECT_EQ(bytes[at + 16], 8);  // bit depth
      EXPECT_EQ(bytes[at + 17], 3);  // indexed colour
      EXPECT_EQ(bytes[at + 20], 0);  // no interlace
    }
    if (type == "PLTE") {
      EXPECT_EQ(length, 48u);
    }
    at += 12 + length;
  }
  EXPECT_EQ(chunks, (std::vector<std::string>{"IHDR", "PLTE", "IDAT", "IEND"}));
  EXPECT_FALSE(gfx::write_png(screen, (dir / "no such folder" / "c.png").string()));
  EXPECT_FALSE(rosace_test::read_png(dir / "missing.png"));
}

}  // namespace
