/*
 * Paints three effects in two ways. The spark and the banner are Cairo drawings in the local
 * coordinates of a cell the caller has set up, while the explosion writes pixels straight to the
 * sheet, taking its shape and heat from layered hash noise and its colour from a heat ramp. The
 * noise seeds are fixed, so a frame comes out the same on each run.
 */
#include "tools/assets/art/characters/effects.h"

#include <algorithm>
#include <cmath>

#include "tools/assets/art/characters/figure_paint.h"
#include "tools/assets/cairo_owned.h"

namespace assets::enemy {

using figure::Pt;

namespace {

// Smooth value noise from the canvas toolkit's hash, a few octaves.
double ValueNoise(double x, double y, uint32_t seed) {
  // Floor, not truncation, keeps the fractions in 0..1 for negative coordinates too. The four
  // corner values are blended with smoothed weights, such as 0.25 becoming 0.15625, so the slope
  // is zero at lattice points and no grid shows.
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const double fx = x - x0, fy = y - y0;
  const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const double a = Noise01(x0, y0, seed), b = Noise01(x0 + 1, y0, seed);
  const double c = Noise01(x0, y0 + 1, seed), d = Noise01(x0 + 1, y0 + 1, seed);
  return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

double Turbulence(double x, double y, uint32_t seed) {
  double sum = 0, amplitude = 0.5, frequency = 1;
  for (int octave = 0; octave < 4; ++octave) {
    // Each octave has its own seed, so the layers do not repeat one another's pattern at a smaller
    // scale.
    sum += amplitude * ValueNoise(x * frequency, y * frequency, seed + octave * 101);
    amplitude *= 0.5;
    frequency *= 2.1;
  }
  // The amplitudes 0.5, 0.25, 0.125 and 0.0625 add up to 0.9375, so the result is back in 0..1.
  return sum / 0.9375;
}

struct Rgb {
  double r, g, b;
};

// Heat 0..1 to colour: smoke, deep red, orange, yellow, white.
Rgb FireColour(double heat) {
  struct Stop {
    double at;
    Rgb colour;
  };
  static constexpr Stop kStops[] = {{0.00, {0.16, 0.10, 0.08}}, {0.18, {0.45, 0.08, 0.03}},
                                    {0.38, {0.90, 0.30, 0.04}}, {0.60, {1.00, 0.62, 0.12}},
                                    {0.80, {1.00, 0.90, 0.45}}, {1.00, {1.00, 1.00, 0.92}}};
  // Callers may pass more than 1: the first explosion frame can reach 1.25 * 1.25. After the clamp
  // the loop finds a segment, since the last stop is at 1. Heat 0.5 lies between 0.38 and 0.60, so
  // t is about 0.55 and the colour about (0.95, 0.47, 0.08).
  heat = std::clamp(heat, 0.0, 1.0);
  for (size_t i = 1; i < std::size(kStops); ++i) {
    if (heat <= kStops[i].at) {
      const double t = (heat - kStops[i - 1].at) / (kStops[i].at - kStops[i - 1].at);
      const Rgb a = kStops[i - 1].colour, b = kStops[i].colour;
      return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
    }
  }
  return kStops[std::size(kStops) - 1].colour;
}

}  // namespace

void DrawHitSpark(cairo_t* cr) {
  const Pt c{10, 12};
  CairoPattern glow = RadialPattern(c.x, c.y, 0, c.x, c.y, 9.5);
  cairo_pattern_add_color_stop_rgba(glow.get(), 0.0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(glow.get(), 0.35, 1, 0.98, 0.85, 0.95);
  cairo_pattern_add_color_stop_rgba(glow.get(), 0.7, 0.75, 0.9, 1.0, 0.55);
  cairo_pattern_add_color_stop_rgba(glow.get(), 1.0, 0.6, 0.8, 1.0, 0.0);
  cairo_set_source(cr, glow.get());
  cairo_arc(cr, c.x, c.y, 9.5, 0, 2 * M_PI);
  cairo_fill(cr);
  // Eight rays, the long ones along the shot's line and across it.
  for (int k = 0; k < 8; ++k) {
    // The small tilt turns the rays off the exact pixel rows and columns; the leftmost tip still
    // lands at x 0.07.
    const double a = k * M_PI / 4 + 0.12;
    const double length = k % 2 == 0 ? 10.0 : 6.5;
    const Pt tip = c + Pt{std::cos(a), std::sin(a)} * length;
    figure::Stroke(cr, c, tip, 0xFFFFFF, k % 2 == 0 ? 1.6 : 1.1);
  }
  cairo_new_path(cr);
  cairo_arc(cr, c.x, c.y, 2.6, 0, 2 * M_PI);
  SetRgb(cr, 0xFFFFFF);
  cairo_fill(cr);
}

void PaintExplosion(Canvas& canvas, const Box& box, int frame) {
  // Five growing frames: a white-hot flash, a rolling orange fireball, and
  // a cooling ball breaking into smoke at its edge.
  static constexpr double kRadius[5] = {13, 21, 28, 33.5, 37};
  static constexpr double kHeat[5] = {1.25, 1.15, 1.0, 0.82, 0.62};
  const double radius = kRadius[frame], heatScale = kHeat[frame];
  const double cx = box.left + box.Width() / 2.0, cy = box.top + box.Height() / 2.0 + 1;
  const uint32_t seed = 7100 + frame * 37;
  figure::PixelAccess pixels = figure::BeginPixels(canvas);
  // These writes bypass Cairo's clip, so the loop bounds alone keep the fireball inside its box.
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) {
      const double dx = x + 0.5 - cx, dy = (y + 0.5 - cy) * 1.08;
      const double d = std::hypot(dx, dy) / radius;
      const double n = Turbulence((x - box.left) / 7.0, (y - box.top) / 7.0, seed);
      // Ragged edge: the noise pushes the boundary in and out.
      const double shape = 1.0 - d + (n - 0.5) * 0.75;
      if (shape <= 0) continue;
      const double heat = std::min(1.0, shape * 1.6) * heatScale * (0.75 + 0.5 * n);
      const Rgb colour = FireColour(heat);
      // Opacity is full from shape 1/6 inward, which leaves a thin soft rim.
      const double alpha = std::clamp(shape * 6.0, 0.0, 1.0);
      figure::BlendPixel(pixels, x, y, colour.r, colour.g, colour.b, alpha);
    }
  }
  figure::EndPixels(canvas);
}

void DrawGameOver(cairo_t* cr, int frame) {
  static constexpr double kScale[4] = {0.34, 0.58, 0.82, 1.0};
  const std::string text = "GAME OVER";
  SelectFont(cr, "DejaVu Serif", 35, true);
  cairo_text_extents_t extents;
  // Measured before the scale is applied, so the offsets below are in the same unscaled units as
  // the path.
  cairo_text_extents(cr, text.c_str(), &extents);
  cairo_save(cr);
  cairo_translate(cr, 140, 24.5);
  cairo_scale(cr, kScale[frame], kScale[frame]);
  // Centre the lettering on the picture.
  cairo_move_to(cr, -extents.x_bearing - extents.width / 2,
                -extents.y_bearing - extents.height / 2);
  cairo_text_path(cr, text.c_str());
  // The gradient is set under the same scale as the letters, so its colour bands sit at the same
  // height of the lettering in each frame.
  CairoPattern fill = LinearPattern(0, -extents.height / 2, 0, extents.height / 2);
  cairo_pattern_add_color_stop_rgb(fill.get(), 0.0, 1.0, 0.93, 0.62);
  cairo_pattern_add_color_stop_rgb(fill.get(), 0.45, 0.98, 0.48, 0.12);
  cairo_pattern_add_color_stop_rgb(fill.get(), 0.55, 0.86, 0.18, 0.06);
  cairo_pattern_add_color_stop_rgb(fill.get(), 1.0, 0.45, 0.04, 0.04);
  // Outline under the fill so the letters keep their weight.
  SetRgb(cr, 0x1A0404);
  cairo_set_line_width(cr, 4.0);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The path is kept for the fill and the highlight; the fill then covers the inner half of this
  // 4-unit line.
  cairo_stroke_preserve(cr);
  cairo_set_source(cr, fill.get());
  cairo_fill_preserve(cr);
  SetRgb(cr, 0xFFE8B0, 0.6);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace assets::enemy
