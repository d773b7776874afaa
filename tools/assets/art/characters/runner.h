// The floor runner: a knee-high wheeled drone with a red eye, facing right
// in its 29 x 30 picture; four frames turn its wheels and pulse the eye.
#pragma once

#include <cairo.h>

namespace assets::enemy {

void DrawRunner(cairo_t* cr, int frame);

}  // namespace assets::enemy
