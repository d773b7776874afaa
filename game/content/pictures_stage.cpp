#include "game/content/picture_files.h"

namespace {
// Filled in as the pictures are drawn.
constexpr PictureFile kFiles[] = {{"", 0, 0, 0}};
constexpr PictureSeam kSeams[] = {{"", "", false}};
}  // namespace

std::span<const PictureFile> StagePictureFiles() { return std::span(kFiles).first(0); }
std::span<const PictureSeam> StagePictureSeams() { return std::span(kSeams).first(0); }
