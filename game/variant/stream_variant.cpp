// `tarvola-stream`: music streamed by a timer, effects as multi-copy controls.
#include "game/variant/build_variant.h"

// Fills the record for the program that waits in counter ticks and empties the message queue each
// pass. Its credits use 1 + 3 + 3 + 2 = 9 text entries, 0 to 8; the layout has an empty entry
// before the story, which therefore begins at 10.
const BuildVariant buildVariant = {
    .programName = "tarvola-stream",
    .programSummary =
        "tarvola-stream: Tarvola, the 2D action-adventure game, with its sound streamed",
    .waitClock = WaitClock::kCounterTicks,
    .blitWaitFlag = false,
    .drainMessageQueue = true,
    .defaultSlowdown = 0,
    .logoHold = 17000000,
    .openingHold = 35000000,
    .firstCreditHold = 1000000,
    .prologueSourceLeft = 1,
    .prologueSourceTop = 1,
    .prologueSourceRight = 639,
    .prologueSourceBottom = 479,
    .prologueLayout = PrologueLayout::kEmptyEntryBeforeStory,
    .creditLineCounts = {1, 3, 3, 2},
    .firstStoryEntry = 10,
    .prologueFramesPumpAndTestEsc = false,
    .titlePumpsMessages = false,
    .titleLoadsLeaveSoundFirst = true,
    .remarkFirstWait = 4000000,
    .runnerSoundBothWays = true,
};
