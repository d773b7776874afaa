#include "game/content/picture_files.h"

namespace {
// Filled in as the pictures are drawn.
constexpr PictureFile kFiles[] = {{"", 0, 0, 0}};
}  // namespace

std::span<const PictureFile> CharacterPictureFiles() { return std::span(kFiles).first(0); }
