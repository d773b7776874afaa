// Writes RGB565 pictures as 8-bit RGB PNG files.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Writes width x height pixels (rows pitchPixels apart). False with a
// reason in error when the file cannot be written.
bool WriteRgb565Png(const std::string& path, const uint16_t* pixels, int width, int height,
                    int pitchPixels, std::string& error);

// Expands a 5- or 6-bit channel to 8 bits the usual way (bit replication).
inline uint8_t Expand5(unsigned v) { return static_cast<uint8_t>((v << 3) | (v >> 2)); }
inline uint8_t Expand6(unsigned v) { return static_cast<uint8_t>((v << 2) | (v >> 4)); }

}  // namespace platform
