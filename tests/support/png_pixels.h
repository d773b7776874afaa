// Reading back the PNG pictures the programs write (snapshots, screenshots).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

// The picture as RGB565 (8-bit channels cut back to 5, 6 and 5 bits), rows
// top to bottom; empty when the file is no readable PNG. Its size in
// width and height.
std::vector<uint16_t> ReadPngAsRgb565(const std::string& path, int& width, int& height);

// The picture's size from its header alone; false when the file is no PNG.
bool ReadPngSize(const std::string& path, int& width, int& height);

}  // namespace testing_support
