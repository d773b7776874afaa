#include "game/content/story_language.h"

namespace {

constexpr std::array<StoryTables, kStoryLanguages> kTables = {{
    {&TalkTable, &speakerNames, &sceneMessages, &EndingLines, &kSystemStageLabels},
    {&EnglishTalkTable, &englishSpeakerNames, &englishSceneMessages, &EnglishEndingLines,
     &kEnglishStageLabels},
}};

StoryLanguage storyLanguage = StoryLanguage::kKorean;

}  // namespace

const StoryTables& StoryTablesOf(StoryLanguage language) {
  return kTables[static_cast<size_t>(language)];
}

StoryLanguage CurrentStoryLanguage() { return storyLanguage; }

void SelectStoryLanguage(StoryLanguage language) { storyLanguage = language; }

const StoryTables& Story() { return StoryTablesOf(storyLanguage); }

bool StoryLanguageNamed(std::string_view name, StoryLanguage& language) {
  for (int i = 0; i < kStoryLanguages; ++i) {
    if (name == kStoryLanguageNames[static_cast<size_t>(i)]) {
      language = static_cast<StoryLanguage>(i);
      return true;
    }
  }
  return false;
}
