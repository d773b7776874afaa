// .\common\talkbox.stg (keyed): the dialogue frame in (0, 0)-(520, 120),
// drawn at (60, 60) over the darkened band; the two portraits at the foot of
// the picture; the companion's standing figure at (580, 0)-(640, 140).
// The frame is only a border: its inside stays transparent so the darkened
// scene and the three lines of text (from x 200, y 90 to 156) show through.
#include <cmath>

#include "tools/assets/art/frontend/frontend_art.h"
#include "tools/assets/art/frontend/frontend_paint.h"
#include "tools/assets/art/frontend/portraits.h"
#include "tools/assets/cairo_owned.h"

namespace assets::frontend {
namespace {

constexpr double kFrameW = 520, kFrameH = 120;

void Frame(cairo_t* cr) {
  // The border ring: outer rounded rectangle minus the band inside it.
  cairo_save(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  RoundedRect(cr, 0, 0, kFrameW, kFrameH, 8);
  cairo_rectangle(cr, 5, 5, kFrameW - 10, kFrameH - 10);
  CairoPattern p = LinearPattern(0, 0, 0, kFrameH);
  cairo_pattern_add_color_stop_rgb(p.get(), 0, 0.62, 0.72, 0.88);
  cairo_pattern_add_color_stop_rgb(p.get(), 0.08, 0.22, 0.30, 0.46);
  cairo_pattern_add_color_stop_rgb(p.get(), 0.92, 0.12, 0.16, 0.26);
  cairo_pattern_add_color_stop_rgb(p.get(), 1, 0.05, 0.06, 0.10);
  cairo_set_source(cr, p.get());
  cairo_fill(cr);
  cairo_restore(cr);
  RoundedRect(cr, 0.5, 0.5, kFrameW - 1, kFrameH - 1, 8);
  SetRgb(cr, 0x04060c);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // The inner cyan hairline and the corner pieces.
  cairo_rectangle(cr, 6.5, 6.5, kFrameW - 13, kFrameH - 13);
  SetRgb(cr, kCyan, 0.85);
  cairo_stroke(cr);
  for (int corner = 0; corner < 4; ++corner) {
    const double cx = corner % 2 ? kFrameW - 22 : 0, cy = corner / 2 ? kFrameH - 22 : 0;
    MetalPanel(cr, cx, cy, 22, 22, 5, 0x9fb0cc, 0x3a4a68, 0x04060c);
    cairo_arc(cr, cx + 11, cy + 11, 3, 0, 2 * M_PI);
    SetRgb(cr, 0x10161f);
    cairo_fill(cr);
    cairo_arc(cr, cx + 10.5, cy + 10.5, 1.2, 0, 2 * M_PI);
    SetRgb(cr, kCyan);
    cairo_fill(cr);
  }
  // The divider between the speaker and the lines (text starts at x 140).
  CairoPattern d = LinearPattern(0, 14, 0, 106);
  cairo_pattern_add_color_stop_rgba(d.get(), 0, 0.3, 0.85, 1, 0);
  cairo_pattern_add_color_stop_rgba(d.get(), 0.5, 0.3, 0.85, 1, 0.9);
  cairo_pattern_add_color_stop_rgba(d.get(), 1, 0.3, 0.85, 1, 0);
  cairo_set_source(cr, d.get());
  cairo_rectangle(cr, 126, 14, 2, 92);
  cairo_fill(cr);
  // The name plate under the portrait: the name stands at (40, 90)-(80, 106).
  MetalPanel(cr, 30, 87, 60, 22, 4, 0x18283c, 0x0a1220, kCyanDeep);
}

}  // namespace

void DrawTalkBox(const AssetContext& context) {
  Canvas canvas = NewCanvas(640, 480);
  cairo_t* cr = canvas.cr.get();
  Frame(cr);
  HeroPortrait(cr, 1, 381);
  CompanionPortrait(cr, 101, 381);
  CompanionFigure(cr, 580, 0);
  SaveFrontPicture(context, ".\\common\\talkbox.stg", canvas, true);
  FreeCanvas(canvas);
}

}  // namespace assets::frontend
