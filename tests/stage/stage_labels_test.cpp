// The stage's own labels in each story language: the Korean story keeps the
// system's words letter for letter; the English one has its own in the
// same room; the exit question's answer line names the keys that answer.
#include "game/content/stage_labels.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/platform/key_remap.h"
#include "engine/platform/keyboard.h"
#include "game/content/story_language.h"
#include "game/stage/stage_common.h"

namespace {

const StageLabels& Korean() { return *StoryTablesOf(StoryLanguage::kKorean).labels; }
const StageLabels& English() { return *StoryTablesOf(StoryLanguage::kEnglish).labels; }

TEST(StageLabels, KoreanStoryKeepsTheSystemsWordsEnglishFitsTheirRoom) {
  struct Case {
    const char* StageLabels::*label;
    const char* system;   // as the system writes it
    const char* english;  // as the English story has it
  } cases[] = {
      {&StageLabels::lobbyTitle, "Part I-I : Oklas Hotel", "Part I-I : Oklas Hotel"},
      {&StageLabels::elevatorHallTitle, "Part I-II : Mainterm Center 152th floor.",
       "Part I-II : Mainterm Center 152nd floor."},
      {&StageLabels::b70FloorTitle, "Part I-III : Mainterm Center B70th floor.",
       "Part I-III : Mainterm Center floor B70."},
      {&StageLabels::powerPassageTitle, "Part I-IV : Macroframe Power Passage.",
       "Part I-IV : Macroframe Power Passage."},
      {&StageLabels::systemHallTitle, "   Part I-V : Macroframe I system!!!   ",
       "   Part I-V : The Macroframe I System  "},
      {&StageLabels::exitQuestion, "Do you want exit to WINDOWS?", "Do you really want to quit?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.system);
    EXPECT_STREQ(Korean().*c.label, c.system);
    EXPECT_STREQ(English().*c.label, c.english);
    // No more bytes than the system's, so it stays inside the title's band.
    EXPECT_LE(std::strlen(English().*c.label), std::strlen(c.system));
  }
  EXPECT_EQ(ExitAnswerLine(Korean(), "", ""), "   YES(CTRL or B1) / NO(SPACE or B2)");
  EXPECT_EQ(ExitAnswerLine(English(), "", ""), "   YES (Ctrl, B1) / NO (Space, B2)");
}

TEST(StageLabels, AnswerLineNamesTheRemappedKeysItCanDraw) {
  struct Case {
    bool english;
    const char* quit;  // the key standing for Ctrl ("" none)
    const char* resume;
    const char* line;
  } cases[] = {
      {false, "F", "", "   YES(F or B1) / NO(SPACE or B2)"},
      {false, "F", "Left Shift", "   YES(F or B1) / NO(LEFT SHIFT or B2)"},
      {true, "F", "Left Shift", "   YES (F, B1) / NO (Left Shift, B2)"},
      {true, "", "Return", "   YES (Ctrl, B1) / NO (Return, B2)"},
      {true, "Keypad Enter", "", "   YES (Keypad Enter, B1) / NO (Space, B2)"},
      // Too long for the line, or not drawable by the half-width font: the
      // game's own key, which still answers.
      {true, "AudioFastForward", "", "   YES (Ctrl, B1) / NO (Space, B2)"},
      {false, "\xC3\xA4", "", "   YES(CTRL or B1) / NO(SPACE or B2)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(ExitAnswerLine(c.english ? English() : Korean(), c.quit, c.resume), c.line);
  }
}

TEST(StageLabels, RemappedKeyNameIsTheNameSdlGivesTheKeyStandingIn) {
  std::string problem;
  EXPECT_EQ(platform::RemappedKeyName(platform::VK_CONTROL), "");
  ASSERT_TRUE(platform::RemapKey(platform::VK_CONTROL, "f", problem)) << problem;
  ASSERT_TRUE(platform::RemapKey(platform::VK_SPACE, "left shift", problem)) << problem;
  EXPECT_EQ(platform::RemappedKeyName(platform::VK_CONTROL), "F");
  EXPECT_EQ(platform::RemappedKeyName(platform::VK_SPACE), "Left Shift");
  EXPECT_EQ(platform::RemappedKeyName(platform::VK_RETURN), "");
  platform::ClearKeyRemaps();
  EXPECT_EQ(platform::RemappedKeyName(platform::VK_CONTROL), "");
}

}  // namespace
