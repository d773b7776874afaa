#include "engine/display/zgf_loader.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/display/errors.h"
#include "engine/platform/content_path.h"

namespace {

struct ZgfFile {
  std::FILE* file = nullptr;
  ~ZgfFile() {
    if (file) std::fclose(file);
  }
  // Reads size bytes at offset; false when the file does not hold them.
  bool ReadAt(long offset, void* out, size_t size) {
    return std::fseek(file, offset, SEEK_SET) == 0 && std::fread(out, 1, size, file) == size;
  }
  long Size() {
    if (std::fseek(file, 0, SEEK_END) != 0) return -1;
    return std::ftell(file);
  }
};

uint32_t LittleEndian32(const uint8_t* b) {
  return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
}

int Report(WindowHandle window, ZgfFile& zgf, const char* message, const std::string& name) {
  if (zgf.file) std::fclose(zgf.file);
  zgf.file = nullptr;
  ShowError(window, message + name);
  return 0;
}

}  // namespace

int LoadZgf(WindowHandle window, const std::string& fileName, SurfaceHandle& surface,
            uint8_t keyMode) {
  ZgfFile zgf;
  zgf.file = std::fopen(platform::ContentPath(fileName).c_str(), "rb");
  if (!zgf.file) return Report(window, zgf, "Can not open ZGF file : ", fileName);

  uint8_t field[4] = {};
  if (!zgf.ReadAt(30, field, 4) || LittleEndian32(field) != kZgfSignature)
    return Report(window, zgf, "This file is not ZGF format : ", fileName);
  uint8_t version = 0, compression = 0, bits = 0;
  if (!zgf.ReadAt(34, &version, 1) || version > 10)
    return Report(window, zgf, "This file version is newer than 1.0 : ", fileName);
  if (!zgf.ReadAt(35, &compression, 1) || compression != 0)
    return Report(window, zgf, "This file is compressed : ", fileName);
  if (!zgf.ReadAt(36, &bits, 1) || bits != 16)
    return Report(window, zgf, "This file is not 16bit color : ", fileName);

  uint8_t widthBytes[4] = {}, heightBytes[4] = {}, offsetBytes[4] = {};
  const bool headerWhole = zgf.ReadAt(37, widthBytes, 4) && zgf.ReadAt(41, heightBytes, 4) &&
                           zgf.ReadAt(49, offsetBytes, 4);
  const int32_t width = static_cast<int32_t>(LittleEndian32(widthBytes));
  const int32_t height = static_cast<int32_t>(LittleEndian32(heightBytes));
  const uint32_t pixelOffset = LittleEndian32(offsetBytes);
  if (width > kZgfMaxWidth)
    return Report(window, zgf, "This file have too big width image(limit width 640) : ",
                  fileName);
  if (height > kZgfMaxHeight)
    return Report(window, zgf, "This file have too big height image(limit height 480) : ",
                  fileName);
  // Beyond the classic checks: a picture without pixels, or a file that
  // does not hold all of them, is refused instead of read past its end.
  if (!headerWhole)
    return Report(window, zgf, "This file is shorter than its image data : ", fileName);
  if (width <= 0 || height <= 0)
    return Report(window, zgf, "This file has no image (width or height 0 or below) : ",
                  fileName);
  const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 2;
  const long fileSize = zgf.Size();
  if (fileSize < 0 || pixelOffset > static_cast<uint64_t>(fileSize) ||
      static_cast<uint64_t>(fileSize) - pixelOffset < bytes)
    return Report(window, zgf, "This file is shorter than its image data : ", fileName);

  std::vector<uint8_t> buffer(bytes);
  if (!zgf.ReadAt(static_cast<long>(pixelOffset), buffer.data(), bytes))
    return Report(window, zgf, "This file is shorter than its image data : ", fileName);
  std::fclose(zgf.file);
  zgf.file = nullptr;

  SurfaceHandle made;
  if (!CreateOffscreenSurface(window, made, width, height, keyMode)) return 0;
  int pitch = 0;
  uint8_t* pixels = reinterpret_cast<uint8_t*>(LockSurface(window, made, pitch));
  if (!pixels) return 0;
  const size_t rowBytes = static_cast<size_t>(width) * 2;
  for (int y = 0; y < height; ++y) {
    // Surfaces hold pixels in the machine's order; the file's are little-endian.
    uint8_t* row = pixels + static_cast<size_t>(y) * pitch;
    std::memcpy(row, buffer.data() + y * rowBytes, rowBytes);
  }
  UnlockSurface(window, made);
  surface = made;
  return 1;
}
