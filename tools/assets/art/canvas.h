// Drawing pictures with Cairo and turning them into ZGF files.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

#include "tools/assets/asset_context.h"
#include "tools/assets/cairo_owned.h"
#include "tools/zgf/zgf_writer.h"

namespace assets {

// A Cairo ARGB32 image surface and its context, owned: both are destroyed
// with the canvas. Starts fully transparent (which is pure black, 0, in a
// keyed picture). The context is declared last so that it goes first.
struct Canvas {
  int width = 0;
  int height = 0;
  CairoSurface surface;
  CairoContext cr;
};

Canvas NewCanvas(int width, int height);
// Releases the canvas before it goes out of scope.
void FreeCanvas(Canvas& canvas);

// Quantises to RGB565 with a fixed 4 x 4 ordered dither (deterministic, no
// banding in gradients). keyed: a pixel under half opacity becomes 0, the
// transparent value; every other pixel is at least 0x0001, so dark ink never
// turns transparent. Not keyed: the picture is composited over black.
zgf::Picture ToPicture(const Canvas& canvas, bool keyed);

// Writes the picture under its game name (".\stn101\lobby1.stg").
void SavePicture(const AssetContext& context, const std::string& gameName,
                 const zgf::Picture& picture);
void SaveCanvas(const AssetContext& context, const std::string& gameName, const Canvas& canvas,
                bool keyed);

// Small conveniences over the Cairo calls every picture uses.
void SetRgb(cairo_t* cr, uint32_t rgb, double alpha = 1.0);  // 0xRRGGBB
void FillRect(cairo_t* cr, double x, double y, double w, double h, uint32_t rgb,
              double alpha = 1.0);
// A vertical linear gradient from top colour to bottom colour over (y0, y1).
void FillVerticalGradient(cairo_t* cr, double x, double y, double w, double h, uint32_t top,
                          uint32_t bottom);
// A rounded rectangle path (corner radius r).
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// DejaVu lettering: face "DejaVu Sans", "DejaVu Sans Mono" or "DejaVu Serif".
void SelectFont(cairo_t* cr, const char* face, double size, bool bold);
// Text with its left edge at x and its baseline at y; returns its width.
double DrawText(cairo_t* cr, const std::string& text, double x, double y);
double TextWidth(cairo_t* cr, const std::string& text);

// A deterministic hash for noise, stars, texture.
uint32_t Hash32(uint32_t x);
// 0..1 from a hash of (x, y, seed).
double Noise01(int x, int y, uint32_t seed);

}  // namespace assets
