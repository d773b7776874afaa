#include "tools/assets/art/characters/runner.h"

#include <cmath>

#include "tools/assets/art/characters/figure_paint.h"

namespace assets::enemy {

using figure::FillShaded;
using figure::Pt;
using figure::Stroke;
using figure::Tone;

namespace {

constexpr Tone kShell{0xC9CED6, 0x7C838E, 0x3E434B, 0x0D0F12};
constexpr Tone kTyre{0x4A4D52, 0x222428, 0x111214, 0x030304};
constexpr Tone kHub{0xE0C060, 0xA88A38, 0x5E4A18, 0x1A1406};

void DrawWheel(cairo_t* cr, Pt centre, double radius, double turn) {
  cairo_new_path(cr);
  cairo_arc(cr, centre.x, centre.y, radius, 0, 2 * M_PI);
  FillShaded(cr, kTyre, centre + Pt{-2, -radius}, centre + Pt{2, radius});
  // Spokes turn by an eighth of a turn each frame: four frames make a loop
  // for the four-spoked hub.
  for (int k = 0; k < 4; ++k) {
    const double a = turn + k * M_PI / 2;
    const Pt tip = centre + Pt{std::cos(a), std::sin(a)} * (radius - 1.3);
    Stroke(cr, centre, tip, kHub.base, 1.1);
  }
  cairo_new_path(cr);
  cairo_arc(cr, centre.x, centre.y, 1.5, 0, 2 * M_PI);
  FillShaded(cr, kHub, centre + Pt{-1, -1}, centre + Pt{1, 1}, 0.6);
}

}  // namespace

void DrawRunner(cairo_t* cr, int frame) {
  const double bob = frame % 2 == 0 ? 0.0 : -0.6;
  const double turn = frame * M_PI / 8;
  // Antenna whipping back as it runs.
  Stroke(cr, {9, 8 + bob}, {4.5 - (frame % 2) * 0.8, 1.5 + bob}, 0x30343A, 0.9);
  cairo_new_path(cr);
  cairo_arc(cr, 4.5 - (frame % 2) * 0.8, 1.5 + bob, 1.1, 0, 2 * M_PI);
  SetRgb(cr, frame % 2 ? 0xFF6040 : 0xC02818);
  cairo_fill(cr);
  // Chassis: a low rounded shell over two wheels, sloping to the front.
  cairo_new_path(cr);
  cairo_move_to(cr, 2.0, 21.0 + bob);
  cairo_curve_to(cr, 1.5, 12.0 + bob, 6.0, 6.0 + bob, 14.0, 6.0 + bob);
  cairo_curve_to(cr, 22.0, 6.0 + bob, 27.5, 11.0 + bob, 27.5, 18.0 + bob);
  cairo_line_to(cr, 27.0, 22.0 + bob);
  cairo_line_to(cr, 2.0, 22.5 + bob);
  cairo_close_path(cr);
  FillShaded(cr, kShell, {16, 6 + bob}, {10, 23 + bob});
  // Panel seams, a vent and the red hazard stripe.
  Stroke(cr, {6.0, 14.5 + bob}, {25.5, 14.5 + bob}, kShell.dark, 0.7, 0.8);
  Stroke(cr, {11.0, 7.5 + bob}, {20.0, 7.5 + bob}, 0xF4F6FA, 0.8, 0.8);
  for (int k = 0; k < 3; ++k) Stroke(cr, {5.0 + k * 2.2, 17.0 + bob}, {4.2 + k * 2.2, 20.5 + bob}, 0x22252A, 0.7);
  Stroke(cr, {13.0, 19.0 + bob}, {25.0, 19.0 + bob}, 0xB82818, 1.6);
  // The eye: a dark socket with a red lens that pulses with the frames.
  const double glow = 0.55 + 0.45 * std::cos(frame * M_PI / 2);
  cairo_new_path(cr);
  cairo_arc(cr, 22.5, 11.5 + bob, 3.4, 0, 2 * M_PI);
  SetRgb(cr, 0x16181C);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_arc(cr, 23.0, 11.5 + bob, 2.3, 0, 2 * M_PI);
  SetRgb(cr, figure::MixRgb(0x901010, 0xFF3020, glow));
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_arc(cr, 23.6, 10.9 + bob, 0.9, 0, 2 * M_PI);
  SetRgb(cr, figure::MixRgb(0xFF8060, 0xFFE8D8, glow));
  cairo_fill(cr);
  DrawWheel(cr, {7.5, 24.0}, 5.3, turn);
  DrawWheel(cr, {21.5, 24.0}, 5.3, turn);
}

}  // namespace assets::enemy
