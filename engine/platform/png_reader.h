// Reads a small PNG picture (the window icon) as 8-bit RGBA, through the
// small-file reader: the file's size is checked before it is read, and the
// picture's before its pixels are allocated.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct RgbaPicture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // 4 bytes a pixel, rows top to bottom
};

// False with a short reason ("is not a PNG picture", "is 9000 x 9000
// pixels, more than 512 x 512") when the file is no picture of at most
// maxSide x maxSide pixels.
bool ReadPngRgba(const std::string& path, int maxSide, RgbaPicture& picture, std::string& reason);

}  // namespace platform
