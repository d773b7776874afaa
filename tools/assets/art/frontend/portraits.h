// The talk box's two portraits and the companion's standing figure.
#pragma once

#include <cairo.h>

namespace assets::frontend {

// A 97 x 98 head-and-shoulders portrait with its top-left corner at (x, y).
void HeroPortrait(cairo_t* cr, double x, double y);       // Ardeko
void CompanionPortrait(cairo_t* cr, double x, double y);  // Serin
// Serin standing, facing right, 60 x 140 with her feet on its bottom row.
void CompanionFigure(cairo_t* cr, double x, double y);

}  // namespace assets::frontend
