/*
 * Draws the pieces the menu pages are assembled from, building on Letter, MetalPanel and plain
 * cairo gradients. The style functions return a Lettering by value, which a page may adjust before
 * handing it to Letter. Pages must call the pieces from back to front: panel, plates, then
 * captions and pointers.
 */
#include "tools/assets/art/frontend/menu_parts.h"

#include <cmath>

#include "tools/assets/cairo_owned.h"

namespace assets::frontend {

void SmallLogo(cairo_t* cr, double centreX, double baseline, double size) {
  Lettering logo;
  logo.face = "DejaVu Serif";
  logo.size = size;
  // Spacing, the second line's size and its drop scale with size, while outlines and glow stay
  // fixed. At size 64 the second line is about 16.6 high and sits 23 below the first.
  logo.spacing = size * 0.04;
  logo.chrome = true;
  logo.fillTop = 0x9fb8e0;
  logo.fillBottom = 0x6fd0ff;
  logo.outline = 0x050814;
  logo.outlineWidth = 2.5;
  logo.glow = 0x3aa8ff;
  logo.glowRadius = 8;
  logo.glowAlpha = 0.35;
  const double width = Letter(cr, "TARVOLA", centreX, baseline, Align::Centre, logo);
  Lettering part;
  part.face = "DejaVu Serif";
  part.size = size * 0.26;
  part.spacing = 2;
  part.fillTop = 0xfff0b0;
  part.fillBottom = kAmber;
  part.outline = 0x140800;
  part.outlineWidth = 1.5;
  // Letter's returned width locates the right end of the word above, so both lines end flush
  // whatever the font measures.
  Letter(cr, "PART I", centreX + width / 2, baseline + size * 0.36, Align::Right, part);
}

void GlassPanel(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  RoundedRect(cr, x, y, w, h, 10);
  CairoPattern p = LinearPattern(0, y, 0, y + h);
  // The fill stays slightly transparent, so the backdrop shows faintly through the panel.
  cairo_pattern_add_color_stop_rgba(p.get(), 0, 0.06, 0.09, 0.16, 0.82);
  cairo_pattern_add_color_stop_rgba(p.get(), 1, 0.02, 0.03, 0.07, 0.88);
  cairo_set_source(cr, p.get());
  cairo_fill_preserve(cr);
  SetRgb(cr, kCyanDeep, 0.8);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // A sheen across the upper part of the glass.
  RoundedRect(cr, x + 3, y + 3, w - 6, h * 0.3, 8);
  CairoPattern sheen = LinearPattern(0, y, 0, y + h * 0.3);
  cairo_pattern_add_color_stop_rgba(sheen.get(), 0, 1, 1, 1, 0.08);
  cairo_pattern_add_color_stop_rgba(sheen.get(), 1, 1, 1, 1, 0);
  cairo_set_source(cr, sheen.get());
  cairo_fill(cr);
  // Corner brackets, the panel's engineered look.
  SetRgb(cr, kCyan, 0.9);
  cairo_set_line_width(cr, 2);
  const double c = 14;
  for (int corner = 0; corner < 4; ++corner) {
    // The low bit of corner picks right and the high bit bottom, so 3 is bottom right. The signs
    // of dx and dy flip with them to keep both arms pointing inwards.
    const double cx = corner % 2 ? x + w - 3 : x + 3, cy = corner / 2 ? y + h - 3 : y + 3;
    const double dx = corner % 2 ? -c : c, dy = corner / 2 ? -c : c;
    cairo_move_to(cr, cx + dx, cy);
    cairo_line_to(cr, cx, cy);
    cairo_line_to(cr, cx, cy + dy);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void ItemPlate(cairo_t* cr, double x, double y, double w, double h, bool lit) {
  if (lit) {
    // Glow around the plate first, then the bright plate.
    for (int i = 6; i >= 1; --i) {
      // Each rectangle reaches 1.5 pixels further out than the next, up to 9. All six overlap
      // beside the plate, where 5% each adds up to about 26%.
      RoundedRect(cr, x - i * 1.5, y - i * 1.5, w + i * 3, h + i * 3, 6 + i);
      SetRgb(cr, kCyan, 0.05);
      cairo_fill(cr);
    }
    MetalPanel(cr, x, y, w, h, 6, 0x2a7fb0, 0x0d3a5c, 0x9ff0ff);
  } else {
    MetalPanel(cr, x, y, w, h, 6, 0x2a3346, 0x151b28, 0x3a4660);
  }
}

void Pointers(cairo_t* cr, double x, double y, double w, double h) {
  const double cy = y + h / 2;
  for (int side = 0; side < 2; ++side) {
    // Tips face the plate from 8 pixels away, inside the lit plate's glow, so pointers belong
    // after ItemPlate. For a plate at x 190, 260 wide, they are at 182 and 458.
    const double tip = side ? x + w + 8 : x - 8, back = side ? tip + 14 : tip - 14;
    cairo_move_to(cr, tip, cy);
    cairo_line_to(cr, back, cy - 9);
    cairo_line_to(cr, back, cy + 9);
    cairo_close_path(cr);
    CairoPattern p = LinearPattern(0, cy - 9, 0, cy + 9);
    cairo_pattern_add_color_stop_rgb(p.get(), 0, 0.85, 1, 1);
    cairo_pattern_add_color_stop_rgb(p.get(), 1, 0.1, 0.6, 0.85);
    cairo_set_source(cr, p.get());
    cairo_fill_preserve(cr);
    SetRgb(cr, kInk);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
}

Lettering CaptionStyle(bool lit, double size) {
  Lettering style;
  style.size = size;
  // Spacing and outline are set before the branch, so a caption keeps its width and place whether
  // lit or not.
  style.spacing = 2;
  style.outlineWidth = 1.8;
  if (lit) {
    style.fillTop = 0xffffff;
    style.fillBottom = 0xc8f4ff;
    style.outline = 0x021624;
    style.glow = kCyan;
    style.glowRadius = 5;
    style.glowAlpha = 0.35;
  } else {
    style.fillTop = 0x9aa6bc;
    style.fillBottom = 0x6a7690;
    style.outline = 0x05070c;
  }
  return style;
}

Lettering NoteStyle(uint32_t colour, double size) {
  Lettering style;
  style.size = size;
  style.spacing = 1;
  // Equal top and bottom colours turn the letter gradient into a flat fill.
  style.fillTop = colour;
  style.fillBottom = colour;
  style.outline = kInk;
  style.outlineWidth = 1.2;
  return style;
}

void KeyHints(cairo_t* cr, const char* text, double baseline) {
  cairo_save(cr);
  // The rule fades out at both ends. Its span of 40 to 600 and the text centre of 320 are fixed
  // for a 640-wide page; only the height is the caller's choice.
  CairoPattern p = LinearPattern(40, 0, 600, 0);
  cairo_pattern_add_color_stop_rgba(p.get(), 0, 0.3, 0.85, 1, 0);
  cairo_pattern_add_color_stop_rgba(p.get(), 0.5, 0.3, 0.85, 1, 0.6);
  cairo_pattern_add_color_stop_rgba(p.get(), 1, 0.3, 0.85, 1, 0);
  cairo_set_source(cr, p.get());
  cairo_rectangle(cr, 40, baseline - 17, 560, 1);
  cairo_fill(cr);
  Lettering hint = NoteStyle(0x8fc8e0, 11);
  Letter(cr, text, 320, baseline, Align::Centre, hint);
  cairo_restore(cr);
}

}  // namespace assets::frontend
