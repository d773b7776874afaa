// The elevator ride: the shaft seen through the cabin's window, and the
// cabin around it. The ride copies the shaft's rows 68 to 393 as a band that
// wraps (326 rows), so the shaft is drawn as a tile of 326 rows repeated
// down the 480-row picture.
#include <algorithm>
#include <cmath>

#include "tools/assets/art/stage/stage_art.h"
#include "tools/assets/art/stage/stage_paint.h"
#include "tools/assets/cairo_owned.h"

namespace assets::stage {

namespace {

constexpr int kShaftPeriod = 326;
constexpr int kShaftWidth = 640;
constexpr int kShaftHeight = 480;
constexpr int kWindowLeft = 122, kWindowTop = 68, kWindowRight = 504, kWindowBottom = 394;

// Runs draw at y, y - period and y + period so shapes crossing the tile's
// top or bottom continue on the other side.
template <class Draw>
void WrappedRows(cairo_t* cr, Draw draw) {
  for (int k = -1; k <= 1; ++k) {
    cairo_save(cr);
    cairo_translate(cr, 0, k * kShaftPeriod);
    draw();
    cairo_restore(cr);
  }
}

void DrawShaftTile(Canvas& tile) {
  cairo_t* cr = tile.cr.get();
  // Concrete back wall, lit in a pool around the middle and dark at the sides.
  PaintPixels(tile, 0, 0, kShaftWidth, kShaftPeriod, [](int x, int y) {
    const double side = std::abs(x - 313) / 260.0;
    // Noise that repeats with the tile's rows.
    const double stain = SmoothNoise(y, x * 2.5, 45, 51, kShaftPeriod) * 0.5 +
                         SmoothNoise(y, x, 5, 52, kShaftPeriod) * 0.1;
    return Shade(Mix(0x5a5e66, 0x1c1e24, std::min(1.0, side * side)), 0.8 + stain * 0.4);
  });
  WrappedRows(cr, [&] {
    // A separator beam across the whole shaft.
    FillVerticalGradient(cr, 0, 20, kShaftWidth, 18, 0x6a6e76, 0x2a2c32);
    Line(cr, 0, 20.5, kShaftWidth, 20.5, 1, 0xa8acb4);
    // A caged work lamp and its pool of light.
    Glow(cr, 400, 95, 70, 0xffd890, 0.3);
    FillRect(cr, 392, 89, 16, 10, 0xfff4d0);
    Line(cr, 390, 87, 410, 87, 1.5, 0x2a2a2a);
    Line(cr, 390, 101, 410, 101, 1.5, 0x2a2a2a);
    // Painted floor marks on the wall.
    SelectFont(cr, "DejaVu Sans", 14, true);
    SetRgb(cr, 0xd8c8a0, 0.7);
    DrawText(cr, "MC-7", 196, 110);
    // The landing door of a floor and its hazard-striped sill.
    FillRect(cr, 250, 200, 130, 116, 0x24282e);
    FillVerticalGradient(cr, 256, 206, 118, 108, 0x6a7078, 0x4a5058);
    Line(cr, 315, 206, 315, 314, 1.5, 0x1a1c20);
    FillRect(cr, 236, 314, 158, 9, 0x8a6a2a);
    for (int x = 240; x < 394; x += 16) Line(cr, x, 314, x + 8, 323, 3, 0x1a1a1a, 0.8);
  });
  // Guide rails with their brackets, and the hoist cables, the full height.
  for (int x : {150, 470}) {
    FillRect(cr, x - 12, 0, 24, kShaftPeriod, 0x2a2c30);
    VerticalPipe(cr, x - 5, 0, kShaftPeriod, 10, 0x9aa0a8);
    for (int y = 20; y < kShaftPeriod; y += kShaftPeriod / 4)
      FillRect(cr, x - 16, y, 32, 8, 0x4a4e56);
  }
  for (int x = 300; x <= 330; x += 10) VerticalPipe(cr, x, 0, kShaftPeriod, 4, 0x3a3c40);
  Grain(tile, 0, 0, kShaftWidth, kShaftPeriod, 0.05, 53);
}

zgf::Picture DrawShaft(const AssetContext& context) {
  Canvas tile = NewCanvas(kShaftWidth, kShaftPeriod);
  DrawShaftTile(tile);
  // Rows 68 to 393, which the ride shows, hold one whole repeat of the tile.
  // The rows outside them are never shown; they fade from the tile's
  // continuation below into its lead-in above, so that the picture's bottom
  // edge also runs on into its top edge.
  Canvas shaft = NewCanvas(kShaftWidth, kShaftHeight);
  cairo_surface_flush(tile.surface.get());
  const auto* tileData = cairo_image_surface_get_data(tile.surface.get());
  const int tileStride = cairo_image_surface_get_stride(tile.surface.get());
  auto tileRow = [&](int t) {
    t = ((t % kShaftPeriod) + kShaftPeriod) % kShaftPeriod;
    return reinterpret_cast<const uint32_t*>(tileData + static_cast<size_t>(t) * tileStride);
  };
  constexpr int kHidden = kShaftHeight - kShaftPeriod;  // 154 rows: 394..479, then 0..67
  PaintPixels(shaft, 0, 0, kShaftWidth, kShaftHeight, [&](int x, int y) -> uint32_t {
    if (y >= kWindowTop && y < kWindowBottom) return tileRow(y - kWindowTop)[x];
    const int j = y >= kWindowBottom ? y - kWindowBottom : y + kShaftHeight - kWindowBottom;
    const double w = (j + 0.5) / kHidden;
    return Mix(tileRow(j)[x] & 0xFFFFFF, tileRow(j - kHidden)[x] & 0xFFFFFF, w * w * (3 - 2 * w));
  });
  zgf::Picture picture = SaveStagePicture(context, ".\\stn101\\eleb.stg", shaft, false);
  FreeCanvas(shaft);
  FreeCanvas(tile);
  return picture;
}

// The cabin as a box in one-point perspective: the window wall at the back,
// side walls, a lit ceiling and the floor; the window is left transparent.
zgf::Picture DrawCabin(const AssetContext& context) {
  constexpr int kWidth = 600, kHeight = 470;
  constexpr double bl = 84, bt = 34, br = 540, bb = 436;  // the back wall
  Canvas canvas = NewCanvas(kWidth, kHeight);
  cairo_t* cr = canvas.cr.get();
  PaintPixels(canvas, 0, 0, kWidth, kHeight, [](int x, int y) {
    const double brushed = SmoothNoise(x * 6.0, y, 8, 61) * 0.6 + Noise01(x, y, 62) * 0.4;
    return Shade(Mix(0x6a7284, 0x3a4050, y / 470.0), 0.9 + brushed * 0.15);
  });
  auto quad = [&](double x0, double y0, double x1, double y1, double x2, double y2, double x3,
                  double y3) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_line_to(cr, x3, y3);
    cairo_close_path(cr);
  };
  // Side walls darker than the back, the ceiling's light panel, the floor.
  quad(0, 0, bl, bt, bl, bb, 0, kHeight);
  SetRgb(cr, 0x101420, 0.45);
  cairo_fill(cr);
  quad(kWidth, 0, br, bt, br, bb, kWidth, kHeight);
  SetRgb(cr, 0x101420, 0.55);
  cairo_fill(cr);
  quad(0, 0, kWidth, 0, br, bt, bl, bt);
  SetRgb(cr, 0x1a1e28);
  cairo_fill(cr);
  quad(60, 8, 540, 8, 500, 28, 100, 28);
  SetRgb(cr, 0xf4f8ff);
  cairo_fill(cr);
  Glow(cr, 312, 36, 200, 0xc8dcff, 0.25);
  quad(0, kHeight, kWidth, kHeight, br, bb, bl, bb);
  SetRgb(cr, 0x22252c);
  cairo_fill(cr);
  for (int i = 1; i < 8; ++i) {
    const double t = i / 8.0;
    Line(cr, bl + (br - bl) * t, bb, kWidth * t, kHeight, 1, 0x3a3e48);
  }
  // Corner seams and panel joints.
  Line(cr, 0, 0, bl, bt, 1.5, 0x0a0c12);
  Line(cr, kWidth, 0, br, bt, 1.5, 0x0a0c12);
  Line(cr, 0, kHeight, bl, bb, 1.5, 0x0a0c12);
  Line(cr, kWidth, kHeight, br, bb, 1.5, 0x0a0c12);
  Line(cr, bl, bt, bl, bb, 1.5, 0x0a0c12);
  Line(cr, br, bt, br, bb, 1.5, 0x0a0c12);
  for (double x : {bl + 8, br - 8}) Line(cr, x, bt, x, bb, 1, 0x1a1e28, 0.6);
  Line(cr, bl, 236, kWindowLeft - 14, 236, 1, 0x1a1e28, 0.6);
  Line(cr, kWindowRight + 14, 236, br, 236, 1, 0x1a1e28, 0.6);
  Line(cr, 42, 17, 42, 453, 1, 0x1a1e28, 0.7);
  Line(cr, 570, 14, 570, 456, 1, 0x1a1e28, 0.7);
  // Handrails on the side walls.
  for (int side = 0; side < 2; ++side) {
    const double x0 = side ? kWidth - 6 : 6, x1 = side ? br + 6 : bl - 6;
    Line(cr, x0, 352, x1, 334, 6, 0x202430);
    Line(cr, x0, 350, x1, 332, 3, 0xd8e0f0);
  }
  // The control panel on the right wall: a brushed plate, a column of lit
  // buttons with B70 glowing, the emergency button below.
  quad(548, 150, 584, 138, 584, 300, 548, 288);
  SetRgb(cr, 0x9aa2b4);
  cairo_fill(cr);
  for (int i = 0; i < 8; ++i) {
    const double y = 160 + i * 15;
    for (double x : {560.0, 572.0}) {
      const bool lit = i == 7 && x < 566;  // B70, where the ride goes
      cairo_arc(cr, x, y - (x - 560) / 6, 3, 0, 2 * M_PI);
      SetRgb(cr, lit ? 0xffc050 : 0x4a5060);
      cairo_fill(cr);
      if (lit) Glow(cr, x, y, 10, 0xffa030, 0.7);
    }
  }
  cairo_arc(cr, 566, 276, 5, 0, 2 * M_PI);
  SetRgb(cr, 0xd02010);
  cairo_fill(cr);
  // Amber light along the foot of the back wall, and rubber floor studs.
  FillRect(cr, bl, bb - 4, br - bl, 3, 0xffb050);
  for (double y = bb + 6; y < kHeight; y += 9)
    for (double x = 20; x < kWidth - 20; x += 18) {
      const double t = (y - bb) / (kHeight - bb);
      const double px = 312 + (x - 312) * (0.8 + t * 0.2);
      FillRect(cr, px + ((static_cast<int>(y) / 9) & 1) * 9 * t, y, 3 + 2 * t, 1.5, 0x3a3e48);
    }
  // The window frame: a thick rounded chrome surround with bolts.
  const double fl = kWindowLeft - 14, ft = kWindowTop - 14, fr = kWindowRight + 14,
               fb = kWindowBottom + 14;
  FillRect(cr, fl - 3, ft - 3, fr - fl + 6, fb - ft + 6, 0x0c0e14);
  CairoPattern chrome = LinearPattern(0, ft, 0, fb);
  cairo_pattern_add_color_stop_rgb(chrome.get(), 0, 0.85, 0.88, 0.95);
  cairo_pattern_add_color_stop_rgb(chrome.get(), 0.5, 0.42, 0.45, 0.52);
  cairo_pattern_add_color_stop_rgb(chrome.get(), 1, 0.7, 0.73, 0.8);
  cairo_set_source(cr, chrome.get());
  cairo_rectangle(cr, fl, ft, fr - fl, fb - ft);
  cairo_fill(cr);
  for (double x = fl + 7; x < fr; x += 48) {
    Glow(cr, x, ft + 7, 3, 0x20242c, 1);
    Glow(cr, x, fb - 7, 3, 0x20242c, 1);
  }
  // The floor display under the window, where the ride writes the floor number.
  FillRect(cr, 262, 396, 100, 26, 0x06080c);
  Line(cr, 262, 396, 362, 396, 1, 0x8a92a4);
  Line(cr, 262, 422, 362, 422, 1, 0x8a92a4);
  SelectFont(cr, "DejaVu Sans", 9, true);
  SetRgb(cr, 0x9aa4bc);
  DrawText(cr, "MAINTERM  EXPRESS  152 - B70", 232, 448);
  Grain(canvas, 0, 0, kWidth, kHeight, 0.04, 63);
  Vignette(canvas, 0, 0, kWidth, kHeight, 0.55);
  // The window itself: transparent, with a dark inner lip.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_rectangle(cr, kWindowLeft, kWindowTop, kWindowRight - kWindowLeft,
                  kWindowBottom - kWindowTop);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  const zgf::Picture cabin = SaveStagePicture(context, ".\\stn101\\ele.stg", canvas, true);
  FreeCanvas(canvas);
  return cabin;
}

}  // namespace

void DrawElevatorRide(const AssetContext& context) {
  const zgf::Picture shaft = DrawShaft(context);
  const zgf::Picture cabin = DrawCabin(context);
  // One frame of the ride, the shaft scrolled by 150 rows.
  const int o = 150, w = kWindowRight - kWindowLeft;
  const PreviewLayer layers[] = {
      {&shaft, kWindowLeft, o + kWindowTop, w, kWindowBottom - kWindowTop - o, kWindowLeft,
       kWindowTop, false},
      {&shaft, kWindowLeft, kWindowTop, w, o, kWindowLeft, kWindowBottom - o, false},
      {&cabin, 0, 0, 600, 470, 0, 0, true}};
  SavePreview("preview_ride", layers, 3);
}

}  // namespace assets::stage
