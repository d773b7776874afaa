// `tarvola`: music through looping tracks, effects through slots.
#include "game/variant/build_variant.h"

const BuildVariant buildVariant = {
    .programName = "tarvola",
    .waitClock = WaitClock::kMilliseconds,
    .blitWaitFlag = true,
    .drainMessageQueue = false,
    .defaultSlowdown = 200,
    .logoHold = 0,  // filled in with the opening
    .openingHold = 0,
    .firstCreditHold = 0,
    .prologueSourceLeft = 0,
    .prologueSourceTop = 0,
    .prologueSourceRight = 640,
    .prologueSourceBottom = 480,
    .prologueFramesPumpAndTestEsc = true,
    .titlePumpsMessages = true,
    .titleLoadsLeaveSoundFirst = false,
    .topMenuOneShotFlag = true,
    .remarkFirstWait = 500000,
    .runnerSoundBothWays = false,
};
