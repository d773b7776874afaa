// Floor B70: grey-green industrial bay with pipe runs, red rotating alarm
// lamps on the columns and a grated floor; the elevator arrives at the left
// end, the heavy door to the power passage waits at the right end. The
// foreground layer (pipes and a hanging chain) scrolls past at twice the
// speed and wraps onto itself.
#include <algorithm>
#include <cmath>

#include "tools/assets/art/stage/stage_art.h"
#include "tools/assets/art/stage/stage_paint.h"
#include "tools/assets/cairo_owned.h"

namespace assets::stage {

namespace {

constexpr int kCeiling = 46;
constexpr int kFloorTop = 372;  // where the wall meets the grating; the hero stands at 435
constexpr double kSlant = 0.45;

uint32_t WallColour(int x, int y) {
  const double stain =
      SmoothNoise(x, y * 0.5, 28, 71, 640) * 0.6 + SmoothNoise(x, y, 7, 72, 640) * 0.4;
  const uint32_t c = Mix(0x3c4a40, 0x56665a, std::clamp((y - kCeiling) / 240.0, 0.0, 1.0));
  // Rust streaks running down under the pipes.
  const double streak = std::pow(SmoothNoise(x * 6.0, 0, 20, 73, 3840), 4.0) *
                        std::clamp((y - 150) / 200.0, 0.0, 1.0);
  return Mix(Shade(c, 0.78 + stain * 0.38), 0x5a4030, streak * 0.6);
}

uint32_t GratingColour(int x, int y) {
  // Slats across the floor, closer together towards the wall (perspective),
  // on cross bars that lean like every receding line of the level.
  const double depth = (y - kFloorTop) / double(480 - kFloorTop);
  const double u = 2600.0 / (y - 200.0);  // distance into the floor
  const double slat = u - std::floor(u);
  const double bar = std::fmod(x + (y - kFloorTop) * kSlant + 6420, 80.0);  // never on the edges
  uint32_t c = slat < 0.45 ? Mix(0x6a7a6c, 0x4a584c, depth) : Mix(0x10160f, 0x1c241c, slat);
  if (bar < 5) c = Mix(0x7a8a7c, 0x3a463c, depth);
  if (std::fmod(std::floor(u), 6.0) == 0 && slat < 0.6) c = Mix(0x8a9a8c, 0x505e52, depth);
  return Shade(c, 0.85 + Noise01(x, y, 74) * 0.25);
}

void DrawPipesAndColumns(cairo_t* cr) {
  Wrapped(cr, 640, [&] {
    // Long pipe runs along the wall, with flanges.
    HorizontalPipe(cr, -10, 650, 92, 22, 0x6a7e6e);
    HorizontalPipe(cr, -10, 650, 122, 12, 0x8a6a48);
    HorizontalPipe(cr, -10, 650, 300, 16, 0x5a6a5e);
    for (int x = 40; x < 640; x += 120) {
      FillRect(cr, x, 88, 8, 30, 0x2e382e);
      FillRect(cr, x + 40, 297, 6, 22, 0x2e382e);
    }
    // Columns with the alarm lamps; each lamp throws a red fan of light.
    for (int x : {160, 480}) {
      FillHorizontalGradient(cr, x - 22, kCeiling, 44, kFloorTop - kCeiling, 0x6e7e72, 0x26302a);
      FillRect(cr, x - 26, kCeiling, 52, 12, 0x2a322c);
      FillRect(cr, x - 26, kFloorTop - 18, 52, 18, 0x2a322c);
      for (int y = kFloorTop - 18; y < kFloorTop; y += 6)
        Line(cr, x - 26, y + 6, x - 20, y, 3, 0xd0a020);
      cairo_move_to(cr, x, 168);
      cairo_line_to(cr, x - 150, 60);
      cairo_line_to(cr, x - 150, 150);
      cairo_close_path(cr);
      SetRgb(cr, 0xff2010, 0.12);
      cairo_fill(cr);
      Glow(cr, x, 168, 70, 0xff2a10, 0.45);
      FillRect(cr, x - 9, 172, 18, 8, 0x1a1a1a);
      cairo_arc(cr, x, 166, 9, M_PI, 2 * M_PI);
      cairo_close_path(cr);
      SetRgb(cr, 0xff4030);
      cairo_fill(cr);
      FillRect(cr, x - 4, 160, 5, 5, 0xffd0c0);
    }
  });
  // A hazard band along the wall's foot.
  FillRect(cr, 0, kFloorTop - 14, 640, 14, 0x24282a);
  Wrapped(cr, 640, [&] {
    for (int x = 5; x < 645; x += 20) {
      cairo_move_to(cr, x, kFloorTop);
      cairo_line_to(cr, x + 10, kFloorTop);
      cairo_line_to(cr, x + 20, kFloorTop - 14);
      cairo_line_to(cr, x + 10, kFloorTop - 14);
      cairo_close_path(cr);
      SetRgb(cr, 0xc89a20, 0.85);
      cairo_fill(cr);
    }
  });
}

void DrawCeiling(cairo_t* cr) {
  FillVerticalGradient(cr, 0, 0, 640, kCeiling, 0x10140f, 0x262e28);
  Wrapped(cr, 640, [&] {
    for (int x = 32; x < 672; x += 64) Line(cr, x, 0, x + kCeiling * kSlant, kCeiling, 3, 0x384238);
  });
  HorizontalPipe(cr, 0, 640, 30, 10, 0x4a564a);
}

void DrawStencil(cairo_t* cr, const char* text, double x, double y, double size) {
  SelectFont(cr, "DejaVu Sans Mono", size, true);
  SetRgb(cr, 0xd8d0a0, 0.75);
  DrawText(cr, text, x, y);
}

void DrawBase(Canvas& canvas) {
  PaintPixels(canvas, 0, kCeiling, 640, kFloorTop, WallColour);
  PaintPixels(canvas, 0, kFloorTop, 640, 480, GratingColour);
  cairo_t* cr = canvas.cr.get();
  DrawCeiling(cr);
  DrawPipesAndColumns(cr);
  // The grating's front edge, dark so the energy display stays readable.
  CairoPattern p = LinearPattern(0, 440, 0, 480);
  cairo_pattern_add_color_stop_rgba(p.get(), 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(p.get(), 1, 0, 0, 0, 0.55);
  cairo_set_source(cr, p.get());
  cairo_rectangle(cr, 0, 440, 640, 40);
  cairo_fill(cr);
}

void DrawHeavyDoor(cairo_t* cr, double x, double w, const char* label) {
  const double top = 170;
  FillRect(cr, x - 16, top - 16, w + 32, kFloorTop - top + 2, 0x1c221e);
  FillHorizontalGradient(cr, x, top, w, kFloorTop - 14 - top, 0x7a887c, 0x4a564c);
  for (double y = top + 30; y < kFloorTop - 20; y += 40)
    Line(cr, x + 4, y, x + w - 4, y, 2, 0x2e3830);
  Line(cr, x + w / 2, top, x + w / 2, kFloorTop - 14, 2, 0x141a16);
  for (double yy = top - 16; yy < top; yy += 8)
    for (double xx = x - 16; xx < x + w + 16; xx += 16) {
      cairo_move_to(cr, xx, yy + 8);
      cairo_line_to(cr, xx + 8, yy + 8);
      cairo_line_to(cr, xx + 16, yy);
      cairo_line_to(cr, xx + 8, yy);
      cairo_close_path(cr);
      SetRgb(cr, 0xd0a020, 0.9);
      cairo_fill(cr);
    }
  DrawStencil(cr, label, x + 6, top - 26, 16);
}

}  // namespace

void DrawB70Floor(const AssetContext& context) {
  Canvas pieces[3] = {NewCanvas(640, 480), NewCanvas(640, 480), NewCanvas(640, 480)};
  for (Canvas& c : pieces) DrawBase(c);
  // Left end: the elevator the hero came down in; right end: the passage door.
  {
    cairo_t* cr = pieces[0].cr.get();
    FillRect(cr, 270, 140, 110, 218, 0x1c221e);
    FillHorizontalGradient(cr, 280, 150, 45, 208, 0x8a968c, 0x5a665c);
    FillHorizontalGradient(cr, 325, 150, 45, 208, 0x6a766c, 0x4a564c);
    FillRect(cr, 300, 112, 50, 22, 0x0a0c0a);
    SelectFont(cr, "DejaVu Sans Mono", 15, true);
    SetRgb(cr, 0xff6040);
    DrawText(cr, "B70", 311, 129);
    DrawStencil(cr, "B70", 20, 250, 54);
    DrawStencil(cr, "LEVEL B70 - RESTRICTED", 20, 276, 11);
  }
  {
    cairo_t* cr = pieces[2].cr.get();
    DrawHeavyDoor(cr, 560, 70, "POWER");
    DrawStencil(cr, "MACROFRAME", 316, 250, 22);
    DrawStencil(cr, "POWER PASSAGE  \xe2\x86\x92", 330, 272, 13);
  }
  // The middle piece: a control cabinet and a warning board between the columns.
  {
    cairo_t* cr = pieces[1].cr.get();
    FillHorizontalGradient(cr, 286, 250, 70, 108, 0x5a6a5c, 0x2e3a32);
    Line(cr, 286, 250.5, 356, 250.5, 1, 0x9aaa9c);
    FillRect(cr, 296, 262, 50, 26, 0x0a100c);
    for (int i = 0; i < 5; ++i)
      FillRect(cr, 300 + i * 9, 268 + (i & 1) * 8, 6, 4, i == 2 ? 0xff4030 : 0x60ff80);
    for (int i = 0; i < 3; ++i) Glow(cr, 304 + i * 16, 310, 4, 0xd0a020, 1);
    FillRect(cr, 372, 196, 70, 40, 0xd0a020);
    FillRect(cr, 376, 200, 62, 32, 0x1a1a14);
    DrawStencil(cr, "DANGER", 381, 214, 11);
    DrawStencil(cr, "HIGH VOLT", 378, 228, 9);
  }
  zgf::Picture out[3];
  const char* names[3] = {".\\stn101\\mdbr01.stg", ".\\stn101\\mdbr02.stg",
                          ".\\stn101\\mdbr03.stg"};
  for (int i = 0; i < 3; ++i) {
    Grain(pieces[i], 0, 0, 640, 480, 0.05, 75);
    out[i] = SaveStagePicture(context, names[i], pieces[i], false);
    FreeCanvas(pieces[i]);
  }
  // The foreground: an overhead pipe, a riser with flanges, a chain and valve gear.
  Canvas front = NewCanvas(640, 480);
  cairo_t* cr = front.cr.get();
  Wrapped(cr, 640, [&] {
    HorizontalPipe(cr, -20, 660, 0, 30, 0x3e4c40);
    VerticalPipe(cr, 256, 0, 480, 40, 0x4a5a4c);
    for (double y : {40.0, 200.0, 360.0}) {
      FillHorizontalGradient(cr, 250, y, 52, 12, 0x6a7a6c, 0x1e2620);
      for (double bx = 254; bx < 300; bx += 10) Glow(cr, bx, y + 6, 2, 0x101410, 1);
    }
    for (double y = 30; y < 190; y += 10) {
      cairo_save(cr);
      cairo_translate(cr, 540, y);
      cairo_scale(cr, 3, 6);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
      SetRgb(cr, 0x2a2e28);
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
    }
    FillRect(cr, 524, 190, 32, 16, 0x3a3e34);
    cairo_arc(cr, 278, 300, 26, 0, 2 * M_PI);
    SetRgb(cr, 0xa02818);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
  });
  Grain(front, 0, 0, 640, 480, 0.06, 76);
  const zgf::Picture layer = SaveStagePicture(context, ".\\stn101\\mdbr04.stg", front, true);
  FreeCanvas(front);
  const LevelPieces level{{&out[0], &out[1], &out[2]}, false, &layer, 0, true, true, 295};
  PreviewLevel("preview_b70_start", level, 0, 0, 50);
  PreviewLevel("preview_b70_mid", level, 1400, 200, 300);
  PreviewLevel("preview_b70_end", level, 2559, 400, 560);
}

}  // namespace assets::stage
