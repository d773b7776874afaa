#include "game/frontend/opening.h"

#include <algorithm>

#include "engine/display/blit.h"
#include "engine/display/display.h"
#include "engine/display/drawing.h"
#include "engine/display/zgf_loader.h"
#include "engine/input/keys.h"
#include "engine/input/waits.h"
#include "engine/platform/platform.h"
#include "engine/text/draw_string.h"
#include "game/content/story_language.h"
#include "game/frontend/screen.h"
#include "game/variant/build_variant.h"

namespace {

struct TextPlace {
  int x, y;
};

// The lines of one prologue screen and where they go.
struct PrologueScreen {
  bool credit;  // credit screens fade over 51/52 frames, pages over 13/13
  int firstEntry;
  int lineCount;
  TextPlace places[12];
  uint64_t hold;
};

// Credit screens draw every outline first, then every bright pass; a page
// draws both passes of a line before the next line.
void DrawScreenText(WindowHandle window, const PrologueScreen& screen, int32_t level) {
  const int32_t dim = screen.credit ? 150 : 200;
  const int32_t outline = PackRgb565(level - dim, level - dim, level);
  const int32_t bright = PackRgb565(level, level, level);
  const std::span<const char* const> lines = PrologueTable(Story(), buildVariant.prologueLayout);
  auto draw = [&](int k, int32_t colour, int32_t style) {
    const size_t entry = static_cast<size_t>(screen.firstEntry + k);
    if (entry >= lines.size()) return;
    DrawString(window, screen.places[k].x, screen.places[k].y, lines[entry], colour, style,
               display.backSurface);
  };
  if (screen.credit) {
    for (int k = 0; k < screen.lineCount; ++k) draw(k, outline, Outline);
    for (int k = 0; k < screen.lineCount; ++k) draw(k, bright, Plain);
  } else {
    for (int k = 0; k < screen.lineCount; ++k) {
      draw(k, outline, Outline);
      draw(k, bright, Plain);
    }
  }
}

bool EscHeld() { return KeyHeld(platform::VK_ESCAPE); }

// Everything one run of the prologue needs.
struct PrologueRun {
  WindowHandle window;
  SurfaceHandle picture;
};

// One frame of a fade. False when the prologue is to end (Esc, or the
// program is ending). escAfterFlip: the very first fade tests Esc at the
// end of its frame instead of before drawing.
bool FadeFrame(PrologueRun& run, const PrologueScreen& screen, int32_t level, bool escAfterFlip) {
  if (ScreenMustEnd()) return false;
  const bool framesTestEsc = buildVariant.prologueFramesPumpAndTestEsc;
  if (framesTestEsc) {
    PumpOneMessage();
    if (!escAfterFlip && EscHeld()) return false;
  }
  const Rect source{buildVariant.prologueSourceLeft, buildVariant.prologueSourceTop,
                    buildVariant.prologueSourceRight, buildVariant.prologueSourceBottom};
  BltFast(display.backSurface, 0, 0, run.picture, source,
          DDBLTFAST_NOCOLORKEY | (buildVariant.blitWaitFlag ? uint32_t{DDBLTFAST_WAIT} : 0u));
  DrawScreenText(run.window, screen, level);
  FlipScreen();
  if (framesTestEsc && escAfterFlip && EscHeld()) return false;
  return !ScreenMustEnd();
}

bool Fade(PrologueRun& run, const PrologueScreen& screen, const FadeRun& fade, bool first) {
  for (int i = 0; i < fade.frames; ++i) {
    if (!FadeFrame(run, screen, fade.first + i * fade.step, first)) return false;
  }
  return true;
}

// The Esc test between two fades.
bool GoOn() { return !EscHeld() && !ScreenMustEnd(); }

// Fade in, Esc test, hold, fade out, and after a credit screen another Esc
// test. False when the prologue ends here.
bool ShowScreen(PrologueRun& run, const PrologueScreen& screen, bool first) {
  if (!Fade(run, screen, screen.credit ? kCreditFadeIn : kPageFadeIn, first)) return false;
  if (!GoOn()) return false;
  WaitSkippable(screen.hold);
  if (!Fade(run, screen, screen.credit ? kCreditFadeOut : kPageFadeOut, false)) return false;
  return !screen.credit || GoOn();
}

// The credit screens as this build splits its nine lines: screen 1 one line
// at (150, 200); screens 2 and 3 at y 180, 210, 250; screen 4 at y 190,
// 230, 270; as many places as the screen has lines.
PrologueScreen CreditScreen(int index, int firstEntry) {
  static constexpr TextPlace kPlaces[4][3] = {
      {{150, 200}, {150, 200}, {150, 200}},
      {{166, 180}, {166, 210}, {166, 250}},
      {{166, 180}, {166, 210}, {166, 250}},
      {{166, 190}, {166, 230}, {166, 270}},
  };
  PrologueScreen screen{};
  screen.credit = true;
  screen.firstEntry = firstEntry;
  screen.lineCount = std::min<int>(buildVariant.creditLineCounts[index], 3);
  for (int k = 0; k < 3; ++k) screen.places[k] = kPlaces[index][k];
  screen.hold = index == 0 ? buildVariant.firstCreditHold : kCreditHold;
  return screen;
}

PrologueScreen StoryPage(int page) {
  PrologueScreen screen{};
  screen.credit = false;
  screen.firstEntry = buildVariant.firstStoryEntry + 12 * page;
  screen.lineCount = 12;
  for (int k = 0; k < 12; ++k) screen.places[k] = {130, 80 + 27 * k};
  screen.hold = kPageHold;
  return screen;
}

void RunPrologueScreens(PrologueRun& run) {
  int entry = 0;
  for (int index = 0; index < 4; ++index) {
    const PrologueScreen screen = CreditScreen(index, entry);
    entry += buildVariant.creditLineCounts[index];
    if (!ShowScreen(run, screen, index == 0)) return;
  }
  for (int page = 0; page < 4; ++page) {
    if (!ShowScreen(run, StoryPage(page), false)) return;
  }
}

// A clip shown in a media window for a skippable while, then closed.
void PlayClip(WindowHandle window, ProgramInstance instance, const char* file, int x, int y,
              int width, int height, uint64_t hold) {
  MediaWindowHandle clip = CreateMediaWindow(window, instance, file);
  PlayMediaWindow(clip, x, y, width, height);
  WaitSkippable(hold);
  StopMediaWindow(clip);
  CloseMediaWindow(clip);
}

}  // namespace

void PlayOpening(WindowHandle window, ProgramInstance instance) {
  TraceScreen("logo");
  if (ScreenMustEnd()) return;
  PlayClip(window, instance, ".\\common\\logo.act", 0, 0, 640, 480, buildVariant.logoHold);
  if (ScreenMustEnd()) return;

  TraceScreen("prologue");
  PrologueRun run{window, nullptr};
  LoadZgf(window, ".\\stn001\\prologue.stg", run.picture, 0);
  MediaWindowHandle music = CreateMediaWindow(window, instance, ".\\stn001\\prologue.bgm");
  PlayMediaWindow(music, 0, 0, 1, 1);
  RunPrologueScreens(run);
  StopMediaWindow(music);
  CloseMediaWindow(music);
  run.picture.reset();
  if (ScreenMustEnd()) return;

  TraceScreen("opening clip");
  // The clip fills the middle 360 rows; the bars above and below are black,
  // not what is left of the prologue's picture.
  platform::BlankShownFrame();
  PlayClip(window, instance, ".\\stn001\\opening.act", 0, 60, 640, 360, buildVariant.openingHold);
}
