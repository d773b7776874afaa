// The taxi stop outside the Oklas Hotel at night: shop fronts and neon across
// the street, wet asphalt mirroring the lights, the near pavement where the
// hero walks (feet at y 440) and the hotel's lit entrance at the right edge.
// The taxi (400 x 114, keyed) drives on the near lane: its wheels touch the
// road at y ~410 when drawn at y 300, just behind the kerb.
#include <algorithm>
#include <cmath>

#include "tools/assets/art/stage/stage_art.h"
#include "tools/assets/art/stage/stage_paint.h"
#include "tools/assets/cairo_owned.h"

namespace assets::stage {

namespace {

constexpr int kFarKerb = 318;   // far pavement ends, road begins
constexpr int kNearKerb = 420;  // road ends, near pavement begins

struct Neon {
  double x, y;
  const char* text;
  uint32_t colour;
  double size;
};

constexpr Neon kSigns[] = {{40, 150, "NOODLE", 0xff4a8a, 20},
                           {214, 112, "24H", 0x50e8ff, 26},
                           {330, 176, "CYBER CAFE", 0xffd040, 16},
                           {396, 118, "BAR", 0xff5040, 22}};

void DrawStreetBackdrop(cairo_t* cr) {
  // Night sky and the tower blocks across the street.
  FillVerticalGradient(cr, 0, 0, 640, kFarKerb, 0x0a0c22, 0x2a1a3a);
  const double blocks[][3] = {{0, 20, 150}, {150, 60, 120}, {270, 0, 170}, {440, 40, 200}};
  for (const auto& b : blocks) {
    FillHorizontalGradient(cr, b[0], b[1], b[2], kFarKerb - b[1], 0x1a1a2e, 0x24203a);
    for (double y = b[1] + 12; y < 240; y += 18)
      for (double x = b[0] + 10; x < b[0] + b[2] - 10; x += 16) {
        const uint32_t h = Hash32(static_cast<uint32_t>(x * 31 + y * 977));
        if ((h & 7) < 3) FillRect(cr, x, y, 8, 9, (h >> 4) & 1 ? 0xffd890 : 0x90b0ff, 0.75);
      }
  }
  // Shop fronts at street level: lit windows and awnings.
  for (int i = 0; i < 5; ++i) {
    const double x = 10 + i * 128;
    FillRect(cr, x, 246, 108, 64, 0x0a0a14);
    FillVerticalGradient(cr, x + 6, 252, 96, 56, i & 1 ? 0xffb060 : 0x70c0ff, 0x402a30);
    for (double k = x; k < x + 108; k += 18) {
      FillRect(cr, k, 236, 9, 12, i & 1 ? 0xc02a3a : 0x2a6aa0);
      FillRect(cr, k + 9, 236, 9, 12, 0xe8e0d0);
    }
  }
  // Neon signs, glowing.
  for (const Neon& sign : kSigns) {
    SelectFont(cr, "DejaVu Sans", sign.size, true);
    const double w = TextWidth(cr, sign.text);
    Glow(cr, sign.x + w / 2, sign.y - sign.size / 3, w * 0.9, sign.colour, 0.35);
    FillRect(cr, sign.x - 6, sign.y - sign.size - 4, w + 12, sign.size + 12, 0x0a0a12, 0.8);
    SetRgb(cr, sign.colour);
    DrawText(cr, sign.text, sign.x, sign.y);
    SetRgb(cr, 0xffffff, 0.55);
    DrawText(cr, sign.text, sign.x + 0.5, sign.y - 0.5);
  }
  // The far pavement and its kerb.
  FillVerticalGradient(cr, 0, 310, 640, kFarKerb - 310, 0x3a3448, 0x2a2638);
  FillRect(cr, 0, kFarKerb - 2, 640, 3, 0x6a6478);
  // Street lamps.
  for (double x : {120.0, 520.0}) {
    FillHorizontalGradient(cr, x - 3, 60, 6, 254, 0x50505a, 0x1a1a22);
    Line(cr, x, 62, x + 28, 58, 4, 0x3a3a44);
    Glow(cr, x + 30, 64, 60, 0xfff0c0, 0.5);
    FillRect(cr, x + 22, 60, 18, 6, 0xfffae0);
  }
}

// The road: dark asphalt, the reflections of the signs and lamps stretched
// into vertical streaks by the wet surface, lane markings.
void DrawRoad(Canvas& canvas) {
  PaintPixels(canvas, 0, kFarKerb + 1, 640, kNearKerb, [](int x, int y) {
    const double depth = (y - kFarKerb) / double(kNearKerb - kFarKerb);
    uint32_t c = Mix(0x15141e, 0x1e1c26, depth);
    c = Shade(c, 0.8 + Noise01(x, y, 141) * 0.45);
    // Puddles shine.
    const double puddle = std::clamp((SmoothNoise(x, y * 3, 40, 142) - 0.55) * 5, 0.0, 1.0);
    return Mix(c, 0x2a2a44, puddle * 0.6);
  });
  cairo_t* cr = canvas.cr.get();
  for (const Neon& sign : kSigns) {
    SelectFont(cr, "DejaVu Sans", sign.size, true);
    const double w = TextWidth(cr, sign.text);
    CairoPattern p = LinearPattern(0, kFarKerb, 0, kNearKerb);
    const double r = ((sign.colour >> 16) & 0xFF) / 255.0, g = ((sign.colour >> 8) & 0xFF) / 255.0,
                 b = (sign.colour & 0xFF) / 255.0;
    cairo_pattern_add_color_stop_rgba(p.get(), 0, r, g, b, 0.45);
    cairo_pattern_add_color_stop_rgba(p.get(), 1, r, g, b, 0.0);
    cairo_set_source(cr, p.get());
    for (double k = 0; k < w; k += 5) {
      const double len = 40 + (Hash32(static_cast<uint32_t>(sign.x + k)) % 60);
      cairo_rectangle(cr, sign.x + k, kFarKerb + 4, 3, len);
    }
    cairo_fill(cr);
  }
  for (double x : {150.0, 550.0}) {
    CairoPattern p = LinearPattern(0, kFarKerb, 0, kNearKerb);
    cairo_pattern_add_color_stop_rgba(p.get(), 0, 1, 0.95, 0.8, 0.4);
    cairo_pattern_add_color_stop_rgba(p.get(), 1, 1, 0.95, 0.8, 0.0);
    cairo_set_source(cr, p.get());
    cairo_rectangle(cr, x - 8, kFarKerb + 2, 16, 90);
    cairo_fill(cr);
  }
  // Lane markings, foreshortened.
  for (double x = 20; x < 640; x += 120) FillRect(cr, x, 352, 60, 3, 0xc8c0a0, 0.6);
}

void DrawNearPavement(Canvas& canvas) {
  PaintPixels(canvas, 0, kNearKerb, 640, 480, [](int x, int y) {
    // Paving slabs, wet, darker towards the viewer for the talk box and text.
    const double depth = (y - kNearKerb) / double(480 - kNearKerb);
    const double slab = std::fmod(x + (y - kNearKerb) * 0.6 + 640, 64.0);
    uint32_t c = Mix(0x4a4454, 0x1e1a24, depth);
    if (slab < 1.5 || (y - kNearKerb) % 22 < 1) c = Shade(c, 0.6);
    c = Mix(c, 0xff70a0, 0.08 * (1 - depth));
    return Shade(c, 0.85 + Noise01(x, y, 143) * 0.3);
  });
  cairo_t* cr = canvas.cr.get();
  // The kerb's lit edge.
  FillVerticalGradient(cr, 0, kNearKerb, 640, 8, 0x8a8494, 0x3a3444);
  // The hotel's entrance at the right edge: canopy, lit doorway, a doorman's lamp.
  cairo_move_to(cr, 560, 0);
  cairo_line_to(cr, 640, 0);
  cairo_line_to(cr, 640, 480);
  cairo_line_to(cr, 600, 440);
  cairo_line_to(cr, 600, 40);
  cairo_close_path(cr);
  SetRgb(cr, 0x3a2420);
  cairo_fill(cr);
  cairo_move_to(cr, 606, 170);
  cairo_line_to(cr, 636, 150);
  cairo_line_to(cr, 636, 458);
  cairo_line_to(cr, 606, 434);
  cairo_close_path(cr);
  SetRgb(cr, 0xffd090);
  cairo_fill(cr);
  Glow(cr, 620, 320, 90, 0xffc070, 0.45);
  cairo_move_to(cr, 470, 96);
  cairo_line_to(cr, 640, 70);
  cairo_line_to(cr, 640, 118);
  cairo_line_to(cr, 470, 126);
  cairo_close_path(cr);
  SetRgb(cr, 0x7a0e18);
  cairo_fill(cr);
  Line(cr, 470, 126, 640, 118, 3, 0xd8b050);
  SelectFont(cr, "DejaVu Serif", 13, true);
  SetRgb(cr, 0xf8d878);
  DrawText(cr, "OKLAS", 500, 118);
  // A taxi-stop sign post.
  FillHorizontalGradient(cr, 574, 300, 6, 140, 0x8a8a96, 0x3a3a46);
  FillRect(cr, 554, 276, 46, 28, 0xf0c020);
  Line(cr, 554, 277, 600, 277, 1, 0xfff0a0);
  SelectFont(cr, "DejaVu Sans", 12, true);
  SetRgb(cr, 0x1a1a1a);
  DrawText(cr, "TAXI", 561, 295);
}

// The near-future taxi, side view, facing right: a low wedge in taxi yellow
// with a dark canopy, a roof sign, glowing headlight and tail light.
zgf::Picture DrawTaxi(const AssetContext& context) {
  Canvas canvas = NewCanvas(400, 114);
  cairo_t* cr = canvas.cr.get();
  // Body.
  cairo_move_to(cr, 8, 70);
  cairo_curve_to(cr, 10, 56, 30, 50, 80, 46);
  cairo_line_to(cr, 130, 18);
  cairo_curve_to(cr, 180, 6, 260, 6, 300, 20);
  cairo_line_to(cr, 352, 46);
  cairo_curve_to(cr, 384, 50, 396, 62, 396, 78);
  cairo_line_to(cr, 394, 92);
  cairo_line_to(cr, 10, 92);
  cairo_close_path(cr);
  CairoPattern paint = LinearPattern(0, 10, 0, 92);
  cairo_pattern_add_color_stop_rgb(paint.get(), 0, 1.0, 0.9, 0.45);
  cairo_pattern_add_color_stop_rgb(paint.get(), 0.45, 0.96, 0.72, 0.1);
  cairo_pattern_add_color_stop_rgb(paint.get(), 1, 0.55, 0.36, 0.04);
  cairo_set_source(cr, paint.get());
  cairo_fill_preserve(cr);
  SetRgb(cr, 0x2a1a04);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Windows: dark glass with a cyan sheen, split by the pillar.
  cairo_move_to(cr, 100, 46);
  cairo_line_to(cr, 138, 24);
  cairo_curve_to(cr, 180, 14, 250, 14, 290, 24);
  cairo_line_to(cr, 330, 46);
  cairo_close_path(cr);
  CairoPattern glass = LinearPattern(100, 14, 330, 46);
  cairo_pattern_add_color_stop_rgb(glass.get(), 0, 0.1, 0.15, 0.25);
  cairo_pattern_add_color_stop_rgb(glass.get(), 0.5, 0.35, 0.6, 0.75);
  cairo_pattern_add_color_stop_rgb(glass.get(), 1, 0.08, 0.1, 0.18);
  cairo_set_source(cr, glass.get());
  cairo_fill(cr);
  FillRect(cr, 212, 16, 8, 31, 0x2a1a04);
  // Checker stripe along the side, door seams, handle.
  for (int i = 0; i < 34; ++i) FillRect(cr, 40 + i * 10, 62 + (i & 1) * 5, 10, 5, 0x1a1a1a);
  Line(cr, 212, 48, 212, 90, 1.2, 0x4a3004);
  Line(cr, 120, 48, 120, 90, 1.2, 0x4a3004);
  FillRect(cr, 186, 54, 16, 3, 0x3a2a10);
  // Roof sign.
  FillRect(cr, 186, 2, 52, 12, 0x101010);
  SelectFont(cr, "DejaVu Sans", 9, true);
  SetRgb(cr, 0xffe060);
  DrawText(cr, "TAXI", 199, 12);
  // Lights.
  Glow(cr, 392, 64, 18, 0xffffff, 0.9);
  FillRect(cr, 384, 60, 10, 6, 0xffffe0);
  FillRect(cr, 8, 62, 8, 8, 0xff2020);
  // Wheels, partly hidden by the skirts.
  for (double x : {84.0, 316.0}) {
    cairo_arc(cr, x, 92, 21, 0, 2 * M_PI);
    SetRgb(cr, 0x141414);
    cairo_fill(cr);
    cairo_arc(cr, x, 92, 11, 0, 2 * M_PI);
    SetRgb(cr, 0x9aa0a8);
    cairo_fill(cr);
    cairo_arc(cr, x, 92, 4, 0, 2 * M_PI);
    SetRgb(cr, 0x3a3a3a);
    cairo_fill(cr);
    cairo_arc(cr, x, 92, 25, M_PI, 2 * M_PI);
    SetRgb(cr, 0x1a1004);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  // A blue underglow on the road below the skirts.
  cairo_save(cr);
  cairo_translate(cr, 200, 108);
  cairo_scale(cr, 1, 0.12);
  Glow(cr, 0, 0, 180, 0x50a0ff, 0.7);
  cairo_restore(cr);
  zgf::Picture taxi = SaveStagePicture(context, ".\\stn101\\taxi.stg", canvas, true);
  FreeCanvas(canvas);
  return taxi;
}

}  // namespace

void DrawTaxiStop(const AssetContext& context) {
  Canvas canvas = NewCanvas(640, 480);
  DrawStreetBackdrop(canvas.cr.get());
  DrawRoad(canvas);
  DrawNearPavement(canvas);
  Grain(canvas, 0, 0, 640, 480, 0.05, 145);
  const zgf::Picture street = SaveStagePicture(context, ".\\stn101\\taxistop.stg", canvas, false);
  FreeCanvas(canvas);
  const zgf::Picture taxi = DrawTaxi(context);
  const PreviewLayer layers[] = {{&street, 0, 0, 640, 480, 0, 0, false},
                                 {&taxi, 0, 0, 400, 114, 50, 312, true},
                                 {&HeroMarker(), 0, 0, 80, 140, 180, 300, true}};
  SavePreview("preview_taxistop", layers, 3);
}

}  // namespace assets::stage
