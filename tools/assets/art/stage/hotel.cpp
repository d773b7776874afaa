// The Oklas Hotel: the lobby with its reception desk, the lounge where the
// wallet lies on the marble, the wallet itself and the close-up of the find.
// Warm marble, gold lamps, deep red carpet, plants.
#include <algorithm>
#include <cmath>

#include "tools/assets/art/stage/room_box.h"
#include "tools/assets/art/stage/stage_art.h"
#include "tools/assets/art/stage/stage_paint.h"
#include "tools/assets/cairo_owned.h"

namespace assets::stage {

namespace {

// Cream marble with soft grey-gold veins.
uint32_t Marble(double u, double v, uint32_t seed, uint32_t base) {
  const double turbulence =
      SmoothNoise(u, v, 40, seed) * 0.6 + SmoothNoise(u, v, 13, seed + 1) * 0.4;
  // Veins run diagonally and wander with the turbulence; a fainter second set crosses them.
  const double vein =
      std::pow(1 - std::abs(std::sin((u * 0.6 + v * 0.8) * 0.045 + turbulence * 3.2)), 22);
  const double fine =
      std::pow(1 - std::abs(std::sin((u * 0.9 - v * 0.4) * 0.11 + turbulence * 5)), 40);
  const double cloud = SmoothNoise(u, v, 90, seed + 2);
  const uint32_t c = Shade(Mix(base, Shade(base, 0.86), cloud), 0.94 + turbulence * 0.12);
  return Mix(Mix(c, 0x8a7050, vein * 0.5), 0xfff8ec, fine * 0.35);
}

// Floor: marble squares of two tones, a warm sheen under the lamps.
uint32_t MarbleFloor(const RoomPoint& p, double tile, uint32_t seed) {
  const double z = p.scale * 260;  // distance into the room in floor pixels
  const double wu = p.u;
  const int iu = static_cast<int>(std::floor((wu - 320) / tile)),
            iz = static_cast<int>(std::floor(z / tile));
  const bool dark = ((iu + iz) & 1) != 0;
  uint32_t c = Marble(wu * 1.3, z * 1.3, seed, dark ? 0x9a6a4a : 0xe2d0b0);
  const double fu = (wu - 320) / tile - iu, fz = z / tile - iz;
  if (fu < 0.03 || fz < 0.03 * p.scale) c = Shade(c, 0.7);
  return Shade(c, 0.75 + 0.35 * (1 - p.v));
}

void DrawGoldLamp(cairo_t* cr, double x, double y, double size) {
  Glow(cr, x, y, size * 4, 0xffc870, 0.5);
  cairo_move_to(cr, x - size, y + size * 0.6);
  cairo_line_to(cr, x + size, y + size * 0.6);
  cairo_line_to(cr, x + size * 0.6, y - size * 0.6);
  cairo_line_to(cr, x - size * 0.6, y - size * 0.6);
  cairo_close_path(cr);
  SetRgb(cr, 0xfff0c8);
  cairo_fill(cr);
  FillRect(cr, x - size * 0.15, y + size * 0.6, size * 0.3, size * 0.8, 0xb08a30);
  FillRect(cr, x - size * 0.5, y + size * 1.3, size, size * 0.25, 0xd0a040);
}

void DrawPlant(cairo_t* cr, double x, double y, double size, uint32_t seed) {
  // A gold-rimmed pot with a spray of leaves.
  cairo_move_to(cr, x - size * 0.5, y - size * 0.7);
  cairo_line_to(cr, x + size * 0.5, y - size * 0.7);
  cairo_line_to(cr, x + size * 0.38, y);
  cairo_line_to(cr, x - size * 0.38, y);
  cairo_close_path(cr);
  CairoPattern pot = LinearPattern(x - size * 0.5, 0, x + size * 0.5, 0);
  cairo_pattern_add_color_stop_rgb(pot.get(), 0, 0.35, 0.18, 0.1);
  cairo_pattern_add_color_stop_rgb(pot.get(), 0.35, 0.7, 0.42, 0.25);
  cairo_pattern_add_color_stop_rgb(pot.get(), 1, 0.25, 0.12, 0.07);
  cairo_set_source(cr, pot.get());
  cairo_fill(cr);
  FillRect(cr, x - size * 0.52, y - size * 0.74, size * 1.04, size * 0.08, 0xd8b050);
  for (int i = 0; i < 22; ++i) {
    const uint32_t h = Hash32(seed * 131 + i);
    const double a = -M_PI / 2 + ((h & 0xFF) / 255.0 - 0.5) * 2.4;
    const double len = size * (0.9 + ((h >> 8) & 0xFF) / 255.0 * 0.9);
    const double ex = x + std::cos(a) * len, ey = y - size * 0.7 + std::sin(a) * len;
    cairo_move_to(cr, x, y - size * 0.7);
    cairo_curve_to(cr, x + std::cos(a) * len * 0.5 - 6, y - size * 0.7 + std::sin(a) * len * 0.6,
                   ex - 4, ey, ex, ey);
    cairo_curve_to(cr, ex + 4, ey + 3, x + std::cos(a) * len * 0.5 + 6,
                   y - size * 0.7 + std::sin(a) * len * 0.5, x, y - size * 0.7);
    SetRgb(cr, (h >> 16) & 1 ? 0x2e6a38 : 0x4a8a40);
    cairo_fill(cr);
  }
}

void DrawPilaster(cairo_t* cr, double x, double top, double bottom, double w) {
  FillHorizontalGradient(cr, x, top, w, bottom - top, 0xc8ae86, 0x8a7050);
  Line(cr, x + 3, top, x + 3, bottom, 1, 0xfff0d0, 0.6);
  FillVerticalGradient(cr, x - 4, top, w + 8, 10, 0xf0d070, 0x9a7020);
  FillVerticalGradient(cr, x - 4, bottom - 12, w + 8, 12, 0xc8a040, 0x7a5418);
}

void DrawRunner(Canvas& canvas, const RoomBox& room, double nearDepth, double farDepth) {
  const int y0 = static_cast<int>(FloorY(room, farDepth)),
            y1 = static_cast<int>(FloorY(room, nearDepth));
  PaintPixels(canvas, 0, y0, 640, y1, [&](int x, int y) {
    const double t = (y - y0) / double(y1 - y0);
    uint32_t c = Mix(0x6a0c14, 0x8e1420, t);
    // A woven pattern of small gold diamonds, squeezed by the perspective.
    const double scale = (y - room.vanishY) / (room.backBottom - room.vanishY);
    const double u = (x - room.vanishX) / scale;
    if (((static_cast<int>(std::floor(u / 14)) + static_cast<int>(std::floor(t * 5))) & 1) &&
        std::abs(std::fmod(u + 1400, 14.0) - 7) < 7 * std::abs(std::fmod(t * 5, 1.0) - 0.5) * 2 - 5)
      c = Mix(c, 0xc89030, 0.5);
    if (t < 0.08 || t > 0.92) c = 0xc89a40;
    if ((t > 0.12 && t < 0.16) || (t > 0.84 && t < 0.88)) c = 0xb08030;
    return Shade(c, 0.85 + Noise01(x, y, 101) * 0.25);
  });
}

// A padded cushion: rounded, lit from above, with a soft shadow under it.
void Cushion(cairo_t* cr, double x, double y, double w, double h, uint32_t rgb) {
  SetRgb(cr, 0x000000, 0.25);
  RoundedRect(cr, x + 2, y + 4, w, h, 6);
  cairo_fill(cr);
  CairoPattern p = LinearPattern(0, y, 0, y + h);
  auto stop = [&](double at, double f) {
    const uint32_t s = Shade(rgb, f);
    cairo_pattern_add_color_stop_rgb(p.get(), at, ((s >> 16) & 0xFF) / 255.0,
                                     ((s >> 8) & 0xFF) / 255.0, (s & 0xFF) / 255.0);
  };
  stop(0, 1.35);
  stop(0.25, 1.0);
  stop(1, 0.55);
  cairo_set_source(cr, p.get());
  RoundedRect(cr, x, y, w, h, 6);
  cairo_fill(cr);
}

void DrawLobby(const AssetContext& context) {
  const RoomBox room{320, 230, 50, 96, 590, 352};
  Canvas canvas = NewCanvas(640, 480);
  cairo_t* cr = canvas.cr.get();
  PaintPixels(canvas, 0, 0, 640, 480, [&](int x, int y) -> uint32_t {
    const RoomPoint p = LocateInRoom(room, x, y);
    switch (p.surface) {
      case RoomSurface::Floor:
        return MarbleFloor(p, 64, 103);
      case RoomSurface::Ceiling: {
        const double coffer = std::fmod(p.u + 1000, 90.0);
        return Shade(coffer < 6 ? 0xc8a870 : 0x6a4a34, 0.6 + 0.4 * (1 - p.v));
      }
      case RoomSurface::Left:
      case RoomSurface::Right:
        return Shade(Marble(p.u, p.v * 500, 105, 0xc8a880), 0.75);
      case RoomSurface::Back:
        return Marble(x, y, 107, 0xd8c09a);
    }
    return 0;
  });
  // Back wall: pilasters, the sign, the reception desk with key boxes, lamps.
  for (double x : {60.0, 196.0, 430.0, 560.0})
    DrawPilaster(cr, x, room.backTop, room.backBottom, 22);
  FillRect(cr, 238, 120, 172, 120, 0x4a2a1a);
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 8; ++c)
      FillRect(cr, 246 + c * 20.5, 128 + r * 22, 16, 17, (r + c) % 3 ? 0x7a4a2a : 0x8a5a34);
  SelectFont(cr, "DejaVu Serif", 22, true);
  SetRgb(cr, 0x5a3a10);
  DrawText(cr, "OKLAS HOTEL", 247, 113);
  SetRgb(cr, 0xf8d878);
  DrawText(cr, "OKLAS HOTEL", 245, 111);
  // The desk: marble top, wood front with gold inlay.
  FillVerticalGradient(cr, 210, 268, 230, 84, 0x6a3420, 0x3a1a10);
  FillVerticalGradient(cr, 204, 260, 242, 10, 0xf0e0c0, 0xb8a080);
  Line(cr, 210, 290, 440, 290, 2, 0xd0a040);
  for (double x = 232; x < 440; x += 46) FillRect(cr, x, 296, 24, 46, 0x5a2c1a);
  DrawGoldLamp(cr, 236, 242, 10);
  FillRect(cr, 360, 246, 30, 14, 0xd8c8a0);  // the register book
  DrawGoldLamp(cr, 128, 170, 9);
  DrawGoldLamp(cr, 508, 170, 9);
  // The entrance (left wall): glass doors onto the night street.
  cairo_move_to(cr, 10, 150);
  cairo_line_to(cr, 40, 168);
  cairo_line_to(cr, 40, 352);
  cairo_line_to(cr, 10, 385);
  cairo_close_path(cr);
  SetRgb(cr, 0x10203a);
  cairo_fill(cr);
  Line(cr, 25, 159, 25, 368, 2, 0xd0a040);
  Line(cr, 10, 150, 40, 168, 3, 0xd0a040);
  Glow(cr, 24, 250, 30, 0xff60a0, 0.3);
  // The arch to the lounge (right wall), warm light beyond.
  cairo_move_to(cr, 604, 175);
  cairo_line_to(cr, 628, 158);
  cairo_line_to(cr, 628, 400);
  cairo_line_to(cr, 604, 365);
  cairo_close_path(cr);
  SetRgb(cr, 0xf0c080);
  cairo_fill(cr);
  Glow(cr, 616, 280, 50, 0xffd090, 0.5);
  // The chandelier.
  Line(cr, 320, 0, 320, 44, 2, 0xb08a30);
  for (int i = 0; i < 9; ++i) {
    const double a = i / 9.0 * 2 * M_PI;
    const double lx = 320 + std::cos(a) * 46, ly = 56 + std::sin(a) * 10;
    Line(cr, 320, 48, lx, ly, 1.5, 0xd0a040);
    Glow(cr, lx, ly - 4, 14, 0xffe0a0, 0.8);
  }
  Glow(cr, 320, 56, 120, 0xffd080, 0.25);
  DrawRunner(canvas, room, 0.49, 0.34);  // y 415 to 469, under the hero's feet
  DrawPlant(cr, 32, 400, 44, 1);
  DrawPlant(cr, 610, 410, 50, 2);
  DrawPlant(cr, 172, 352, 26, 3);
  DrawPlant(cr, 468, 352, 26, 4);
  // Lamp light pooled on the floor in front of the desk.
  Glow(cr, 325, 372, 140, 0xffc060, 0.18);
  Grain(canvas, 0, 0, 640, 480, 0.04, 109);
  const zgf::Picture lobby = SaveStagePicture(context, ".\\stn101\\lobby1.stg", canvas, false);
  FreeCanvas(canvas);
  const PreviewLayer layers[] = {{&lobby, 0, 0, 640, 480, 0, 0, false},
                                 {&HeroMarker(), 0, 0, 80, 140, 400, 300, true}};
  SavePreview("preview_lobby1", layers, 2);
}

void DrawLounge(const AssetContext& context, zgf::Picture& wallet) {
  const RoomBox room{320, 196, 70, 70, 570, 296};
  Canvas canvas = NewCanvas(640, 480);
  cairo_t* cr = canvas.cr.get();
  PaintPixels(canvas, 0, 0, 640, 480, [&](int x, int y) -> uint32_t {
    const RoomPoint p = LocateInRoom(room, x, y);
    switch (p.surface) {
      case RoomSurface::Floor: {
        // A red rug in the middle of the floor, marble around it.
        const double z = p.scale * 260;
        if (std::abs(p.u - 300) < 170 && z > 450 && z < 640) {
          uint32_t c = Mix(0x7a0e18, 0x9a1a24, SmoothNoise(p.u, z, 20, 111));
          if (std::abs(p.u - 300) > 158 || z < 462 || z > 628) c = 0xc89a40;
          return Shade(c, 0.85 + Noise01(x, y, 112) * 0.2);
        }
        return MarbleFloor(p, 72, 113);
      }
      case RoomSurface::Ceiling:
        return Shade(0x5a3e2c, 0.6 + 0.4 * (1 - p.v));
      case RoomSurface::Left:
      case RoomSurface::Right:
        return Shade(Marble(p.u, p.v * 500, 115, 0xc0a078), 0.72);
      case RoomSurface::Back: {
        // Wood panelling below a marble frieze.
        if (y > 190) return Shade(0x6a3a22, 0.8 + SmoothNoise(x * 0.3, y * 3, 6, 117) * 0.35);
        return Marble(x, y, 119, 0xd8c09a);
      }
    }
    return 0;
  });
  Line(cr, room.backLeft, 190, room.backRight, 190, 4, 0xd0a040);
  Line(cr, room.backLeft, room.backTop + 2, room.backRight, room.backTop + 2, 4, 0xd0a040);
  Glow(cr, 320, 24, 160, 0xffd080, 0.25);
  cairo_save(cr);
  cairo_translate(cr, 320, 26);
  cairo_scale(cr, 1, 0.25);
  Glow(cr, 0, 0, 60, 0xfff0c0, 0.9);
  cairo_restore(cr);
  // A tall window with the night city, a painting, a sofa, lamps and plants.
  FillRect(cr, 96, 88, 96, 190, 0x3a2414);
  FillVerticalGradient(cr, 102, 94, 84, 178, 0x0a1030, 0x2a2a5a);
  for (int i = 0; i < 24; ++i) {
    const uint32_t h = Hash32(i + 500);
    FillRect(cr, 102 + h % 84, 96 + (h >> 8) % 90, 1, 1, 0xe0e8ff, 0.8);
  }
  for (int i = 0; i < 9; ++i) {
    const uint32_t h = Hash32(i + 700);
    const double bx = 102 + i * 10, top = 200 + h % 50;
    FillRect(cr, bx, top, 10, 272 - top, i & 1 ? 0x141830 : 0x1c2040);
    for (double wy = top + 4; wy < 268; wy += 6)
      if ((Hash32(static_cast<uint32_t>(wy) + h) & 3) == 0)
        FillRect(cr, bx + 3, wy, 3, 2, 0xffd890);
  }
  Line(cr, 144, 94, 144, 272, 3, 0x3a2414);
  Line(cr, 102, 180, 186, 180, 3, 0x3a2414);
  FillRect(cr, 270, 96, 130, 80, 0xc8a040);
  FillVerticalGradient(cr, 276, 102, 118, 68, 0x6a4a6a, 0xd88a50);
  FillRect(cr, 276, 146, 118, 24, 0x3a3050);
  // The sofa against the panelling.
  FillRect(cr, 252, 288, 6, 8, 0x3a2014);
  FillRect(cr, 442, 288, 6, 8, 0x3a2014);
  Cushion(cr, 250, 222, 200, 44, 0x8a1a22);
  for (double x = 270; x < 440; x += 32) Glow(cr, x + 8, 240, 2.5, 0x3a060a, 0.9);
  for (int i = 0; i < 3; ++i) Cushion(cr, 258 + i * 62, 254, 60, 34, 0x9a2029);
  Cushion(cr, 234, 236, 24, 56, 0x7a141c);
  Cushion(cr, 442, 236, 24, 56, 0x7a141c);
  DrawGoldLamp(cr, 212, 200, 12);
  FillRect(cr, 209, 218, 6, 76, 0xb08a30);
  DrawGoldLamp(cr, 500, 200, 12);
  FillRect(cr, 497, 218, 6, 76, 0xb08a30);
  Glow(cr, 356, 250, 200, 0xffc070, 0.15);
  // An armchair near the right wall.
  FillRect(cr, 506, 384, 8, 12, 0x3a2014);
  FillRect(cr, 590, 384, 8, 12, 0x3a2014);
  Cushion(cr, 510, 290, 84, 64, 0x8a1a22);
  Cushion(cr, 506, 340, 92, 44, 0x9a2029);
  Cushion(cr, 496, 318, 22, 66, 0x7a141c);
  Cushion(cr, 586, 318, 22, 66, 0x7a141c);
  DrawPlant(cr, 604, 330, 30, 5);
  DrawPlant(cr, 40, 470, 54, 6);
  // The archway back to the lobby on the left wall.
  cairo_move_to(cr, 14, 150);
  cairo_line_to(cr, 44, 132);
  cairo_line_to(cr, 44, 296);
  cairo_line_to(cr, 14, 330);
  cairo_close_path(cr);
  CairoPattern arch = LinearPattern(14, 0, 44, 0);
  cairo_pattern_add_color_stop_rgb(arch.get(), 0, 1.0, 0.85, 0.55);
  cairo_pattern_add_color_stop_rgb(arch.get(), 1, 0.75, 0.5, 0.3);
  cairo_set_source(cr, arch.get());
  cairo_fill(cr);
  Line(cr, 44, 132, 44, 296, 3, 0xd0a040);
  Line(cr, 14, 150, 44, 132, 3, 0xd0a040);
  // The wallet's shadow on the marble, where pocket1 is drawn (420, 348).
  Glow(cr, 430, 352, 14, 0x302010, 0.35);
  Grain(canvas, 0, 0, 640, 480, 0.04, 121);
  const zgf::Picture lounge = SaveStagePicture(context, ".\\stn101\\lobby2.stg", canvas, false);
  FreeCanvas(canvas);
  const PreviewLayer layers[] = {{&lounge, 0, 0, 640, 480, 0, 0, false},
                                 {&wallet, 0, 0, 20, 4, 420, 348, true},
                                 {&HeroMarker(), 0, 0, 80, 140, 250, 275, true}};
  SavePreview("preview_lobby2", layers, 3);
}

// The wallet as it lies on the floor far off: 20 x 4, black leather with a
// lighter top edge, a gold clasp and rounded (transparent) corners.
zgf::Picture DrawWalletPiece(const AssetContext& context) {
  Canvas canvas = NewCanvas(20, 4);
  PaintPixels(canvas, 0, 0, 20, 4, [](int x, int y) -> uint32_t {
    if (y == 0) return x > 1 && x < 18 ? 0x6a4a34 : 0;
    if (y == 3) return x > 0 && x < 19 ? 0x1c120c : 0;
    if (x == 14 && y == 1) return 0xe0b850;
    return y == 1 ? 0x4a3022 : 0x3a2418;
  });
  // Corners left transparent.
  cairo_set_operator(canvas.cr.get(), CAIRO_OPERATOR_CLEAR);
  for (int x : {0, 1, 18, 19}) cairo_rectangle(canvas.cr.get(), x, 0, 1, 1);
  cairo_rectangle(canvas.cr.get(), 0, 3, 1, 1);
  cairo_rectangle(canvas.cr.get(), 19, 3, 1, 1);
  cairo_fill(canvas.cr.get());
  zgf::Picture piece = SaveStagePicture(context, ".\\stn101\\pocket1.stg", canvas, true);
  FreeCanvas(canvas);
  return piece;
}

// The find, close up: the wallet on the lounge's marble, lamp light from the
// upper left, dark towards the bottom where the found line is written.
void DrawFind(const AssetContext& context) {
  Canvas canvas = NewCanvas(640, 480);
  cairo_t* cr = canvas.cr.get();
  PaintPixels(canvas, 0, 0, 640, 480, [](int x, int y) {
    const double scale = 1 + y / 480.0;  // the floor seen from above, nearer at the bottom
    const double u = (x - 320) / scale * 2 + 320, v = y / scale * 3;
    const int iu = static_cast<int>(std::floor(u / 330)),
              iv = static_cast<int>(std::floor(v / 330));
    uint32_t c = Marble(u, v, 131, ((iu + iv) & 1) ? 0x9a6a4a : 0xe2d0b0);
    if (std::fmod(u + 3300, 330.0) < 3 || std::fmod(v + 3300, 330.0) < 3) c = Shade(c, 0.65);
    return c;
  });
  Glow(cr, 180, 80, 420, 0xffd890, 0.35);
  // Shadow, then the wallet: folded black leather, stitching, cards and notes.
  cairo_save(cr);
  cairo_translate(cr, 330, 250);
  cairo_rotate(cr, -0.12);
  SetRgb(cr, 0x000000, 0.45);
  RoundedRect(cr, -130, -70, 272, 168, 16);
  cairo_fill(cr);
  FillRect(cr, -112, -92, 150, 40, 0xe8e0c8);  // a banknote sticking out
  FillRect(cr, -104, -86, 134, 28, 0xb8c8a0);
  FillRect(cr, 10, -84, 96, 30, 0x3a6ab0);  // a card
  FillRect(cr, 10, -62, 96, 4, 0xd8b050);
  CairoPattern leather = LinearPattern(-140, -80, 120, 90);
  cairo_pattern_add_color_stop_rgb(leather.get(), 0, 0.32, 0.22, 0.16);
  cairo_pattern_add_color_stop_rgb(leather.get(), 0.45, 0.14, 0.09, 0.07);
  cairo_pattern_add_color_stop_rgb(leather.get(), 1, 0.06, 0.04, 0.03);
  cairo_set_source(cr, leather.get());
  RoundedRect(cr, -140, -80, 272, 168, 16);
  cairo_fill(cr);
  SetRgb(cr, 0xa08050, 0.7);
  cairo_set_line_width(cr, 1.5);
  const double dash[] = {5, 4};
  cairo_set_dash(cr, dash, 2, 0);
  RoundedRect(cr, -130, -70, 252, 148, 10);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  Line(cr, -130, 4, 122, 4, 2, 0x0a0604, 0.8);
  FillRect(cr, 96, -14, 28, 34, 0xc8a040);
  FillRect(cr, 100, -10, 20, 26, 0xf0d070);
  Line(cr, -126, -74, 90, -74, 2, 0x8a6a50, 0.6);
  cairo_restore(cr);
  Grain(canvas, 0, 0, 640, 480, 0.05, 133);
  Vignette(canvas, 0, 0, 640, 480, 0.6);
  // Darker towards the bottom for the white line of text at y 400.
  CairoPattern p = LinearPattern(0, 360, 0, 440);
  cairo_pattern_add_color_stop_rgba(p.get(), 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(p.get(), 1, 0.05, 0.03, 0.02, 0.7);
  cairo_set_source(cr, p.get());
  cairo_rectangle(cr, 0, 360, 640, 120);
  cairo_fill(cr);
  SaveStagePicture(context, ".\\stn101\\pocket2.stg", canvas, false);
  FreeCanvas(canvas);
}

}  // namespace

void DrawHotel(const AssetContext& context) {
  DrawLobby(context);
  zgf::Picture wallet = DrawWalletPiece(context);
  DrawLounge(context, wallet);
  DrawFind(context);
}

}  // namespace assets::stage
