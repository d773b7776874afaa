// The system, Macroframe I: a wall-sized machine with a central red core in
// a 195 x 313 picture, standing on the picture's bottom row. Intact on
// sheet 1; wrecked (core burst, panels torn, lights dead) on sheet 2.
#pragma once

#include <cairo.h>

namespace assets::enemy {

void DrawSystem(cairo_t* cr, bool wrecked);

}  // namespace assets::enemy
