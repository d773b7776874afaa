// Pieces shared by the top menu and the options pages: the small logo, the
// glass panel, item plates and their lettering, the key hints.
#pragma once

#include "tools/assets/art/frontend/frontend_paint.h"

namespace assets::frontend {

void SmallLogo(cairo_t* cr, double centreX, double baseline, double size);
// A dark smoked-glass panel with a thin cyan rim.
void GlassPanel(cairo_t* cr, double x, double y, double w, double h);
// An item's plate: lit (cyan glow) or resting (dim steel).
void ItemPlate(cairo_t* cr, double x, double y, double w, double h, bool lit);
// Arrow heads either side of a lit plate.
void Pointers(cairo_t* cr, double x, double y, double w, double h);
Lettering CaptionStyle(bool lit, double size);
Lettering NoteStyle(uint32_t colour, double size);
// The line of key hints at the foot of a page.
void KeyHints(cairo_t* cr, const char* text, double baseline);

}  // namespace assets::frontend
