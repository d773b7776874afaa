// The story's text as a mod's file: the game's own text read back changes
// nothing, and each line that does not fit its table is named with its line
// number while the game's own line stays.
#include "game/content/story_text_file.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class StoryTextFile : public ::testing::Test {
 protected:
  void TearDown() override {
    ResetStoryText();
    SelectStoryLanguage(StoryLanguage::kKorean);
  }
};

// The exported file with some of its table lines replaced (by their place
// in the game's order), its comments kept.
std::string WithLines(StoryLanguage language,
                      const std::vector<std::pair<size_t, std::string>>& lines) {
  std::string out;
  const std::string exported = ExportStoryText(language);
  size_t index = 0;
  for (size_t at = 0; at < exported.size();) {
    const size_t end = exported.find('\n', at);
    std::string line = exported.substr(at, end - at);
    if (line.empty() || line[0] != '#') {
      for (const auto& [place, text] : lines) {
        if (place == index) line = text;
      }
      ++index;
    }
    out += line + "\n";
    at = end + 1;
  }
  return out;
}

TEST_F(StoryTextFile, TheGamesOwnTextReadBackChangesNothing) {
  for (StoryLanguage language : {StoryLanguage::kKorean, StoryLanguage::kEnglish}) {
    SCOPED_TRACE(kStoryLanguageNames[static_cast<size_t>(language)]);
    const StoryTextResult result = ApplyStoryText(language, ExportStoryText(language));
    EXPECT_EQ(result.replaced, 0);
    EXPECT_TRUE(result.problems.empty()) << result.problems.front();
  }
}

TEST_F(StoryTextFile, LinesThatFitReplaceTheGamesAndOthersAreNamed) {
  // The first Korean talk line (talk 0.0 line 1, 45 bytes at most), the
  // first speaker's name (12), the wallet message (44), the ending's first
  // line (49, padded with spaces).
  const std::vector<StoryTextSlot> slots = StoryTextSlots(StoryLanguage::kKorean);
  size_t speaker = 0, message = 0, ending = 0;
  for (size_t i = 0; i < slots.size(); ++i) {
    if (slots[i].where == "speaker 0") speaker = i;
    if (slots[i].where == "message 0") message = i;
    if (slots[i].where == "ending 1.1") ending = i;
  }
  ASSERT_GT(speaker, 0u);
  struct Case {
    std::string line;
    bool taken;
    const char* why;  // part of the line naming it
  } cases[] = {
      {std::string(45, 'x'), true, ""},
      {std::string(46, 'x'), false, "is 46 bytes; talk 0.0 line 1 takes at most 45"},
      // Twenty-three syllables are 46 bytes as the game stores them (69 in UTF-8).
      {[] {
         std::string s;
         for (int i = 0; i < 22; ++i) s += "가";
         return s;
       }(),
       true, ""},
      {[] {
         std::string s;
         for (int i = 0; i < 23; ++i) s += "가";
         return s;
       }(),
       false, "is 46 bytes"},
      {"caf\xc3\xa9", false, "holds a character the fonts cannot draw (at byte 4)"},
      {"\xe6\xbc\xa2\xe5\xad\x97", false, "holds a character the fonts cannot draw (at byte 1)"},
      {"bad \xc3", false, "is not UTF-8 (at byte 5)"},
      {"tab\there", false, "holds a control character (at byte 4)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ResetStoryText();
    const StoryTextResult result =
        ApplyStoryText(StoryLanguage::kKorean, WithLines(StoryLanguage::kKorean, {{0, c.line}}));
    SelectStoryLanguage(StoryLanguage::kKorean);
    const char* shown = (*Story().talkTable)[0][0][0];
    if (c.taken) {
      EXPECT_EQ(result.replaced, 1);
      EXPECT_TRUE(result.problems.empty());
      EXPECT_NE(std::string(shown),
                std::string(StoryTablesOf(StoryLanguage::kKorean).talkTable->at(0)[0][0]));
    } else {
      EXPECT_EQ(result.replaced, 0);
      ASSERT_EQ(result.problems.size(), 1u);
      // Line 7 of the file: the header's five comment lines and the
      // line's own comment come first.
      EXPECT_EQ(result.problems[0].rfind("7: ", 0), 0u) << result.problems[0];
      EXPECT_NE(result.problems[0].find(c.why), std::string::npos) << result.problems[0];
      EXPECT_NE(result.problems[0].find("the game's own line is kept"), std::string::npos);
      EXPECT_STREQ(shown, StoryTablesOf(StoryLanguage::kKorean).talkTable->at(0)[0][0]);
    }
  }

  ResetStoryText();
  const StoryTextResult other =
      ApplyStoryText(StoryLanguage::kKorean,
                     WithLines(StoryLanguage::kKorean,
                               {{speaker, "Ardeko"}, {message, "Wallet!"}, {ending, "  The end"}}));
  EXPECT_EQ(other.replaced, 3);
  SelectStoryLanguage(StoryLanguage::kKorean);
  EXPECT_STREQ((*Story().speakerNames)[0], "Ardeko");
  EXPECT_STREQ((*Story().sceneMessages)[0], "Wallet!");
  EXPECT_EQ(std::string((*Story().endingLines)[0]), "  The end" + std::string(40, ' '));
}

TEST_F(StoryTextFile, TheLineNumberCountsCommentsAndTheFileMayNotRunLong) {
  const std::string text = "# a comment\n# another\n" + std::string(50, 'y') + "\n";
  StoryTextResult result = ApplyStoryText(StoryLanguage::kEnglish, text);
  ASSERT_EQ(result.problems.size(), 2u);
  EXPECT_EQ(result.problems[0].rfind("3: is 50 bytes", 0), 0u) << result.problems[0];
  EXPECT_NE(result.problems[1].find("has 1 of the"), std::string::npos) << result.problems[1];

  ResetStoryText();
  result = ApplyStoryText(StoryLanguage::kEnglish,
                          ExportStoryText(StoryLanguage::kEnglish) + "one more\n");
  ASSERT_EQ(result.problems.size(), 1u);
  EXPECT_NE(result.problems[0].find("is beyond the"), std::string::npos) << result.problems[0];
}

// The slot of a place ("prologue 1.1"), or the number of slots.
size_t SlotOf(StoryLanguage language, const std::string& where) {
  const std::vector<StoryTextSlot> slots = StoryTextSlots(language);
  size_t i = 0;
  while (i < slots.size() && slots[i].where != where) ++i;
  return i;
}

TEST_F(StoryTextFile, PrologueLinesReachBothProgramsTablesWithinTheirBudgets) {
  const StoryLanguage en = StoryLanguage::kEnglish;
  const StoryTables& own = StoryTablesOf(en);
  // Table entries: tarvola's (credits 0-8, story from 9) and tarvola-stream's
  // (story from 10, entry 9 empty).
  struct Case {
    const char* where;
    std::string line;
    bool taken;
    const char* stored;  // what both tables then hold, or the reason it is refused
    size_t entry, streamEntry;
  } cases[] = {
      {"prologue credit 1", "Made by modders", true, "Made by modders", 0, 0},
      {"prologue credit 9", std::string(59, 'c'), true, nullptr, 8, 8},
      {"prologue credit 9", std::string(60, 'c'), false,
       "is 60 bytes; prologue credit 9 takes at most 59", 8, 8},
      {"prologue 1.1", "A new first line", true, nullptr, 9, 10},
      {"prologue 1.1", std::string(50, 's'), false, "is 50 bytes; prologue 1.1 takes at most 49", 9,
       10},
      {"prologue 3.12", "Filled where the game has none", true, nullptr, 44, 45},
      {"prologue 4.9", std::string(48, 'l'), true, nullptr, 53, 54},
      {"prologue 4.9", std::string(49, 'l'), false, "is 49 bytes; prologue 4.9 takes at most 48",
       53, 54},
      {"prologue 4.12", "\xea\xb0\x80\xe2\x80\xa6", false, "the fonts cannot draw (at byte 4)", 56,
       57},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.where) + ": " + c.line);
    ResetStoryText();
    const size_t slot = SlotOf(en, c.where);
    const StoryTextResult result = ApplyStoryText(en, WithLines(en, {{slot, c.line}}));
    SelectStoryLanguage(en);
    const auto table = PrologueTable(Story(), PrologueLayout::kCreditsThenStory);
    const auto stream = PrologueTable(Story(), PrologueLayout::kEmptyEntryBeforeStory);
    ASSERT_EQ(table.size(), 57u);
    ASSERT_EQ(stream.size(), 58u);
    EXPECT_STREQ(stream[9], "");
    if (c.taken) {
      EXPECT_EQ(result.replaced, 1);
      EXPECT_TRUE(result.problems.empty()) << result.problems.front();
      // Story lines are drawn 49 bytes wide, the last and the credits as written.
      std::string expected = c.stored ? c.stored : c.line;
      if (c.entry >= 9 && c.entry != 53) expected.resize(49, ' ');
      EXPECT_EQ(std::string(table[c.entry]), expected);
      EXPECT_EQ(std::string(stream[c.streamEntry]), expected);
    } else {
      EXPECT_EQ(result.replaced, 0);
      ASSERT_EQ(result.problems.size(), 1u);
      EXPECT_NE(result.problems[0].find(c.stored), std::string::npos) << result.problems[0];
      EXPECT_STREQ(table[c.entry], (*own.prologueLines)[c.entry]);
      EXPECT_STREQ(stream[c.streamEntry], (*own.prologueLines)[c.entry]);
    }
  }
}

TEST_F(StoryTextFile, AFileThatEndsBeforeThePrologueKeepsItsMeaning) {
  // A file as written before the prologue was part of it: every line up to
  // the ending's last, one talk line changed.
  const StoryLanguage ko = StoryLanguage::kKorean;
  std::string text = WithLines(ko, {{0, "Ardeko"}});
  text.resize(text.find("# prologue credit 1"));
  const StoryTextResult result = ApplyStoryText(ko, text);
  EXPECT_EQ(result.replaced, 1);
  EXPECT_TRUE(result.problems.empty()) << result.problems.front();
  SelectStoryLanguage(ko);
  EXPECT_STREQ((*Story().talkTable)[0][0][0], "Ardeko");
  const auto table = PrologueTable(Story(), PrologueLayout::kEmptyEntryBeforeStory);
  const auto compiled = PrologueTable(StoryTablesOf(ko), PrologueLayout::kEmptyEntryBeforeStory);
  for (size_t i = 0; i < table.size(); ++i) EXPECT_STREQ(table[i], compiled[i]) << i;

  // One line short of that is still named.
  ResetStoryText();
  text.resize(text.rfind("# ending"));
  ASSERT_EQ(ApplyStoryText(ko, text).problems.size(), 1u);
}

}  // namespace
