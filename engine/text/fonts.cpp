#include "engine/text/fonts.h"

#include <cstdio>

#include "engine/display/errors.h"
#include "engine/platform/content_path.h"
#include "engine/platform/messages.h"

FontData fonts;

namespace {

struct Part {
  uint8_t* bytes;
  size_t size;
};

// Opens one font file and fills its parts in order. A missing file is
// reported on its own; a short one fills what it holds and says nothing.
void LoadFontFile(WindowHandle window, const std::string& path, const Part* parts, int count) {
  std::FILE* file = std::fopen(platform::ContentPath(path).c_str(), "rb");
  if (!file) {
    ShowError(window, kFontLoadFailure + path);
    platform::PostQuitMessage(0);
    return;
  }
  for (int i = 0; i < count; ++i) {
    if (std::fread(parts[i].bytes, 1, parts[i].size, file) != parts[i].size) break;
  }
  std::fclose(file);
}

}  // namespace

void LoadFonts(WindowHandle window, const std::string& composedPath,
               const std::string& halfWidthPath) {
  const Part composed[] = {{fonts.InitialGlyphs, sizeof fonts.InitialGlyphs},
                           {fonts.MedialGlyphs, sizeof fonts.MedialGlyphs},
                           {fonts.FinalGlyphs, sizeof fonts.FinalGlyphs}};
  LoadFontFile(window, composedPath, composed, 3);
  const Part halfWidth[] = {{fonts.HalfWidthGlyphs, sizeof fonts.HalfWidthGlyphs}};
  LoadFontFile(window, halfWidthPath, halfWidth, 1);
}

void ResetFonts() { fonts = FontData{}; }
