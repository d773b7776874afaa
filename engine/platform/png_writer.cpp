#include "engine/platform/png_writer.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace platform {

// libpng's simplified interface: its error jump stays inside libpng, so no
// C++ object of this function is ever skipped by it (the row-by-row
// interface longjmps out of png_write_row, past whatever lives here).
bool WriteRgb565Png(const std::string& path, const uint16_t* pixels, int width, int height,
                    int pitchPixels, std::string& error) {
  std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y) {
    const uint16_t* src = pixels + static_cast<size_t>(y) * pitchPixels;
    uint8_t* out = rgb.data() + static_cast<size_t>(y) * width * 3;
    for (int x = 0; x < width; ++x) {
      const uint16_t p = src[x];
      out[x * 3 + 0] = Expand5(p >> 11);
      out[x * 3 + 1] = Expand6((p >> 5) & 0x3F);
      out[x * 3 + 2] = Expand5(p & 0x1F);
    }
  }
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    error = "cannot write " + path;
    return false;
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  const bool encoded = png_image_write_to_stdio(&image, file, 0, rgb.data(), 0, nullptr) != 0;
  png_image_free(&image);
  // A full disk may show only when the last bytes leave the stream.
  const bool closed = std::fclose(file) == 0;
  if (!encoded) {
    error = "PNG encoder failed for " + path;
    return false;
  }
  if (!closed) error = "cannot finish " + path;
  return closed;
}

}  // namespace platform
