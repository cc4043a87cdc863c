// The two code page 437 fonts: glyphs the screens rely on, and the committed
// data against a fresh rendering of the font package.
#include "graphics/platform/font.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <stdlib.h>  // mkdtemp

namespace {

namespace fs = std::filesystem;

// One glyph as a vector of rows, whatever the font's height.
std::vector<std::uint8_t> glyph(int height, int code) {
  const std::uint8_t* rows = height == 8 ? gfx::kFont8x8[code] : gfx::kFont8x16[code];
  return {rows, rows + height};
}

class FontTest : public ::testing::TestWithParam<int> {};

TEST_P(FontTest, FullBlockAndBlanks) {
  const int h = GetParam();
  EXPECT_EQ(glyph(h, 0xDB), std::vector<std::uint8_t>(static_cast<std::size_t>(h), 0xFF));
  for (int code : {0x00, 0x20, 0xFF}) {
    EXPECT_EQ(glyph(h, code), std::vector<std::uint8_t>(static_cast<std::size_t>(h), 0x00))
        << "code " << code;
  }
}

// The box lines join their neighbours only if they reach both cell edges.
TEST_P(FontTest, BoxLinesTouchTheCellEdges) {
  const int h = GetParam();
  int full = 0;
  for (std::uint8_t row : glyph(h, 0xC4)) {
    EXPECT_TRUE(row == 0x00 || row == 0xFF);
    full += row == 0xFF;
  }
  EXPECT_EQ(full, 1);
  EXPECT_EQ(glyph(h, 0xB3), std::vector<std::uint8_t>(static_cast<std::size_t>(h), 0x18));
  EXPECT_EQ(glyph(h, 0xC5)[0], 0x18);
  EXPECT_EQ(glyph(h, 0xC5)[static_cast<std::size_t>(h - 1)], 0x18);
}

// The French texts use these; each must show its accent over the plain letter.
TEST_P(FontTest, AccentedLettersCarryTheirAccent) {
  const int h = GetParam();
  struct Pair {
    int accented;
    char plain;
    bool contains;
  };
  const Pair pairs[] = {
      {0x82, 'e', true},  {0x8A, 'e', true},  {0x88, 'e', false}, {0x85, 'a', true},
      {0x87, 'c', false}, {0x93, 'o', false}, {0x97, 'u', false}, {0x90, 'E', false},
  };
  for (const Pair& p : pairs) {
    const auto acc = glyph(h, p.accented), plain = glyph(h, p.plain);
    EXPECT_NE(acc, plain) << std::hex << p.accented;
    if (p.contains) {
      for (int y = 0; y < h; ++y) {
        EXPECT_EQ(plain[static_cast<std::size_t>(y)] & ~acc[static_cast<std::size_t>(y)], 0)
            << std::hex << p.accented << " row " << y;
      }
    }
  }
  // 0xE9 is Theta in code page 437, not an e acute.
  EXPECT_NE(glyph(h, 0xE9), glyph(h, 0x82));
  EXPECT_NE(glyph(h, 0xE9), glyph(h, 'e'));
}

// A wrong code point table (or glyphs missing from the font) shows as blank
// or repeated glyphs; the printable range and the graphic glyphs of the
// control range must all be there and all differ.
TEST_P(FontTest, PrintableAndGraphicGlyphsAreDistinct) {
  const int h = GetParam();
  std::set<std::vector<std::uint8_t>> seen;
  for (int code = 0x01; code <= 0xFE; ++code) {
    if (code == 0x20) continue;
    const auto g = glyph(h, code);
    EXPECT_NE(g, std::vector<std::uint8_t>(static_cast<std::size_t>(h), 0x00)) << "blank glyph " << code;
    if (code < 0x7F) {
      EXPECT_TRUE(seen.insert(g).second) << "repeated glyph " << code;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothFonts, FontTest, ::testing::Values(8, 16));

TEST(Font8x8, ExactShapes) {
  using Rows = std::array<std::uint8_t, 8>;
  const struct {
    int code;
    Rows rows;
  } cases[] = {
      {'A', {0x30, 0x78, 0xCC, 0xCC, 0xFC, 0xCC, 0xCC, 0x00}},
      {0x01, {0x7E, 0x81, 0xA5, 0x81, 0xBD, 0x99, 0x81, 0x7E}},  // smiling face
      {0x18, {0x18, 0x3C, 0x7E, 0x18, 0x18, 0x18, 0x18, 0x00}},  // up arrow
      {0x19, {0x18, 0x18, 0x18, 0x18, 0x7E, 0x3C, 0x18, 0x00}},  // down arrow
      {0x1A, {0x00, 0x18, 0x0C, 0xFE, 0x0C, 0x18, 0x00, 0x00}},  // right arrow
      {0x1B, {0x00, 0x30, 0x60, 0xFE, 0x60, 0x30, 0x00, 0x00}},  // left arrow
  };
  for (const auto& c : cases) {
    Rows got;
    std::copy(gfx::kFont8x8[c.code], gfx::kFont8x8[c.code] + 8, got.begin());
    EXPECT_EQ(got, c.rows) << "code " << c.code;
  }
}

TEST(Font8x16, ExactShapes) {
  using Rows = std::array<std::uint8_t, 16>;
  const struct {
    int code;
    Rows rows;
  } cases[] = {
      {'A', {0, 0, 0x10, 0x38, 0x6C, 0xC6, 0xC6, 0xFE, 0xC6, 0xC6, 0xC6, 0xC6, 0, 0, 0, 0}},
      {0x01, {0, 0, 0x7E, 0x81, 0xA5, 0x81, 0x81, 0xBD, 0x99, 0x81, 0x81, 0x7E, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    Rows got;
    std::copy(gfx::kFont8x16[c.code], gfx::kFont8x16[c.code] + 16, got.begin());
    EXPECT_EQ(got, c.rows) << "code " << c.code;
  }
}

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The first interpreter that has the imaging library, or "".
std::string python_with_pil() {
  for (std::string py : {std::string("/usr/bin/python3"), std::string(ROSACE_PYTHON3)}) {
    if (py.empty() || py.find("NOTFOUND") != std::string::npos) continue;
    const std::string cmd = "\"" + py + "\" -c \"import PIL.ImageFont\" >/dev/null 2>&1";
    if (std::system(cmd.c_str()) == 0) return py;
  }
  return "";
}

TEST(FontData, MatchesAFreshRenderingOfTheFontPackage) {
  const fs::path fonts = "/usr/share/fonts/pc";
  if (!fs::exists(fonts / "Px_IBM_CGA.ttf") || !fs::exists(fonts / "Px_IBM_VGA8.ttf")) {
    GTEST_SKIP() << "fonts-pc is not installed";
  }
  const std::string py = python_with_pil();
  if (py.empty()) GTEST_SKIP() << "no python3 with PIL (python3-pil)";

  const fs::path src = ROSACE_SOURCE_DIR;
  std::string dir = (fs::temp_directory_path() / "rosace_fonts_XXXXXX").string();
  ASSERT_NE(mkdtemp(dir.data()), nullptr);
  const fs::path out = dir;
  const std::string cmd = "\"" + py + "\" \"" + (src / "tools" / "make_fonts.py").string() +
                          "\" --font-dir \"" + fonts.string() + "\" --out-dir \"" + out.string() + "\"";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  for (const char* name : {"font_cga8.cpp", "font_vga16.cpp"}) {
    EXPECT_EQ(read_file(out / name), read_file(src / "src" / "graphics" / "platform" / name)) << name;
  }
  fs::remove_all(out);
}

}  // namespace
