// The enemy sheets' effects: the hit spark, the explosion's five frames and
// the growing "GAME OVER" banner.
#pragma once

#include <cairo.h>

#include "tools/assets/art/canvas.h"
#include "tools/assets/art/characters/enemy_layout.h"

namespace assets::enemy {

// A small white flash in the 39 x 30 spark picture, centred where the shot
// line ends (the game draws it at the end - 10, the line's y - 10).
void DrawHitSpark(cairo_t* cr);
// Explosion frame 0..4 painted pixel by pixel into box on the canvas.
void PaintExplosion(Canvas& canvas, const Box& box, int frame);
// Banner frame 0..3 (growing in) into a 280 x 49 picture.
void DrawGameOver(cairo_t* cr, int frame);

}  // namespace assets::enemy
