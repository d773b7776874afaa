/*
 * Checks ZGF picture files field by field and copies accepted ones into off-screen surfaces. One
 * reader serves two uses: the content lookup gets a check that reads no pixels, and the load then
 * reads the chosen file again with them. A table of expected sizes, set beforehand, lets that
 * check turn down a readable picture of the wrong size. Names are folded alike when stored and
 * when looked up, so both sides must change together.
 */
#include "engine/display/zgf_loader.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#include "engine/display/errors.h"
#include "engine/platform/content_path.h"
#include "engine/platform/mod_lookup.h"
#include "engine/platform/trace.h"

namespace {

// Owns the open file, so every early return in the reader closes it.
struct ZgfFile {
  std::FILE* file = nullptr;
  ~ZgfFile() {
    if (file) std::fclose(file);
  }
  // Reads size bytes at offset; false when the file does not hold them.
  bool ReadAt(long offset, void* out, size_t size) {
    return std::fseek(file, offset, SEEK_SET) == 0 && std::fread(out, 1, size, file) == size;
  }
  // Leaves the position at the end, which does no harm because ReadAt seeks from the start each
  // time.
  long Size() {
    if (std::fseek(file, 0, SEEK_END) != 0) return -1;
    return std::ftell(file);
  }
};

// The top byte is widened to unsigned before its shift, which could otherwise reach the sign bit.
// Bytes 80 8C 7C 00 give 0x007C8C80, the signature.
uint32_t LittleEndian32(const uint8_t* b) {
  return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
}

// The sizes the game draws its pictures at, by folded content name.
std::map<std::string, std::pair<int, int>> pictureSizes;

std::string SizeText(int width, int height) {
  return std::to_string(width) + " x " + std::to_string(height);
}

void TracePicture(const std::string& name, const ZgfImage& image, bool ok, const std::string& mod) {
  if (!platform::TraceOn()) return;
  std::vector<platform::TraceField> fields{{"file", name},
                                           {"width", ok ? image.width : 0},
                                           {"height", ok ? image.height : 0},
                                           {"ok", ok}};
  if (!mod.empty()) fields.emplace_back("mod", mod);
  platform::TraceEvent("picture", fields);
}

}  // namespace

const char* ReadZgf(const std::string& path, ZgfImage& image, bool withPixels) {
  // Emptied first, so a refusal leaves no size or pixels from an earlier picture.
  image = ZgfImage{};
  ZgfFile zgf;
  zgf.file = std::fopen(path.c_str(), "rb");
  if (!zgf.file) return "Can not open ZGF file : ";

  uint8_t field[4] = {};
  if (!zgf.ReadAt(30, field, 4) || LittleEndian32(field) != kZgfSignature)
    return "This file is not ZGF format : ";
  uint8_t version = 0, compression = 0, bits = 0;
  if (!zgf.ReadAt(34, &version, 1) || version > 10) return "This file version is newer than 1.0 : ";
  if (!zgf.ReadAt(35, &compression, 1) || compression != 0) return "This file is compressed : ";
  if (!zgf.ReadAt(36, &bits, 1) || bits != 16) return "This file is not 16bit color : ";

  uint8_t widthBytes[4] = {}, heightBytes[4] = {}, offsetBytes[4] = {};
  // A short header is only noted here; the size limits are tested first, so their messages take
  // precedence.
  const bool headerWhole = zgf.ReadAt(37, widthBytes, 4) && zgf.ReadAt(41, heightBytes, 4) &&
                           zgf.ReadAt(49, offsetBytes, 4);
  // Read as signed: FF FF FF FF becomes -1, passes the upper limit and is refused by the test for
  // 0 or below.
  const int32_t width = static_cast<int32_t>(LittleEndian32(widthBytes));
  const int32_t height = static_cast<int32_t>(LittleEndian32(heightBytes));
  const uint32_t pixelOffset = LittleEndian32(offsetBytes);
  if (width > kZgfMaxWidth) return "This file have too big width image(limit width 640) : ";
  if (height > kZgfMaxHeight) return "This file have too big height image(limit height 480) : ";
  // Beyond the classic checks: a picture without pixels, or a file that
  // does not hold all of them, is refused instead of read past its end.
  if (!headerWhole) return "This file is shorter than its image data : ";
  if (width <= 0 || height <= 0) return "This file has no image (width or height 0 or below) : ";
  // The limits above keep this small: at most 640 x 480 x 2 = 614400 bytes.
  const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 2;
  const long fileSize = zgf.Size();
  // The offset is compared before it is subtracted, since the unsigned difference would wrap:
  // offset 1200 in a file of 1000 bytes would seem to leave plenty. It also means the offset fits
  // a long when the pixels are read.
  if (fileSize < 0 || pixelOffset > static_cast<uint64_t>(fileSize) ||
      static_cast<uint64_t>(fileSize) - pixelOffset < bytes)
    return "This file is shorter than its image data : ";
  image.width = width;
  image.height = height;
  if (!withPixels) return nullptr;
  image.pixels.resize(bytes);
  if (!zgf.ReadAt(static_cast<long>(pixelOffset), image.pixels.data(), bytes)) {
    image = ZgfImage{};
    return "This file is shorter than its image data : ";
  }
  return nullptr;
}

// "This file is compressed : " becomes "This file is compressed"; a message without that ending
// comes back unchanged.
std::string ZgfReason(const char* message) {
  std::string reason = message;
  if (reason.size() >= 3 && reason.compare(reason.size() - 3, 3, " : ") == 0) {
    reason.resize(reason.size() - 3);
  }
  return reason;
}

void SetPictureSizes(std::span<const PictureSize> sizes) {
  // Each call replaces the whole table; if two names fold to the same key, the later size stands.
  pictureSizes.clear();
  for (const PictureSize& size : sizes) {
    pictureSizes[platform::FoldCase(platform::ContentName(size.name))] = {size.width, size.height};
  }
}

std::string PictureFileProblem(const std::string& name, const std::string& path) {
  ZgfImage image;
  if (const char* refused = ReadZgf(path, image, false)) {
    return "is not a picture the game can load (" + ZgfReason(refused) + ")";
  }
  const auto wanted = pictureSizes.find(platform::FoldCase(platform::ContentName(name)));
  // A 320 x 200 file for a name listed at 640 x 480 yields "is 320 x 200; the game draws it at 640
  // x 480".
  if (wanted != pictureSizes.end() &&
      (image.width != wanted->second.first || image.height != wanted->second.second)) {
    return "is " + SizeText(image.width, image.height) + "; the game draws it at " +
           SizeText(wanted->second.first, wanted->second.second);
  }
  return "";
}

int LoadZgf(WindowHandle window, const std::string& fileName, SurfaceHandle& surface,
            uint8_t keyMode) {
  const platform::ContentFile file = platform::ChooseContentFile(
      fileName, "picture",
      [&fileName](const std::string& path) { return PictureFileProblem(fileName, path); });
  ZgfImage image;
  if (const char* refused = ReadZgf(file.path, image, true)) {
    TracePicture(fileName, image, false, file.mod);
    ShowError(window, refused + fileName);
    return 0;
  }
  // Built in a local handle and handed over only after the copy, so a failure on the way leaves
  // the caller's surface alone.
  SurfaceHandle made;
  if (!CreateOffscreenSurface(window, made, image.width, image.height, keyMode)) return 0;
  int pitch = 0;
  uint8_t* pixels = reinterpret_cast<uint8_t*>(LockSurface(window, made, pitch));
  if (!pixels) return 0;
  const size_t rowBytes = static_cast<size_t>(image.width) * 2;
  // Copied row by row because the pitch may exceed the row's bytes: at width 100 and pitch 256,
  // row 2 goes from byte 400 to byte 512.
  for (int y = 0; y < image.height; ++y) {
    // Surfaces hold pixels in the machine's order; the file's are little-endian.
    uint8_t* row = pixels + static_cast<size_t>(y) * pitch;
    std::memcpy(row, image.pixels.data() + y * rowBytes, rowBytes);
  }
  UnlockSurface(window, made);
  surface = made;
  TracePicture(fileName, image, true, file.mod);
  return 1;
}
