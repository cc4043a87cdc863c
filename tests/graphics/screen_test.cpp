// The screen conventions run in this process under gfx::run: the palette
// records, the placed texts and the program's key reader.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "graphics/platform/platform.h"
#include "graphics/screen.h"
#include "in_process_run.h"

namespace {

using rosace_test::InProcessRun;
using rosace_test::run_headless_in_process;

// Each test runs a small piece of drawing code headless in this process, then compares what the
// run recorded with values written out by hand. The lambda stands in for the program and opens the
// screen with DebGraph before it draws or reads a key. Because it shares the process with the
// test, it can hold expectations of its own and fill variables of the test. The trace keeps the
// palette lines in order, so the palette tests see the successive states, while the snapshot shows
// one resulting set of colours.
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
  // A missing snapshot must end the test here, since the next line reads through it; the size
  // check below guards the indexing in the same way.
  ASSERT_TRUE(r.snapshot);
  const auto& plte = r.snapshot->palette;
  ASSERT_EQ(plte.size(), 16u);
  EXPECT_EQ(plte[0], 0x000000u);
  EXPECT_EQ(plte[1], 0x000000u);
  // The values are six-bit EGA colours: the low three bits add AA to red, green and blue, the high
  // three add 55. So 54 = 110110 gives red and green AA + 55 = FF and no blue.
  EXPECT_EQ(plte[2], 0xFFFF00u);   // 54: yellow
  EXPECT_EQ(plte[4], 0x0000FFu);   // 9: blue
  EXPECT_EQ(plte[5], 0xFF0000u);   // 36: red
  EXPECT_EQ(plte[7], 0xAAAAAAu);   // 7: light grey
  EXPECT_EQ(plte[10], 0xAA0000u);  // 4: dark red
  EXPECT_EQ(plte[13], 0x55FF55u);  // 58: light green
  EXPECT_EQ(plte[15], 0xFFFFFFu);
}

// A table given to apply_palette lands one entry higher: value i goes to entry i + 1, entry 0
// stays 0 and entry 15 stays 63. In the second table the -5 at index 3 therefore leaves entry 4 at
// its earlier 13.
TEST(Palette, RecordEntriesNegativeKeepsAndCountBounds) {
  InProcessRun r = run_headless_in_process("", [] {
    DebGraph();
    // Values 14 and 15 of a table never reach the screen.
    apply_palette({10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 40, 41});
    // A negative value keeps its entry.
    apply_palette({-1, 1, 2, -5, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    // A record handed straight to setallpalette is not shifted: with size 3 it sets entry 0 to 9,
    // keeps 10 in entry 1, sets entry 2 to 12 and leaves the rest alone.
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

// Centred text starts at 321 - 8 * (length / 2) with integer division, so 37 characters give 321 -
// 144 = 177 and one character gives the same 321 as none. Right-aligned text starts at 640 - 8 *
// length, 560 for ten characters.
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
    // Erasing draws full blocks in colour 0 and leaves that colour current, so a caller has to set
    // its colour again before it writes more text.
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

TEST(Keys, LitToucheGivesCharactersAndNegatedScanCodes) {
  std::vector<int> got;
  InProcessRun r = run_headless_in_process("Up a Enter F1 Alt-F12 Shift-F11 Ctrl-Z Del \\", [&got] {
    DebGraph();
    // The count matches the nine words of the script, one read for each. An extended key takes a
    // single read too, and yields one negative value.
    for (int i = 0; i < 9; ++i) got.push_back(wait_for_key());
    return 0;
  });
  EXPECT_EQ(got, (std::vector<int>{-72, 97, 13, -59, -140, -135, 26, -83, '\\'}));
  EXPECT_EQ(r.trace.lines_with("key"),
            (std::vector<std::string>{"key -72", "key 97", "key 13", "key -59", "key -140", "key -135",
                                      "key 26", "key -83", "key 92"}));
}

}  // namespace
