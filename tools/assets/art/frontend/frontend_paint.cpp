/*
 * Paints the building blocks of the front end's pictures onto cairo canvases and writes finished
 * canvases out. Packed 0xRRGGBB colours pass through Channel and AddStop into gradients, which the
 * panels, lettering, skyline and tower all fill with. Variation comes from seeds and coordinates
 * hashed on the spot, so no random state is shared between calls. Drawing lands directly on the
 * context, so the order of calls decides what covers what, and several helpers leave the source
 * colour changed behind them. Grain works on the raw pixels and so comes after the drawing, just
 * before saving.
 */
#include "tools/assets/art/frontend/frontend_paint.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/platform/png_writer.h"
#include "tools/assets/cairo_owned.h"

namespace assets::frontend {
namespace {

double Channel(uint32_t rgb, int shift) { return ((rgb >> shift) & 0xFF) / 255.0; }

// Shifts 16, 8 and 0 pick red, green and blue: 0xff7040 becomes about 1.0, 0.44, 0.25.
void AddStop(cairo_pattern_t* p, double at, uint32_t rgb, double alpha = 1.0) {
  cairo_pattern_add_color_stop_rgba(p, at, Channel(rgb, 16), Channel(rgb, 8), Channel(rgb, 0),
                                    alpha);
}

// One UTF-8 character starting at text[i]; its byte length.
size_t Utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  // The high bits of the lead byte give the length: for an arrow such as U+2191 the lead is 0xE2,
  // and 0xE2 & 0xF0 is 0xE0, so 3 bytes. Callers cap the result at the bytes left, so a cut-off
  // character cannot run past the end of the string.
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  return 4;
}

// Lays the text's outline into the current path, letter by letter when the
// style asks for extra spacing; returns the advance.
double TextPath(cairo_t* cr, const std::string& text, double x, double y, double spacing) {
  if (spacing == 0) {
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text.c_str());
    return TextWidth(cr, text);
  }
  double advance = 0;
  for (size_t i = 0; i < text.size();) {
    const size_t n = std::min(Utf8Length(static_cast<unsigned char>(text[i])), text.size() - i);
    const std::string letter = text.substr(i, n);
    // Each letter is placed explicitly, because the point cairo leaves after a letter does not
    // include the extra spacing.
    cairo_move_to(cr, x + advance, y);
    cairo_text_path(cr, letter.c_str());
    advance += TextWidth(cr, letter) + spacing;
    i += n;
  }
  // The loop also adds spacing after the last letter; taking it off keeps the advance equal to
  // what LetteringWidth measures.
  return advance - spacing;
}

}  // namespace

// The canvas is converted once, and the same picture goes to the content and to the preview, so
// the PNG shows the converted pixels rather than the cairo originals. A failed preview is only
// reported on stderr and does not stop the run.
void SaveFrontPicture(const AssetContext& context, const std::string& gameName,
                      const Canvas& canvas, bool keyed) {
  const zgf::Picture picture = ToPicture(canvas, keyed);
  SavePicture(context, gameName, picture);
  if (const char* preview = std::getenv("TARVOLA_ART_PREVIEW")) {
    std::string name = RelativeContentPath(gameName);
    // Folders are flattened into the file name, so a path a/b.stg is previewed as a_b.stg.png and
    // needs no subfolder.
    std::replace(name.begin(), name.end(), '/', '_');
    std::string error;
    if (!platform::WriteRgb565Png(std::string(preview) + "/" + name + ".png", picture.pixels.data(),
                                  picture.width, picture.height, picture.width, error))
      std::fprintf(stderr, "preview: %s\n", error.c_str());
  }
}

void AddGrain(Canvas& canvas, double amount, uint32_t seed) {
  // Cairo must finish pending drawing before the pixels are touched directly, and must be told
  // afterwards that they changed; hence this flush and the mark_dirty at the end.
  cairo_surface_flush(canvas.surface.get());
  unsigned char* data = cairo_image_surface_get_data(canvas.surface.get());
  const int stride = cairo_image_surface_get_stride(canvas.surface.get());
  for (int y = 0; y < canvas.height; ++y) {
    // The stride counts bytes, so the row offset is applied to the byte pointer before the cast to
    // 32-bit pixels.
    uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < canvas.width; ++x) {
      const uint32_t argb = row[x];
      const int a = argb >> 24;
      if (a == 0) continue;
      // One delta serves all three channels, so grain changes brightness and hardly the hue. It
      // scales with alpha: amount 0.04 on an opaque pixel gives at most about 5 levels either way.
      const int delta = static_cast<int>((Noise01(x, y, seed) - 0.5) * amount * a);
      // The colours are premultiplied, so a channel may not exceed its alpha; the upper bound is
      // a, not 255.
      auto shift = [&](int c) { return std::clamp(c + delta, 0, a); };
      row[x] = (argb & 0xFF000000u) | (shift((argb >> 16) & 0xFF) << 16) |
               (shift((argb >> 8) & 0xFF) << 8) | shift(argb & 0xFF);
    }
  }
  cairo_surface_mark_dirty(canvas.surface.get());
}

void Vignette(Canvas& canvas, double strength) {
  cairo_t* cr = canvas.cr.get();
  const double cx = canvas.width / 2.0, cy = canvas.height / 2.0;
  const double r = std::sqrt(cx * cx + cy * cy);
  // The centre stays clear out to 45% of the corner distance. On a 640 x 480 page the corner is
  // 400 away, so darkening starts at 180 and reaches full strength exactly in the corners.
  CairoPattern p = RadialPattern(cx, cy, r * 0.45, cx, cy, r);
  AddStop(p.get(), 0, 0x000000, 0);
  AddStop(p.get(), 1, 0x000000, strength);
  cairo_set_source(cr, p.get());
  // ATOP darkens only what is already painted and leaves the alpha alone, so transparent areas
  // stay transparent. OVER is put back because later drawing uses the same context.
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void MetalPanel(cairo_t* cr, double x, double y, double w, double h, double r, uint32_t top,
                uint32_t bottom, uint32_t rim) {
  cairo_save(cr);
  RoundedRect(cr, x, y, w, h, r);
  CairoPattern p = LinearPattern(0, y, 0, y + h);
  AddStop(p.get(), 0, top);
  // The stops at 0.48 and 0.52 turn the gradient back to the top colour within 4% of the height,
  // which reads as a sharp reflection across the middle.
  AddStop(p.get(), 0.48, bottom);
  AddStop(p.get(), 0.52, top);
  AddStop(p.get(), 1, bottom);
  cairo_set_source(cr, p.get());
  cairo_fill_preserve(cr);
  // The clip keeps the straight brushing lines inside the rounded corners.
  cairo_clip_preserve(cr);
  // Brushing: faint light lines across the plate.
  for (int i = 0; i < h; i += 2) {
    const double a = 0.03 + 0.05 * Noise01(i, static_cast<int>(x), 77);
    SetRgb(cr, 0xffffff, a);
    cairo_rectangle(cr, x, y + i, w, 1);
    cairo_fill(cr);
  }
  // Rim: dark outer line, light inner top edge.
  SetRgb(cr, rim);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // This drops any clip the caller had set as well; the restore at the end brings that one back.
  cairo_reset_clip(cr);
  SetRgb(cr, 0xffffff, 0.35);
  cairo_set_line_width(cr, 1);
  // With a whole y, a one-pixel line centred on y + 1.5 fills exactly one pixel row instead of
  // blurring over two. It starts r in from each side to stay off the rounded corners.
  cairo_move_to(cr, x + r, y + 1.5);
  cairo_line_to(cr, x + w - r, y + 1.5);
  cairo_stroke(cr);
  SetRgb(cr, 0x000000, 0.5);
  cairo_move_to(cr, x + r, y + h - 0.5);
  cairo_line_to(cr, x + w - r, y + h - 0.5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

double LetteringWidth(cairo_t* cr, const std::string& text, const Lettering& style) {
  // The font stays selected on return, and Letter relies on that: TextPath lays out its outline
  // without choosing a font itself.
  SelectFont(cr, style.face, style.size, style.bold);
  if (style.spacing == 0) return TextWidth(cr, text);
  double width = 0;
  int letters = 0;
  for (size_t i = 0; i < text.size(); ++letters) {
    const size_t n = std::min(Utf8Length(static_cast<unsigned char>(text[i])), text.size() - i);
    width += TextWidth(cr, text.substr(i, n));
    i += n;
  }
  // Spacing goes between letters only, so three letters at spacing 2 add 4. The max keeps empty
  // text at width 0.
  return width + style.spacing * std::max(0, letters - 1);
}

double Letter(cairo_t* cr, const std::string& text, double x, double y, Align align,
              const Lettering& style) {
  const double width = LetteringWidth(cr, text, style);
  if (align == Align::Centre) x -= width / 2;
  if (align == Align::Right) x -= width;
  cairo_save(cr);
  // Any path left by the caller would otherwise be stroked and filled together with the letters.
  cairo_new_path(cr);
  TextPath(cr, text, x, y, style.spacing);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (style.glowRadius > 0) {
    const int steps = 6;
    // Strokes run from widest to narrowest and overlap, so their faint alphas build up towards the
    // letters. With radius 8 and outline 2.5 the widths go from 21 down to about 7.7.
    for (int i = steps; i >= 1; --i) {
      SetRgb(cr, style.glow, style.glowAlpha / steps);
      cairo_set_line_width(cr, 2 * style.glowRadius * i / steps + style.outlineWidth * 2);
      cairo_stroke_preserve(cr);
    }
  }
  if (style.outlineWidth > 0) {
    SetRgb(cr, style.outline);
    // A stroke is centred on the path, so the width is doubled; the inner half is then covered by
    // the fill, which has to come last.
    cairo_set_line_width(cr, style.outlineWidth * 2);
    cairo_stroke_preserve(cr);
  }
  // The gradient ends at the baseline: size 20 at y 100 shades from 85 to 100.
  CairoPattern p = LinearPattern(0, y - style.size * 0.75, 0, y);
  AddStop(p.get(), 0, style.fillTop);
  if (style.chrome) {
    AddStop(p.get(), 0.5, 0xffffff);
    // The jump from white to dark blue within 3% of the height makes the hard horizon of the
    // polished look.
    AddStop(p.get(), 0.53, 0x30406a);
    AddStop(p.get(), 0.75, style.fillBottom);
    AddStop(p.get(), 1, 0xffffff);
  } else {
    AddStop(p.get(), 1, style.fillBottom);
  }
  cairo_set_source(cr, p.get());
  cairo_fill(cr);
  cairo_restore(cr);
  return width;
}

void Skyline(cairo_t* cr, double width, const SkylineLayer& layer, bool wrap) {
  uint32_t seed = layer.seed;
  // Each draw advances the seed, and a building takes three in a fixed order. Adding or dropping a
  // draw would change every building after it.
  auto next = [&seed]() {
    seed = Hash32(seed + 0x9e3779b9u);
    return (seed & 0xFFFF) / 65535.0;
  };
  for (double x0 = 0; x0 < width;) {
    const double w = layer.minWidth + next() * (layer.maxWidth - layer.minWidth);
    const double h = layer.minHeight + next() * (layer.maxHeight - layer.minHeight);
    const double roof = next();
    const uint32_t buildingSeed = seed;
    // With wrap, a 40-wide building at x 630 in a 640 band is drawn again at -10, so the part cut
    // off on the right appears on the left.
    for (int copy = wrap ? -1 : 0; copy <= (wrap ? 1 : 0); ++copy) {
      const double bx = std::round(x0 + copy * width);
      const double top = std::round(layer.baseY - h);
      CairoPattern p = LinearPattern(0, top, 0, layer.baseY);
      AddStop(p.get(), 0, layer.bodyTop);
      AddStop(p.get(), 1, layer.bodyBottom);
      cairo_set_source(cr, p.get());
      cairo_rectangle(cr, bx, top, std::round(w) - 2, layer.baseY - top);
      // Some roofs carry a stepped crown or a mast.
      if (roof > 0.7) cairo_rectangle(cr, bx + w * 0.25, top - 8, w * 0.5 - 2, 8);
      cairo_fill(cr);
      // A roof above 0.85 also passed the 0.7 test, so the mast, whose foot is at top - 8, always
      // stands on a crown.
      if (roof > 0.85) {
        SetRgb(cr, layer.bodyTop);
        cairo_rectangle(cr, bx + w * 0.5 - 1, top - 26, 2, 18);
        cairo_fill(cr);
        SetRgb(cr, 0xff4040, 0.9);
        cairo_arc(cr, bx + w * 0.5, top - 27, 1.6, 0, 2 * M_PI);
        cairo_fill(cr);
      }
      // Lit side edge: the light of the city catches one corner.
      SetRgb(cr, 0xa0b0ff, 0.10);
      cairo_rectangle(cr, bx, top, 2, layer.baseY - top);
      cairo_fill(cr);
      // Windows on a grid, lit by a per-building hash.
      for (double wy = top + 5; wy < layer.baseY - 6; wy += 6) {
        for (double wx = bx + 3; wx < bx + w - 6; wx += 5) {
          // The hash uses offsets from the building's own corner, so wrapped copies light the same
          // windows.
          const uint32_t h32 = Hash32(buildingSeed ^ static_cast<uint32_t>((wy - top) * 131 + (wx - bx) * 7));
          if ((h32 & 0xFFFF) / 65535.0 > layer.windowChance) continue;
          const uint32_t colour = (h32 >> 16) % 5 == 0 ? 0xbfe8ff : 0xffd58a;
          SetRgb(cr, colour, layer.windowAlpha * (0.55 + 0.45 * ((h32 >> 20) & 0xF) / 15.0));
          cairo_rectangle(cr, wx, wy, 2, 3);
          cairo_fill(cr);
        }
      }
    }
    // The step is rounded to keep x0 whole. Widths must round to at least 1, or the loop would not
    // advance.
    x0 += std::round(w);
  }
}

void Stars(cairo_t* cr, double x, double y, double w, double h, int count, uint32_t seed,
           double sx, double sy, double sw, double sh) {
  for (int i = 0; i < count; ++i) {
    // Even and odd inputs give each star two separate hashes; different bits of them set position,
    // brightness, size and tint.
    const uint32_t a = Hash32(seed * 7919u + i * 2u), b = Hash32(seed * 104729u + i * 2u + 1);
    const double px = x + (a & 0xFFFF) / 65535.0 * w, py = y + (b & 0xFFFF) / 65535.0 * h;
    // A skipped star is not replaced, so the others keep their places and fewer than count are
    // drawn.
    if (sw > 0 && px > sx && px < sx + sw && py > sy && py < sy + sh) continue;
    const double bright = 0.25 + 0.75 * ((a >> 16) & 0xFF) / 255.0;
    const double size = (b >> 16) % 9 == 0 ? 1.3 : 0.7;
    SetRgb(cr, (b >> 24) % 3 == 0 ? 0xcfe0ff : 0xffffff, bright);
    cairo_arc(cr, std::floor(px) + 0.5, std::floor(py) + 0.5, size, 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

void MaintermTower(cairo_t* cr, double cx, double groundY, double h, double alpha) {
  // Four tiers narrowing upwards, then the crown and the mast.
  const double tiers[4][2] = {{0.0, 0.16}, {0.35, 0.12}, {0.62, 0.085}, {0.82, 0.055}};
  for (int i = 0; i < 4; ++i) {
    // A tier's first number is the height of its foot and its second its half width, both as
    // shares of h. At h 300 the lowest tier is 105 high and 96 wide at the foot.
    const double bottom = groundY - h * tiers[i][0];
    const double top = i < 3 ? groundY - h * tiers[i + 1][0] : groundY - h * 0.93;
    const double half = h * tiers[i][1];
    CairoPattern p = LinearPattern(cx - half, 0, cx + half, 0);
    AddStop(p.get(), 0, 0x26304c, alpha);
    AddStop(p.get(), 0.45, 0x11172a, alpha);
    AddStop(p.get(), 1, 0x070a14, alpha);
    cairo_set_source(cr, p.get());
    cairo_move_to(cr, cx - half, bottom);
    cairo_line_to(cr, cx - half * 0.92, top);
    cairo_line_to(cr, cx + half * 0.92, top);
    cairo_line_to(cr, cx + half, bottom);
    cairo_close_path(cr);
    cairo_fill(cr);
    // Bands of light at every set-back and lit window columns.
    SetRgb(cr, kCyan, 0.55 * alpha);
    cairo_rectangle(cr, cx - half * 0.92, top, half * 1.84, 1.5);
    cairo_fill(cr);
    for (double wx = cx - half * 0.8; wx < cx + half * 0.8; wx += 4) {
      for (double wy = top + 4; wy < bottom - 3; wy += 5) {
        const uint32_t hash = Hash32(static_cast<uint32_t>(wx * 13 + wy * 977 + i));
        // Two of five hash values stay lit. The hash takes absolute coordinates, so moving the
        // tower changes its windows.
        if (hash % 5 > 1) continue;
        // Windows left of the centre get 0.75 of alpha and the others 0.55, matching the lighter
        // left side of the walls.
        SetRgb(cr, hash % 7 == 0 ? 0xffd58a : 0x9fd8ff, (0.35 + 0.4 * (wx < cx ? 1 : 0.5)) * alpha);
        cairo_rectangle(cr, wx, wy, 1.5, 2.5);
        cairo_fill(cr);
      }
    }
  }
  // Crown and mast with its beacon.
  SetRgb(cr, 0x0b101e, alpha);
  cairo_move_to(cr, cx - h * 0.05, groundY - h * 0.93);
  cairo_line_to(cr, cx, groundY - h * 1.0);
  cairo_line_to(cr, cx + h * 0.05, groundY - h * 0.93);
  cairo_fill(cr);
  // The mast starts just below the crown's tip and rises to 1.12 h, so the tower needs room above
  // its nominal height, plus 9 pixels for the beacon.
  cairo_rectangle(cr, cx - 1, groundY - h * 1.12, 2, h * 0.13);
  cairo_fill(cr);
  CairoPattern beacon = RadialPattern(cx, groundY - h * 1.12, 0, cx, groundY - h * 1.12, 9);
  AddStop(beacon.get(), 0, 0xff5050, alpha);
  AddStop(beacon.get(), 1, 0xff0000, 0);
  cairo_set_source(cr, beacon.get());
  cairo_arc(cr, cx, groundY - h * 1.12, 9, 0, 2 * M_PI);
  cairo_fill(cr);
}

void MenuBackdrop(Canvas& canvas, uint32_t seed) {
  cairo_t* cr = canvas.cr.get();
  const double w = canvas.width, h = canvas.height;
  CairoPattern sky = LinearPattern(0, 0, 0, h);
  AddStop(sky.get(), 0, kNightTop);
  AddStop(sky.get(), 0.55, kNightLow);
  AddStop(sky.get(), 0.8, 0x3a2450);
  AddStop(sky.get(), 1, 0x120c1c);
  cairo_set_source(cr, sky.get());
  cairo_paint(cr);
  Stars(cr, 0, 0, w, h * 0.5, 140, seed);
  // Layers go from back to front: the tower stands before this far band, and the nearer band below
  // is drawn over its foot. Separate seeds keep the two bands from repeating each other.
  Skyline(cr, w, {seed + 1, h * 0.86, 60, 170, 18, 46, 0x1e2038, 0x151628, 0.25, 0.35}, false);
  MaintermTower(cr, w * 0.8, h * 0.9, h * 0.66, 1.0);
  Skyline(cr, w, {seed + 2, h * 0.97, 30, 110, 26, 60, 0x0d0f1c, 0x07080f, 0.35, 0.7}, false);
  // Haze of city light along the ground.
  CairoPattern haze = LinearPattern(0, h * 0.6, 0, h);
  AddStop(haze.get(), 0, 0xff7040, 0);
  AddStop(haze.get(), 0.8, 0xff7040, 0.10);
  AddStop(haze.get(), 1, 0x000000, 0.6);
  cairo_set_source(cr, haze.get());
  cairo_paint(cr);
  Vignette(canvas, 0.65);
}

}  // namespace assets::frontend
