// The gunman: a guard in black armour with a red-lit visor and a rifle,
// drawn facing right in his 59 x 110 picture (feet on its bottom row).
#pragma once

#include <cairo.h>

namespace assets::enemy {

// picture 0: standing, rifle shouldered; 1: firing from the hip;
// 2: kneeling. The muzzle sits where kGunmanMuzzleX/Y say.
void DrawGunman(cairo_t* cr, int picture);

}  // namespace assets::enemy
