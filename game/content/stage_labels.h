// The stage's own labels: the combat levels' title cards and the exit
// question. The Korean story keeps them as the system writes them; the
// English story has them as an English writer would, in the same places.
#pragma once

#include <cstddef>

struct StageLabels {
  // Title cards: the lobby's at (200, 200) over a band of 27 columns, the
  // combat levels' at (150, 200) over a band of 46.
  const char* lobbyTitle;
  const char* elevatorHallTitle;
  const char* b70FloorTitle;
  const char* powerPassageTitle;
  const char* systemHallTitle;
  // The exit question and its answer line: before + quit key + between +
  // resume key + after. The key names are those of the keys that answer;
  // with no key remapped, quitKey and resumeKey.
  const char* exitQuestion;
  const char* answerBefore;
  const char* answerBetween;
  const char* answerAfter;
  const char* quitKey;
  const char* resumeKey;
  // A remapped key's name is written in capitals, as quitKey is.
  bool capitalKeyNames;
  // The question's two lines take a dark outline (they stand over bright
  // pictures, a red awning), instead of the system's pink one.
  bool darkExitOutline;
};

extern const StageLabels kSystemStageLabels;
extern const StageLabels kEnglishStageLabels;

// Longest key name the answer line takes; a longer one, or one that is not
// plain ASCII, stands as quitKey or resumeKey (the game's own key still
// answers).
inline constexpr size_t kAnswerKeyNameLimit = 12;
