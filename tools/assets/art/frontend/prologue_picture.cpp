// .\stn001\prologue.stg: the night city seen from high above, the Mainterm
// Center in its heart, behind the prologue's text (x 130 to 522, y 80 to
// 393), where the picture is kept dark so the fading white lines read.
#include <cmath>

#include "tools/assets/art/frontend/frontend_art.h"
#include "tools/assets/art/frontend/frontend_paint.h"
#include "tools/assets/cairo_owned.h"

namespace assets::frontend {
namespace {

// Soft clouds: overlapping flattened glows.
void Clouds(cairo_t* cr, double y0, double y1, uint32_t rgb, double alpha, uint32_t seed) {
  const double r = ((rgb >> 16) & 255) / 255.0, g = ((rgb >> 8) & 255) / 255.0, b = (rgb & 255) / 255.0;
  for (int i = 0; i < 26; ++i) {
    const double x = Noise01(i, 0, seed) * 720 - 40, y = y0 + Noise01(i, 1, seed) * (y1 - y0);
    const double w = 60 + Noise01(i, 2, seed) * 120;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, 0.22);
    CairoPattern p = RadialPattern(0, 0, 0, 0, 0, w);
    cairo_pattern_add_color_stop_rgba(p.get(), 0, r, g, b, alpha);
    cairo_pattern_add_color_stop_rgba(p.get(), 1, r, g, b, 0);
    cairo_set_source(cr, p.get());
    cairo_arc(cr, 0, 0, w, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

}  // namespace

void DrawProloguePicture(const AssetContext& context) {
  Canvas canvas = NewCanvas(640, 480);
  cairo_t* cr = canvas.cr.get();
  CairoPattern sky = LinearPattern(0, 0, 0, 480);
  cairo_pattern_add_color_stop_rgb(sky.get(), 0, 0.01, 0.01, 0.04);
  cairo_pattern_add_color_stop_rgb(sky.get(), 0.55, 0.10, 0.08, 0.24);
  cairo_pattern_add_color_stop_rgb(sky.get(), 0.85, 0.34, 0.16, 0.30);
  cairo_pattern_add_color_stop_rgb(sky.get(), 1, 0.40, 0.20, 0.22);
  cairo_set_source(cr, sky.get());
  cairo_paint(cr);
  Stars(cr, 0, 0, 640, 200, 120, 91);
  Skyline(cr, 640, {92, 420, 30, 90, 14, 30, 0x1c1a30, 0x221a2c, 0.3, 0.45}, false);
  MaintermTower(cr, 320, 470, 420, 1.0);
  Clouds(cr, 330, 430, 0xa06a80, 0.35, 93);
  Skyline(cr, 640, {94, 480, 20, 70, 24, 52, 0x0e0d18, 0x08070c, 0.35, 0.7}, false);
  // The city's glow low on the horizon.
  CairoPattern glow = LinearPattern(0, 380, 0, 480);
  cairo_pattern_add_color_stop_rgba(glow.get(), 0, 1, 0.45, 0.25, 0);
  cairo_pattern_add_color_stop_rgba(glow.get(), 1, 1, 0.45, 0.25, 0.16);
  cairo_set_source(cr, glow.get());
  cairo_paint(cr);
  Clouds(cr, 30, 170, 0x6a6aa0, 0.22, 95);
  // The reading area: a feathered veil of night over the text lines.
  for (int i = 0; i < 12; ++i) {
    RoundedRect(cr, 118 - i * 3, 70 - i * 3, 416 + i * 6, 334 + i * 6, 20 + i * 3);
    SetRgb(cr, 0x02030a, 0.05);
    cairo_fill(cr);
  }
  RoundedRect(cr, 122, 74, 408, 326, 18);
  SetRgb(cr, 0x02030a, 0.30);
  cairo_fill(cr);
  Vignette(canvas, 0.55);
  AddGrain(canvas, 0.05, 97);
  SaveFrontPicture(context, ".\\stn001\\prologue.stg", canvas, false);
  FreeCanvas(canvas);
}

}  // namespace assets::frontend
