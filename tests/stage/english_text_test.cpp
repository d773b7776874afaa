// The English tables: the same shape as the Korean ones, entry for entry,
// within the same limits, and nothing in them but plain ASCII, which the
// half-width font draws (a byte from 0x80 up would be taken for Hangul).
#include <gtest/gtest.h>

#include <cstring>
#include <span>
#include <string>

#include "game/content/ending_text.h"
#include "game/content/prologue_text.h"
#include "game/content/scene_messages.h"
#include "game/content/talk_text.h"

namespace {

bool PlainAscii(const char* line) {
  for (const char* c = line; *c; ++c) {
    if (*c < 0x20 || *c > 0x7E) return false;
  }
  return true;
}

TEST(EnglishText, TalkEntriesNamesAndMessagesMirrorTheKoreanOnes) {
  for (int g = 0; g < kTalkGroups; ++g) {
    for (int e = 0; e < kTalkEntries; ++e) {
      for (int k = 0; k < kTalkLines; ++k) {
        const char* korean = TalkTable[g][e][k];
        const char* english = EnglishTalkTable[g][e][k];
        ASSERT_EQ(english != nullptr, korean != nullptr) << g << "/" << e << "/" << k;
        if (!english) continue;
        EXPECT_LE(std::strlen(english), kTalkLineLimit) << english;
        EXPECT_GT(std::strlen(english), 0u) << g << "/" << e << "/" << k;
        EXPECT_TRUE(PlainAscii(english)) << english;
      }
      if (TalkTable[g][e][0]) {
        EXPECT_GT(std::strlen(EnglishTalkTable[g][e][0]), 1u);
      }
    }
  }
  for (const char* name : englishSpeakerNames) {
    // As wide as a Korean name, so it stands where they stand.
    EXPECT_EQ(std::strlen(name), 5u) << name;
    EXPECT_TRUE(PlainAscii(name)) << name;
  }
  for (int i = 0; i < kSceneMessageCount; ++i) {
    const char* english = englishSceneMessages[i];
    EXPECT_EQ(std::strlen(english) > 0, std::strlen(sceneMessages[i]) > 0) << i;
    EXPECT_LE(std::strlen(english), kSceneMessageLimit) << english;
    EXPECT_TRUE(PlainAscii(english)) << english;
  }
}

TEST(EnglishText, EndingPagesHaveTheKoreanLayoutAndItsTwoEnglishLines) {
  const std::string empty(kEndingLineBytes, ' ');
  for (size_t i = 0; i < EnglishEndingLines.size(); ++i) {
    const char* english = EnglishEndingLines[i];
    EXPECT_EQ(std::strlen(english), kEndingLineBytes) << i;
    EXPECT_TRUE(PlainAscii(english)) << english;
    EXPECT_EQ(english == empty, EndingLines[i] == empty) << i;
  }
  // "Special Thanks to..." stands as it is; the closing line is mended in
  // English only, at the same place.
  EXPECT_STREQ(EnglishEndingLines[7 * 5 + 0], EndingLines[7 * 5 + 0]);
  EXPECT_EQ(std::string(EnglishEndingLines[6 * 5 + 3]).substr(0, 32),
            std::string(14, ' ') + "To Be Continued...");
}

TEST(EnglishText, PrologueTablesOfBothProgramsHaveTheKoreanLayout) {
  struct Case {
    std::span<const char*const> korean, english;
  } cases[] = {{PrologueLines, EnglishPrologueLines},
               {StreamPrologueLines, EnglishStreamPrologueLines}};
  for (const Case& c : cases) {
    ASSERT_EQ(c.english.size(), c.korean.size());
    for (size_t i = 0; i < c.english.size(); ++i) {
      const size_t korean = std::strlen(c.korean[i]), english = std::strlen(c.english[i]);
      EXPECT_TRUE(PlainAscii(c.english[i])) << c.english[i];
      // Empty where the Korean line is empty, 49 bytes where it is 49 bytes
      // (the padded story lines), and the last story line shorter.
      EXPECT_EQ(english == 0, korean == 0) << i;
      if (korean == kStoryLineBytes) {
        EXPECT_EQ(english, kStoryLineBytes) << i;
      }
      if (korean > 0 && korean < kStoryLineBytes && i >= kCreditLineCount + 1) {
        EXPECT_LT(english, kStoryLineBytes) << i;
      }
      EXPECT_LE(english, kCreditLineLimit) << i;
    }
  }
}

}  // namespace
