#include "game/content/picture_files.h"

namespace {
// The hero's seven pose sheets (two rows of eight 80 x 140 cells) and the
// two enemy sheets, all loaded with black transparent.
constexpr PictureFile kFiles[] = {
    {".\\common\\mana01.stg", 640, 280, 1}, {".\\common\\mana02.stg", 640, 280, 1},
    {".\\common\\mana03.stg", 640, 280, 1}, {".\\common\\mana04.stg", 640, 280, 1},
    {".\\common\\mana05.stg", 640, 280, 1}, {".\\common\\mana06.stg", 640, 280, 1},
    {".\\common\\mana07.stg", 640, 280, 1}, {".\\stn101\\enemy1.stg", 640, 480, 1},
    {".\\stn101\\enemy2.stg", 640, 480, 1},
};
}  // namespace

std::span<const PictureFile> CharacterPictureFiles() { return kFiles; }
