// The stage's texts (talk boxes, scene messages, ending) tell the story the
// prologue tells: they call the machine and the guards by the prologue's
// words, never by another spelling or another kind of thing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/text/johab.h"
#include "game/content/ending_text.h"
#include "game/content/prologue_text.h"
#include "game/content/scene_messages.h"
#include "game/content/talk_text.h"

namespace {

// Whether needle stands in text at a character boundary (a byte from 0x80
// up starts a two-byte syllable), so that no syllable is matched half.
bool Contains(const char* text, const std::string& needle) {
  const size_t length = std::strlen(text);
  for (size_t at = 0; at < length;) {
    if (std::strncmp(text + at, needle.c_str(), needle.size()) == 0) return true;
    at += static_cast<uint8_t>(text[at]) >= 0x80 ? 2 : 1;
  }
  return false;
}

std::vector<const char*> StageLines() {
  std::vector<const char*> lines;
  for (const auto& group : TalkTable)
    for (const auto& entry : group)
      for (const char* line : entry)
        if (line) lines.push_back(line);
  for (const char* line : sceneMessages) lines.push_back(line);
  for (const char* line : EndingLines) lines.push_back(line);
  return lines;
}

TEST(StoryText, StageTextsUseTheProloguesWords) {
  struct Case {
    std::string prologue;  // how the prologue says it
    std::string other;     // what the stage must not say instead
  } cases[] = {
      // "Macroframe" as Korean spells "macro".
      {JohabText<"매크로프레임">, JohabText<"마크로프레임">},
      // The guards that answer to nobody are armed men.
      {JohabText<"무장 경비">, JohabText<"경비 로봇">},
  };
  for (const Case& c : cases) {
    bool inPrologue = false;
    for (const char* line : PrologueLines) inPrologue = inPrologue || Contains(line, c.prologue);
    EXPECT_TRUE(inPrologue) << "the prologue no longer says this; compare the tables again";
    for (const char* line : StageLines()) EXPECT_FALSE(Contains(line, c.other));
  }
}

}  // namespace
