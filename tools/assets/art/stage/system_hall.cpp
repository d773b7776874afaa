// The system's hall: a vast machine room in one-point perspective, cyan and
// violet light, an alcove at the back where the system stands (the system
// itself is on the enemy sheets, drawn at 230..425 x 120..433), and a dark
// glossy floor with glowing lines where the hero fights (feet at y 437).
#include <algorithm>
#include <cmath>

#include "tools/assets/art/stage/stage_art.h"
#include "tools/assets/art/stage/stage_paint.h"
#include "tools/assets/cairo_owned.h"

namespace assets::stage {

namespace {

constexpr double kVanishX = 327, kVanishY = 250;
constexpr double kBackLeft = 150, kBackRight = 504, kBackTop = 70, kBackBottom = 400;

uint32_t HallColour(int x, int y) {
  const double n = SmoothNoise(x, y, 20, 91) * 0.5 + Noise01(x, y, 92) * 0.15;
  if (y >= kBackBottom) {
    // Floor: dark glossy, violet reflections of the alcove.
    const double depth = (y - kBackBottom) / (480 - kBackBottom);
    uint32_t c = Mix(0x201a3a, 0x08060e, depth);
    const double dx = (x - kVanishX) / (140 + depth * 260);
    c = Mix(c, 0x7a3aa0, 0.45 * std::exp(-dx * dx) * (1 - depth));
    return Shade(c, 0.9 + n * 0.3);
  }
  const uint32_t c = Mix(0x0c0e1c, 0x1c1a34, y / kBackBottom);
  return Shade(c, 0.85 + n * 0.4);
}

// A point on the line from the vanishing point through (x, y), at t (0 = vanishing point).
double Toward(double from, double to, double t) { return from + (to - from) * t; }

void DrawSideMachines(cairo_t* cr) {
  // Racks of machinery on the side walls, in perspective, with light strips.
  for (int side = 0; side < 2; ++side) {
    const double edge = side ? 640 : 0, back = side ? kBackRight : kBackLeft;
    for (int i = 0; i < 5; ++i) {
      const double t0 = 1 - i * 0.16, t1 = t0 - 0.12;
      const double x0 = Toward(kVanishX, edge, t0), x1 = Toward(kVanishX, edge, t1);
      (void)back;
      const double top0 = Toward(kVanishY, -40, t0), top1 = Toward(kVanishY, -40, t1);
      const double bot0 = Toward(kVanishY, 560, t0), bot1 = Toward(kVanishY, 560, t1);
      cairo_move_to(cr, x0, top0);
      cairo_line_to(cr, x1, top1);
      cairo_line_to(cr, x1, bot1);
      cairo_line_to(cr, x0, bot0);
      cairo_close_path(cr);
      SetRgb(cr, i & 1 ? 0x1a1c34 : 0x22244a);
      cairo_fill(cr);
      // Cyan strip on each rack's front edge and rows of status lights.
      Line(cr, x1, top1 + 10 * t1, x1, bot1 - 70 * t1, 2 * t1 + 0.5, 0x50e8ff, 0.9);
      for (int k = 1; k < 9; ++k) {
        const double f = k / 9.0;
        const double lx = Toward(x0, x1, 0.5),
                     ly = Toward(Toward(top0, top1, 0.5), Toward(bot0, bot1, 0.5), f * 0.7 + 0.05);
        FillRect(cr, lx - 3 * t0, ly, 6 * t0, 2 * t0,
                 (Hash32(i * 17 + k + side * 101) & 1) ? 0x70ffb0 : 0xb080ff, 0.9);
      }
    }
  }
}

void DrawAlcove(cairo_t* cr) {
  // The back wall, a violet alcove and the cables that feed the system.
  FillVerticalGradient(cr, kBackLeft, kBackTop, kBackRight - kBackLeft, kBackBottom - kBackTop,
                       0x1a1438, 0x2a1e4e);
  Glow(cr, kVanishX, 280, 240, 0x9a4aff, 0.45);
  Glow(cr, kVanishX, 300, 120, 0xff3a6a, 0.25);
  FillRect(cr, 214, 96, 226, 304, 0x0e0a1e);
  FillVerticalGradient(cr, 222, 104, 210, 296, 0x3a2470, 0x6a3aa0);
  for (double x = 236; x < 430; x += 28) Line(cr, x, 104, x, 400, 1, 0xb080ff, 0.35);
  for (int i = 0; i < 7; ++i) {
    const double x = 150 + i * 58;
    cairo_move_to(cr, x, 0);
    cairo_curve_to(cr, x, 60, Toward(x, 327, 0.5), 40, Toward(x, 327, 0.6), 120);
    SetRgb(cr, 0x0a0812);
    cairo_set_line_width(cr, 7);
    cairo_stroke_preserve(cr);
    SetRgb(cr, i & 1 ? 0x3a7aa0 : 0x6a4aa0, 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  // Conduits either side of the alcove, pulsing cyan and violet.
  for (double x : {168.0, 190.0, 464.0, 486.0}) {
    FillRect(cr, x - 5, kBackTop, 10, kBackBottom - kBackTop, 0x0a0816);
    FillHorizontalGradient(cr, x - 3, kBackTop, 6, kBackBottom - kBackTop, 0x2a8aa0, 0x104050);
    for (double y = kBackTop + 20; y < kBackBottom; y += 46)
      Glow(cr, x, y, 9, x < 300 ? 0x80f0ff : 0xc090ff, 0.8);
  }
  // The frame of the alcove and a cold rim light.
  Line(cr, 214, 96, 440, 96, 3, 0x50e8ff, 0.8);
  Line(cr, 214, 96, 214, 400, 2, 0x50e8ff, 0.6);
  Line(cr, 440, 96, 440, 400, 2, 0x50e8ff, 0.6);
}

void DrawFloorLines(cairo_t* cr) {
  // Glowing lines converging on the vanishing point, and cross lines closing in.
  for (int i = -12; i <= 12; ++i) {
    const double x = kVanishX + i * 70;
    const double t = (kBackBottom - kVanishY) / (480 - kVanishY);
    Line(cr, Toward(kVanishX, x, t), kBackBottom, x, 480, 1.2, 0x40c8ff, 0.35);
  }
  for (double u = 1; u < 12; u *= 1.45) {
    const double y = kBackBottom + (480 - kBackBottom) * (1 - 1 / u) * 1.1;
    if (y >= 480) break;
    Line(cr, 0, y, 640, y, 1, 0x40c8ff, 0.25);
  }
  // The lit edge where the floor meets the back wall.
  Line(cr, 0, kBackBottom, 640, kBackBottom, 2, 0x8060ff, 0.7);
}

}  // namespace

void DrawSystemHall(const AssetContext& context) {
  Canvas canvas = NewCanvas(640, 480);
  cairo_t* cr = canvas.cr.get();
  PaintPixels(canvas, 0, 0, 640, 480, HallColour);
  DrawSideMachines(cr);
  DrawAlcove(cr);
  DrawFloorLines(cr);
  // The dais the system stands on, its rim glowing, and shafts of light from above.
  cairo_move_to(cr, 200, 404);
  cairo_line_to(cr, 454, 404);
  cairo_line_to(cr, 478, 434);
  cairo_line_to(cr, 176, 434);
  cairo_close_path(cr);
  CairoPattern dais = LinearPattern(0, 404, 0, 434);
  cairo_pattern_add_color_stop_rgb(dais.get(), 0, 0.25, 0.2, 0.45);
  cairo_pattern_add_color_stop_rgb(dais.get(), 1, 0.08, 0.06, 0.16);
  cairo_set_source(cr, dais.get());
  cairo_fill(cr);
  Line(cr, 200, 404, 454, 404, 2, 0x80f0ff, 0.9);
  Line(cr, 176, 434, 478, 434, 2, 0x50c8ff, 0.7);
  Glow(cr, 327, 420, 150, 0xff3a6a, 0.15);
  for (double x : {110.0, 545.0}) {
    cairo_move_to(cr, x - 12, 20);
    cairo_line_to(cr, x + 12, 20);
    cairo_line_to(cr, x + 70 * (x < 320 ? 1 : -1) + 40, 440);
    cairo_line_to(cr, x + 70 * (x < 320 ? 1 : -1) - 40, 440);
    cairo_close_path(cr);
    CairoPattern beam = LinearPattern(0, 20, 0, 440);
    cairo_pattern_add_color_stop_rgba(beam.get(), 0, 0.6, 0.85, 1.0, 0.18);
    cairo_pattern_add_color_stop_rgba(beam.get(), 1, 0.6, 0.85, 1.0, 0.0);
    cairo_set_source(cr, beam.get());
    cairo_fill(cr);
  }
  // Ceiling lights in a ring over the hall.
  for (int i = 0; i < 9; ++i) {
    const double x = 60 + i * 65;
    Glow(cr, x, 18, 26, 0x90c8ff, 0.5);
    FillRect(cr, x - 10, 14, 20, 4, 0xe0f0ff);
  }
  // Darken the bottom for the two energy bars.
  CairoPattern p = LinearPattern(0, 440, 0, 480);
  cairo_pattern_add_color_stop_rgba(p.get(), 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(p.get(), 1, 0, 0, 0, 0.6);
  cairo_set_source(cr, p.get());
  cairo_rectangle(cr, 0, 440, 640, 40);
  cairo_fill(cr);
  Grain(canvas, 0, 0, 640, 480, 0.05, 93);
  const zgf::Picture hall = SaveStagePicture(context, ".\\stn101\\mdbb05.stg", canvas, false);
  FreeCanvas(canvas);
  const PreviewLayer layers[] = {{&hall, 0, 0, 640, 480, 0, 0, false},
                                 {&HeroMarker(), 0, 0, 80, 140, 50, 297, true}};
  SavePreview("preview_system", layers, 2);
}

}  // namespace assets::stage
