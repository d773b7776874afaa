// ZGF pictures: a 53-byte header and raw RGB565 rows, low byte first.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/display/display.h"

inline constexpr uint32_t kZgfSignature = 0x007C8C80;
inline constexpr int kZgfHeaderSize = 53;
inline constexpr int kZgfMaxWidth = 640;
inline constexpr int kZgfMaxHeight = 480;

// Loads the file into a new off-screen surface of the picture's size with the
// given key mode. Returns 1, or 0 after a message box that names the file; the
// surface variable is then left as it was.
int LoadZgf(WindowHandle window, const std::string& fileName, SurfaceHandle& surface,
            uint8_t keyMode);

// A picture file read by the loader's own checks, in their order.
struct ZgfImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // width x height x 2 bytes, low byte first
};
// Null when path is a picture the loader takes (its pixels read only when
// withPixels); else the start of the loader's message ("This file is not
// ZGF format : "), which the box completes with the file's name.
const char* ReadZgf(const std::string& path, ZgfImage& image, bool withPixels);
// The message without its " : ", as a reason in a line of the log.
std::string ZgfReason(const char* message);

// The size each of the game's pictures is drawn at. A mod's picture of
// another size is not taken (the game's own stands in); names without a size
// take any picture the loader reads.
struct PictureSize {
  const char* name;
  int width;
  int height;
};
void SetPictureSizes(std::span<const PictureSize> sizes);
// Empty when the file at path can stand for the game's picture name.
std::string PictureFileProblem(const std::string& name, const std::string& path);
