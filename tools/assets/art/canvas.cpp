/*
 * Draws on Cairo image surfaces and turns the result into RGB565 pictures that are encoded and
 * written as content files. SaveCanvas chains the read-back in ToPicture to the encoder and the
 * writer. The drawing helpers act on the context they are given and leave their colour, font or
 * path set on it, so the order of calls matters.
 */
#include "tools/assets/art/canvas.h"

#include <algorithm>
#include <cmath>

namespace assets {

Canvas NewCanvas(int width, int height) {
  Canvas canvas;
  canvas.width = width;
  canvas.height = height;
  canvas.surface = ImageSurface(CAIRO_FORMAT_ARGB32, width, height);
  canvas.cr = ContextFor(canvas.surface.get());
  cairo_set_antialias(canvas.cr.get(), CAIRO_ANTIALIAS_GOOD);
  return canvas;
}

// The context goes first: it holds a reference to its surface.
void FreeCanvas(Canvas& canvas) {
  canvas.cr.reset();
  canvas.surface.reset();
  canvas = Canvas{};
}

namespace {

constexpr int kBayer4[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// The threshold adds 0 to 15 sixteenths of an output step before the division truncates, so a
// value between two levels rounds up in a matching share of the pixels. For value 128 and 5 bits,
// scaled is 63488 + threshold * 255, over 4080: thresholds 0 to 7 give 15, 8 to 15 give 16. Values
// 0 and 255 land on the end levels whatever the threshold.
int Quantise(int value, int bits, int threshold) {
  // value 0..255 to 0..(2^bits - 1), dithered by threshold 0..15.
  const int max = (1 << bits) - 1;
  const int scaled = value * max * 16 + threshold * 255;
  return std::clamp(scaled / (255 * 16), 0, max);
}

}  // namespace

zgf::Picture ToPicture(const Canvas& canvas, bool keyed) {
  cairo_surface_flush(canvas.surface.get());
  const unsigned char* data = cairo_image_surface_get_data(canvas.surface.get());
  const int stride = cairo_image_surface_get_stride(canvas.surface.get());
  zgf::Picture picture{canvas.width, canvas.height,
                       std::vector<uint16_t>(static_cast<size_t>(canvas.width) * canvas.height)};
  for (int y = 0; y < canvas.height; ++y) {
    // The stride is in bytes and may exceed width * 4, so the row is found before the cast to
    // pixels.
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < canvas.width; ++x) {
      const uint32_t argb = row[x];
      const int a = argb >> 24;
      int r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
      uint16_t pixel = 0;
      if (keyed) {
        // The cut at 128 also keeps a zero alpha out of the divisions below. A pixel with a 128
        // and r 64 comes back as 64 * 255 / 128 = 127.
        if (a >= 128) {
          // Cairo stores premultiplied colour: undo it so edges keep their colour.
          r = std::min(255, r * 255 / a);
          g = std::min(255, g * 255 / a);
          b = std::min(255, b * 255 / a);
        } else {
          picture.pixels[static_cast<size_t>(y) * canvas.width + x] = 0;
          continue;
        }
      }
      const int t = kBayer4[y & 3][x & 3];
      pixel = static_cast<uint16_t>((Quantise(r, 5, t) << 11) | (Quantise(g, 6, t) << 5) |
                                    Quantise(b, 5, t));
      if (keyed && pixel == 0) pixel = 0x0001;
      picture.pixels[static_cast<size_t>(y) * canvas.width + x] = pixel;
    }
  }
  return picture;
}

void SavePicture(const AssetContext& context, const std::string& gameName,
                 const zgf::Picture& picture) {
  WriteContentFile(context, RelativeContentPath(gameName), zgf::Encode(picture));
}

void SaveCanvas(const AssetContext& context, const std::string& gameName, const Canvas& canvas,
                bool keyed) {
  SavePicture(context, gameName, ToPicture(canvas, keyed));
}

void SetRgb(cairo_t* cr, uint32_t rgb, double alpha) {
  cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                        (rgb & 0xFF) / 255.0, alpha);
}

void FillRect(cairo_t* cr, double x, double y, double w, double h, uint32_t rgb, double alpha) {
  SetRgb(cr, rgb, alpha);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
}

void FillVerticalGradient(cairo_t* cr, double x, double y, double w, double h, uint32_t top,
                          uint32_t bottom) {
  CairoPattern p = LinearPattern(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgb(p.get(), 0, ((top >> 16) & 0xFF) / 255.0,
                                   ((top >> 8) & 0xFF) / 255.0, (top & 0xFF) / 255.0);
  cairo_pattern_add_color_stop_rgb(p.get(), 1, ((bottom >> 16) & 0xFF) / 255.0,
                                   ((bottom >> 8) & 0xFF) / 255.0, (bottom & 0xFF) / 255.0);
  cairo_set_source(cr, p.get());
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Without a new sub-path, cairo_arc would first draw a line from the current point. The arcs run
  // clockwise from the top right corner, and Cairo joins them with the straight sides.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void SelectFont(cairo_t* cr, const char* face, double size, bool bold) {
  cairo_select_font_face(cr, face, CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

double DrawText(cairo_t* cr, const std::string& text, double x, double y) {
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, text.c_str());
  return TextWidth(cr, text);
}

double TextWidth(cairo_t* cr, const std::string& text) {
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  // The advance, not the inked width: it counts trailing spaces, so further text can start at x
  // plus this value.
  return extents.x_advance;
}

uint32_t Hash32(uint32_t x) {
  // Each step can be undone (a shift-xor, or a product with an odd number modulo 2^32), so
  // different inputs give different results; 0 stays 0.
  x ^= x >> 16;
  x *= 0x7feb352d;
  x ^= x >> 15;
  x *= 0x846ca68b;
  x ^= x >> 16;
  return x;
}

double Noise01(int x, int y, uint32_t seed) {
  // The casts let negative coordinates wrap as unsigned numbers. The low 24 bits over 16777215
  // give a range that includes both 0 and 1.
  return (Hash32(static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^
                 seed * 83492791u) &
          0xFFFFFF) /
         16777215.0;
}

}  // namespace assets
