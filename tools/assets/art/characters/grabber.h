// The grabber: a mechanical crawler with claws. Moving (39 x 20) it is drawn
// the same both ways; holding (50 x 50) it is drawn over the standing hero's
// head and shoulders (it sits at y 310 next to heroX), clamped round him.
#pragma once

#include <cairo.h>

namespace assets::enemy {

void DrawGrabberMoving(cairo_t* cr);
void DrawGrabberHolding(cairo_t* cr);

}  // namespace assets::enemy
