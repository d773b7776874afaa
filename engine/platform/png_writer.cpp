#include "engine/platform/png_writer.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace platform {
namespace {

// libpng's own handlers print to stderr; the caller says what failed.
void QuietError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void QuietWarning(png_structp, png_const_charp) {}

}  // namespace

bool WriteRgb565Png(const std::string& path, const uint16_t* pixels, int width, int height,
                    int pitchPixels, std::string& error) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    error = "cannot write " + path;
    return false;
  }
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, QuietError, QuietWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    error = "PNG encoder failed for " + path;
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_byte> row(static_cast<size_t>(width) * 3);
  for (int y = 0; y < height; ++y) {
    const uint16_t* src = pixels + static_cast<size_t>(y) * pitchPixels;
    for (int x = 0; x < width; ++x) {
      const uint16_t p = src[x];
      row[x * 3 + 0] = Expand5(p >> 11);
      row[x * 3 + 1] = Expand6((p >> 5) & 0x3F);
      row[x * 3 + 2] = Expand5(p & 0x1F);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  const bool ok = std::fclose(file) == 0;
  if (!ok) error = "cannot finish " + path;
  return ok;
}

}  // namespace platform
