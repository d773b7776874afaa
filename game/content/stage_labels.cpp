/*
 * Fills the two fixed label sets that the story tables point at, one for each story language.
 * String literals back the pointers, so they hold for the whole run.
 */
#include "game/content/stage_labels.h"

// With no key remapped the answer pieces join to "   YES(CTRL or B1) / NO(SPACE or B2)", so the
// spaces and brackets at their ends are part of the layout. The initialisers must follow the field
// order of the struct.
const StageLabels kSystemStageLabels = {
    .lobbyTitle = "Part I-I : Oklas Hotel",
    .elevatorHallTitle = "Part I-II : Mainterm Center 152th floor.",
    .b70FloorTitle = "Part I-III : Mainterm Center B70th floor.",
    .powerPassageTitle = "Part I-IV : Macroframe Power Passage.",
    .systemHallTitle = "   Part I-V : Macroframe I system!!!   ",
    .exitQuestion = "Do you want exit to WINDOWS?",
    .answerBefore = "   YES(",
    .answerBetween = " or B1) / NO(",
    .answerAfter = " or B2)",
    .quitKey = "CTRL",
    .resumeKey = "SPACE",
    .capitalKeyNames = true,
    .darkExitOutline = false,
};

// Within the system's byte counts: the last title drops a trailing space,
// which draws nothing.
const StageLabels kEnglishStageLabels = {
    .lobbyTitle = "Part I-I : Oklas Hotel",
    .elevatorHallTitle = "Part I-II : Mainterm Center 152nd floor.",
    .b70FloorTitle = "Part I-III : Mainterm Center floor B70.",
    .powerPassageTitle = "Part I-IV : Macroframe Power Passage.",
    .systemHallTitle = "   Part I-V : The Macroframe I System  ",
    .exitQuestion = "Do you really want to quit?",
    .answerBefore = "   YES (",
    .answerBetween = ", B1) / NO (",
    .answerAfter = ", B2)",
    .quitKey = "Ctrl",
    .resumeKey = "Space",
    .capitalKeyNames = false,
    .darkExitOutline = true,
};
