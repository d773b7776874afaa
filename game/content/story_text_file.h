// The story's text as a file a writer can change: every line of one
// language's tables (talk box lines, the speakers' names, scene messages,
// the ending's lines, then the prologue's credit lines and story pages), one
// table entry a line in the tables' order, UTF-8,
// '#' starting a comment line. A mod's text/en.txt or text/ko.txt replaces
// the game's lines by their place in that order; a line that does not fit
// its table keeps the game's own.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/story_language.h"

// The file a mod holds a language's text in: "text/en.txt", "text/ko.txt".
std::string StoryTextFileName(StoryLanguage language);

// One line of the file: which table entry it is, its budget in the game's
// own bytes (Johab for Korean), and the game's own text.
struct StoryTextSlot {
  std::string where;   // "talk 0.3 line 2", "speaker 1", "message 4", "ending 2.5",
                       // "prologue credit 3", "prologue 2.5" (page 2, line 5)
  size_t budget;       // the most bytes the line may take
  bool padded;         // written out to exactly budget bytes with spaces (the
                       // ending, the prologue's story lines)
  const char* stored;  // the game's own bytes
};
std::vector<StoryTextSlot> StoryTextSlots(StoryLanguage language);

// The game's own tables as a text file, each line's place and budget in a
// comment above it.
std::string ExportStoryText(StoryLanguage language);

// One text file laid over a language's tables: lines that fit replace the
// game's, each line that does not is named ("LINE: why; the game's own line
// is kept"). Replaced lines live as long as the program.
struct StoryTextResult {
  int replaced = 0;
  std::vector<std::string> problems;
};
StoryTextResult ApplyStoryText(StoryLanguage language, std::string_view text);

// Back to the compiled tables (tests).
void ResetStoryText();
