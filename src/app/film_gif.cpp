// The film's GIF through giflib's encoder, written into a string: a
// screen descriptor with the first frame's colours, the loop's application
// block, then for each frame its delay and the rectangle that changed.
#include "app/film_gif.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace film {

struct GifFilm::Encoder {
  GifFileType* gif = nullptr;
};

namespace {

// The screen's 16 colours, 4 bits a pixel.
constexpr int kColours = 16;
constexpr int kColourBits = 4;

int append_bytes(GifFileType* gif, const GifByteType* data, int length) {
  auto* out = static_cast<std::string*>(gif->UserData);
  out->append(reinterpret_cast<const char*>(data), static_cast<std::size_t>(length));
  return length;
}

constexpr int kWidth = GifFilm::kWidth;
constexpr int kHeight = GifFilm::kHeight;

// The 16 colours of a picture as a colour map (freed by its owner).
struct ColourMap {
  explicit ColourMap(const std::array<std::uint32_t, kColours>& rgbs) {
    std::array<GifColorType, kColours> colours{};
    for (std::size_t i = 0; i < colours.size(); ++i) {
      const std::uint32_t rgb = rgbs[i];
      colours[i] = {static_cast<GifByteType>(rgb >> 16), static_cast<GifByteType>(rgb >> 8),
                    static_cast<GifByteType>(rgb)};
    }
    map = GifMakeMapObject(kColours, colours.data());
  }
  ~ColourMap() { GifFreeMapObject(map); }
  ColourMap(const ColourMap&) = delete;
  ColourMap& operator=(const ColourMap&) = delete;
  ColorMapObject* map = nullptr;
};

// The smallest rectangle holding every pixel where two pictures differ; a
// single pixel when none does (a frame is never empty).
struct Rect {
  int left = 0, top = 0, width = kWidth, height = kHeight;
};

Rect changed_rect(const std::uint8_t* before, const std::uint8_t* now) {
  int top = 0;
  int bottom = kHeight - 1;
  const auto row = [](const std::uint8_t* s, int y) { return s + static_cast<std::ptrdiff_t>(y) * kWidth; };
  const auto same_row = [&](int y) { return std::memcmp(row(before, y), row(now, y), kWidth) == 0; };
  while (top <= bottom && same_row(top)) ++top;
  if (top > bottom) return {0, 0, 1, 1};
  while (same_row(bottom)) --bottom;
  int left = kWidth;
  int right = -1;
  for (int y = top; y <= bottom; ++y) {
    const std::uint8_t* a = row(before, y);
    const std::uint8_t* b = row(now, y);
    int x = 0;
    while (x < left && a[x] == b[x]) ++x;
    left = std::min(left, x);
    x = kWidth - 1;
    while (x > right && a[x] == b[x]) --x;
    right = std::max(right, x);
  }
  return {left, top, right - left + 1, bottom - top + 1};
}

// How the pixels of the rectangle that did not change could be marked: the
// index that marks them kept from the frame before (the transparent one), a
// colour that no changed pixel shows, or NO_TRANSPARENT_COLOR when each
// one does; and the share of the rectangle they make.
struct Kept {
  int index = NO_TRANSPARENT_COLOR;
  double share = 0;
};

Kept kept_pixels(const std::uint8_t* before, const std::uint8_t* now, const Rect& rect) {
  std::array<bool, kColours> shown{};
  std::int64_t kept = 0;
  for (int y = rect.top; y < rect.top + rect.height; ++y) {
    const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(y) * kWidth + rect.left;
    for (int x = 0; x < rect.width; ++x) {
      if (before[at + x] != now[at + x]) {
        shown[now[at + x] & (kColours - 1)] = true;
      } else {
        ++kept;
      }
    }
  }
  Kept result;
  result.share = static_cast<double>(kept) / (static_cast<double>(rect.width) * rect.height);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (!shown[i]) {
      result.index = static_cast<int>(i);
      break;
    }
  }
  return result;
}

// The rectangle's pixels, row by row, of the rows `y` from its top that
// `row_wanted(y)` keeps; with a kept index, each pixel that did not change
// given as that index.
template <typename RowWanted>
std::vector<GifPixelType> rect_pixels(const std::uint8_t* before, const std::uint8_t* now, const Rect& rect,
                                      int kept, RowWanted row_wanted) {
  std::vector<GifPixelType> pixels(static_cast<std::size_t>(rect.width) *
                                   static_cast<std::size_t>(rect.height));
  GifPixelType* out = pixels.data();
  for (int y = 0; y < rect.height; ++y) {
    if (!row_wanted(y)) continue;
    const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(rect.top + y) * kWidth + rect.left;
    const std::uint8_t* a = before + at;
    const std::uint8_t* b = now + at;
    if (kept == NO_TRANSPARENT_COLOR) {
      std::memcpy(out, b, static_cast<std::size_t>(rect.width));
    } else {
      const auto mark = static_cast<GifPixelType>(kept);
      for (int x = 0; x < rect.width; ++x) out[x] = a[x] == b[x] ? mark : b[x];
    }
    out += rect.width;
  }
  pixels.resize(static_cast<std::size_t>(out - pixels.data()));
  return pixels;
}

std::vector<GifPixelType> rect_pixels(const std::uint8_t* before, const std::uint8_t* now, const Rect& rect,
                                      int kept) {
  return rect_pixels(before, now, rect, kept, [](int) { return true; });
}

// Writes an image of the rectangle; false when giflib fails.
bool put_image(GifFileType* gif, const Rect& rect, const ColorMapObject* map,
               std::vector<GifPixelType>& pixels) {
  if (EGifPutImageDesc(gif, rect.left, rect.top, rect.width, rect.height, false, map) == GIF_ERROR)
    return false;
  for (int y = 0; y < rect.height; ++y) {
    if (EGifPutLine(gif, &pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(rect.width)],
                    rect.width) == GIF_ERROR)
      return false;
  }
  return true;
}

// The bytes a rectangle's pixels (`pixels`, rows of `width`) pack into,
// packed alone.
std::size_t packed_size(int width, const ColorMapObject* map, std::vector<GifPixelType>& pixels) {
  if (pixels.empty()) return 0;
  std::string bytes;
  int code = 0;
  GifFileType* gif = EGifOpen(&bytes, append_bytes, &code);
  if (gif == nullptr) return SIZE_MAX;
  const Rect rect{0, 0, width, static_cast<int>(pixels.size() / static_cast<std::size_t>(width))};
  const bool packed = EGifPutScreenDesc(gif, kWidth, kHeight, kColourBits, 0, map) != GIF_ERROR &&
                      put_image(gif, rect, nullptr, pixels);
  EGifCloseFile(gif, &code);
  return packed ? bytes.size() : SIZE_MAX;
}

// Whether the rectangle packs smaller with its unchanged pixels marked
// `kept` than whole, judged on a sample of its rows: bands of kBandRows
// rows, one in kBandEvery, which choose as the whole rectangle does in an
// eighth of the time (the film is packed once, not three times).
bool packs_smaller_marked(const std::uint8_t* before, const std::uint8_t* now, const Rect& rect, int kept,
                          const ColorMapObject* map) {
  constexpr int kBandRows = 8;
  constexpr int kBandEvery = 8;
  const auto sampled = [](int y) { return y / kBandRows % kBandEvery == 0; };
  std::vector<GifPixelType> whole = rect_pixels(before, now, rect, NO_TRANSPARENT_COLOR, sampled);
  std::vector<GifPixelType> marked = rect_pixels(before, now, rect, kept, sampled);
  return packed_size(rect.width, map, marked) < packed_size(rect.width, map, whole);
}

}  // namespace

GifFilm::GifFilm() : encoder_(std::make_unique<Encoder>()) {}

GifFilm::~GifFilm() {
  if (encoder_->gif != nullptr) EGifCloseFile(encoder_->gif, nullptr);
}

bool GifFilm::fail(int code) {
  if (error_.empty()) {
    const char* text = GifErrorString(code);
    error_ = text != nullptr ? text : "the GIF encoder failed";
  }
  if (encoder_->gif != nullptr) EGifCloseFile(encoder_->gif, nullptr);
  encoder_->gif = nullptr;
  return false;
}

bool GifFilm::add(const Picture& picture, int delay_ms) {
  if (!error_.empty()) return false;
  const ColourMap colours(picture.colours);
  if (colours.map == nullptr) return fail(E_GIF_ERR_NOT_ENOUGH_MEM);
  if (encoder_->gif == nullptr) {
    first_colours_ = picture.colours;
    int code = 0;
    encoder_->gif = EGifOpen(&bytes_, append_bytes, &code);
    if (encoder_->gif == nullptr) return fail(code);
    EGifSetGifVersion(encoder_->gif, true);
    if (EGifPutScreenDesc(encoder_->gif, kWidth, kHeight, kColourBits, 0, colours.map) == GIF_ERROR)
      return fail(encoder_->gif->Error);
    // The loop for ever: the application block of the browsers' convention.
    static constexpr GifByteType kLoop[] = {1, 0, 0};
    if (EGifPutExtensionLeader(encoder_->gif, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
        EGifPutExtensionBlock(encoder_->gif, 11, "NETSCAPE2.0") == GIF_ERROR ||
        EGifPutExtensionBlock(encoder_->gif, sizeof kLoop, kLoop) == GIF_ERROR ||
        EGifPutExtensionTrailer(encoder_->gif) == GIF_ERROR)
      return fail(encoder_->gif->Error);
  }

  // A frame over the one before with the same colours holds only the
  // rectangle that changed, and in it, when that packs smaller, the pixels
  // that did not change marked kept (the transparent index): the growing
  // drawing's frames shrink so, a new figure over the old one packs better
  // whole. Other frames are whole.
  const std::size_t size = std::size_t{kWidth} * kHeight;
  const bool same_colours = !previous_.empty() && previous_colours_ == picture.colours;
  const std::uint8_t* before = same_colours ? previous_.data() : picture.pixels;
  const Rect rect = same_colours ? changed_rect(before, picture.pixels) : Rect{};
  const Kept kept = same_colours ? kept_pixels(before, picture.pixels, rect) : Kept{};
  // Which packs smaller is plain at either end; between, a sample of both
  // is packed.
  constexpr double kSurelyWhole = 0.5;
  constexpr double kSurelyMarked = 0.97;
  int transparent = kept.share < kSurelyWhole ? NO_TRANSPARENT_COLOR : kept.index;
  if (transparent != NO_TRANSPARENT_COLOR && kept.share < kSurelyMarked &&
      !packs_smaller_marked(before, picture.pixels, rect, transparent, colours.map))
    transparent = NO_TRANSPARENT_COLOR;
  std::vector<GifPixelType> pixels = rect_pixels(before, picture.pixels, rect, transparent);

  GraphicsControlBlock control{};
  control.DisposalMode = DISPOSE_DO_NOT;
  control.DelayTime = (std::clamp(delay_ms, kMinDelayMs, kMaxDelayMs) + 5) / 10;
  control.TransparentColor = transparent;
  GifByteType extension[4];
  const std::size_t length = EGifGCBToExtension(&control, extension);
  if (EGifPutExtension(encoder_->gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) ==
      GIF_ERROR)
    return fail(encoder_->gif->Error);
  // The screen descriptor holds the first frame's colours; a frame with
  // others carries its own.
  const bool first_colours = picture.colours == first_colours_;
  if (!put_image(encoder_->gif, rect, first_colours ? nullptr : colours.map, pixels))
    return fail(encoder_->gif->Error);
  previous_.assign(picture.pixels, picture.pixels + size);
  previous_colours_ = picture.colours;
  ++frames_;
  return true;
}

bool GifFilm::finish(std::string& bytes) {
  if (!error_.empty()) return false;
  if (encoder_->gif == nullptr) {
    error_ = "the film has no frame";
    return false;
  }
  int code = 0;
  const int closed = EGifCloseFile(encoder_->gif, &code);
  encoder_->gif = nullptr;
  if (closed == GIF_ERROR) return fail(code);
  bytes = std::move(bytes_);
  return true;
}

}  // namespace film
