/*
 * Lists the character sheets with their sizes, key modes and captions in a constant table,
 * returned as a view. The hero's rows take their cell size from picture_pieces.h, giving 640 / 80
 * = 8 cells across and 280 / 140 = 2 down. The enemy rows pass 0 x 0, meaning no regular grid, and
 * use the last field to say how they are cut.
 */
#include "game/content/picture_files.h"
#include "game/content/picture_pieces.h"

namespace {
// The hero's seven pose sheets (two rows of eight 80 x 140 cells) and the
// two enemy sheets, all loaded with black transparent.
constexpr PictureFile kFiles[] = {
    {".\\common\\mana01.stg", 640, 280, 1, "hero: walking right", kHeroCellWidth, kHeroCellHeight},
    {".\\common\\mana02.stg", 640, 280, 1, "hero: walking left", kHeroCellWidth, kHeroCellHeight},
    {".\\common\\mana03.stg", 640, 280, 1, "hero: running right", kHeroCellWidth, kHeroCellHeight},
    {".\\common\\mana04.stg", 640, 280, 1, "hero: running left", kHeroCellWidth, kHeroCellHeight},
    {".\\common\\mana05.stg", 640, 280, 1, "hero: standing and crouching", kHeroCellWidth,
     kHeroCellHeight},
    {".\\common\\mana06.stg", 640, 280, 1, "hero: (loaded, not drawn)", kHeroCellWidth,
     kHeroCellHeight},
    {".\\common\\mana07.stg", 640, 280, 1, "hero: firing", kHeroCellWidth, kHeroCellHeight},
    {".\\stn101\\enemy1.stg", 640, 480, 1,
     "enemies from one side, explosions, game over, the system", 0, 0,
     "frames cut by the enemies' own tables"},
    {".\\stn101\\enemy2.stg", 640, 480, 1,
     "enemies from the other side, the shot's spark, the system destroyed", 0, 0,
     "frames cut by the enemies' own tables"},
};
}  // namespace

// kFiles sits in an unnamed namespace, so the other picture tables can use the same name without
// clashing at link time.
std::span<const PictureFile> CharacterPictureFiles() { return kFiles; }
