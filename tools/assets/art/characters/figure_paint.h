// Painting helpers for the character sheets: shaded, outlined body parts in
// the pre-rendered look, cells that can be drawn mirrored, and direct pixel
// access for effects painted pixel by pixel.
#pragma once

#include <cairo.h>

#include <cmath>
#include <cstdint>

#include "tools/assets/art/canvas.h"

namespace assets::figure {

struct Pt {
  double x = 0, y = 0;
};
inline Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
inline Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
inline Pt operator*(Pt a, double s) { return {a.x * s, a.y * s}; }
inline double Length(Pt a) { return std::hypot(a.x, a.y); }
inline Pt Normalised(Pt a) {
  const double l = Length(a);
  return l > 1e-9 ? a * (1.0 / l) : Pt{0, 0};
}
inline Pt Lerp(Pt a, Pt b, double t) { return a + (b - a) * t; }
// Unit vector at angle a (radians) from straight down, turning toward +x.
inline Pt FromDown(double a) { return {std::sin(a), std::cos(a)}; }

// Two-bone solve: the middle joint of a limb from root to tip, bent toward
// bendSide (+1: a leg's knee forward, -1: an arm's elbow down and back).
Pt SolveJoint(Pt root, Pt tip, double upper, double lower, double bendSide);

// The colours of one material: lit side, body, shaded side, outline.
struct Tone {
  uint32_t light, base, dark, line;
};
// A tone darkened toward its outline (for the far arm and leg).
Tone Far(const Tone& tone, double amount = 0.35);
uint32_t MixRgb(uint32_t a, uint32_t b, double t);

// Builds (as the current path) a limb along the polyline pts with the given
// widths at each point, round at both ends.
void LimbPath(cairo_t* cr, const Pt* pts, const double* widths, int count);
// Fills the current path with a gradient from the tone's light colour at lit
// to its dark colour at shade, then outlines it (lineWidth 0: no outline).
void FillShaded(cairo_t* cr, const Tone& tone, Pt lit, Pt shade, double lineWidth = 1.0);
// Fills a limb shaded across its first segment, lit on the side toward the
// light (up and toward the facing direction).
void ShadedLimb(cairo_t* cr, const Tone& tone, const Pt* pts, const double* widths, int count,
                double lineWidth = 1.0);
// A short line in a colour (folds, seams, highlights).
void Stroke(cairo_t* cr, Pt a, Pt b, uint32_t rgb, double width, double alpha = 1.0);

// Drawing into one cell of a sheet: clips to the cell and moves the origin
// to its top-left corner; mirrored cells flip x so that the same drawing code
// faces the other way. EndCell restores the context.
void BeginCell(cairo_t* cr, int left, int top, int width, int height, bool mirrored);
void EndCell(cairo_t* cr);

// Straight access to a canvas' premultiplied ARGB pixels for effects.
struct PixelAccess {
  uint32_t* pixels;
  int stride;  // in pixels
  int width, height;
};
PixelAccess BeginPixels(Canvas& canvas);
void EndPixels(Canvas& canvas);
// Blends a straight (not premultiplied) colour over the pixel at (x, y).
void BlendPixel(PixelAccess& access, int x, int y, double r, double g, double b, double a);

}  // namespace assets::figure
