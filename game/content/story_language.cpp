/*
 * Picks the text tables the story is drawn from. Story() looks up the selected language anew on
 * each call, taking its replacement tables if set and the compiled ones otherwise, so language and
 * replacements can be set in either order. A reference obtained earlier does not follow a later
 * change.
 */
#include "game/content/story_language.h"

namespace {

constexpr std::array<StoryTables, kStoryLanguages> kTables = {{
    {&TalkTable, &speakerNames, &sceneMessages, &EndingLines, &kSystemStageLabels, &PrologueLines,
     &StreamPrologueLines},
    {&EnglishTalkTable, &englishSpeakerNames, &englishSceneMessages, &EnglishEndingLines,
     &kEnglishStageLabels, &EnglishPrologueLines, &EnglishStreamPrologueLines},
}};

StoryLanguage storyLanguage = StoryLanguage::kKorean;
// Borrowed pointers: whoever sets one keeps its tables alive until the slot is changed or cleared.
std::array<const StoryTables*, kStoryLanguages> replacedTables{};

}  // namespace

const StoryTables& StoryTablesOf(StoryLanguage language) {
  return kTables[static_cast<size_t>(language)];
}

std::span<const char* const> PrologueTable(const StoryTables& tables, PrologueLayout layout) {
  if (layout == PrologueLayout::kEmptyEntryBeforeStory) return *tables.streamPrologueLines;
  return *tables.prologueLines;
}

StoryLanguage CurrentStoryLanguage() { return storyLanguage; }

void SelectStoryLanguage(StoryLanguage language) { storyLanguage = language; }

void SetStoryTables(StoryLanguage language, const StoryTables* tables) {
  replacedTables[static_cast<size_t>(language)] = tables;
}

const StoryTables& Story() {
  const StoryTables* replaced = replacedTables[static_cast<size_t>(storyLanguage)];
  return replaced ? *replaced : StoryTablesOf(storyLanguage);
}

// The match is exact, so "EN" fails; on failure the caller's language is left untouched.
bool StoryLanguageNamed(std::string_view name, StoryLanguage& language) {
  for (int i = 0; i < kStoryLanguages; ++i) {
    if (name == kStoryLanguageNames[static_cast<size_t>(i)]) {
      language = static_cast<StoryLanguage>(i);
      return true;
    }
  }
  return false;
}
