// Snapshots of the screen as indexed PNG files: the palette entry of every
// pixel is kept, and the PLTE holds the colour each entry shows. Pictures of
// other sizes (the gallery's sheet) are encoded as RGB in memory, so that
// their caller can put the file in place in one step.
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "graphics/platform/backend.h"

namespace gfx {

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// One picture for libpng: its size, its colour type, the palette of an
// indexed one and its rows.
struct Image {
  int width = 0;
  int height = 0;
  int colour_type = PNG_COLOR_TYPE_RGB;
  std::vector<png_color> palette{};
  png_bytepp rows = nullptr;
};

void write_to_file(png_structp png, png_bytep data, png_size_t length) {
  auto* file = static_cast<std::FILE*>(png_get_io_ptr(png));
  if (std::fwrite(data, 1, length, file) != length) png_error(png, "short write");
}

void flush_file(png_structp png) { std::fflush(static_cast<std::FILE*>(png_get_io_ptr(png))); }

void append_to_string(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::string*>(png_get_io_ptr(png));
  out->append(reinterpret_cast<const char*>(data), length);
}

void no_flush(png_structp) {}

// Encodes `image` through `write` (a file, a string). Everything libpng may
// leave behind on a longjmp lives outside the frame that calls setjmp.
bool encode(const Image& image, void* io, png_rw_ptr write, png_flush_ptr flush) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, io, write, flush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
               image.colour_type, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (!image.palette.empty()) {
    png_set_PLTE(png, info, image.palette.data(), static_cast<int>(image.palette.size()));
  }
  png_set_rows(png, info, image.rows);
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool can_write_png() { return true; }

bool encode_rgb_png(int width, int height, const std::uint8_t* rgb, std::string& out) {
  if (width <= 0 || height <= 0) return false;
  const std::size_t stride = static_cast<std::size_t>(width) * 3;
  std::vector<png_bytep> rows(static_cast<std::size_t>(height));
  for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = const_cast<png_bytep>(rgb + y * stride);
  const Image image{.width = width, .height = height, .colour_type = PNG_COLOR_TYPE_RGB, .rows = rows.data()};
  std::string bytes;
  if (!encode(image, &bytes, append_to_string, no_flush)) return false;
  out = std::move(bytes);
  return true;
}

bool write_png(const Screen& screen, const std::string& path) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) return false;
  std::vector<png_bytep> rows(kScreenHeight);
  for (int y = 0; y < kScreenHeight; ++y) {
    // libpng only reads the rows it is given to write.
    rows[static_cast<std::size_t>(y)] =
        const_cast<png_bytep>(&screen.pixels[static_cast<std::size_t>(y * kScreenWidth)]);
  }
  Image image{.width = kScreenWidth,
              .height = kScreenHeight,
              .colour_type = PNG_COLOR_TYPE_PALETTE,
              .palette = std::vector<png_color>(16),
              .rows = rows.data()};
  for (std::size_t i = 0; i < image.palette.size(); ++i) {
    const std::uint32_t rgb = ega_rgb(screen.palette[i]);
    image.palette[i] = {static_cast<png_byte>(rgb >> 16), static_cast<png_byte>(rgb >> 8),
                        static_cast<png_byte>(rgb)};
  }
  const bool ok = encode(image, file.get(), write_to_file, flush_file);
  return std::fclose(file.release()) == 0 && ok;
}

}  // namespace gfx
