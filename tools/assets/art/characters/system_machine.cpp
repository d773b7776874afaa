/*
 * Paints the machine in fixed pixel coordinates, back to front, so each layer hides the joints of
 * the ones before it: pylons, base, tower, cables and core. The wrecked flag travels down to the
 * layers that have lights and swaps lit colours for dim or burnt ones without changing the
 * geometry. A wrecked machine then gets one more pass that cuts pieces away and adds burns, holes
 * and sparks. That pass has to come last, because a layer painted after it would fill the cut
 * corners again. All the helpers share one cairo context, so they also share its current path,
 * source and line width.
 */
#include "tools/assets/art/characters/system_machine.h"

#include <cmath>

#include "tools/assets/art/canvas.h"
#include "tools/assets/art/characters/figure_paint.h"
#include "tools/assets/cairo_owned.h"

namespace assets::enemy {

using figure::FillShaded;
using figure::Pt;
using figure::Stroke;
using figure::Tone;

namespace {

constexpr Tone kSteel{0x5E6A80, 0x2A3242, 0x141923, 0x05070B};
constexpr Tone kPylon{0x7A86A0, 0x343D52, 0x161B27, 0x05070B};
constexpr uint32_t kCyan = 0x38F0FF, kCyanCore = 0xD8FFFF;
constexpr uint32_t kViolet = 0xA050FF, kVioletCore = 0xF0D8FF;
// Half of the picture's width of 195, and the point the housing, lens, cracks and cable ends are
// measured from. The vent glow and the scorch mark at 97, 150 carry their own numbers, so moving
// the core means changing those too.
constexpr double kCoreX = 97.5, kCoreY = 150;

// Only builds the closed path and paints nothing; the caller fills, strokes or clears it
// afterwards. Whatever path was current before is dropped.
void Polygon(cairo_t* cr, std::initializer_list<Pt> points) {
  cairo_new_path(cr);
  bool first = true;
  for (const Pt& p : points) {
    if (first) cairo_move_to(cr, p.x, p.y); else cairo_line_to(cr, p.x, p.y);
    first = false;
  }
  cairo_close_path(cr);
}

// A glowing bar: a soft halo and a bright centre line.
void LightBar(cairo_t* cr, Pt a, Pt b, uint32_t colour, uint32_t core, double width, double power) {
  // Widest first, so each narrower stroke stays visible on top. Power scales the strength but not
  // the widths: a bar of width 3 has a 6.6 halo and a 1.05 core whether lit or nearly dead.
  Stroke(cr, a, b, colour, width * 2.2, 0.35 * power);
  Stroke(cr, a, b, colour, width, 0.9 * power);
  Stroke(cr, a, b, core, width * 0.35, power);
}

void DrawPylon(cairo_t* cr, double left, double right, double top, bool wrecked) {
  const double cx = (left + right) / 2;
  cairo_new_path(cr);
  // The column runs to row 292, four rows past the base's top edge at 288, so the base painted
  // later overlaps its foot and leaves no gap.
  cairo_rectangle(cr, left, top, right - left, 292 - top);
  FillShaded(cr, kPylon, {left + 4, 0}, {right, 0});
  // Domed cap and the violet field rings along the column.
  cairo_new_path(cr);
  // With y pointing down, the angles from pi to 2 pi sweep the upper half of the circle. A pylon
  // from 4 to 36 has radius 16, so with top at 66 its dome reaches row 50.
  cairo_arc(cr, cx, top, (right - left) / 2, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  FillShaded(cr, kPylon, {left + 4, top - 10}, {right, top});
  for (int k = 0; k < 5; ++k) {
    // With top at 66 the rings sit at 92, 134, 176, 218 and 260.
    const double y = top + 26 + k * 42;
    cairo_new_path(cr);
    cairo_rectangle(cr, left - 1, y - 4, right - left + 2, 8);
    FillShaded(cr, kSteel, {0, y - 4}, {0, y + 4}, 0.8);
    // When wrecked, the fourth ring still glows faintly and the others are almost out.
    const double power = wrecked ? (k == 3 ? 0.45 : 0.12) : 1.0;
    LightBar(cr, {left + 2, y}, {right - 2, y}, kViolet, kVioletCore, 3.0, power);
  }
  Stroke(cr, {left + 4, top + 4}, {left + 4, 286}, kPylon.light, 1.0, 0.6);
}

void DrawTower(cairo_t* cr, bool wrecked) {
  // The sides at 34 and 161 overlap the pylons by two pixels each, which closes the seam between
  // them. The foot at 292 covers the middle of the base's top edge.
  Polygon(cr, {{34, 62}, {62, 14}, {133, 14}, {161, 62}, {161, 292}, {34, 292}});
  FillShaded(cr, kSteel, {60, 20}, {160, 200});
  // Panel seams, ribs and rivets.
  for (double y : {62.0, 96.0, 204.0, 222.0})
    Stroke(cr, {35, y}, {160, y}, kSteel.line, 1.0, 0.9), Stroke(cr, {35, y + 1.2}, {160, y + 1.2}, kSteel.light, 0.6, 0.5);
  for (double x : {54.0, 141.0}) {
    cairo_new_path(cr);
    cairo_rectangle(cr, x - 3, 64, 6, 226);
    FillShaded(cr, kSteel, {x - 3, 0}, {x + 3, 0}, 0.8);
  }
  for (double y = 72; y < 290; y += 24)
    for (double x : {40.0, 155.0}) {
      cairo_new_path(cr);
      cairo_arc(cr, x, y, 1.3, 0, 2 * M_PI);
      SetRgb(cr, kSteel.light);
      cairo_fill(cr);
    }
  // The sensor visor across the top: cyan while it lives.
  cairo_new_path(cr);
  cairo_rectangle(cr, 60, 34, 75, 14);
  FillShaded(cr, {0x202838, 0x0C1018, 0x05070B, 0x020305}, {0, 34}, {0, 48});
  if (wrecked) {
    for (double x : {70.0, 96.0, 118.0}) Stroke(cr, {x, 41}, {x + 5, 41}, 0x1E5A60, 2.0);
  } else {
    LightBar(cr, {64, 41}, {131, 41}, kCyan, kCyanCore, 4.0, 1.0);
    for (int k = 0; k < 6; ++k) {
      cairo_new_path(cr);
      cairo_arc(cr, 70 + k * 11, 56, 1.6, 0, 2 * M_PI);
      SetRgb(cr, k % 2 ? kCyan : 0xFF5040);
      cairo_fill(cr);
    }
  }
  // Cyan light strips down both sides.
  for (double x : {45.0, 150.0}) {
    cairo_new_path(cr);
    cairo_rectangle(cr, x - 3, 100, 6, 184);
    SetRgb(cr, 0x06090E);
    cairo_fill(cr);
    if (wrecked) {
      Stroke(cr, {x, 104}, {x, 280}, 0x123A40, 2.0);
      // One short stretch of each dead strip stays lit.
      Stroke(cr, {x, 160}, {x, 172}, kCyan, 2.0, 0.7);
    } else {
      for (double y = 104; y < 282; y += 22) LightBar(cr, {x, y}, {x, y + 15}, kCyan, kCyanCore, 2.6, 1.0);
    }
  }
  // Vents in the lower section with violet light behind the slats.
  cairo_new_path(cr);
  cairo_rectangle(cr, 64, 230, 67, 52);
  SetRgb(cr, wrecked ? 0x140A1E : 0x3A1468);
  cairo_fill(cr);
  if (!wrecked) {
    // The far corners of the opening are about 42 from the centre, just beyond the gradient's
    // radius of 40; cairo by default continues the last stop's colour there.
    CairoPattern glow = RadialPattern(97.5, 256, 2, 97.5, 256, 40);
    cairo_pattern_add_color_stop_rgba(glow.get(), 0, 0.95, 0.8, 1.0, 1);
    cairo_pattern_add_color_stop_rgba(glow.get(), 1, 0.45, 0.15, 0.9, 0.9);
    cairo_set_source(cr, glow.get());
    cairo_rectangle(cr, 64, 230, 67, 52);
    cairo_fill(cr);
  }
  // Slats three rows high at a step of six leave three-row gaps for the light to show through.
  for (double y = 233; y < 282; y += 6) {
    cairo_new_path(cr);
    cairo_rectangle(cr, 64, y, 67, 3);
    FillShaded(cr, kSteel, {0, y}, {0, y + 3}, 0.6);
  }
}

void DrawCore(cairo_t* cr, bool wrecked) {
  // Housing ring with its bolts.
  cairo_new_path(cr);
  cairo_arc(cr, kCoreX, kCoreY, 38, 0, 2 * M_PI);
  FillShaded(cr, kPylon, {kCoreX - 20, kCoreY - 34}, {kCoreX + 20, kCoreY + 34});
  cairo_new_path(cr);
  cairo_arc(cr, kCoreX, kCoreY, 30, 0, 2 * M_PI);
  SetRgb(cr, 0x07080C);
  cairo_fill(cr);
  // Twelve bolts, 30 degrees apart, at radius 34: midway between the housing's edge at 38 and the
  // dark well at 30.
  for (int k = 0; k < 12; ++k) {
    const double a = k * M_PI / 6;
    cairo_new_path(cr);
    cairo_arc(cr, kCoreX + std::cos(a) * 34, kCoreY + std::sin(a) * 34, 1.7, 0, 2 * M_PI);
    SetRgb(cr, kPylon.light);
    cairo_fill(cr);
  }
  // The bright end is shifted up and left to make the lens look domed. The small circle must stay
  // inside the large one for the gradient to cover the whole disc: its offset of about 10.6 plus
  // radius 1 is well within 28.
  CairoPattern core = RadialPattern(kCoreX - 7, kCoreY - 8, 1, kCoreX, kCoreY, 28);
  if (wrecked) {
    cairo_pattern_add_color_stop_rgb(core.get(), 0, 0.30, 0.08, 0.05);
    cairo_pattern_add_color_stop_rgb(core.get(), 0.7, 0.14, 0.04, 0.03);
    cairo_pattern_add_color_stop_rgb(core.get(), 1, 0.05, 0.02, 0.02);
  } else {
    cairo_pattern_add_color_stop_rgb(core.get(), 0, 1.0, 0.96, 0.88);
    cairo_pattern_add_color_stop_rgb(core.get(), 0.25, 1.0, 0.45, 0.30);
    cairo_pattern_add_color_stop_rgb(core.get(), 0.7, 0.85, 0.06, 0.04);
    cairo_pattern_add_color_stop_rgb(core.get(), 1, 0.35, 0.01, 0.02);
  }
  cairo_set_source(cr, core.get());
  // No cairo_new_path is needed, since the cairo_fill before it already emptied the path.
  cairo_arc(cr, kCoreX, kCoreY, 28, 0, 2 * M_PI);
  cairo_fill(cr);
  if (wrecked) {
    // Burst shell: glowing cracks from the centre and a black hole.
    cairo_new_path(cr);
    SetRgb(cr, 0xFF7A20);
    cairo_set_line_width(cr, 1.2);
    for (int k = 0; k < 7; ++k) {
      const double a = k * 0.9 + 0.3;
      double r = 6;
      Pt p{kCoreX + std::cos(a) * r, kCoreY + std::sin(a) * r};
      // Each crack starts its own subpath, so one stroke after the loops draws all seven without
      // lines joining them.
      cairo_move_to(cr, p.x, p.y);
      for (int step = 0; step < 4; ++step) {
        // Four steps of 5.5 from a start of 6 end at 28, exactly the lens's radius.
        r += 5.5;
        const double wobble = (Hash32(k * 13 + step) % 100 - 50) / 200.0;
        p = {kCoreX + std::cos(a + wobble) * r, kCoreY + std::sin(a + wobble) * r};
        cairo_line_to(cr, p.x, p.y);
      }
    }
    cairo_stroke(cr);
    Polygon(cr, {{kCoreX - 9, kCoreY - 6}, {kCoreX + 2, kCoreY - 11}, {kCoreX + 10, kCoreY - 2},
                 {kCoreX + 6, kCoreY + 9}, {kCoreX - 5, kCoreY + 8}});
    SetRgb(cr, 0x050203);
    // Keeps the outline so the stroke below can edge the same shape.
    cairo_fill_preserve(cr);
    SetRgb(cr, 0xFFB040, 0.9);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
  } else {
    // A hot rim and a glint.
    cairo_new_path(cr);
    cairo_arc(cr, kCoreX, kCoreY, 28.5, 0, 2 * M_PI);
    SetRgb(cr, 0xFF4030, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, kCoreX - 10, kCoreY - 11, 3.5, 0, 2 * M_PI);
    SetRgb(cr, 0xFFFFFF, 0.9);
    cairo_fill(cr);
  }
}

void DrawCables(cairo_t* cr) {
  for (int k = 0; k < 3; ++k) {
    for (double s : {-1.0, 1.0}) {
      // The sign s mirrors each cable about the core: they start on the pylons at x 25.5 and 169.5
      // and end at 59.5 and 135.5, level with the housing's sides.
      const double x0 = kCoreX + s * 72, y0 = 120 + k * 30;
      const double x1 = kCoreX + s * 38, y1 = kCoreY - 10 + k * 12;
      cairo_new_path(cr);
      cairo_move_to(cr, x0, y0);
      cairo_curve_to(cr, x0 - s * 8, y0 + 24, x1 + s * 10, y1 + 20, x1, y1);
      SetRgb(cr, 0x080A10);
      cairo_set_line_width(cr, 4.6);
      // The wide dark stroke keeps the path, and the thin lighter one along the same curve makes
      // the cable look round. In the other order the highlight would be covered.
      cairo_stroke_preserve(cr);
      SetRgb(cr, 0x3A4458);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
    }
  }
}

void DrawBase(cairo_t* cr, bool wrecked) {
  Polygon(cr, {{0, 313}, {195, 313}, {189, 288}, {6, 288}});
  FillShaded(cr, kSteel, {60, 288}, {120, 313});
  Stroke(cr, {7, 289}, {188, 289}, kSteel.light, 1.0, 0.8);
  LightBar(cr, {20, 300}, {175, 300}, kViolet, kVioletCore, 3.0, wrecked ? 0.25 : 1.0);
}

// A ragged hole in the armour: dark inside with fire glowing at its bottom,
// its torn edge lit by the heat.
void TornHole(cairo_t* cr, Pt centre, double radius, uint32_t seed) {
  constexpr int kPoints = 13;
  cairo_new_path(cr);
  for (int k = 0; k < kPoints; ++k) {
    const double a = 2 * M_PI * k / kPoints;
    // Each corner lies between 0.55 and 1.05 of the radius, so a hole of radius 13 varies from
    // about 7.2 to 13.6. The angle only grows, so the outline never crosses itself.
    const double r = radius * (0.55 + 0.5 * (Hash32(seed + k) % 1000) / 1000.0);
    const Pt p{centre.x + std::cos(a) * r, centre.y + std::sin(a) * r * 0.85};
    if (k == 0) cairo_move_to(cr, p.x, p.y); else cairo_line_to(cr, p.x, p.y);
  }
  cairo_close_path(cr);
  CairoPattern fire =
      RadialPattern(centre.x, centre.y + radius * 0.5, 1, centre.x, centre.y, radius);
  cairo_pattern_add_color_stop_rgb(fire.get(), 0, 1.0, 0.75, 0.25);
  cairo_pattern_add_color_stop_rgb(fire.get(), 0.45, 0.75, 0.22, 0.05);
  cairo_pattern_add_color_stop_rgb(fire.get(), 1, 0.06, 0.02, 0.02);
  cairo_set_source(cr, fire.get());
  cairo_fill_preserve(cr);
  SetRgb(cr, 0x0A0606);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke_preserve(cr);
  SetRgb(cr, 0xFF9A40, 0.85);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

// Tears, burns and sparks over the finished machine; pieces broken away
// are cleared back to the transparent background.
void DrawDamage(cairo_t* cr) {
  cairo_save(cr);
  // This operator erases colour and alpha inside the path, whatever the source. The restore below
  // brings normal painting back; without it the edges, burns and sparks would erase too.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  Polygon(cr, {{120, 0}, {195, 0}, {195, 70}, {161, 86}, {150, 58}, {138, 44}, {128, 26}});
  cairo_fill(cr);
  Polygon(cr, {{0, 0}, {40, 0}, {40, 92}, {30, 84}, {22, 96}, {12, 86}, {0, 94}});
  cairo_fill(cr);
  cairo_restore(cr);
  // Hot edges where metal tore.
  cairo_new_path(cr);
  // Follows only the torn sides of the two cut pieces, as two open lines, so the picture's own
  // border gets no glow.
  cairo_move_to(cr, 195, 70);
  cairo_line_to(cr, 161, 86);
  cairo_line_to(cr, 150, 58);
  cairo_line_to(cr, 138, 44);
  cairo_line_to(cr, 128, 26);
  cairo_move_to(cr, 36, 92);
  cairo_line_to(cr, 30, 84);
  cairo_line_to(cr, 22, 96);
  cairo_line_to(cr, 12, 86);
  cairo_line_to(cr, 4, 92);
  SetRgb(cr, 0xFF8A30);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  // Scorch marks.
  for (Pt c : {Pt{70, 100}, Pt{130, 196}, Pt{60, 250}, Pt{110, 70}, Pt{97, 150}}) {
    // The burn fades to nothing at 26, the radius of the arc it fills, so no rim shows. None of
    // the five centres is close enough to a cut corner to tint its transparent pixels.
    CairoPattern burn = RadialPattern(c.x, c.y, 2, c.x, c.y, 26);
    cairo_pattern_add_color_stop_rgba(burn.get(), 0, 0.02, 0.01, 0.01, 0.85);
    cairo_pattern_add_color_stop_rgba(burn.get(), 1, 0.02, 0.01, 0.01, 0.0);
    cairo_set_source(cr, burn.get());
    cairo_arc(cr, c.x, c.y, 26, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  // Torn panels showing fire inside, with bent metal lips.
  struct Hole {
    Pt centre;
    double radius;
  };
  for (const Hole& hole : {Hole{{72, 112}, 13}, Hole{{130, 196}, 12}, Hole{{80, 250}, 10},
                           Hole{{118, 76}, 8}}) {
    // The seed comes from the position, giving each hole its own outline: the first gets 72 * 7 +
    // 112 = 616. TornHole hashes seed to seed + 12, so holes with seeds closer than 13 would share
    // some values.
    TornHole(cr, hole.centre, hole.radius, static_cast<uint32_t>(hole.centre.x * 7 + hole.centre.y));
  }
  // Sparks spitting from the wounds.
  for (int k = 0; k < 26; ++k) {
    // One hash supplies all of a spark's numbers from different shifts: a start within x 50 to 149
    // and y 60 to 279, a direction in hundredths of a radian, and a length of 2 to 6.
    const uint32_t h = Hash32(900 + k);
    const Pt from{50.0 + h % 100, 60.0 + (h >> 8) % 220};
    const double a = ((h >> 16) % 628) / 100.0;
    const Pt to = from + Pt{std::cos(a), std::sin(a)} * (2.0 + (h >> 24) % 5);
    Stroke(cr, from, to, k % 3 ? 0xFFD070 : 0xFFFFFF, 1.0);
  }
}

}  // namespace

void DrawSystem(cairo_t* cr, bool wrecked) {
  DrawPylon(cr, 4, 36, 66, wrecked);
  DrawPylon(cr, 159, 191, 66, wrecked);
  DrawBase(cr, wrecked);
  DrawTower(cr, wrecked);
  DrawCables(cr);
  DrawCore(cr, wrecked);
  if (wrecked) DrawDamage(cr);
}

}  // namespace assets::enemy
