/*
 * Gathers the header's piece constants into one static array and exposes it as a span.
 */
#include "game/content/picture_pieces.h"

namespace {
// A piece added to the header must be named here too to be listed.
constexpr PicturePiece kPieces[] = {kTitleLogo,    kTitlePrompt,       kSwitchOff,
                                    kSwitchOn,     kSliderKnob,        kTalkFrame,
                                    kHeroPortrait, kCompanionPortrait, kCompanionFigure,
                                    kWallet,       kSystemMachine,     kSystemDestroyed};
}  // namespace

std::span<const PicturePiece> PicturePieces() { return kPieces; }
