// PNG files to RGB565 pictures and back, for the converters (zgf and
// tarvola-content). PNG files of any colour type are read; their colours are
// rounded to RGB565, and a picture is written as 8-bit RGB.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/zgf/zgf_writer.h"

namespace zgf {

// The bytes of a file of at most 64 MiB; false with a reason otherwise.
bool ReadFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& error);
bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error);

// Decodes a whole PNG of at most 640 x 480. changedPixels, when given, is
// how many pixels RGB565 cannot hold exactly (their colour changes a little);
// rgb, when given, receives the 8-bit colours as read, 3 bytes a pixel.
bool DecodePng(const std::string& path, const std::vector<uint8_t>& bytes, Picture& picture,
               std::string& error, size_t* changedPixels = nullptr,
               std::vector<uint8_t>* rgb = nullptr);
bool EncodePng(const Picture& picture, std::vector<uint8_t>& out, std::string& error);

}  // namespace zgf
