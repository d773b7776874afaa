#include "game/frontend/talk_box.h"

#include "engine/display/blit.h"
#include "engine/display/display.h"
#include "engine/display/pixel_rows.h"
#include "engine/text/draw_string.h"
#include "game/content/picture_pieces.h"
#include "game/content/story_language.h"
#include "game/stage/stage_resources.h"

namespace {

// The darkened band, inclusive; it stops five pixels inside the frame.
constexpr int kBandTop = 65, kBandBottom = 174;
constexpr int kBandLeft = 65, kBandRight = 574;
constexpr Rect kFrameRect = PieceRect<Rect>(kTalkFrame);
constexpr int kFrameX = 60, kFrameY = 60;
constexpr int kPortraitX = 70, kPortraitY = 50;
constexpr int kNameX = 100, kNameY = 150;
constexpr int32_t kNameColour = 0x5FF5;  // light green
constexpr int kTextX = 200;
constexpr int kTextY[kTalkLines] = {90, 115, 140};

// Writes a fixed high byte: red becomes 2 and green's upper bits 001, so the
// picture shows through dark and blue; a second call changes nothing.
void DarkenBand(WindowHandle window) {
  int pitch = 0;
  uint8_t* bytes = reinterpret_cast<uint8_t*>(LockBackSurface(window, pitch));
  if (!bytes) return;
  for (int y = kBandTop; y <= kBandBottom; ++y) {
    uint16_t* row = reinterpret_cast<uint16_t*>(bytes + static_cast<size_t>(y) * pitch);
    MaskPixels(row + kBandLeft, kBandRight - kBandLeft + 1, 0x00FF, 0x1100);
  }
  UnlockBackSurface(window);
}

}  // namespace

void ShowTalkBox(WindowHandle window, int group, int entry, int portrait) {
  DarkenBand(window);
  // The talk box copies without waiting for the blitter.
  BltFast(display.backSurface, kFrameX, kFrameY, stage.talkBoxSurface, kFrameRect,
          DDBLTFAST_SRCCOLORKEY);
  if (portrait == 1 || portrait == 2) {
    BltFast(display.backSurface, kPortraitX, kPortraitY, stage.talkBoxSurface,
            stage.portraitRects[portrait - 1], DDBLTFAST_SRCCOLORKEY);
    DrawString(window, kNameX, kNameY, (*Story().speakerNames)[portrait - 1], kNameColour, Plain,
               display.backSurface);
  }
  if (group < 0 || group >= kTalkGroups || entry < 0 || entry >= kTalkEntries) return;
  const TalkEntry& lines = (*Story().talkTable)[group][entry];
  for (int k = 0; k < kTalkLines; ++k) {
    if (lines[k])
      DrawString(window, kTextX, kTextY[k], lines[k], 0xFFFF, Plain, display.backSurface);
  }
}
