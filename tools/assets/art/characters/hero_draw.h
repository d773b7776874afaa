// Draws Ardeko from a pose: dark-blue long coat, grey trousers, light-brown
// hair, a compact pistol in his near hand.
#pragma once

#include <cairo.h>

#include "tools/assets/art/characters/hero_pose.h"

namespace assets::hero {

// Draws into the current cell (origin at the cell's top-left, facing +x).
void DrawHero(cairo_t* cr, const HeroPose& pose);

}  // namespace assets::hero
