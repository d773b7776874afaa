// ZGF pictures: a 53-byte header and raw RGB565 rows, low byte first.
#pragma once

#include <cstdint>
#include <string>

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
