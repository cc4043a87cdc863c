// Entry points of the web page's gallery worker: the program's own reading
// of a portrait file and its drawing of the portraits, called from
// web/gallery_worker.js in a worker of its own, away from the screen the user
// is looking at. One call reads the file and INIT.TXT once and draws every
// portrait asked for in one run; the page then takes each portrait's
// outcome.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/gallery_pictures.h"
#include "graphics/dostext.h"
#include "portrait/portrait_check.h"

namespace {

// What the last drawing gave for one portrait.
struct Outcome {
  gallery::Pair pair;                         // as the file gives it (0, 0 when refused)
  std::optional<portrait::ValueFault> fault;  // why the load would not take it
  int picture = -1;                           // its index in g_pictures, or -1: none drawn
};
std::array<Outcome, gallery::kPortraits> g_outcomes;
std::vector<gallery::Picture> g_pictures;

std::string g_text;                // the last text handed to the page
std::vector<std::uint8_t> g_rgba;  // the last picture handed to the page

const char* hand_over(std::string text) {
  g_text = std::move(text);
  return g_text.c_str();
}

bool valid_portrait(int k) { return k >= 0 && k < gallery::kPortraits; }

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

// Reads the portrait file's `size` bytes as the start-up would load them, and
// draws in one run, under the colour thresholds of the INIT.TXT in `init`
// (init_size < 0: none, the built-in thresholds), the picture of every
// portrait k that the load takes as it stands, that wanted[k] asks for
// (24 bytes, non-zero: asked) and whose pair is not shown[2k], shown[2k + 1]
// (24 pairs: what the page shows already). Returns 0 when the pictures could
// not be drawn (no memory), else 1; each portrait's outcome is then read
// with the calls below.
EMSCRIPTEN_KEEPALIVE int rosace_gallery_draw(const char* bytes, int size, const char* init, int init_size,
                                             const std::uint8_t* wanted, const std::int32_t* shown) {
  const portrait::GalleryPortraits read =
      portrait::read_gallery_portraits(std::string(bytes, static_cast<std::size_t>(std::max(size, 0))));
  std::vector<gallery::Portrait> portraits;
  for (int k = 0; k < gallery::kPortraits; ++k) {
    Outcome& outcome = g_outcomes[static_cast<std::size_t>(k)];
    outcome = Outcome{};
    outcome.fault = gallery::fault_of(read, k);
    if (outcome.fault) continue;
    outcome.pair = gallery::pair_of(read.gallery, k);
    const bool drawn = shown[2 * k] == outcome.pair.number && shown[2 * k + 1] == outcome.pair.base;
    if (wanted[k] == 0 || drawn) continue;
    outcome.picture = static_cast<int>(portraits.size());
    portraits.push_back({k, outcome.pair});
  }
  g_pictures.clear();
  if (portraits.empty()) return 1;
  std::optional<gfx::DosTextReader> config;
  if (init_size >= 0) config.emplace(std::string(init, static_cast<std::size_t>(init_size)));
  g_pictures = gallery::draw_pictures(portraits, std::move(config));
  if (g_pictures.size() == portraits.size()) return 1;
  for (Outcome& outcome : g_outcomes) outcome.picture = -1;
  return 0;
}

// The pair of portrait k in the file of the last drawing; 0 when refused.
EMSCRIPTEN_KEEPALIVE std::int32_t rosace_gallery_number(int k) {
  return valid_portrait(k) ? g_outcomes[static_cast<std::size_t>(k)].pair.number : 0;
}
EMSCRIPTEN_KEEPALIVE std::int32_t rosace_gallery_base(int k) {
  return valid_portrait(k) ? g_outcomes[static_cast<std::size_t>(k)].pair.base : 0;
}

// The picture the last drawing made of portrait k: the screen the program
// shows on its key, 4 bytes a pixel (RGBA, opaque), valid until the next
// call; null when it made none (not asked, shown already, refused, or no
// memory).
EMSCRIPTEN_KEEPALIVE const std::uint8_t* rosace_gallery_picture(int k) {
  if (!valid_portrait(k)) return nullptr;
  const int index = g_outcomes[static_cast<std::size_t>(k)].picture;
  if (index < 0) return nullptr;
  const gallery::Picture& picture = g_pictures[static_cast<std::size_t>(index)];
  g_rgba.resize(std::size_t{gfx::kScreenWidth} * gfx::kScreenHeight * 4);
  std::uint8_t* rgba = g_rgba.data();
  for (int y = 0; y < gfx::kScreenHeight; ++y) {
    for (int x = 0; x < gfx::kScreenWidth; ++x) {
      const std::uint32_t c = picture.colour(x, y);
      *rgba++ = static_cast<std::uint8_t>(c >> 16);
      *rgba++ = static_cast<std::uint8_t>(c >> 8);
      *rgba++ = static_cast<std::uint8_t>(c);
      *rgba++ = 255;
    }
  }
  return g_rgba.data();
}

// Why the load would not take portrait k as it stands, as the key of the
// page's text that says so and the text's fields, "gallery-bad-base line=8
// value=1 lower=2 upper=1153"; null when it takes it. Valid until the next
// call that returns a text.
EMSCRIPTEN_KEEPALIVE const char* rosace_gallery_refusal(int k) {
  if (!valid_portrait(k)) return nullptr;
  const std::optional<portrait::ValueFault>& fault = g_outcomes[static_cast<std::size_t>(k)].fault;
  if (!fault) return nullptr;
  const char* key = fault->file_ends ? "gallery-file-ends"
                    : fault->base    ? "gallery-bad-base"
                                     : "gallery-bad-number";
  return hand_over(std::string(key) + " line=" + std::to_string(fault->line) +
                   " value=" + std::to_string(fault->value) + " lower=" + std::to_string(fault->lower) +
                   " upper=" + std::to_string(fault->upper));
}

}  // extern "C"
