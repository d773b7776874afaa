// test.zgf: a dusk skyline over a grid of colour swatches, on pure black, so
// the viewer shows at a glance that colours and black come through unchanged.
#include <algorithm>
#include <cmath>

#include "tools/assets/art/canvas.h"
#include "tools/assets/generators.h"
#include "tools/zgf/zgf_writer.h"

namespace assets {
namespace {

uint16_t Rgb(double r, double g, double b) {
  auto q = [](double v, int bits) {
    const int max = (1 << bits) - 1;
    return std::clamp(static_cast<int>(v * max + 0.5), 0, max);
  };
  return static_cast<uint16_t>((q(r, 5) << 11) | (q(g, 6) << 5) | q(b, 5));
}

double Mix(double a, double b, double t) { return a + (b - a) * t; }


}  // namespace

void GenerateTestPicture(const AssetContext& context) {
  zgf::Picture picture{640, 480, std::vector<uint16_t>(640 * 480, 0)};
  auto at = [&](int x, int y) -> uint16_t& { return picture.pixels[y * 640 + x]; };
  const int horizon = 330;
  for (int y = 0; y < horizon; ++y) {
    const double t = static_cast<double>(y) / horizon;
    for (int x = 0; x < 640; ++x) {
      // Sky from deep violet to a warm orange at the horizon, with a sun.
      double r = Mix(0.10, 0.98, t * t), g = Mix(0.05, 0.55, t * t * t), b = Mix(0.30, 0.35, t);
      const double dx = x - 420.0, dy = y - 235.0, d = std::sqrt(dx * dx + dy * dy);
      if (d < 46) {
        r = 1.0, g = 0.86 - 0.3 * (y - 189) / 92.0, b = 0.45;
      } else if (d < 120) {
        const double glow = (120 - d) / 74 * 0.35;
        r = std::min(1.0, r + glow), g = std::min(1.0, g + glow * 0.6);
      }
      if (y < 160 && Hash32(y * 640 + x) % 900 == 0) r = g = b = 0.9;
      at(x, y) = Rgb(r, g, b);
    }
  }
  // Towers of the skyline: dark blue-grey blocks with lit windows.
  uint32_t seed = 1;
  for (int x0 = 0; x0 < 640;) {
    seed = Hash32(seed + 17);
    const int width = 24 + seed % 40, height = 30 + (seed >> 8) % 130;
    for (int x = x0; x < std::min(640, x0 + width - 3); ++x) {
      for (int y = horizon - height; y < horizon; ++y) {
        const bool window = (x - x0) % 6 >= 2 && (x - x0) % 6 <= 3 && y % 9 >= 3 && y % 9 <= 6 &&
                            x - x0 > 2 && x - x0 < width - 6;
        const bool lit = window && Hash32(x / 6 * 977 + y / 9 * 131 + x0) % 3 == 0;
        const double shade = 0.10 + 0.06 * (x - x0) / width;
        at(x, y) = lit ? Rgb(1.0, 0.85, 0.45) : Rgb(shade, shade + 0.02, shade + 0.08);
      }
    }
    x0 += width;
  }
  // Swatches on the black ground: primaries, secondaries and a grey ramp.
  const double swatches[16][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {0, 1, 1},
                                  {1, 0, 1}, {1, 1, 1}, {1, .5, 0}, {0, 0, 0}, {1. / 7, 1. / 7, 1. / 7},
                                  {2. / 7, 2. / 7, 2. / 7}, {3. / 7, 3. / 7, 3. / 7},
                                  {4. / 7, 4. / 7, 4. / 7}, {5. / 7, 5. / 7, 5. / 7},
                                  {6. / 7, 6. / 7, 6. / 7}, {.5, .25, 1}};
  for (int i = 0; i < 16; ++i) {
    const int sx = 20 + i * 38, sy = 370;
    for (int y = sy; y < sy + 80; ++y) {
      for (int x = sx; x < sx + 34; ++x) {
        const bool border = x == sx || x == sx + 33 || y == sy || y == sy + 79;
        at(x, y) = border ? Rgb(.5, .5, .5) : Rgb(swatches[i][0], swatches[i][1], swatches[i][2]);
      }
    }
  }
  WriteContentFile(context, "test.zgf", zgf::Encode(picture));
}

}  // namespace assets
