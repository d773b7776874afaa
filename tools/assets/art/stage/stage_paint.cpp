/*
 * Textures, draws and saves the stage's scenery. Callers first fill a canvas with computed
 * colours, then lay gradients, lines and pipes over it through Cairo, and finish with a grain pass
 * that rewrites the pixels directly. The finished canvas becomes a 16-bit picture that is saved
 * and handed back, so previews can be composed from the same pixels. One environment variable
 * switches on the PNG copies and the composed previews; without it the game pictures are still
 * written.
 */
#include "tools/assets/art/stage/stage_paint.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/platform/png_writer.h"
#include "tools/assets/cairo_owned.h"

namespace assets::stage {

namespace {

double Fade(double t) { return t * t * (3 - 2 * t); }

uint32_t* PixelRow(Canvas& canvas, int y) {
  unsigned char* data = cairo_image_surface_get_data(canvas.surface.get());
  // The stride counts bytes, so it is added before the cast to 32-bit pixels.
  return reinterpret_cast<uint32_t*>(
      data + static_cast<size_t>(y) * cairo_image_surface_get_stride(canvas.surface.get()));
}

// Applies f(x, y) as a colour factor to every pixel in the box.
template <class Factor>
void ScalePixels(Canvas& canvas, int x0, int y0, int x1, int y1, Factor factor) {
  // Cairo may hold drawing back: flush before touching its memory, and mark it dirty afterwards so
  // that later drawing sees the change.
  cairo_surface_flush(canvas.surface.get());
  x0 = std::max(0, x0), y0 = std::max(0, y0);
  x1 = std::min(canvas.width, x1), y1 = std::min(canvas.height, y1);
  for (int y = y0; y < y1; ++y) {
    uint32_t* row = PixelRow(canvas, y);
    for (int x = x0; x < x1; ++x) {
      const uint32_t p = row[x];
      const uint32_t a = p >> 24;
      const double f = factor(x, y);
      auto channel = [&](int shift) {
        const int v = static_cast<int>(((p >> shift) & 0xFF) * f + 0.5);
        // Colours are premultiplied, so no channel may exceed alpha. With alpha 128, a channel of
        // 120 scaled by 1.1 rounds to 132 and is held at 128; a transparent pixel stays empty.
        return static_cast<uint32_t>(std::clamp(v, 0, static_cast<int>(a)));
      };
      row[x] = (a << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
    }
  }
  cairo_surface_mark_dirty(canvas.surface.get());
}

}  // namespace

double SmoothNoise(double x, double y, double cell, uint32_t seed, double periodX) {
  // With a period the lattice spacing along x is adjusted so that a whole
  // number of cells fills it.
  const int cells = periodX > 0 ? std::max(1, static_cast<int>(std::lround(periodX / cell))) : 0;
  // A period of 320 with cells of 6 rounds 53.33 to 53 cells, each stretched to about 6.04 pixels;
  // with 6 itself the last cell would be cut at the seam.
  const double cellX = cells ? periodX / cells : cell;
  const double gx = x / cellX, gy = y / cell;
  const int ix = static_cast<int>(std::floor(gx)), iy = static_cast<int>(std::floor(gy));
  const double fx = Fade(gx - ix), fy = Fade(gy - iy);
  auto lattice = [&](int cx, int cy) {
    // The remainder of a negative number is negative in C++, hence the second step: with 40 cells,
    // -1 becomes 39 and 40 becomes 0, so both sides of the seam share lattice points.
    if (cells) cx = ((cx % cells) + cells) % cells;
    return Noise01(cx, cy, seed);
  };
  const double top = lattice(ix, iy) * (1 - fx) + lattice(ix + 1, iy) * fx;
  const double bottom = lattice(ix, iy + 1) * (1 - fx) + lattice(ix + 1, iy + 1) * fx;
  return top * (1 - fy) + bottom * fy;
}

void Grain(Canvas& canvas, int x0, int y0, int x1, int y1, double amount, uint32_t seed) {
  // Noise of 0.5 leaves a pixel unchanged; with amount 0.06, noise of 1 gives a factor of 1.03.
  // The same seed repeats the same grain.
  ScalePixels(canvas, x0, y0, x1, y1,
              [&](int x, int y) { return 1.0 + amount * (Noise01(x, y, seed) - 0.5); });
}

void Vignette(Canvas& canvas, int x0, int y0, int x1, int y1, double strength) {
  const double cx = (x0 + x1) / 2.0, cy = (y0 + y1) / 2.0;
  const double rx = (x1 - x0) / 2.0, ry = (y1 - y0) / 2.0;
  ScalePixels(canvas, x0, y0, x1, y1, [&](int x, int y) {
    const double dx = (x - cx) / rx, dy = (y - cy) / ry;
    // At a corner dx and dy are both 1 in size, so the full strength applies; the middle of an
    // edge gets half of it.
    return 1.0 - strength * std::min(1.0, (dx * dx + dy * dy) / 2.0);
  });
}

void Glow(cairo_t* cr, double x, double y, double radius, uint32_t rgb, double alpha) {
  CairoPattern p = RadialPattern(x, y, 0, x, y, radius);
  const double r = ((rgb >> 16) & 0xFF) / 255.0, g = ((rgb >> 8) & 0xFF) / 255.0,
               b = (rgb & 0xFF) / 255.0;
  cairo_pattern_add_color_stop_rgba(p.get(), 0, r, g, b, alpha);
  // Dropping to 35% this early gives a bright core with a wide, faint halo. The last stop keeps
  // the colour and loses only alpha, so the rim fades out without a hard edge.
  cairo_pattern_add_color_stop_rgba(p.get(), 0.4, r, g, b, alpha * 0.35);
  cairo_pattern_add_color_stop_rgba(p.get(), 1, r, g, b, 0);
  cairo_set_source(cr, p.get());
  cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
  cairo_fill(cr);
}

// Leaves its colour and width set in cr. A path still pending there would be stroked as well, so
// fill or clear it first.
void Line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, uint32_t rgb,
          double alpha) {
  SetRgb(cr, rgb, alpha);
  cairo_set_line_width(cr, width);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
}

void FillHorizontalGradient(cairo_t* cr, double x, double y, double w, double h, uint32_t left,
                            uint32_t right) {
  CairoPattern p = LinearPattern(x, 0, x + w, 0);
  cairo_pattern_add_color_stop_rgb(p.get(), 0, ((left >> 16) & 0xFF) / 255.0,
                                   ((left >> 8) & 0xFF) / 255.0, (left & 0xFF) / 255.0);
  cairo_pattern_add_color_stop_rgb(p.get(), 1, ((right >> 16) & 0xFF) / 255.0,
                                   ((right >> 8) & 0xFF) / 255.0, (right & 0xFF) / 255.0);
  // Cairo takes its own reference to the pattern, so p can be released on return while cr still
  // has it as source.
  cairo_set_source(cr, p.get());
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
}

namespace {

void CylinderStops(cairo_pattern_t* p, uint32_t rgb) {
  auto stop = [&](double at, double f) {
    const uint32_t c = Shade(rgb, f);
    cairo_pattern_add_color_stop_rgb(p, at, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                                     (c & 0xFF) / 255.0);
  };
  stop(0, 0.45);
  // The highlight sits a quarter of the way across and the far side ends darkest, which makes the
  // flat rectangle look round. Bright colours saturate here: 200 * 1.35 is held at 255.
  stop(0.25, 1.35);
  stop(0.4, 1.0);
  stop(0.85, 0.45);
  stop(1, 0.25);
}

}  // namespace

// x is the pipe's left edge, not its axis; the shading spans exactly the width.
void VerticalPipe(cairo_t* cr, double x, double y0, double y1, double width, uint32_t rgb) {
  CairoPattern p = LinearPattern(x, 0, x + width, 0);
  CylinderStops(p.get(), rgb);
  cairo_set_source(cr, p.get());
  cairo_rectangle(cr, x, y0, width, y1 - y0);
  cairo_fill(cr);
}

void HorizontalPipe(cairo_t* cr, double x0, double x1, double y, double width, uint32_t rgb) {
  CairoPattern p = LinearPattern(0, y, 0, y + width);
  CylinderStops(p.get(), rgb);
  cairo_set_source(cr, p.get());
  cairo_rectangle(cr, x0, y, x1 - x0, width);
  cairo_fill(cr);
}

uint32_t Shade(uint32_t rgb, double f) {
  auto c = [&](int shift) {
    return static_cast<uint32_t>(
        std::clamp(static_cast<int>(((rgb >> shift) & 0xFF) * f + 0.5), 0, 255));
  };
  return (c(16) << 16) | (c(8) << 8) | c(0);
}

// t is not limited: outside 0..1 it extrapolates, and only the resulting channels are clamped.
uint32_t Mix(uint32_t a, uint32_t b, double t) {
  auto c = [&](int shift) {
    const double v = ((a >> shift) & 0xFF) * (1 - t) + ((b >> shift) & 0xFF) * t;
    return static_cast<uint32_t>(std::clamp(static_cast<int>(v + 0.5), 0, 255));
  };
  return (c(16) << 16) | (c(8) << 8) | c(0);
}

namespace {

const char* PngFolder() { return std::getenv("TARVOLA_ART_PNG"); }

void WritePng(const std::string& file, const zgf::Picture& picture) {
  // A failed PNG is only reported, so the caller carries on.
  std::string error;
  if (!platform::WriteRgb565Png(file, picture.pixels.data(), picture.width, picture.height,
                                picture.width, error))
    std::fprintf(stderr, "tarvola-assets: %s\n", error.c_str());
}

std::string PngName(const std::string& gameName) {
  // Without a separator, npos + 1 wraps to 0 and the whole name is kept. ".\\stn101\\mdbb01.stg"
  // becomes "mdbb01.png"; equal file names from different folders would overwrite each other.
  std::string base = gameName.substr(gameName.find_last_of("\\/") + 1);
  return base.substr(0, base.find('.')) + ".png";
}

}  // namespace

zgf::Picture SaveStagePicture(const AssetContext& context, const std::string& gameName,
                              const Canvas& canvas, bool keyed) {
  zgf::Picture picture = ToPicture(canvas, keyed);
  SavePicture(context, gameName, picture);
  if (const char* folder = PngFolder())
    WritePng(std::string(folder) + "/" + PngName(gameName), picture);
  return picture;
}

bool PreviewsWanted() { return PngFolder() != nullptr; }

const zgf::Picture& HeroMarker() {
  // Drawn on the first call and kept until the program ends, so callers may hold pointers to it.
  static const zgf::Picture marker = [] {
    Canvas canvas = NewCanvas(80, 140);
    cairo_t* cr = canvas.cr.get();
    SetRgb(cr, 0x2a3550);
    cairo_arc(cr, 40, 16, 10, 0, 2 * M_PI);
    cairo_fill(cr);
    // The soles end at y 138, so a marker placed at 297 stands at 435.
    cairo_move_to(cr, 26, 30);
    cairo_line_to(cr, 54, 30);
    cairo_line_to(cr, 58, 100);
    cairo_line_to(cr, 50, 138);
    cairo_line_to(cr, 44, 138);
    cairo_line_to(cr, 40, 100);
    cairo_line_to(cr, 36, 138);
    cairo_line_to(cr, 30, 138);
    cairo_line_to(cr, 22, 100);
    cairo_close_path(cr);
    cairo_fill(cr);
    zgf::Picture picture = ToPicture(canvas, true);
    FreeCanvas(canvas);
    return picture;
  }();
  return marker;
}

void SavePreview(const std::string& name, const PreviewLayer* layers, int count) {
  const char* folder = PngFolder();
  if (!folder) return;
  zgf::Picture screen{640, 480, std::vector<uint16_t>(640 * 480, 0)};
  // Later layers cover earlier ones, so the order runs from back to front.
  for (int i = 0; i < count; ++i) {
    const PreviewLayer& layer = layers[i];
    for (int y = 0; y < layer.height; ++y) {
      for (int x = 0; x < layer.width; ++x) {
        const int sx = layer.srcX + x, sy = layer.srcY + y, dx = layer.dstX + x,
                  dy = layer.dstY + y;
        // Parts outside the source are skipped, not wrapped; a band that wraps needs a second
        // layer for the rest.
        if (sx < 0 || sy < 0 || sx >= layer.picture->width || sy >= layer.picture->height) continue;
        if (dx < 0 || dy < 0 || dx >= 640 || dy >= 480) continue;
        const uint16_t p =
            layer.picture->pixels[static_cast<size_t>(sy) * layer.picture->width + sx];
        // Value 0 is the key: it lets the layers below show through, while an unkeyed layer copies
        // its black.
        if (layer.keyed && p == 0) continue;
        screen.pixels[static_cast<size_t>(dy) * 640 + dx] = p;
      }
    }
  }
  WritePng(std::string(folder) + "/" + name + ".png", screen);
}

}  // namespace assets::stage
