/*
 * Turns RGB565 pictures into ZGF files and back. Write checks the picture, has Encode build the
 * whole file in memory and stores it; Read checks the header fields and the length before it
 * copies any pixel. Both directions share the byte offsets of the header, so a change to one needs
 * the same change in the other.
 */
#include "tools/zgf/zgf_writer.h"

#include <cstdio>
#include <fstream>

namespace zgf {
namespace {

void Put32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
}
uint32_t Get32(const std::vector<uint8_t>& in, size_t at) {
  // Bytes promote to signed int, so the top one is made unsigned before its shift; 0x80 or more
  // would not fit otherwise.
  return in[at] | (in[at + 1] << 8) | (in[at + 2] << 16) |
         (static_cast<uint32_t>(in[at + 3]) << 24);
}

constexpr size_t kHeader = 53;

}  // namespace

std::vector<uint8_t> Encode(const Picture& picture) {
  std::vector<uint8_t> out(kHeader + picture.pixels.size() * 2, 0);
  const char tag[] = "ZGF picture (Vireo)";
  // Copies the 19 characters without their terminator; the bytes up to 29 stay zero from the fill,
  // and the limit of 30 keeps a longer tag off the next field.
  for (size_t i = 0; i + 1 < sizeof tag && i < 30; ++i) out[i] = static_cast<uint8_t>(tag[i]);
  Put32(out, 30, 0x007C8C80);
  out[34] = 10;
  out[35] = 0;
  out[36] = 16;
  Put32(out, 37, static_cast<uint32_t>(picture.width));
  Put32(out, 41, static_cast<uint32_t>(picture.height));
  Put32(out, 49, kHeader);
  for (size_t i = 0; i < picture.pixels.size(); ++i) {
    out[kHeader + i * 2] = static_cast<uint8_t>(picture.pixels[i] & 0xFF);
    out[kHeader + i * 2 + 1] = static_cast<uint8_t>(picture.pixels[i] >> 8);
  }
  return out;
}

bool Write(const std::string& path, const Picture& picture, std::string& error) {
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.pixels.size() != static_cast<size_t>(picture.width) * picture.height) {
    error = "picture size does not match its pixels: " + path;
    return false;
  }
  const auto bytes = Encode(picture);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()))) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

bool Read(const std::string& path, Picture& picture, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot open " + path;
    return false;
  }
  file.seekg(0, std::ios::end);
  const auto size = static_cast<long long>(file.tellg());
  // The lower bound also covers a tellg failure (-1) and keeps the fixed header reads inside the
  // buffer; the last one ends at byte 52.
  if (size < static_cast<long long>(kHeader) || size > (64ll << 20)) {
    error = path + " is not a ZGF picture (size)";
    return false;
  }
  file.seekg(0);
  std::vector<uint8_t> in(static_cast<size_t>(size));
  file.read(reinterpret_cast<char*>(in.data()), size);
  if (Get32(in, 30) != 0x007C8C80 || in[34] > 10 || in[35] != 0 || in[36] != 16) {
    error = path + " is not an uncompressed 16-bit ZGF picture";
    return false;
  }
  const int32_t width = static_cast<int32_t>(Get32(in, 37));
  const int32_t height = static_cast<int32_t>(Get32(in, 41));
  const uint32_t offset = Get32(in, 49);
  if (width <= 0 || height <= 0 || width > 4096 || height > 4096) {
    error = path + " has a bad picture size";
    return false;
  }
  const size_t bytes = static_cast<size_t>(width) * height * 2;
  // Testing offset first keeps the subtraction from wrapping. A 2 x 2 picture at offset 53 needs 8
  // bytes, so 61 in all; extra bytes at the end are accepted.
  if (offset > in.size() || in.size() - offset < bytes) {
    error = path + " is shorter than its pixels";
    return false;
  }
  picture.width = width;
  picture.height = height;
  picture.pixels.resize(static_cast<size_t>(width) * height);
  for (size_t i = 0; i < picture.pixels.size(); ++i) {
    picture.pixels[i] = static_cast<uint16_t>(in[offset + i * 2] | (in[offset + i * 2 + 1] << 8));
  }
  return true;
}

}  // namespace zgf
