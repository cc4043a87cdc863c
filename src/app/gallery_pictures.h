// The gallery's pictures: the figure of each portrait's pair drawn without a
// window, exactly as the main screen shows it after the portrait's key, with
// a band under it that names the key and the pair. The sheet of the command
// line and the page's gallery both take them from here.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "explain/texts.h"
#include "graphics/dostext.h"
#include "graphics/platform/platform.h"
#include "portrait/portrait_check.h"

namespace gallery {

// Portrait k of the gallery: 0 .. 11 are F1 .. F12, 12 .. 23 Shift-F1 ..
// Shift-F12.
inline constexpr int kPortraits = 24;

// The band under the screen, and where its text stands in it.
inline constexpr int kBandHeight = 16;
inline constexpr int kLabelX = 8;
inline constexpr int kLabelY = 4;
inline constexpr int kPictureHeight = gfx::kScreenHeight + kBandHeight;

struct Pair {
  std::int32_t number = 0;
  std::int32_t base = 0;
};

// The key that recalls portrait k, as a key script names it: "F5",
// "Shift-F12".
std::string key_name(int k);
// That key as the page names it in `language` ("Maj-F5" in French).
std::string key_shown(int k, explain::Language language);
// The band's text, in code page 437: the page's label of the portrait in
// French, as the screens are ("Maj-F5 \xFA 1153 / 7"; 0xFA is the middle
// dot).
std::string band_label(int k, const Pair& pair);
// The pair of portrait k in the gallery table (PortraitNbBse's layout).
Pair pair_of(const std::int32_t (&table)[15][4], int k);
Pair pair_of(const std::array<std::array<std::int32_t, 4>, 13>& table, int k);
// Why the load would not take portrait k of a file as it stands; none when
// it takes it.
const std::optional<portrait::ValueFault>& fault_of(const portrait::GalleryPortraits& read, int k);

struct Portrait {
  int k = 0;
  Pair pair;
};

struct Picture {
  // 640 x 496 palette indices, row by row: the screen, then the band.
  std::vector<std::uint8_t> pixels;
  // The colour each palette entry shows on that screen, 0xRRGGBB.
  std::array<std::uint32_t, 16> rgb{};

  std::uint32_t colour(int x, int y) const {
    return rgb[pixels[static_cast<std::size_t>(y * gfx::kScreenWidth + x)]];
  }
};

// Draws the picture of every portrait, in order. `init` is the INIT.TXT of
// the program's start, read as the start-up reads it for its colour
// thresholds; without one the built-in thresholds hold. Runs the platform
// layer for its length, headless: call it outside a run. Gives nothing when
// the run could not draw (no memory for the period tables).
std::vector<Picture> draw_pictures(const std::vector<Portrait>& portraits,
                                   std::optional<gfx::DosTextReader> init);

}  // namespace gallery
