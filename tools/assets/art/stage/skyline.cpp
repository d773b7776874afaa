// The elevator hall's far background: the city of Tarvola at dusk seen from
// the 152nd floor. 640 x 350, scrolled as a band that wraps onto itself, so
// everything here repeats every 640 pixels.
#include <algorithm>
#include <cmath>

#include "tools/assets/art/stage/stage_art.h"
#include "tools/assets/art/stage/stage_paint.h"
#include "tools/assets/cairo_owned.h"

namespace assets::stage {

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 350;
constexpr int kHorizon = 262;

uint32_t SkyColour(int x, int y) {
  // Indigo overhead, violet, then a band of orange glow above the horizon.
  const double t = std::clamp(static_cast<double>(y) / kHorizon, 0.0, 1.0);
  uint32_t c;
  if (t < 0.45)
    c = Mix(0x161a44, 0x4a2f6e, t / 0.45);
  else if (t < 0.8)
    c = Mix(0x4a2f6e, 0xc0566a, (t - 0.45) / 0.35);
  else
    c = Mix(0xc0566a, 0xf6a860, (t - 0.8) / 0.2);
  // Long thin clouds, lit pink from below.
  const double n = SmoothNoise(x / 5.0, y, 16, 11, kWidth / 5) * 0.7 +
                   SmoothNoise(x / 2.0, y, 6, 12, kWidth / 2) * 0.3;
  const double band = std::exp(-std::pow((y - 150) / 55.0, 2));
  const double cloud = std::clamp((n - 0.52) * 3.5, 0.0, 1.0) * band;
  c = Mix(c, Mix(0x5a3a70, 0xf08a7a, std::clamp((y - 90) / 110.0, 0.0, 1.0)), cloud * 0.8);
  // The setting sun's haze.
  double dx = std::fmod(x - 430 + 960.0, 640.0) - 320;  // wraps with the band
  const double dy = y - kHorizon;
  const double sun = std::exp(-(dx * dx / 9000.0 + dy * dy / 2500.0));
  return Mix(c, 0xffd890, sun * 0.8);
}

// One row of towers; each tower's place and height come from its slot hash.
struct Skyline {
  uint32_t seed;
  int slots;  // towers across the 640 pixels
  int topMin, topMax;
  uint32_t body;      // the tower's colour (lit side)
  double litWindows;  // share of lit windows
  int windowStep;
};

void DrawTowers(cairo_t* cr, const Skyline& line) {
  const double slotWidth = static_cast<double>(kWidth) / line.slots;
  for (int i = 0; i < line.slots; ++i) {
    const uint32_t h = Hash32(line.seed * 977u + i);
    // Keep the towers' sides off the band's edge, where it meets itself.
    double x = i * slotWidth + ((h >> 8) & 0x1F) / 31.0 * slotWidth * 0.3;
    double w = slotWidth * (0.7 + (h & 0xFF) / 255.0 * 0.8);
    auto nearEdge = [](double e) {
      const double m = std::fmod(e + kWidth, kWidth);
      return m < 4 || m > kWidth - 4;
    };
    if (nearEdge(x)) x += 8;
    if (nearEdge(x + w)) w += 8;
    const double top = line.topMin + ((h >> 13) & 0xFF) / 255.0 * (line.topMax - line.topMin);
    Wrapped(cr, kWidth, [&] {
      // Lit face and a darker side towards the viewer's left.
      FillHorizontalGradient(cr, x, top, w, kHeight - top, Shade(line.body, 0.75),
                             Shade(line.body, 1.15));
      FillRect(cr, x, top, 3, kHeight - top, Shade(line.body, 0.55));
      // Crowns: flat, stepped or a spire with a red warning light.
      const int crown = (h >> 21) & 3;
      SetRgb(cr, line.body);
      if (crown == 1) {
        cairo_rectangle(cr, x + w * 0.2, top - 8, w * 0.6, 8);
        cairo_fill(cr);
      } else if (crown == 2) {
        cairo_move_to(cr, x + w * 0.35, top);
        cairo_line_to(cr, x + w * 0.5, top - 26);
        cairo_line_to(cr, x + w * 0.65, top);
        cairo_fill(cr);
        Glow(cr, x + w * 0.5, top - 27, 4, 0xff3030, 0.9);
      }
      // Windows in a grid; the hash decides which are lit.
      const int step = line.windowStep;
      for (double wy = top + 5; wy < kHeight - 2; wy += step) {
        for (double wx = x + 5; wx < x + w - 4; wx += step) {
          // No window edge on the band's own seam.
          const double m = std::fmod(wx + 2 * kWidth, kWidth);
          if (m > kWidth - step || m < 1) continue;
          const uint32_t k = Hash32(h ^ static_cast<uint32_t>(wx * 131 + wy * 7919));
          if ((k & 0xFFFF) / 65535.0 > line.litWindows) continue;
          const uint32_t colour = (k >> 16) & 1 ? 0xffd48a : 0xfff2c0;
          FillRect(cr, wx, wy, step / 2.0, step / 2.0 - 0.5, colour, 0.55 + ((k >> 20) & 7) / 16.0);
        }
      }
    });
  }
}

}  // namespace

zgf::Picture DrawSkyline(const AssetContext& context) {
  Canvas canvas = NewCanvas(kWidth, kHeight);
  cairo_t* cr = canvas.cr.get();
  PaintPixels(canvas, 0, 0, kWidth, kHeight, SkyColour);
  Glow(cr, 430, kHorizon - 6, 40, 0xfff0b0, 0.9);
  Glow(cr, 430 - kWidth, kHorizon - 6, 40, 0xfff0b0, 0.9);
  // Three rows of towers, far and hazy to near and dark; a few landmark spires.
  DrawTowers(cr, {3, 24, 228, 258, 0x8a5a86, 0.08, 5});
  DrawTowers(cr, {5, 3, 70, 140, 0x3a3058, 0.16, 6});
  DrawTowers(cr, {7, 13, 196, 246, 0x2c2646, 0.20, 6});
  DrawTowers(cr, {9, 10, 246, 300, 0x1a1830, 0.30, 7});
  // Haze where the towers meet the sunset, and the glow of the streets far below.
  CairoPattern haze = LinearPattern(0, 230, 0, kHeight);
  cairo_pattern_add_color_stop_rgba(haze.get(), 0, 0.95, 0.6, 0.45, 0.0);
  cairo_pattern_add_color_stop_rgba(haze.get(), 0.5, 0.9, 0.5, 0.45, 0.25);
  cairo_pattern_add_color_stop_rgba(haze.get(), 1, 1.0, 0.7, 0.4, 0.45);
  cairo_set_source(cr, haze.get());
  cairo_rectangle(cr, 0, 230, kWidth, kHeight - 230);
  cairo_fill(cr);
  // A flying car's light trail across the towers.
  Wrapped(cr, kWidth, [&] {
    Line(cr, 60, 205, 250, 196, 1.2, 0xffe0a0, 0.7);
    Line(cr, 330, 238, 520, 244, 1.0, 0xff8060, 0.6);
  });
  Grain(canvas, 0, 0, kWidth, kHeight, 0.06, 21);
  zgf::Picture picture = SaveStagePicture(context, ".\\stn101\\mdbbg.stg", canvas, false);
  FreeCanvas(canvas);
  return picture;
}

}  // namespace assets::stage
