/*
 * Reads PNGs through libpng's simplified API, in full or header only; both zero the size first, so
 * a failed read leaves 0 by 0.
 */
#include "tests/support/png_pixels.h"

#include <png.h>

namespace testing_support {

std::vector<uint16_t> ReadPngAsRgb565(const std::string& path, int& width, int& height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  width = height = 0;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  // Must precede PNG_IMAGE_SIZE, which counts bytes by this format: three a pixel here.
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return {};
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  std::vector<uint16_t> pixels;
  pixels.reserve(rgb.size() / 3);
  for (size_t i = 0; i + 2 < rgb.size(); i += 3) {
    pixels.push_back(
        static_cast<uint16_t>((rgb[i] >> 3) << 11 | (rgb[i + 1] >> 2) << 5 | rgb[i + 2] >> 3));
  }
  return pixels;
}

bool ReadPngSize(const std::string& path, int& width, int& height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  width = height = 0;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  // Without a finish_read, which releases the decoder itself, the header-only path has to free it.
  png_image_free(&image);
  return true;
}

}  // namespace testing_support
