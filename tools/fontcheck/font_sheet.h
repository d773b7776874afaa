// A sheet of sample lines in every text style, for looking at the fonts.
#pragma once

#include <string>

namespace fontcheck {

// Draws the sheet with DrawString into a 640 x 480 surface, over the given
// picture (a ZGF file; a gradient when it cannot be read) in the upper half
// and over black in the lower half, and writes it as PNG. False with a
// reason on failure.
bool WriteFontSheet(const std::string& picturePath, const std::string& pngPath, std::string& error);

}  // namespace fontcheck
