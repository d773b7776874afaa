/*
 * Fills the global fonts arrays, which the text drawing code reads directly, from two files.
 * LoadFonts describes each file as a list of parts, and LoadFontFile picks the game's or a mod's
 * copy, traces the choice and reads the parts one after another. FontFileProblem is the size test
 * a mod's copy is put to.
 */
#include "engine/text/fonts.h"

#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/display/errors.h"
#include "engine/platform/content_path.h"
#include "engine/platform/messages.h"
#include "engine/platform/trace.h"

FontData fonts;

namespace {

struct Part {
  uint8_t* bytes;
  size_t size;
};

// Opens one font file and fills its parts in order. A missing file is
// reported on its own; a short one (or a folder in its place) fills what it
// holds, with no box, and the log says what is wrong with it.
void LoadFontFile(WindowHandle window, const std::string& path, const Part* parts, int count) {
  // The full size is summed before a file is chosen, because the test of a mod's font compares
  // against it.
  size_t wanted = 0, got = 0;
  for (int i = 0; i < count; ++i) wanted += parts[i].size;
  const platform::ContentFile chosen = platform::ChooseContentFile(
      path, "font",
      [wanted](const std::string& modPath) { return FontFileProblem(modPath, wanted); });
  if (chosen.mod.empty()) {
    platform::TraceEvent("font", {{"file", path}});
  } else {
    platform::TraceEvent("font", {{"file", path}, {"mod", chosen.mod}});
  }
  const std::string& filePath = chosen.path;
  std::FILE* file = std::fopen(filePath.c_str(), "rb");
  if (!file) {
    // The box names the path asked for, not the one chosen. Returning here still lets LoadFonts go
    // on to its next file.
    ShowError(window, kFontLoadFailure + path);
    platform::PostQuitMessage(0);
    return;
  }
  if (const std::string problem = platform::ContentFileProblem(filePath); !problem.empty()) {
    platform::LogContentProblem("font", filePath, problem);
  }
  for (int i = 0; i < count; ++i) {
    const size_t read = std::fread(parts[i].bytes, 1, parts[i].size, file);
    got += read;
    // Later parts keep their contents: a composed font of 6000 bytes fills the 5120 of
    // InitialGlyphs and 880 of MedialGlyphs, and leaves FinalGlyphs alone.
    if (read != parts[i].size) break;
  }
  std::fclose(file);
  if (got > 0 && got < wanted) {
    platform::LogContentProblem("font", filePath,
                                "is shorter than a font (" + std::to_string(got) + " of " +
                                    std::to_string(wanted) + " bytes)");
  }
}

}  // namespace

std::string FontFileProblem(const std::string& path, size_t bytes) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return "cannot be read";
  // The size must match exactly, so a longer file is refused as well.
  if (static_cast<uint64_t>(info.st_size) == bytes) return "";
  return "is " + std::to_string(info.st_size) + " bytes; this font is " + std::to_string(bytes) +
         " bytes";
}

void LoadFonts(WindowHandle window, const std::string& composedPath,
               const std::string& halfWidthPath) {
  // The order is the file's layout: initials at byte 0, medials at 5120, finals at 7936.
  const Part composed[] = {{fonts.InitialGlyphs, sizeof fonts.InitialGlyphs},
                           {fonts.MedialGlyphs, sizeof fonts.MedialGlyphs},
                           {fonts.FinalGlyphs, sizeof fonts.FinalGlyphs}};
  LoadFontFile(window, composedPath, composed, 3);
  const Part halfWidth[] = {{fonts.HalfWidthGlyphs, sizeof fonts.HalfWidthGlyphs}};
  LoadFontFile(window, halfWidthPath, halfWidth, 1);
}

void ResetFonts() { fonts = FontData{}; }
