// The stage's texts (talk boxes, scene messages, ending) tell the story the
// prologue tells: they call the machine and the guards by the prologue's
// words, never by another spelling or another kind of thing; and the two
// credits, the prologue's and the ending's, name the same makers and the
// same people in the same roles. In every story language.
#include <gtest/gtest.h>

#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "engine/text/johab.h"
#include "game/content/company_name.h"
#include "game/content/ending_text.h"
#include "game/content/prologue_text.h"
#include "game/content/scene_messages.h"
#include "game/content/story_language.h"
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

std::vector<const char*> StageLines(const StoryTables& story) {
  std::vector<const char*> lines;
  for (const auto& group : *story.talkTable)
    for (const auto& entry : group)
      for (const char* line : entry)
        if (line) lines.push_back(line);
  for (const char* line : *story.sceneMessages) lines.push_back(line);
  for (const char* line : *story.endingLines) lines.push_back(line);
  return lines;
}

struct Language {
  StoryLanguage language;
  std::span<const char* const> prologue;
};
const Language kLanguages[] = {{StoryLanguage::kKorean, PrologueLines},
                               {StoryLanguage::kEnglish, EnglishPrologueLines}};

TEST(StoryText, StageTextsUseTheProloguesWords) {
  struct Case {
    StoryLanguage language;
    std::string prologue;  // how the prologue says it
    std::string other;     // what the stage must not say instead
  } cases[] = {
      // "Macroframe" as Korean spells "macro".
      {StoryLanguage::kKorean, JohabText<"매크로프레임">, JohabText<"마크로프레임">},
      // The guards that answer to nobody are armed men.
      {StoryLanguage::kKorean, JohabText<"무장 경비">, JohabText<"경비 로봇">},
      {StoryLanguage::kEnglish, "Macroframe", "Macro Frame"},
      {StoryLanguage::kEnglish, "Macroframe", "MacroFrame"},
      {StoryLanguage::kEnglish, "Mainterm Center", "Mainterm Centre"},
      {StoryLanguage::kEnglish, "rmed guards", "guard robot"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prologue);
    bool inPrologue = false;
    for (const Language& l : kLanguages) {
      if (l.language != c.language) continue;
      for (const char* line : l.prologue) inPrologue = inPrologue || Contains(line, c.prologue);
    }
    EXPECT_TRUE(inPrologue) << "the prologue no longer says this; compare the tables again";
    for (const char* line : StageLines(StoryTablesOf(c.language)))
      EXPECT_FALSE(Contains(line, c.other));
  }
}

// "프로그래밍    정민호" -> {"프로그래밍", "정민호"}: a credit line is a role, a
// run of spaces, a name.
std::pair<std::string, std::string> RoleAndName(const std::string& line) {
  const size_t gap = line.find("  ");
  const size_t name = line.find_first_not_of(' ', gap);
  return {line.substr(0, gap), line.substr(name)};
}

TEST(StoryText, BothCreditsNameTheSameMakersAndTheSamePeopleInTheSameRoles) {
  const std::string company(kCompanyName);
  for (const Language& l : kLanguages) {
    SCOPED_TRACE(kStoryLanguageNames[static_cast<size_t>(l.language)]);
    const auto& ending = *StoryTablesOf(l.language).endingLines;
    // The production page.
    std::vector<std::string> production;
    for (int k = 0; k < kEndingLinesPerPage; ++k)
      production.push_back(ending[5 * kEndingLinesPerPage + k]);
    auto onProductionPage = [&](const std::string& words) {
      for (const std::string& line : production)
        if (Contains(line.c_str(), words)) return true;
      return false;
    };
    // The logo clip draws the same name (the mark and the words under it).
    EXPECT_TRUE(Contains(l.prologue[0], company)) << l.prologue[0];
    EXPECT_TRUE(onProductionPage(company));
    for (size_t i = 1; i < kCreditLineCount; ++i) {
      const auto [role, name] = RoleAndName(l.prologue[i]);
      ASSERT_FALSE(role.empty() || name.empty()) << l.prologue[i];
      EXPECT_TRUE(onProductionPage(role)) << l.prologue[i];
      EXPECT_TRUE(onProductionPage(name)) << l.prologue[i];
    }
  }
  EXPECT_EQ(company, std::string(kCompanyMark) + " " + std::string(kCompanyWorks));
}

}  // namespace
