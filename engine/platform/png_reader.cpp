/*
 * Loads the whole PNG file into memory under a byte limit derived from maxSide, then decodes it
 * with libpng's simplified interface. Header and pixels are read in two steps, so the sides can be
 * checked between them. Each failure sets reason and returns false with picture left empty.
 */
#include "engine/platform/png_reader.h"

#include <png.h>

#include <cerrno>
#include <cstring>

#include "engine/platform/small_file.h"

namespace platform {

namespace {

// A PNG of maxSide x maxSide RGBA pixels, stored without any compression,
// with room for its chunks' framing.
size_t LargestFile(int maxSide) {
  // With maxSide 512 this gives 512 * 2049 * 2 + 65536 = 2163712 bytes. The product is taken in
  // size_t, not int.
  const size_t side = static_cast<size_t>(maxSide);
  return side * (side * 4 + 1) * 2 + 64 * 1024;
}

}  // namespace

bool ReadPngRgba(const std::string& path, int maxSide, RgbaPicture& picture, std::string& reason) {
  picture = RgbaPicture{};
  std::string bytes;
  switch (ReadSmallFile(path, LargestFile(maxSide), bytes, {.devices = false})) {
    case SmallFileRead::kRead:
      break;
    case SmallFileRead::kMissing:
      reason = "is missing";
      return false;
    case SmallFileRead::kCannotOpen:
      reason = std::string("cannot be opened (") + std::strerror(errno) + ")";
      return false;
    case SmallFileRead::kReadFailed:
      reason = std::string("cannot be read (") + std::strerror(errno) + ")";
      return false;
    case SmallFileRead::kNotRegularFile:
      reason = "is not a regular file";
      return false;
    case SmallFileRead::kTooLarge:
      reason = "is too large for a picture of at most " + std::to_string(maxSide) + " x " +
               std::to_string(maxSide) + " pixels";
      return false;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    reason = "is not a PNG picture";
    return false;
  }
  if (image.width == 0 || image.height == 0 || image.width > static_cast<png_uint_32>(maxSide) ||
      image.height > static_cast<png_uint_32>(maxSide)) {
    reason = "is " + std::to_string(image.width) + " x " + std::to_string(image.height) +
             " pixels, more than " + std::to_string(maxSide) + " x " + std::to_string(maxSide);
    // A successful begin leaves libpng holding memory for this picture, so turning it down here
    // has to release it.
    png_image_free(&image);
    return false;
  }
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
  // Stride 0 means rows packed without gaps, width * 4 bytes each. Decoding into a local buffer
  // keeps a half-decoded picture from reaching the caller.
  if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
    reason = std::string("is a damaged PNG picture (") + image.message + ")";
    png_image_free(&image);
    return false;
  }
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.rgba = std::move(rgba);
  return true;
}

}  // namespace platform
