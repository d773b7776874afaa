// .\stn101\end.stg (loaded keyed, copied whole): the night after the fight.
// A column of light rises from the Mainterm Center into a black sky (the
// picture's black is the transparent value); the text stands at x 130 to
// 522, y 170 to 294, where the sky is kept clear.
#include <cmath>

#include "tools/assets/art/frontend/frontend_art.h"
#include "tools/assets/art/frontend/frontend_paint.h"
#include "tools/assets/cairo_owned.h"

namespace assets::frontend {

void DrawEndingPicture(const AssetContext& context) {
  Canvas canvas = NewCanvas(640, 480);
  cairo_t* cr = canvas.cr.get();
  // Only stars in the sky: everything else up there stays transparent.
  Stars(cr, 0, 0, 640, 380, 260, 111, 110, 150, 430, 160);
  // The column of light from the tower's crown to the top of the sky.
  const double beamX = 548;
  for (int i = 8; i >= 1; --i) {
    const double half = 2 + i * 3.2;
    CairoPattern beam = LinearPattern(0, 0, 0, 240);
    cairo_pattern_add_color_stop_rgba(beam.get(), 0, 0.55, 0.9, 1, 0.1);
    cairo_pattern_add_color_stop_rgba(beam.get(), 1, 0.8, 0.97, 1, 0.16);
    cairo_set_source(cr, beam.get());
    cairo_rectangle(cr, beamX - half, 0, 2 * half, 240);
    cairo_fill(cr);
  }
  FillRect(cr, beamX - 2, 0, 4, 240, 0xf4ffff);
  // Where the beam leaves the crown: a burst.
  CairoPattern burst = RadialPattern(beamX, 240, 2, beamX, 240, 30);
  cairo_pattern_add_color_stop_rgba(burst.get(), 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(burst.get(), 0.4, 0.6, 0.95, 1, 0.75);
  cairo_pattern_add_color_stop_rgba(burst.get(), 1, 0.3, 0.7, 1, 0);
  cairo_set_source(cr, burst.get());
  cairo_arc(cr, beamX, 240, 30, 0, 2 * M_PI);
  cairo_fill(cr);
  // The city at the foot of the picture, lit by the beam.
  CairoPattern haze = LinearPattern(0, 380, 0, 480);
  cairo_pattern_add_color_stop_rgba(haze.get(), 0, 0.12, 0.18, 0.34, 0.6);
  cairo_pattern_add_color_stop_rgba(haze.get(), 1, 0.05, 0.06, 0.12, 1);
  cairo_set_source(cr, haze.get());
  cairo_rectangle(cr, 0, 392, 640, 88);
  cairo_fill(cr);
  Skyline(cr, 640, {112, 430, 30, 90, 18, 40, 0x1a1e38, 0x0e1024, 0.22, 0.45}, false);
  MaintermTower(cr, beamX, 470, 205, 1.0);
  Skyline(cr, 640, {113, 480, 20, 60, 26, 60, 0x0c0e1a, 0x06070c, 0.3, 0.7}, false);
  // The beam's light on the near side of the tower.
  FillRect(cr, beamX - 1, 262, 2, 208, 0xbfefff, 0.35);
  AddGrain(canvas, 0.05, 115);
  SaveFrontPicture(context, ".\\stn101\\end.stg", canvas, true);
  FreeCanvas(canvas);
}

}  // namespace assets::frontend
