// `tarvola`: music through looping tracks, effects through slots.
#include "game/variant/build_variant.h"

// Fills the record for the program that waits in milliseconds and takes one message a pass. Its
// credit screens use 1 + 3 + 2 + 3 = 9 text entries, 0 to 8, so the story begins at 9; change the
// counts and `firstStoryEntry` together.
const BuildVariant buildVariant = {
    .programName = "tarvola",
    .programSummary = "tarvola: Tarvola, a 2D action-adventure game (Korean story, English menus)",
    .waitClock = WaitClock::kMilliseconds,
    .blitWaitFlag = true,
    .drainMessageQueue = false,
    .defaultSlowdown = 200,
    .logoHold = 12000000,
    .openingHold = 30000000,
    .firstCreditHold = 2000000,
    .prologueSourceLeft = 1,
    .prologueSourceTop = 1,
    .prologueSourceRight = 640,
    .prologueSourceBottom = 480,
    .prologueLayout = PrologueLayout::kCreditsThenStory,
    .creditLineCounts = {1, 3, 2, 3},
    .firstStoryEntry = 9,
    .prologueFramesPumpAndTestEsc = true,
    .titlePumpsMessages = true,
    .titleLoadsLeaveSoundFirst = false,
    .remarkFirstWait = 500000,
    .runnerSoundBothWays = false,
};
