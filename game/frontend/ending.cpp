// The ending: eight pages fade in over the ending picture, stand for eight
// seconds (Space or button 1 cuts that short) and fade out.
#include "game/frontend/ending.h"

#include "engine/audio/sound.h"
#include "engine/display/display.h"
#include "engine/display/drawing.h"
#include "engine/display/zgf_loader.h"
#include "engine/input/waits.h"
#include "game/content/story_language.h"
#include "game/stage/game_state.h"
#include "game/stage/stage_common.h"

namespace {

constexpr int kLineX = 130, kFirstLineY = 170, kLineSpacing = 27;

// One frame of a page at fade level v: the picture, then each line twice,
// outlined in a darker blue and plain in grey.
void DrawEndingFrame(WindowHandle window, const SurfaceHandle& picture, int page, int v) {
  CopyFullScreen(picture);
  for (int k = 0; k < kEndingLinesPerPage; ++k) {
    const char* line = (*Story().endingLines)[page * kEndingLinesPerPage + k];
    const int y = kFirstLineY + kLineSpacing * k;
    DrawOutlined(window, kLineX, y, line, PackRgb565(v - 200, v - 200, v), PackRgb565(v, v, v));
  }
  FlipScreen();
}

// Returns false when the program must end.
bool PlayPage(WindowHandle window, const SurfaceHandle& picture, int page) {
  for (int v = 0; v <= 240; v += 20) {
    if (StageMustEnd()) return false;
    DrawEndingFrame(window, picture, page, v);
  }
  WaitSkippable(8000000);
  for (int v = 255; v >= 15; v -= 20) {
    if (StageMustEnd()) return false;
    DrawEndingFrame(window, picture, page, v);
  }
  return true;
}

}  // namespace

void PlayEnding(WindowHandle window) {
  StopMusic();
  // From here on the game is finished, whatever happens.
  gameState.stageEnd = 1;
  gameState.quitFlag = 1;
  if (StageMustEnd()) return;
  SurfaceHandle picture;
  LoadZgf(window, ".\\stn101\\end.stg", picture, 1);
  LoadMusic(".\\stn101\\ending.bgm");
  PlayMusic();
  bool finished = true;
  for (int page = 0; page < kEndingPages && finished; ++page) {
    finished = PlayPage(window, picture, page);
  }
  if (finished) WaitSkippable(5000000);
  StopMusic();
  picture.reset();
}
