#include "game/frontend/title.h"

#include "engine/audio/sound.h"
#include "engine/display/blit.h"
#include "engine/display/display.h"
#include "engine/display/zgf_loader.h"
#include "engine/input/joystick.h"
#include "engine/input/keys.h"
#include "game/content/picture_pieces.h"
#include "game/frontend/effect_volume.h"
#include "game/frontend/opening.h"
#include "game/frontend/screen.h"
#include "game/variant/build_variant.h"

namespace {

constexpr Rect kLogoRect = PieceRect<Rect>(kTitleLogo);
constexpr Rect kPromptRect = PieceRect<Rect>(kTitlePrompt);
constexpr const char* kLeaveSound = ".\\common\\cursormv.snd";

// The title's counters: scroll offset 1..640, completed passes 0..3, blink
// counter 0..30.
struct TitleCounters {
  int32_t scroll = 1;
  int32_t passes = 0;
  int32_t blink = 0;
  bool promptShown = true;
};

// Moves the counters on by one frame. True when the idle time has run out
// and the opening is to be played again.
bool AdvanceTitle(TitleCounters& c) {
  bool replay = false;
  if (++c.scroll > kTitleScrollWidth) {
    c.scroll = 1;
    // Tested after the increment: with passes running 0..3, the fourth wrap starts the opening,
    // 2560 frames after the counters began.
    if (++c.passes > kTitlePassesBeforeOpening) {
      c.passes = 0;
      replay = true;
    }
  }
  ++c.blink;
  if (c.blink >= kPromptShownFrames) c.promptShown = false;
  // This comes after the hiding test, which the last count also meets, so the prompt is back on in
  // the very frame the cycle restarts.
  if (c.blink >= kPromptCycleFrames) {
    c.blink = 0;
    c.promptShown = true;
  }
  return replay;
}

void DrawTitle(const TitleCounters& c, const SurfaceHandle& band, const SurfaceHandle& title) {
  // The band of rows 5 to 474 moves one pixel left a frame and wraps.
  BltFast(display.backSurface, 0, 5, band, Rect{c.scroll, 5, 640, 475}, DDBLTFAST_NOCOLORKEY);
  // At scroll 100 the first copy puts columns 100 to 639 at x 0 and this one puts columns 0 to 99
  // at x 540; at 640 this copy alone fills the width.
  BltFast(display.backSurface, 640 - c.scroll, 5, band, Rect{0, 5, c.scroll, 475},
          DDBLTFAST_NOCOLORKEY);
  // Drawn after the band, whose copies ignore the colour key and would cover it.
  BltFast(display.backSurface, 70, 50, title, kLogoRect, DDBLTFAST_SRCCOLORKEY);
  if (c.promptShown) {
    BltFast(display.backSurface, 115, 300, title, kPromptRect, DDBLTFAST_SRCCOLORKEY);
  }
}

}  // namespace

void ShowTitle(WindowHandle window, ProgramInstance instance) {
  if (ScreenMustEnd()) return;
  SurfaceHandle band, title;
  LoadZgf(window, ".\\stn001\\titlebg1.stg", band, 0);
  LoadZgf(window, ".\\stn001\\title.stg", title, 1);
  LoadMusic(".\\stn001\\title.bgm");
  PlayMusic();
  EffectHandle leave = kNoEffect;
  if (buildVariant.titleLoadsLeaveSoundFirst) leave = LoadGameEffect(window, kLeaveSound);
  TraceScreen("title");

  TitleCounters counters;
  // The title takes Space and button 1 only once both have been up while it
  // shows: the press that skipped the opening clip is still down when the
  // title first draws, and must not leave it unseen.
  bool skipHeldOver = true;
  for (;;) {
    if (buildVariant.titlePumpsMessages) PumpOneMessage();
    if (AdvanceTitle(counters)) {
      StopMusic();
      PlayOpening(window, instance);
      if (ScreenMustEnd()) break;
      PlayMusic();
      TraceScreen("title");
      skipHeldOver = true;
    }
    if (ScreenMustEnd()) break;
    DrawTitle(counters, band, title);
    FlipScreen();
    ClearBackSurface(window);
    JoyInfo reading;
    ReadJoystick(0, reading);
    const bool spaceHeld = KeyHeld(platform::VK_SPACE);
    if (skipHeldOver) {
      if (!spaceHeld && (reading.wButtons & 1) == 0) skipHeldOver = false;
    } else if (spaceHeld || reading.wButtons == 1) {
      break;
    }
  }
  StopMusic();
  if (!ScreenMustEnd()) {
    if (!buildVariant.titleLoadsLeaveSoundFirst) leave = LoadGameEffect(window, kLeaveSound);
    PlayEffect(window, leave);
  }
}
