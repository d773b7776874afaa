// Writes ZGF pictures (the engine itself only reads them).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zgf {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint16_t> pixels;  // RGB565, rows top to bottom, no padding
};

// The whole file: 53-byte header (signature, version 1.0, uncompressed,
// 16 bits, size, pixel offset 53) and the pixels, low byte first.
std::vector<uint8_t> Encode(const Picture& picture);
bool Write(const std::string& path, const Picture& picture, std::string& error);
// Reads a well-formed file of any size (the converter's reader; the engine
// has its own, stricter loader). False with a reason otherwise.
bool Read(const std::string& path, Picture& picture, std::string& error);

}  // namespace zgf
