/*
 * Converts pictures between PNG bytes and RGB565 pixels through libpng, and moves whole files in
 * and out of memory. libpng's callbacks receive a PngMemory and read from its input vector or
 * append to its output vector. A libpng error runs OnPngError, which stores the text there and
 * jumps back to the setjmp in DecodePng or EncodePng, where the structs are freed and false is
 * returned with a reason.
 */
#include "tools/zgf/png_convert.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "engine/platform/png_writer.h"

namespace zgf {
namespace {

constexpr int kMaxWidth = 640;
constexpr int kMaxHeight = 480;
// Far above any honest 640 x 480 PNG; a bigger file is refused unread.
constexpr long long kMaxPngBytes = 64ll << 20;

struct PngMemory {
  const std::vector<uint8_t>* bytes = nullptr;
  size_t at = 0;
  std::vector<uint8_t>* out = nullptr;
  std::string error;
};

// Must not return, since libpng cannot go on after an error. The text is copied first because the
// jump abandons the libpng frames that may hold it.
void OnPngError(png_structp png, png_const_charp message) {
  auto* memory = static_cast<PngMemory*>(png_get_error_ptr(png));
  memory->error = message;
  png_longjmp(png, 1);
}
void OnPngWarning(png_structp, png_const_charp) {}

void ReadFromMemory(png_structp png, png_bytep data, png_size_t length) {
  auto* memory = static_cast<PngMemory*>(png_get_io_ptr(png));
  // at never passes the vector's end, so the subtraction cannot wrap. png_error does not return,
  // so the copy below runs only when enough bytes are left.
  if (memory->bytes->size() - memory->at < length) png_error(png, "the file ends early");
  std::memcpy(data, memory->bytes->data() + memory->at, length);
  memory->at += length;
}

void WriteToMemory(png_structp png, png_bytep data, png_size_t length) {
  auto* memory = static_cast<PngMemory*>(png_get_io_ptr(png));
  memory->out->insert(memory->out->end(), data, data + length);
}
// The vector needs no flushing, but a null callback would make libpng fall back to its own flush,
// which expects a FILE.
void FlushMemory(png_structp) {}

// Adding 127 before dividing by 255 rounds to the nearest level instead of down: red 4 gives 251 /
// 255 = 0, red 5 gives 282 / 255 = 1, and 255 gives 31, the top of five bits.
uint16_t Rgb565(unsigned r, unsigned g, unsigned b) {
  return static_cast<uint16_t>((((r * 31 + 127) / 255) << 11) | (((g * 63 + 127) / 255) << 5) |
                               ((b * 31 + 127) / 255));
}

}  // namespace

bool ReadFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot open " + path;
    return false;
  }
  file.seekg(0, std::ios::end);
  const long long size = static_cast<long long>(file.tellg());
  // tellg gives -1 on failure, which the first test catches. An empty file passes here and is
  // turned down by DecodePng's length check.
  if (size < 0 || size > kMaxPngBytes) {
    error = path + " is not a PNG picture of a usable size";
    return false;
  }
  file.seekg(0);
  bytes.resize(static_cast<size_t>(size));
  if (!file.read(reinterpret_cast<char*>(bytes.data()), size)) {
    error = "cannot read " + path;
    return false;
  }
  return true;
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size())) ||
      !file.flush()) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

// Decodes a whole PNG held in memory to RGB565. Only plain data lives in
// this frame across the libpng calls, which leave by longjmp on errors.
bool DecodePng(const std::string& path, const std::vector<uint8_t>& bytes, Picture& picture,
               std::string& error, size_t* changedPixels, std::vector<uint8_t>* rgbOut) {
  if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
    error = path + " is not a PNG picture";
    return false;
  }
  PngMemory memory;
  memory.bytes = &bytes;
  png_structp png =
      png_create_read_struct(PNG_LIBPNG_VER_STRING, &memory, OnPngError, OnPngWarning);
  if (!png) {
    error = "out of memory";
    return false;
  }
  png_infop info = png_create_info_struct(png);
  std::vector<uint8_t> rgb;
  std::vector<png_bytep> rows;
  // setjmp returns 0 at first; after an error in a later libpng call control comes back here with
  // 1. png_destroy_read_struct accepts a null info, so one branch serves both cases.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    error = path + " is not a readable PNG picture (" + memory.error + ")";
    return false;
  }
  png_set_read_fn(png, &memory, ReadFromMemory);
  png_set_chunk_malloc_max(png, 8u << 20);
  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  if (width > kMaxWidth || height > kMaxHeight) {
    png_destroy_read_struct(&png, &info, nullptr);
    error = path + ": picture is " + std::to_string(width) + " x " + std::to_string(height) +
            "; ZGF pictures are at most 640 x 480";
    return false;
  }
  // Every colour type to 8-bit RGB: palette and low-depth grey expanded,
  // 16-bit cut to 8, grey spread to three channels, alpha dropped.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_strip_alpha(png);
  png_set_interlace_handling(png);
  // Applies the conversions requested above, so it must follow them; only then does
  // png_get_rowbytes describe the converted rows.
  png_read_update_info(png, info);
  // libpng writes this many bytes through each row pointer, so it has to equal the stride used
  // below: 1920 for a width of 640.
  if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * 3) {
    png_destroy_read_struct(&png, &info, nullptr);
    error = path + " has a pixel layout this tool cannot read";
    return false;
  }
  rgb.resize(static_cast<size_t>(width) * height * 3);
  rows.resize(height);
  for (png_uint_32 y = 0; y < height; ++y)
    rows[y] = rgb.data() + static_cast<size_t>(y) * width * 3;
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);

  // No libpng call follows, so picture is changed only by a decode that succeeded.
  picture.width = static_cast<int>(width);
  picture.height = static_cast<int>(height);
  picture.pixels.resize(static_cast<size_t>(width) * height);
  size_t changed = 0;
  for (size_t i = 0; i < picture.pixels.size(); ++i) {
    const uint16_t p = Rgb565(rgb[i * 3], rgb[i * 3 + 1], rgb[i * 3 + 2]);
    picture.pixels[i] = p;
    // The || chain yields 0 or 1, so a pixel counts once even when all three channels differ.
    changed += platform::Expand5(p >> 11) != rgb[i * 3] ||
               platform::Expand6((p >> 5) & 0x3F) != rgb[i * 3 + 1] ||
               platform::Expand5(p & 0x1F) != rgb[i * 3 + 2];
  }
  if (changedPixels) *changedPixels = changed;
  if (rgbOut) *rgbOut = std::move(rgb);
  return true;
}

// pixels must hold width x height entries, because rows are laid out from the dimensions but the
// buffer is sized from pixels. The PNG is appended to out, which is not cleared first.
bool EncodePng(const Picture& picture, std::vector<uint8_t>& out, std::string& error) {
  std::vector<uint8_t> rgb(picture.pixels.size() * 3);
  for (size_t i = 0; i < picture.pixels.size(); ++i) {
    const uint16_t p = picture.pixels[i];
    rgb[i * 3] = platform::Expand5(p >> 11);
    rgb[i * 3 + 1] = platform::Expand6((p >> 5) & 0x3F);
    rgb[i * 3 + 2] = platform::Expand5(p & 0x1F);
  }
  std::vector<png_bytep> rows(static_cast<size_t>(picture.height));
  for (int y = 0; y < picture.height; ++y) {
    rows[y] = rgb.data() + static_cast<size_t>(y) * picture.width * 3;
  }
  PngMemory memory;
  memory.out = &out;
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, &memory, OnPngError, OnPngWarning);
  if (!png) {
    error = "out of memory";
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    error = "cannot encode the PNG (" + memory.error + ")";
    return false;
  }
  png_set_write_fn(png, &memory, WriteToMemory, FlushMemory);
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width),
               static_cast<png_uint_32>(picture.height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace zgf
