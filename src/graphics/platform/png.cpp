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

// Everything libpng may leave behind on a longjmp lives outside the frame
// that calls setjmp.
bool write_png_file(std::FILE* file, const Screen& screen, png_bytepp rows) {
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
  png_init_io(png, file);
  png_set_IHDR(png, info, kScreenWidth, kScreenHeight, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color plte[16];
  for (int i = 0; i < 16; ++i) {
    std::uint32_t rgb = ega_rgb(screen.palette[static_cast<std::size_t>(i)]);
    plte[i].red = static_cast<png_byte>(rgb >> 16);
    plte[i].green = static_cast<png_byte>(rgb >> 8);
    plte[i].blue = static_cast<png_byte>(rgb);
  }
  png_set_PLTE(png, info, plte, 16);
  png_set_rows(png, info, rows);
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

void append_to_string(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::string*>(png_get_io_ptr(png));
  out->append(reinterpret_cast<const char*>(data), length);
}

void no_flush(png_structp) {}

bool encode_rgb_rows(int width, int height, png_bytepp rows, std::string& out) {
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
  png_set_write_fn(png, &out, append_to_string, no_flush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_rows(png, info, rows);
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
  std::string bytes;
  if (!encode_rgb_rows(width, height, rows.data(), bytes)) return false;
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
  bool ok = write_png_file(file.get(), screen, rows.data());
  return std::fclose(file.release()) == 0 && ok;
}

}  // namespace gfx
