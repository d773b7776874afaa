// Pictures to copy in the benchmarks, the same pixels for our surfaces and
// for SDL's.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/platform/surface.h"

namespace bench {

// A full-screen scene: a colourful gradient with no black pixel.
std::vector<uint16_t> OpaqueScene(int width, int height);
// Sprite-like figures on black, about half of it transparent: rounded
// bodies with shading and dark (not black) outlines, cell by cell.
std::vector<uint16_t> SpriteSheet(int width, int height, int cellWidth, int cellHeight);
// Share of black (transparent) pixels, for the benchmark's label.
double TransparentShare(const std::vector<uint16_t>& pixels);

void FillSurface(platform::Surface& surface, const std::vector<uint16_t>& pixels);
// An SDL RGB565 surface holding the pixels (caller frees it).
SDL_Surface* MakeSdlSurface(int width, int height, const std::vector<uint16_t>& pixels);

}  // namespace bench
