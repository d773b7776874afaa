// .\common\waitmsg.stg: the picture behind the "Loading..." notice, which is
// written on a black band at y 400 (16 pixels high, centred). The band from
// y 390 to 426 is left black for it.
#include <cmath>

#include "tools/assets/art/frontend/frontend_art.h"
#include "tools/assets/art/frontend/frontend_paint.h"
#include "tools/assets/art/frontend/menu_parts.h"
#include "tools/assets/cairo_owned.h"

namespace assets::frontend {

void DrawWaitImage(const AssetContext& context) {
  Canvas canvas = NewCanvas(640, 480);
  cairo_t* cr = canvas.cr.get();
  FillVerticalGradient(cr, 0, 0, 640, 390, 0x03040a, 0x141430);
  Stars(cr, 0, 0, 640, 260, 90, 71);
  // The tower stands faint behind the emblem, the city asleep at its foot.
  MaintermTower(cr, 320, 388, 330, 0.55);
  Skyline(cr, 640, {72, 388, 20, 80, 22, 50, 0x0c0c1a, 0x08080f, 0.15, 0.45}, false);
  // A dark halo behind the emblem keeps it legible.
  CairoPattern halo = RadialPattern(320, 196, 30, 320, 196, 260);
  cairo_pattern_add_color_stop_rgba(halo.get(), 0, 0, 0, 0, 0.75);
  cairo_pattern_add_color_stop_rgba(halo.get(), 1, 0, 0, 0, 0);
  cairo_set_source(cr, halo.get());
  cairo_paint(cr);
  SmallLogo(cr, 320, 212, 78);
  Lettering engine = NoteStyle(0x7f93b6, 10);
  Letter(cr, "VIREO ENGINE", 320, 262, Align::Centre, engine);
  // The notice band and its rules.
  FillRect(cr, 0, 390, 640, 36, 0x000000);
  for (double y : {388.0, 427.0}) {
    CairoPattern rule = LinearPattern(0, 0, 640, 0);
    cairo_pattern_add_color_stop_rgba(rule.get(), 0, 0.3, 0.85, 1, 0);
    cairo_pattern_add_color_stop_rgba(rule.get(), 0.5, 0.3, 0.85, 1, 0.8);
    cairo_pattern_add_color_stop_rgba(rule.get(), 1, 0.3, 0.85, 1, 0);
    cairo_set_source(cr, rule.get());
    cairo_rectangle(cr, 0, y, 640, 1);
    cairo_fill(cr);
  }
  FillVerticalGradient(cr, 0, 428, 640, 52, 0x0a0a16, 0x000000);
  AddGrain(canvas, 0.04, 73);
  FillRect(cr, 0, 390, 640, 36, 0x000000);  // no grain on the band
  SaveFrontPicture(context, ".\\common\\waitmsg.stg", canvas, false);
  FreeCanvas(canvas);
}

}  // namespace assets::frontend
