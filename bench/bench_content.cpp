/*
 * Paints synthetic RGB565 pictures into vectors, row after row without padding, and copies them
 * into either kind of surface. Both painters pack their colours through Rgb, and a pixel of 0
 * counts as transparent. The copies go row by row because a surface's pitch may be wider than its
 * picture.
 */
#include "bench/bench_content.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace bench {
namespace {

// Channels must lie in 0 to 255: nothing masks them, so a larger one would spill into its
// neighbour's bits. Rgb(8, 8, 16) keeps 1, 2 and 2 and packs them as 0x0842.
uint16_t Rgb(int r, int g, int b) {
  return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

// Inside a figure of one cell: a head over a body, legs, and an arm that
// varies from cell to cell as frames of an animation do.
bool InsideFigure(double u, double v, int cell) {
  // Each ellipse is below 1 on its inside; the head reaches about 0.17 of a cell sideways and 0.11
  // up and down.
  const double head = (u - 0.5) * (u - 0.5) / 0.03 + (v - 0.14) * (v - 0.14) / 0.012;
  const double body = (u - 0.5) * (u - 0.5) / 0.085 + (v - 0.45) * (v - 0.45) / 0.06;
  const double swing = 0.12 * std::sin(cell * 0.8);
  const bool leftLeg = v > 0.6 && v < 0.97 && std::abs(u - (0.36 - swing * (v - 0.6))) < 0.11;
  const bool rightLeg = v > 0.6 && v < 0.97 && std::abs(u - (0.64 + swing * (v - 0.6))) < 0.11;
  const bool arm = v > 0.28 && v < 0.4 && u > 0.5 && u < 0.88 + swing;
  return head < 1 || body < 1 || leftLeg || rightLeg || arm;
}

}  // namespace

std::vector<uint16_t> OpaqueScene(int width, int height) {
  std::vector<uint16_t> pixels(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Red starts at 40, which still leaves 5 after packing, so no pixel can become 0.
      pixels[static_cast<size_t>(y) * width + x] =
          Rgb(40 + x * 200 / width, 30 + y * 180 / height, 200 - (x + y) * 150 / (width + height));
    }
  }
  return pixels;
}

std::vector<uint16_t> SpriteSheet(int width, int height, int cellWidth, int cellHeight) {
  std::vector<uint16_t> pixels(static_cast<size_t>(width) * height, 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int cell = (y / cellHeight) * (width / cellWidth) + x / cellWidth;
      const double u = static_cast<double>(x % cellWidth) / cellWidth;
      const double v = static_cast<double>(y % cellHeight) / cellHeight;
      if (!InsideFigure(u, v, cell)) continue;
      // One and a half pixels across. The same fraction serves downwards, where a cell of 80 x 140
      // makes it about 2.6 rows.
      const double edge = 1.5 / cellWidth;
      const bool outline = !InsideFigure(u - edge, v, cell) || !InsideFigure(u + edge, v, cell) ||
                           !InsideFigure(u, v - edge, cell) || !InsideFigure(u, v + edge, cell);
      const int shade = static_cast<int>(120 + 100 * (1 - u));
      pixels[static_cast<size_t>(y) * width + x] =
          outline ? Rgb(8, 8, 16) : Rgb(shade, shade * 3 / 4, 90 + cell * 7 % 100);
    }
  }
  return pixels;
}

double TransparentShare(const std::vector<uint16_t>& pixels) {
  // Needs at least one pixel, since an empty vector would give 0.0 / 0, which is NaN.
  return static_cast<double>(std::count(pixels.begin(), pixels.end(), 0)) / pixels.size();
}

void FillSurface(platform::Surface& surface, const std::vector<uint16_t>& pixels) {
  for (int y = 0; y < surface.height; ++y) {
    // The pitch is in bytes, so it is halved to step in 16-bit pixels.
    std::memcpy(surface.pixels.data() + static_cast<size_t>(y) * (surface.pitch / 2),
                pixels.data() + static_cast<size_t>(y) * surface.width,
                static_cast<size_t>(surface.width) * 2);
  }
}

SDL_Surface* MakeSdlSurface(int width, int height, const std::vector<uint16_t>& pixels) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 16, SDL_PIXELFORMAT_RGB565);
  if (!surface) return nullptr;
  SDL_LockSurface(surface);
  for (int y = 0; y < height; ++y) {
    // SDL's pixel pointer is untyped and its pitch counts bytes, so the row step is taken on a
    // byte pointer.
    std::memcpy(static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                pixels.data() + static_cast<size_t>(y) * width, static_cast<size_t>(width) * 2);
  }
  SDL_UnlockSurface(surface);
  return surface;
}

}  // namespace bench
