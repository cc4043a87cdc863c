// Entry points of the web page's gallery worker: the program's own reading
// of a portrait file and its drawing of one portrait, called from
// web/gallery_worker.js in a worker of its own, away from the screen the user
// is looking at.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/gallery_pictures.h"
#include "graphics/dostext.h"
#include "portrait/portrait_check.h"

namespace {

std::string g_text;  // the last text handed to the page

const char* hand_over(std::string text) {
  g_text = std::move(text);
  return g_text.c_str();
}

}  // namespace

extern "C" {

// How many portraits the gallery has, and the size of the screen drawn for
// each.
EMSCRIPTEN_KEEPALIVE int rosace_gallery_count() { return gallery::kPortraits; }
EMSCRIPTEN_KEEPALIVE int rosace_gallery_width() { return gfx::kScreenWidth; }
EMSCRIPTEN_KEEPALIVE int rosace_gallery_height() { return gfx::kScreenHeight; }

// The key word that recalls portrait k ("F5", "Shift-F12"), valid until the
// next call that returns a text.
EMSCRIPTEN_KEEPALIVE const char* rosace_gallery_key(int k) { return hand_over(gallery::key_name(k)); }

// Reads the portrait file's `size` bytes as the start-up would load them:
// when it would take every value as it stands, writes the 24 pairs (number,
// base, k = 0 .. 23) into `pairs` and returns null; otherwise returns why not.
EMSCRIPTEN_KEEPALIVE const char* rosace_gallery_read(const char* bytes, int size, std::int32_t* pairs) {
  const auto checked =
      portrait::check_gallery_text(std::string(bytes, static_cast<std::size_t>(std::max(size, 0))));
  if (const auto* fault = std::get_if<portrait::GalleryFault>(&checked)) return hand_over(fault->reason);
  const auto& table = std::get<portrait::Gallery>(checked);
  for (int k = 0; k < gallery::kPortraits; ++k) {
    const gallery::Pair pair = gallery::pair_of(table, k);
    pairs[2 * k] = pair.number;
    pairs[2 * k + 1] = pair.base;
  }
  return nullptr;
}

// Draws the screen the program shows on portrait k's key for the pair
// (n, b) into `rgba` (the screen's pixels, 4 bytes each, opaque), under the
// colour thresholds of the INIT.TXT in `init` (size < 0: none, the built-in
// thresholds). Returns 0, the picture left as it was, when it could not be
// drawn (no memory), else 1.
EMSCRIPTEN_KEEPALIVE int rosace_gallery_draw(int k, std::int32_t n, std::int32_t b, const char* init,
                                             int init_size, std::uint8_t* rgba) {
  std::optional<gfx::DosTextReader> config;
  if (init_size >= 0) config.emplace(std::string(init, static_cast<std::size_t>(init_size)));
  const std::vector<gallery::Picture> pictures = gallery::draw_pictures({{k, {n, b}}}, std::move(config));
  if (pictures.empty()) return 0;
  const gallery::Picture& picture = pictures.front();
  for (int y = 0; y < gfx::kScreenHeight; ++y) {
    for (int x = 0; x < gfx::kScreenWidth; ++x) {
      const std::uint32_t c = picture.colour(x, y);
      *rgba++ = static_cast<std::uint8_t>(c >> 16);
      *rgba++ = static_cast<std::uint8_t>(c >> 8);
      *rgba++ = static_cast<std::uint8_t>(c);
      *rgba++ = 255;
    }
  }
  return 1;
}

}  // extern "C"
