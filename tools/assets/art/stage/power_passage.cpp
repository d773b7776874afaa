// The Macroframe power passage: a dark tunnel of orange cable bundles and
// glowing conduits, sparks from a broken junction, a steel walkway. The left
// end is the door from B70, the right end the gate of the system's hall. The
// foreground layer (big pipes) scrolls at twice the speed and wraps.
#include <algorithm>
#include <cmath>

#include "tools/assets/art/stage/stage_art.h"
#include "tools/assets/art/stage/stage_paint.h"
#include "tools/assets/cairo_owned.h"

namespace assets::stage {

namespace {

constexpr int kFloorTop = 380;  // the hero stands at 437
constexpr double kSlant = 0.45;

uint32_t TunnelColour(int x, int y) {
  // Dark ribbed tunnel wall: ribs every 80 pixels, warm light from the conduits.
  const double rib = std::fmod(x + 6440.0, 80.0);  // no rib on the pieces' edges
  const double ribShade = rib < 10 ? 1.5 - rib * 0.05 : 0.85;
  const double n = SmoothNoise(x, y, 16, 81, 640) * 0.5 + Noise01(x, y, 82) * 0.2;
  const uint32_t c = Mix(0x14100e, 0x2a2018, std::clamp(y / 380.0, 0.0, 1.0));
  return Shade(c, ribShade * (0.8 + n * 0.5));
}

uint32_t WalkwayColour(int x, int y) {
  const double depth = (y - kFloorTop) / double(480 - kFloorTop);
  const double plate = std::fmod(x + (y - kFloorTop) * kSlant + 6400, 64.0);
  uint32_t c = Mix(0x3a2e26, 0x1a1512, depth);
  // Orange glow of the conduits mirrored in the worn metal near the wall.
  c = Mix(c, 0xa0501a, 0.35 * std::exp(-depth * 4) * (0.6 + SmoothNoise(x, 0, 32, 83, 640) * 0.8));
  if (plate < 1.5) c = Shade(c, 0.45);
  // Diamond tread.
  if (((x / 4 + y / 3) & 3) == 0 && ((x / 4 - y / 3) & 3) == 0) c = Shade(c, 1.3);
  return Shade(c, 0.9 + Noise01(x, y, 84) * 0.2);
}

// A sagging bundle of cables between two hangers.
void Cable(cairo_t* cr, double x0, double x1, double y, double sag, double width, uint32_t rgb) {
  cairo_move_to(cr, x0, y);
  cairo_curve_to(cr, x0 + (x1 - x0) / 3, y + sag, x0 + 2 * (x1 - x0) / 3, y + sag, x1, y);
  SetRgb(cr, Shade(rgb, 0.4));
  cairo_set_line_width(cr, width + 2);
  cairo_stroke_preserve(cr);
  SetRgb(cr, rgb);
  cairo_set_line_width(cr, width);
  cairo_stroke_preserve(cr);
  SetRgb(cr, Shade(rgb, 1.5), 0.6);
  cairo_set_line_width(cr, width / 3);
  cairo_stroke(cr);
}

void Spark(cairo_t* cr, double x, double y, uint32_t seed) {
  Glow(cr, x, y, 26, 0xffb040, 0.6);
  for (int i = 0; i < 9; ++i) {
    const uint32_t h = Hash32(seed * 31 + i);
    const double a = (h & 0xFFFF) / 65535.0 * 2 * M_PI;
    const double len = 6 + ((h >> 16) & 15);
    Line(cr, x, y, x + std::cos(a) * len, y + std::sin(a) * len, 1, 0xfff0c0, 0.9);
  }
  Glow(cr, x, y, 4, 0xffffff, 1);
}

void DrawBase(Canvas& canvas) {
  PaintPixels(canvas, 0, 0, 640, kFloorTop, TunnelColour);
  PaintPixels(canvas, 0, kFloorTop, 640, 480, WalkwayColour);
  cairo_t* cr = canvas.cr.get();
  Wrapped(cr, 640, [&] {
    // Glowing conduits: glass tubes with amber light, two per 640.
    for (int x : {200, 520}) {
      Glow(cr, x + 9, 210, 110, 0xff7a20, 0.22);
      FillRect(cr, x - 4, 40, 26, kFloorTop - 40, 0x0e0a08);
      FillHorizontalGradient(cr, x, 44, 18, kFloorTop - 48, 0xff9a30, 0xc04a10);
      Line(cr, x + 5, 44, x + 5, kFloorTop - 4, 2, 0xffe0a0, 0.8);
      for (int y = 60; y < kFloorTop; y += 50) FillRect(cr, x - 6, y, 30, 6, 0x2a2018);
    }
    // Cable bundles hung along the wall in festoons.
    for (int x = 0; x < 640; x += 160) {
      Cable(cr, x, x + 160, 70, 34, 7, 0xd2641e);
      Cable(cr, x + 40, x + 200, 96, 24, 5, 0xb04a16);
      Cable(cr, x, x + 160, 286, 30, 9, 0x8a3a12);
      FillRect(cr, x - 4, 62, 8, 44, 0x1a1410);
      FillRect(cr, x - 4, 280, 8, 16, 0x1a1410);
    }
    // A broken junction box showering sparks.
    FillRect(cr, 422, 150, 40, 52, 0x2a241e);
    Line(cr, 422, 150, 462, 150, 1, 0x6a5a48);
    FillRect(cr, 428, 160, 28, 6, 0xffb040);
    Spark(cr, 442, 206, 5);
    Spark(cr, 436, 246, 6);
  });
  // The walkway's edge rail and the dark front edge for the energy display.
  FillVerticalGradient(cr, 0, kFloorTop - 10, 640, 10, 0x4a3a2e, 0x1a1410);
  FillRect(cr, 0, kFloorTop - 2, 640, 2, 0xff8a30);
  CairoPattern p = LinearPattern(0, 442, 0, 480);
  cairo_pattern_add_color_stop_rgba(p.get(), 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(p.get(), 1, 0, 0, 0, 0.6);
  cairo_set_source(cr, p.get());
  cairo_rectangle(cr, 0, 442, 640, 38);
  cairo_fill(cr);
}

void DrawDoorFromB70(cairo_t* cr) {
  FillRect(cr, 24, 150, 130, kFloorTop - 150, 0x0a0806);
  FillHorizontalGradient(cr, 32, 158, 114, kFloorTop - 168, 0x5a5048, 0x2e2822);
  for (double y = 180; y < kFloorTop; y += 40) Line(cr, 34, y, 144, y, 2, 0x1a1410);
  FillRect(cr, 60, 120, 60, 20, 0x100c0a);
  SelectFont(cr, "DejaVu Sans Mono", 12, true);
  SetRgb(cr, 0x70ff70);
  DrawText(cr, "< B70", 68, 135);
}

void DrawHallGate(cairo_t* cr) {
  // The gate stands open; cold cyan and violet light of the system's hall spills out.
  FillRect(cr, 470, 60, 170, kFloorTop - 60, 0x0a0810);
  FillVerticalGradient(cr, 490, 80, 150, kFloorTop - 80, 0x1a1440, 0x3a2a70);
  Glow(cr, 590, 230, 150, 0xb070ff, 0.45);
  // The hall beyond: machine racks with cyan light strips, and its glowing floor.
  for (int i = 0; i < 5; ++i) {
    const double x = 500 + i * 30, top = 110 + (i & 1) * 14;
    FillHorizontalGradient(cr, x, top, 20, kFloorTop - 40 - top, 0x2a2450, 0x141230);
    Line(cr, x + 19, top, x + 19, kFloorTop - 40, 1.5, 0x50e8ff, 0.9);
    for (double y = top + 12; y < kFloorTop - 50; y += 22)
      FillRect(cr, x + 6, y, 6, 2, i & 1 ? 0x70ffb0 : 0xc090ff);
  }
  FillVerticalGradient(cr, 490, kFloorTop - 40, 150, 40, 0x2a2050, 0x6a50a0);
  for (int i = 0; i < 6; ++i)
    Line(cr, 560, kFloorTop - 40, 490 + i * 40, kFloorTop, 1, 0x50e8ff, 0.6);
  Glow(cr, 600, 240, 180, 0x70d0ff, 0.25);
  FillHorizontalGradient(cr, 470, 60, 22, kFloorTop - 60, 0x4a4048, 0x1a1418);
  FillRect(cr, 470, 36, 170, 44, 0x2a2228);
  Line(cr, 470, 37, 640, 37, 1, 0x6a5a60);
  SelectFont(cr, "DejaVu Sans", 12, true);
  SetRgb(cr, 0xd0c0ff);
  DrawText(cr, "MACROFRAME  I", 520, 75);
  CairoPattern p = LinearPattern(0, kFloorTop, 0, 460);
  cairo_pattern_add_color_stop_rgba(p.get(), 0, 0.5, 0.8, 1.0, 0.45);
  cairo_pattern_add_color_stop_rgba(p.get(), 1, 0.5, 0.8, 1.0, 0.0);
  cairo_set_source(cr, p.get());
  cairo_move_to(cr, 492, kFloorTop);
  cairo_line_to(cr, 640, kFloorTop);
  cairo_line_to(cr, 640, 460);
  cairo_line_to(cr, 456, 460);
  cairo_close_path(cr);
  cairo_fill(cr);
}

}  // namespace

void DrawPowerPassage(const AssetContext& context) {
  Canvas pieces[3] = {NewCanvas(640, 480), NewCanvas(640, 480), NewCanvas(640, 480)};
  for (Canvas& c : pieces) DrawBase(c);
  DrawDoorFromB70(pieces[0].cr.get());
  DrawHallGate(pieces[2].cr.get());
  zgf::Picture out[3];
  const char* names[3] = {".\\stn101\\mdbb01.stg", ".\\stn101\\mdbb02.stg",
                          ".\\stn101\\mdbb03.stg"};
  for (int i = 0; i < 3; ++i) {
    Grain(pieces[i], 0, 0, 640, 480, 0.06, 85);
    out[i] = SaveStagePicture(context, names[i], pieces[i], false);
    FreeCanvas(pieces[i]);
  }
  // Foreground pipes: a big main across the top with a hazard band, a bend
  // dropping to the floor, and a loose cable loop.
  Canvas front = NewCanvas(640, 480);
  cairo_t* cr = front.cr.get();
  Wrapped(cr, 640, [&] {
    HorizontalPipe(cr, -20, 660, 0, 36, 0x4a3c32);
    VerticalPipe(cr, 330, 20, 480, 46, 0x4e4036);
    FillRect(cr, 324, 20, 58, 14, 0x2a2018);
    for (double y = 150; y < 480; y += 170) {
      FillHorizontalGradient(cr, 326, y, 54, 22, 0x6a5646, 0x221a14);
      for (double sx = 326; sx < 380; sx += 12) {
        cairo_move_to(cr, sx, y + 22);
        cairo_line_to(cr, sx + 6, y + 22);
        cairo_line_to(cr, sx + 12, y);
        cairo_line_to(cr, sx + 6, y);
        cairo_close_path(cr);
        SetRgb(cr, 0xe0a020, 0.8);
        cairo_fill(cr);
      }
    }
    Cable(cr, 420, 620, 30, 70, 6, 0xe06a20);
    Cable(cr, 440, 600, 30, 50, 4, 0x9a4010);
  });
  Grain(front, 0, 0, 640, 480, 0.06, 86);
  const zgf::Picture layer = SaveStagePicture(context, ".\\stn101\\mdbb04.stg", front, true);
  FreeCanvas(front);
  const LevelPieces level{{&out[0], &out[1], &out[2]}, false, &layer, 0, true, true, 297};
  PreviewLevel("preview_power_start", level, 0, 0, 50);
  PreviewLevel("preview_power_mid", level, 900, 150, 300);
  PreviewLevel("preview_power_end", level, 2559, 500, 560);
}

}  // namespace assets::stage
