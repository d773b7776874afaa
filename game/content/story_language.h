// The language the story is told in, and the text tables of each. The game
// picks one language at start-up and draws every story line from its tables;
// Korean is the default.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "game/content/ending_text.h"
#include "game/content/prologue_text.h"
#include "game/content/scene_messages.h"
#include "game/content/stage_labels.h"
#include "game/content/talk_text.h"

enum class StoryLanguage : int { kKorean = 0, kEnglish = 1 };
inline constexpr int kStoryLanguages = 2;

// As --lang and the settings file name them, in the order of StoryLanguage.
inline constexpr std::array<const char*, kStoryLanguages> kStoryLanguageNames = {"ko", "en"};

// Every text table of a language. The prologue's table comes in the two
// layouts the programs draw it from (see PrologueTable).
struct StoryTables {
  const std::array<TalkGroup, kTalkGroups>* talkTable;
  const std::array<const char*, 2>* speakerNames;
  const std::array<const char*, kSceneMessageCount>* sceneMessages;
  const std::array<const char*, kEndingPages * kEndingLinesPerPage>* endingLines;
  const StageLabels* labels;
  const std::array<const char*, kPrologueEntries>* prologueLines;
  const std::array<const char*, kStreamPrologueEntries>* streamPrologueLines;
};

// How a program lays out the prologue's table: the credit lines and then the
// story pages, or (tarvola-stream) one empty entry between them.
enum class PrologueLayout : int { kCreditsThenStory, kEmptyEntryBeforeStory };
std::span<const char* const> PrologueTable(const StoryTables& tables, PrologueLayout layout);

// The compiled tables of a language.
const StoryTables& StoryTablesOf(StoryLanguage language);
// Tables that stand for a language's compiled ones in Story() (a mod's text
// file); null goes back to the compiled tables.
void SetStoryTables(StoryLanguage language, const StoryTables* tables);

// The language of this run; Korean unless SelectStoryLanguage chose another.
StoryLanguage CurrentStoryLanguage();
void SelectStoryLanguage(StoryLanguage language);
// The tables of CurrentStoryLanguage().
const StoryTables& Story();

// The language a name stands for ("ko", "en"); false for any other name.
bool StoryLanguageNamed(std::string_view name, StoryLanguage& language);
