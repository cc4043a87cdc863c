// The screen conventions and the core run in this process under gfx::run:
// palette records, placed texts, the key reader, the console, the trace's
// quoting, PNG snapshots.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "graphics/platform/backend.h"
#include "graphics/platform/platform.h"
#include "graphics/platform/trace.h"
#include "graphics/screen.h"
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

TEST(Palette, StartUpPaletteThroughTheShiftedRecord) {
  InProcessRun r = run_headless_in_process("", [] {
    DebGraph();
    EXPECT_EQ(Encre.size, 15);
    EXPECT_EQ(IsInitGraph, 1);
    EXPECT_EQ(Maxx, 639);
    EXPECT_EQ(Maxy, 479);
    DebGraph();  // already open: nothing happens
    return 0;
  });
  // Entry 0 black, 1 black although the table's value 1 is 54, 8 and 9
  // black, 15 white although the table's last value is 62.
  EXPECT_EQ(r.trace.lines_with("palette"),
            std::vector<std::string>{"palette 0 0 54 54 9 36 38 7 0 0 4 4 4 58 7 63"});
  ASSERT_TRUE(r.snapshot);
  const auto& plte = r.snapshot->palette;
  ASSERT_EQ(plte.size(), 16u);
  EXPECT_EQ(plte[0], 0x000000u);
  EXPECT_EQ(plte[1], 0x000000u);
  EXPECT_EQ(plte[2], 0xFFFF00u);   // 54: yellow
  EXPECT_EQ(plte[4], 0x0000FFu);   // 9: blue
  EXPECT_EQ(plte[5], 0xFF0000u);   // 36: red
  EXPECT_EQ(plte[7], 0xAAAAAAu);   // 7: light grey
  EXPECT_EQ(plte[10], 0xAA0000u);  // 4: dark red
  EXPECT_EQ(plte[13], 0x55FF55u);  // 58: light green
  EXPECT_EQ(plte[15], 0xFFFFFFu);
}

TEST(Palette, RecordEntriesNegativeKeepsAndCountBounds) {
  InProcessRun r = run_headless_in_process("", [] {
    DebGraph();
    // Values 14 and 15 of a table never reach the screen.
    apply_palette({10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 40, 41});
    // A negative value keeps its entry.
    apply_palette({-1, 1, 2, -5, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    gfx::PaletteRecord record;
    record.size = 3;
    record.colours[0] = 9;
    record.colours[1] = -1;
    record.colours[2] = 12;
    gfx::setallpalette(record);
    record.size = 200;  // more than 16 entries: the 16 there are
    for (auto& c : record.colours) c = 1;
    gfx::setallpalette(record);
    return 0;
  });
  EXPECT_EQ(r.trace.lines_with("palette"), (std::vector<std::string>{
                                               "palette 0 0 54 54 9 36 38 7 0 0 4 4 4 58 7 63",
                                               "palette 0 10 11 12 13 14 15 16 17 18 19 20 21 22 23 63",
                                               "palette 0 10 1 2 13 4 5 6 7 8 9 10 11 12 13 63",
                                               "palette 9 10 12 2 13 4 5 6 7 8 9 10 11 12 13 63",
                                               "palette 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1",
                                           }));
}

TEST(Texts, CentredRightAlignedAndErased) {
  InProcessRun r = run_headless_in_process("", [] {
    DebGraph();
    gfx::setcolor(7);
    EcritCentre(10, "");
    EcritCentre(20, std::string(37, 'a'));
    EcritCentre(30, std::string(60, 'b'));
    EcritCentre(40, "x");
    EcritCentre(50, "xy");
    EcritDroite(60, "0123456789");
    EcritDroite(70, "");
    EffaceTexteXY(5, 80, 3);
    EXPECT_EQ(gfx::getcolor(), 0);
    EffaceTexteXY(5, 90, 0);
    EffaceTexteXY(5, 100, -4);
    EffaceTexteXY(5, 110, 500);
    return 0;
  });
  EXPECT_TRUE(r.trace.has_line("text 321 10 7 \"\""));
  EXPECT_TRUE(r.trace.has_line(rosace_test::text_line(177, 20, 7, std::string(37, 'a'))));
  EXPECT_TRUE(r.trace.has_line(rosace_test::text_line(81, 30, 7, std::string(60, 'b'))));
  EXPECT_TRUE(r.trace.has_line("text 321 40 7 \"x\""));
  EXPECT_TRUE(r.trace.has_line("text 313 50 7 \"xy\""));
  EXPECT_TRUE(r.trace.has_line("text 560 60 7 \"0123456789\""));
  EXPECT_TRUE(r.trace.has_line("text 640 70 7 \"\""));
  EXPECT_TRUE(r.trace.has_line("text 5 80 0 \"\\xdb\\xdb\\xdb\""));
  EXPECT_TRUE(r.trace.has_line("text 5 90 0 \"\""));
  EXPECT_TRUE(r.trace.has_line("text 5 100 0 \"\""));
  // Never more than the 127 cells the program's buffer held.
  EXPECT_TRUE(r.trace.has_line(rosace_test::text_line(5, 110, 0, std::string(127, '\xdb'))));
}

TEST(Texts, GlyphsSetPixelsOnlyAndAreClipped) {
  InProcessRun r = run_headless_in_process("", [] {
    DebGraph();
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

TEST(Keys, LitToucheGivesCharactersAndNegatedScanCodes) {
  std::vector<int> got;
  InProcessRun r = run_headless_in_process("Up a Enter F1 Alt-F12 Shift-F11 Ctrl-Z Del \\", [&got] {
    DebGraph();
    for (int i = 0; i < 9; ++i) got.push_back(wait_for_key());
    return 0;
  });
  EXPECT_EQ(got, (std::vector<int>{-72, 97, 13, -59, -140, -135, 26, -83, '\\'}));
  EXPECT_EQ(r.trace.lines_with("key"),
            (std::vector<std::string>{"key -72", "key 97", "key 13", "key -59", "key -140", "key -135",
                                      "key 26", "key -83", "key 92"}));
}

TEST(Keys, GetchGivesZeroThenTheScanCode) {
  std::vector<int> got;
  run_headless_in_process("Alt-F12 x", [&got] {
    DebGraph();
    for (int i = 0; i < 3; ++i) got.push_back(gfx::getch());
    got.push_back(gfx::getch());  // the script is used up: Esc
    return 0;
  });
  EXPECT_EQ(got, (std::vector<int>{0, 0x8C, 'x', 27}));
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

TEST(Keys, WithoutAScriptTheRunEndsAtTheFirstWait) {
  int reads = 0;
  InProcessRun r = run_headless_in_process("", [&reads] {
    DebGraph();
    while (wait_for_key() != 27) ++reads;
    return 4;
  });
  EXPECT_EQ(reads, 0);
  EXPECT_EQ(r.status, 4);
  EXPECT_EQ(r.trace.back(), "exit 4");
}

TEST(Console, TextBellsAndQuoting) {
  InProcessRun r = run_headless_in_process("", [] {
    DebGraph();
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
    DebGraph();
    apply_palette({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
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

TEST(Console, WrapsAtColumn80AndScrollsAtTheBottom) {
  InProcessRun r = run_headless_in_process("", [] {
    DebGraph();
    gfx::console_write(std::string(81, '\xdb'));  // the 81st at the start of row 2
    gfx::console_write("\r\xdb");                 // CR: back to column 1 of row 2
    for (int i = 0; i < 28; ++i) gfx::console_write("\n");
    gfx::console_write("\xdb");    // row 30
    gfx::console_write("\n\xdb");  // one scroll: rows move up 16 pixels
    return 0;
  });
  ASSERT_TRUE(r.snapshot);
  const auto& s = *r.snapshot;
  // Row 1 scrolled off; row 2 (with its block at column 1) is now row 1.
  EXPECT_EQ(s.at(0, 0), 15);
  EXPECT_EQ(s.at(8, 0), 0);
  EXPECT_EQ(s.at(0, 448), 15);  // the block of row 30, now row 29
  EXPECT_EQ(s.at(0, 432), 0);
  EXPECT_EQ(s.at(0, 464), 15);  // the last one on the new row 30
  EXPECT_EQ(s.at(0, 16), 0);
}

TEST(Console, LineInputKeepsAtMostItsLengthAndEditsWithBackspace) {
  std::vector<std::string> lines;
  InProcessRun r = run_headless_in_process(
      "\"abcdefg\" Backspace Enter Backspace x Enter \"q\" Esc Up Tab Enter z", [&lines] {
        DebGraph();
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

TEST(Console, ABreakEndsTheRunAtOnceWithStatus130) {
  int after = 0;
  InProcessRun r = run_headless_in_process("x Ctrl-C y", [&after] {
    DebGraph();
    gfx::setcolor(15);
    gfx::outtextxy(0, 0, "\xdb");
    wait_for_key();
    wait_for_key();
    ++after;
    return 0;
  });
  EXPECT_EQ(after, 0);
  EXPECT_EQ(r.status, 130);
  EXPECT_EQ(r.trace.lines_with("key"), std::vector<std::string>{"key 120"});
  EXPECT_EQ(r.trace.back(), "exit 130");
  ASSERT_TRUE(r.snapshot);
  EXPECT_EQ(r.snapshot->at(0, 0), 15);
}

TEST(Clock, VirtualMillisecondsAndTheGenerator) {
  std::vector<long long> seen;
  run_headless_in_process("x", [&seen] {
    DebGraph();
    seen.push_back(gfx::clock_seconds());
    seen.push_back(gfx::clock_millis());
    for (int i = 0; i < 1500; ++i) gfx::kbhit();  // busy polls take no time
    wait_for_key();                               // one idle poll releases x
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

TEST(Trace, QuotingOfBytes) {
  EXPECT_EQ(gfx::trace_quote("P\x82riode unique"), "\"P\\x82riode unique\"");
  EXPECT_EQ(gfx::trace_quote("a\"b\\c"), "\"a\\\"b\\\\c\"");
  EXPECT_EQ(gfx::trace_quote(std::string("\x00\x1f\x7f\xff ~", 6)), "\"\\x00\\x1f\\x7f\\xff ~\"");
  EXPECT_EQ(gfx::trace_quote(""), "\"\"");
  // The test helper quotes the same way.
  for (int b = 0; b < 256; ++b) {
    std::string one(1, static_cast<char>(b));
    EXPECT_EQ(gfx::trace_quote(one), rosace_test::trace_quote(one)) << b;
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
