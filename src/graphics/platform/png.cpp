// Snapshots of the screen as indexed PNG files: the palette entry of every
// pixel is kept, and the PLTE holds the colour each entry shows.
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>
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

}  // namespace

bool can_write_png() { return true; }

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
