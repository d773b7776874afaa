// The elevator hall on the 152nd floor: steel-blue ceiling and floor around a
// glass wall (left transparent: the far background shows through it), the
// stairwell wall at the left end and the elevator at the right end.
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/assets/art/stage/stage_art.h"
#include "tools/assets/art/stage/stage_paint.h"
#include "tools/assets/cairo_owned.h"

namespace assets::stage {

namespace {

constexpr int kCeilingBottom = 74;  // the far background starts at y 60
constexpr int kSillTop = 372;
constexpr int kFloorTop = 394;  // the far background ends at y 410
constexpr int kMullionStep = 160;
constexpr int kMullionFirst = 80;
constexpr double kSlant = 0.45;  // receding floor and ceiling joints lean by this much

double MullionDistance(int x) {
  const int m = ((x - kMullionFirst) % kMullionStep + kMullionStep) % kMullionStep;
  return std::min(m, kMullionStep - m);
}

uint32_t FloorColour(int x, int y) {
  const double depth = (y - kFloorTop) / double(480 - kFloorTop);
  uint32_t c = depth < 0.5 ? Mix(0x22324e, 0x3a5276, depth / 0.5)
                           : Mix(0x3a5276, 0x18223a, (depth - 0.5) / 0.5);
  // The glass wall mirrored in the polish: warm dusk in the panes, dark mullions.
  const double fade = std::exp(-depth * 3.2);
  const double m = MullionDistance(x);
  if (m < 8)
    c = Mix(c, 0x0e1626, 0.6 * fade);
  else
    c = Mix(c, Mix(0x9a6a8c, 0xd89a7a, SmoothNoise(x, 0, 40, 31, 640)), 0.38 * fade);
  const double streak = SmoothNoise(x, y * 0.1, 24, 33, 640);
  return Shade(c, 0.92 + streak * 0.16);
}

uint32_t CeilingColour(int x, int y) {
  const uint32_t c = Mix(0x121a2a, 0x2a3a56, y / double(kCeilingBottom));
  return Shade(c, 0.95 + SmoothNoise(x, y, 12, 35, 640) * 0.1);
}

void DrawFloorJoints(cairo_t* cr) {
  const double rows[] = {400, 408, 418, 431, 448, 470};
  for (double y : rows) {
    Line(cr, 0, y, 640, y, 1, 0x0c1222, 0.55);
    Line(cr, 0, y + 1, 640, y + 1, 1, 0x7a9ac8, 0.25);
  }
  Wrapped(cr, 640, [&] {
    for (int x = 40; x < 680; x += 80) {
      Line(cr, x, kFloorTop, x - (480 - kFloorTop) * kSlant, 480, 1, 0x0c1222, 0.5);
      Line(cr, x + 1, kFloorTop, x + 1 - (480 - kFloorTop) * kSlant, 480, 1, 0x7a9ac8, 0.2);
    }
  });
}

void DrawCeiling(cairo_t* cr) {
  Wrapped(cr, 640, [&] {
    for (int x = 40; x < 680; x += 80) {
      Line(cr, x, 0, x + 58 * kSlant, 58, 1, 0x060a14, 0.6);
      // A recessed light panel between each pair of joints.
      const double lx = x + 40 + 22 * kSlant;
      FillRect(cr, lx - 18, 18, 36, 6, 0xdfeaff);
      Glow(cr, lx, 21, 36, 0xaac8ff, 0.35);
    }
  });
  // The fascia beam over the glass.
  FillVerticalGradient(cr, 0, 56, 640, kCeilingBottom - 56, 0x4a6288, 0x1a2640);
  Line(cr, 0, 57, 640, 57, 1, 0xa8c4ee, 0.8);
  Line(cr, 0, kCeilingBottom - 1, 640, kCeilingBottom - 1, 1, 0x080c18);
}

void DrawMullions(cairo_t* cr) {
  Wrapped(cr, 640, [&] {
    for (int x = kMullionFirst; x < 640; x += kMullionStep) {
      FillHorizontalGradient(cr, x - 7, kCeilingBottom, 14, kSillTop - kCeilingBottom, 0x6a86b0,
                             0x1e2c46);
      Line(cr, x - 5.5, kCeilingBottom, x - 5.5, kSillTop, 1, 0xc8dcff, 0.6);
      Line(cr, x + 7, kCeilingBottom, x + 7, kSillTop, 1, 0x080c18);
      // Clamp plates where the railing meets the mullion.
      FillRect(cr, x - 9, 326, 18, 14, 0x5a7298);
    }
  });
  // The railing in front of the glass.
  HorizontalPipe(cr, 0, 640, 329, 7, 0x7a90b4);
}

void DrawSill(cairo_t* cr) {
  FillVerticalGradient(cr, 0, kSillTop, 640, 6, 0x8aa2c8, 0x56709a);
  FillVerticalGradient(cr, 0, kSillTop + 6, 640, kFloorTop - kSillTop - 6, 0x26344e, 0x141c2e);
  // A cyan light strip where the sill meets the floor.
  FillRect(cr, 0, kFloorTop - 5, 640, 2, 0x9ae8ff);
  CairoPattern p = LinearPattern(0, kFloorTop - 5, 0, kFloorTop + 10);
  cairo_pattern_add_color_stop_rgba(p.get(), 0, 0.5, 0.9, 1.0, 0.5);
  cairo_pattern_add_color_stop_rgba(p.get(), 1, 0.5, 0.9, 1.0, 0.0);
  cairo_set_source(cr, p.get());
  cairo_rectangle(cr, 0, kFloorTop - 5, 640, 15);
  cairo_fill(cr);
}

// Reflections on the glass: a dithered screen of pale pixels in slanted
// bands, which reads as a faint sheen over the city through a keyed copy.
void DrawGlassSheen(Canvas& canvas) {
  cairo_surface_flush(canvas.surface.get());
  unsigned char* data = cairo_image_surface_get_data(canvas.surface.get());
  const int stride = cairo_image_surface_get_stride(canvas.surface.get());
  for (int y = kCeilingBottom; y < kSillTop; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < 640; ++x) {
      if (row[x] >> 24) continue;
      const int band = ((x + y * 3 / 5) % 320 + 320) % 320;
      const bool broad = band < 30 && (x & 1) == 0 && (y % 3) == 0 && ((x >> 1) + y) % 2 == 0;
      const bool thin = band >= 40 && band < 44 && ((x + y) & 1) == 0;
      if (broad || thin) row[x] = 0xFF000000u | 0x7e96ba;
    }
  }
  cairo_surface_mark_dirty(canvas.surface.get());
}

void DrawHallBase(Canvas& canvas) {
  cairo_t* cr = canvas.cr.get();
  PaintPixels(canvas, 0, 0, 640, kCeilingBottom, CeilingColour);
  PaintPixels(canvas, 0, kFloorTop, 640, 480, FloorColour);
  DrawCeiling(cr);
  DrawFloorJoints(cr);
  DrawSill(cr);
  DrawMullions(cr);
}

// A solid wall of brushed steel panels from x0 to x1 between the ceiling and the floor.
void DrawPanelWall(Canvas& canvas, int x0, int x1) {
  cairo_t* cr = canvas.cr.get();
  PaintPixels(canvas, x0, kCeilingBottom, x1, kFloorTop, [&](int x, int y) {
    const double brushed = SmoothNoise(x * 8.0, y, 10, 41) * 0.5 + Noise01(x, y, 42) * 0.5;
    return Shade(Mix(0x2e3e5c, 0x3c5274, y / 480.0), 0.9 + brushed * 0.18);
  });
  for (int x = x0 + 60; x < x1 - 20; x += 70)
    Line(cr, x, kCeilingBottom, x, kFloorTop, 1, 0x141c2e, 0.8);
  for (int y = 160; y < kFloorTop; y += 110) Line(cr, x0, y, x1, y, 1, 0x141c2e, 0.6);
  // Skirting and the wall's lit edge.
  FillVerticalGradient(cr, x0, kFloorTop - 14, x1 - x0, 14, 0x1a2438, 0x0e1420);
  FillRect(cr, x0, kFloorTop - 3, x1 - x0, 2, 0x9ae8ff);
}

void DrawStairwellWall(Canvas& canvas) {
  cairo_t* cr = canvas.cr.get();
  DrawPanelWall(canvas, 0, 262);
  // The wall ends in a square column where the glass begins.
  FillHorizontalGradient(cr, 236, kCeilingBottom, 30, kFloorTop - kCeilingBottom, 0x5a74a0,
                         0x1e2a44);
  Line(cr, 237, kCeilingBottom, 237, kFloorTop, 1, 0xb8d0f4, 0.7);
  // The stairwell door with its exit sign.
  FillRect(cr, 56, 226, 104, 168, 0x0e1422);
  FillVerticalGradient(cr, 60, 230, 96, 164, 0x4a5e82, 0x2a3856);
  Line(cr, 108, 232, 108, 392, 1, 0x141c2e);
  FillRect(cr, 96, 306, 8, 3, 0xb8c8e0);
  FillRect(cr, 112, 306, 8, 3, 0xb8c8e0);
  FillRect(cr, 84, 204, 48, 16, 0x103a1c);
  SetRgb(cr, 0x6aff8a);
  SelectFont(cr, "DejaVu Sans", 11, true);
  DrawText(cr, "EXIT", 94, 216);
  Glow(cr, 108, 212, 40, 0x40ff70, 0.25);
  // The floor's number, large on the wall, lit from below.
  SelectFont(cr, "DejaVu Sans", 52, true);
  SetRgb(cr, 0x0e1626, 0.8);
  DrawText(cr, "152", 34, 162);
  SetRgb(cr, 0xc8dcff, 0.9);
  DrawText(cr, "152", 32, 160);
  SelectFont(cr, "DejaVu Sans", 10, true);
  SetRgb(cr, 0x9ab4dc);
  DrawText(cr, "MAINTERM CENTER  SKY LEVEL", 36, 182);
  Line(cr, 36, 188, 200, 188, 1, 0x9ae8ff, 0.8);
  // A tall planter by the column.
  FillVerticalGradient(cr, 178, 344, 44, 50, 0x3a4c6e, 0x1a2234);
  Line(cr, 178, 345, 222, 345, 2, 0x8aa2c8);
  for (int i = 0; i < 18; ++i) {
    const double a = -M_PI / 2 + (i - 8.5) * 0.13;
    const double len = 60 + (Hash32(i + 7) % 50);
    Line(cr, 200, 344, 200 + std::cos(a) * len, 344 + std::sin(a) * len, 3,
         i & 1 ? 0x2e6a4a : 0x3e8a5a);
  }
}

void DrawElevatorWall(Canvas& canvas) {
  cairo_t* cr = canvas.cr.get();
  DrawPanelWall(canvas, 418, 640);
  FillHorizontalGradient(cr, 412, kCeilingBottom, 30, kFloorTop - kCeilingBottom, 0x1e2a44,
                         0x5a74a0);
  Line(cr, 441, kCeilingBottom, 441, kFloorTop, 1, 0xb8d0f4, 0.6);
  // The elevator: chrome frame, two brushed doors, the floor indicator and the call button.
  const double dx = 490, dy = 222, dw = 116, dh = kFloorTop - 222;
  FillRect(cr, dx - 12, dy - 12, dw + 24, dh + 12, 0x0c1220);
  FillHorizontalGradient(cr, dx - 9, dy - 9, dw + 18, dh + 9, 0x9ab2d6, 0x4a6088);
  FillHorizontalGradient(cr, dx, dy, dw / 2, dh, 0x6a82a8, 0x4a6088);
  FillHorizontalGradient(cr, dx + dw / 2, dy, dw / 2, dh, 0x5a7298, 0x3a4e72);
  Line(cr, dx + dw / 2, dy, dx + dw / 2, dy + dh, 1.5, 0x0a0e18);
  for (double y = dy + 20; y < dy + dh; y += 36) {
    Line(cr, dx + 4, y, dx + dw / 2 - 4, y, 1, 0x8ea6cc, 0.35);
    Line(cr, dx + dw / 2 + 4, y, dx + dw - 4, y, 1, 0x8ea6cc, 0.35);
  }
  FillRect(cr, dx + 20, dy - 44, dw - 40, 24, 0x080a10);
  SelectFont(cr, "DejaVu Sans Mono", 18, true);
  SetRgb(cr, 0xffb040);
  DrawText(cr, "\xe2\x96\xbc 152", dx + 27, dy - 25);
  Glow(cr, dx + dw / 2, dy - 32, 44, 0xffa030, 0.25);
  FillRect(cr, 458, 288, 16, 34, 0x1a2234);
  Line(cr, 458, 288, 474, 288, 1, 0x9ab2d6);
  Glow(cr, 466, 305, 8, 0xffc060, 0.9);
  // The lit frame reflected in the floor.
  CairoPattern p = LinearPattern(0, kFloorTop, 0, kFloorTop + 50);
  cairo_pattern_add_color_stop_rgba(p.get(), 0, 0.6, 0.7, 0.85, 0.35);
  cairo_pattern_add_color_stop_rgba(p.get(), 1, 0.6, 0.7, 0.85, 0.0);
  cairo_set_source(cr, p.get());
  cairo_rectangle(cr, dx - 9, kFloorTop, dw + 18, 50);
  cairo_fill(cr);
}

// The middle piece's furniture: a bench facing the view and a camera on a mullion.
void DrawBench(cairo_t* cr) {
  SetRgb(cr, 0x060a14, 0.5);
  cairo_save(cr);
  cairo_translate(cr, 320, 414);
  cairo_scale(cr, 1, 0.12);
  cairo_arc(cr, 0, 0, 80, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_fill(cr);
  FillRect(cr, 262, 398, 8, 16, 0x0e1422);
  FillRect(cr, 370, 398, 8, 16, 0x0e1422);
  FillVerticalGradient(cr, 250, 386, 140, 13, 0x6a84ac, 0x1e2a42);
  Line(cr, 250, 386.5, 390, 386.5, 1, 0xd8e8ff, 0.9);
  FillVerticalGradient(cr, 250, 366, 140, 12, 0x4a6088, 0x1a2438);
  Line(cr, 250, 366.5, 390, 366.5, 1, 0xb8ccee, 0.8);
  for (double x : {266.0, 374.0}) FillRect(cr, x - 2, 378, 4, 8, 0x0e1422);
  FillRect(cr, 400 - 4, 96, 22, 10, 0x1a2234);
  FillRect(cr, 410, 100, 12, 7, 0x2a3a56);
  Glow(cr, 420, 103, 3, 0xff3030, 1);
}

zgf::Picture Finish(const AssetContext& context, Canvas& canvas, const char* name) {
  DrawGlassSheen(canvas);
  Grain(canvas, 0, 0, 640, 480, 0.05, 45);
  zgf::Picture picture = SaveStagePicture(context, name, canvas, true);
  FreeCanvas(canvas);
  return picture;
}

}  // namespace

void DrawElevatorHall(const AssetContext& context) {
  const zgf::Picture far = DrawSkyline(context);
  Canvas left = NewCanvas(640, 480), middle = NewCanvas(640, 480), right = NewCanvas(640, 480);
  DrawHallBase(left);
  DrawStairwellWall(left);
  DrawHallBase(middle);
  DrawBench(middle.cr.get());
  DrawHallBase(right);
  DrawElevatorWall(right);
  const zgf::Picture l = Finish(context, left, ".\\stn101\\mdb701.stg");
  const zgf::Picture m = Finish(context, middle, ".\\stn101\\mdb702.stg");
  const zgf::Picture r = Finish(context, right, ".\\stn101\\mdb703.stg");
  const LevelPieces level{{&l, &m, &r}, true, &far, 60, false, false, 297};
  PreviewLevel("preview_hall_start", level, 0, 0, 50);
  PreviewLevel("preview_hall_mid", level, 1000, 300, 300);
  PreviewLevel("preview_hall_end", level, 2559, 500, 560);
}

}  // namespace assets::stage
