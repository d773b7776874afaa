// Painting helpers shared by the stage's sceneries: per-pixel texture over a
// Cairo canvas, glows, wrapped drawing for scrolling pieces, and saving.
#pragma once

#include <cstdint>
#include <string>

#include "tools/assets/art/canvas.h"

namespace assets::stage {

// Smooth value noise 0..1 on a lattice of `cell` pixels; wraps every
// `periodX` pixels (0 = no wrap) so scrolling bands tile.
double SmoothNoise(double x, double y, double cell, uint32_t seed, double periodX = 0);

// Multiplies the colour of every pixel in the box by 1 + amount * (n - 0.5),
// n a per-pixel noise: the grain of stone, metal and paint.
void Grain(Canvas& canvas, int x0, int y0, int x1, int y1, double amount, uint32_t seed);

// Darkens towards the edges of the box (strength 0..1 at the corners).
void Vignette(Canvas& canvas, int x0, int y0, int x1, int y1, double strength);

// A soft radial light of the colour, strongest at the centre.
void Glow(cairo_t* cr, double x, double y, double radius, uint32_t rgb, double alpha);
void Line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, uint32_t rgb,
          double alpha = 1.0);
// A horizontal gradient between two colours over (x, x + w).
void FillHorizontalGradient(cairo_t* cr, double x, double y, double w, double h, uint32_t left,
                            uint32_t right);
// A cylinder lit from above-left: vertical (across x) or horizontal (across y).
void VerticalPipe(cairo_t* cr, double x, double y0, double y1, double width, uint32_t rgb);
void HorizontalPipe(cairo_t* cr, double x0, double x1, double y, double width, uint32_t rgb);

// Sets every pixel of the box to colour(x, y) (0xRRGGBB, opaque): for skies,
// stone and other surfaces computed per pixel.
template <class Colour>
void PaintPixels(Canvas& canvas, int x0, int y0, int x1, int y1, Colour colour) {
  cairo_surface_flush(canvas.surface.get());
  unsigned char* data = cairo_image_surface_get_data(canvas.surface.get());
  const int stride = cairo_image_surface_get_stride(canvas.surface.get());
  for (int y = y0 < 0 ? 0 : y0; y < y1 && y < canvas.height; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = x0 < 0 ? 0 : x0; x < x1 && x < canvas.width; ++x)
      row[x] = 0xFF000000u | (static_cast<uint32_t>(colour(x, y)) & 0xFFFFFFu);
  }
  cairo_surface_mark_dirty(canvas.surface.get());
}

// Scales a colour's channels (0xRRGGBB) by f, clamped.
uint32_t Shade(uint32_t rgb, double f);
// Mixes a and b, t = 0 gives a.
uint32_t Mix(uint32_t a, uint32_t b, double t);

// Runs draw three times, shifted by -period, 0 and +period in x, so shapes
// crossing a scrolling picture's edge continue on its other side.
template <class Draw>
void Wrapped(cairo_t* cr, double period, Draw draw) {
  for (int k = -1; k <= 1; ++k) {
    cairo_save(cr);
    cairo_translate(cr, k * period, 0);
    draw();
    cairo_restore(cr);
  }
}

// Writes the picture; with TARVOLA_ART_PNG set to a folder, also a PNG of it
// there for looking at.
zgf::Picture SaveStagePicture(const AssetContext& context, const std::string& gameName,
                              const Canvas& canvas, bool keyed);
// With TARVOLA_ART_PNG set: a PNG of pictures laid over each other the way a
// scene draws them (keyed layers drop black), for judging the composition.
struct PreviewLayer {
  const zgf::Picture* picture;
  int srcX, srcY, width, height;  // source rectangle
  int dstX, dstY;
  bool keyed;
};
void SavePreview(const std::string& name, const PreviewLayer* layers, int count);
// An 80 x 140 keyed stand-in for the hero, to judge scale in previews.
const zgf::Picture& HeroMarker();
bool PreviewsWanted();

}  // namespace assets::stage
