/*
 * Gives the scenes their common frame work: joined keyboard and pad input, the hero's walk, title
 * cards, music, the exit question and copies to the back surface. The hero's place lives in
 * gameState and his pictures in stage.spriteRecords; walking changes both, and DrawHero joins them
 * when it draws. Drawing goes to the back surface and is seen only after FlipScreen. Scenes ask
 * StageMustEnd around their waits and loops and return when it is true, since it only sets flags
 * and cannot leave a scene for them.
 */
#include "game/stage/stage_common.h"

#include <algorithm>
#include <cctype>

#include "engine/audio/sound.h"
#include "engine/display/blit.h"
#include "engine/display/drawing.h"
#include "engine/display/pixel_rows.h"
#include "engine/input/keys.h"
#include "engine/platform/key_remap.h"
#include "engine/platform/messages.h"
#include "engine/platform/platform.h"
#include "engine/text/draw_string.h"
#include "game/content/story_language.h"
#include "game/stage/game_state.h"
#include "game/stage/stage_resources.h"
#include "game/variant/build_variant.h"

using platform::VK_CONTROL;
using platform::VK_DOWN;
using platform::VK_ESCAPE;
using platform::VK_LEFT;
using platform::VK_RIGHT;
using platform::VK_SPACE;

bool InputLeft(const JoyInfo& joy) { return KeyHeld(VK_LEFT) || JoyLeft(joy); }
bool InputRight(const JoyInfo& joy) { return KeyHeld(VK_RIGHT) || JoyRight(joy); }
bool InputDown(const JoyInfo& joy) { return KeyHeld(VK_DOWN) || JoyDown(joy); }
// The pad's buttons are compared as one whole value, so 1 fires and 2 runs, but a value of 3 does
// neither.
bool InputFire(const JoyInfo& joy) { return KeyHeld(VK_CONTROL) || joy.wButtons == 1; }
bool InputRun(const JoyInfo& joy) { return KeyPressedOrHeld(VK_SPACE) || joy.wButtons == 2; }
bool InputAdvance(const JoyInfo& joy) { return KeyHeld(VK_SPACE) || joy.wButtons == 1; }
bool InputEscape(const JoyInfo& joy) { return KeyHeld(VK_ESCAPE) || joy.wButtons == 12; }

// Changes the picture on the call where the counter passes (10 - walkSpeed) / 3: at speed 4 the
// limit is 2, so every third call; from speed 8 up, every call. The frame must come in between 0
// and 14, because only exactly 15 wraps.
void AdvanceWalkFrame(SpriteRecord& record, int32_t& counter) {
  counter += 1;
  if (counter > (10 - gameState.walkSpeed) / 3) {
    counter = 0;
    record.frame += 1;
  }
  if (record.frame == 15) record.frame = 0;
}

// Moves the hero without checking any edge; the scenes test heroX themselves. With both directions
// held a scene calls this twice: the moves cancel out and he ends up facing right.
void WalkStep(int32_t direction, WalkState& walk) {
  const bool left = direction == kFacingLeft;
  gameState.heroX += left ? -gameState.walkSpeed : gameState.walkSpeed;
  const int32_t pose = left ? kPoseWalkLeft : kPoseWalkRight;
  AdvanceWalkFrame(stage.spriteRecords[pose], walk.counter);
  walk.facing = left ? kFacingLeft : kFacingRight;
  walk.pose = pose;
}

// Scenes call this before WalkStep, which then puts a walking pose in its place; in the other
// order he would never be seen to walk.
void StandStill(WalkState& walk) {
  stage.spriteRecords[kPoseStand].frame = walk.facing == kFacingLeft ? 1 : 0;
  walk.pose = kPoseStand;
}

void DrawHero(WindowHandle window, int32_t pose) {
  SpriteRecord& record = stage.spriteRecords[pose];
  record.x = gameState.heroX;
  record.y = gameState.heroY;
  DrawSprite(window, record);
}

namespace {

// Rows of the darkened band behind a title (inclusive).
constexpr int kTitleBandTop = 195;
constexpr int kTitleBandBottom = 221;

void DarkenTitleBand(WindowHandle window, TitleBand band) {
  int pitch = 0;
  uint16_t* pixels = LockBackSurface(window, pitch);
  if (!pixels) return;
  const int first = std::max(band.first, 0);
  const int last = std::min(band.last, display.screenWidth - 1);
  for (int y = kTitleBandTop; y <= kTitleBandBottom; ++y) {
    uint16_t* row = pixels + static_cast<size_t>(y) * (pitch / 2);
    if (first <= last) MaskPixels(row + first, last - first + 1, 0x00FF, 0x0100);
  }
  UnlockBackSurface(window);
}

// In DirectDraw the wait flag makes a copy wait for a busy blitter instead of returning at once
// with an error.
uint32_t StageCopyFlags(bool keyed) {
  uint32_t flags = keyed ? DDBLTFAST_SRCCOLORKEY : DDBLTFAST_NOCOLORKEY;
  if (buildVariant.blitWaitFlag) flags |= DDBLTFAST_WAIT;
  return flags;
}

int StageCopy(int x, int y, const SurfaceHandle& source, const Rect& rect, bool keyed) {
  // A scroll offset of 0 or 640 leaves one half of a scenery pair empty.
  if (rect.right <= rect.left || rect.bottom <= rect.top) return 0;
  return BltFast(display.backSurface, x, y, source, rect, StageCopyFlags(keyed));
}

}  // namespace

void DrawOutlined(WindowHandle window, int x, int y, const char* text, int32_t outline,
                  int32_t plain) {
  DrawString(window, x, y, text, outline, Outline, display.backSurface);
  DrawString(window, x, y, text, plain, Plain, display.backSurface);
}

// The card fades in and out over 199 calls: from 0 the colour climbs by 2 to 198 at count 99, then
// falls by 2 a call. The caller keeps both values between frames. When not shown, the count still
// runs but the colour stays. Holding the count at 220 gives scenes a fixed value to wait for.
void DrawTitleCard(WindowHandle window, int32_t& counter, int32_t& colour, int x, int y,
                   TitleBand band, const char* text, bool shown) {
  counter += 1;
  if (counter < 200 && shown) {
    DarkenTitleBand(window, band);
    colour += counter < 100 ? 2 : -2;
    DrawOutlined(window, x, y, text, PackRgb565(colour, colour - 100, colour),
                 PackRgb565(colour, colour, colour));
  }
  if (counter > 220) counter = 220;
}

// A scene that wants the music already playing returns here at once, so the tune runs on across
// scene changes. A value other than kHotelMusic loads the second tune.
void StartSceneMusic(int32_t music) {
  if (gameState.currentMusic == music) return;
  LoadMusic(music == kHotelMusic ? ".\\stn101\\bgm01.bgm" : ".\\stn101\\bgm02.bgm");
  PlayMusic();
  gameState.currentMusic = music;
}

bool RefillChord() {
  return KeyHeld(platform::VK_HOME) && KeyPressedOrHeld(platform::VK_SHIFT) &&
         KeyPressedOrHeld(platform::VK_F2) && KeyPressedOrHeld(platform::VK_F3);
}

// The scene supplies the key that differs, such as Insert at the taxi stop or Delete in the
// elevator hall.
bool SceneSkipChord(int vk) {
  return KeyHeld(vk) && KeyPressedOrHeld(platform::VK_SHIFT) &&
         KeyPressedOrHeld(platform::VK_END) && KeyPressedOrHeld(platform::VK_F4);
}

// Looks only at the program's end and the fatal error, not at the flags it sets. After ConfirmExit
// answers kQuit it can still say false, so the caller has to return by itself.
bool StageMustEnd() {
  if (!platform::ProgramEndRequested() && !display.fatalErrorShown) return false;
  gameState.stageEnd = 1;
  gameState.quitFlag = 1;
  return true;
}

namespace {

// The exit question stands on a dark panel, so that whatever the frame shows
// there (a level's title card fading at the same place) cannot show through
// its letters: the pixels behind both lines keep a sixteenth of their light.
void DarkenExitPanel(WindowHandle window) {
  int pitch = 0;
  uint16_t* pixels = LockBackSurface(window, pitch);
  if (!pixels) return;
  for (int y = kExitPanel.top; y < kExitPanel.bottom; ++y) {
    uint16_t* row = pixels + static_cast<size_t>(y) * (pitch / 2);
    for (int x = kExitPanel.left; x < kExitPanel.right; ++x) {
      // The mask removes bits that the shift pushed into a neighbouring channel: white, 0xFFFF,
      // becomes 0x0FFF and then 0x0861.
      row[x] = static_cast<uint16_t>((row[x] >> 4) & 0x0861);
    }
  }
  UnlockBackSurface(window);
}

}  // namespace

std::string ExitAnswerLine(const StageLabels& labels, const std::string& quitKeyName,
                           const std::string& resumeKeyName) {
  // A name the half-width font cannot draw (a byte from 0x80 up would be
  // taken for Hangul), or too long for the line, gives way to the labels'
  // own name: that key still answers.
  auto shown = [&](const std::string& name, const char* own) {
    const bool drawable =
        !name.empty() && name.size() <= kAnswerKeyNameLimit &&
        std::all_of(name.begin(), name.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
    if (!drawable) return std::string(own);
    std::string written = name;
    if (labels.capitalKeyNames) {
      for (char& c : written) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return written;
  };
  // Starting from a std::string makes each + join text; two bare char pointers could not be added.
  return std::string(labels.answerBefore) + shown(quitKeyName, labels.quitKey) +
         labels.answerBetween + shown(resumeKeyName, labels.resumeKey) + labels.answerAfter;
}

// The question is drawn once and then waits for a key. Control is tested before Space, so holding
// both quits. Resuming leaves the music and the flags as they were.
ExitAnswer ConfirmExit(WindowHandle window) {
  if (StageMustEnd()) return ExitAnswer::kQuit;
  DarkenExitPanel(window);
  const StageLabels& labels = *Story().labels;
  // Dark as the system's spoken lines, where the labels ask for it.
  const int32_t outline = labels.darkExitOutline ? 0x1111 : PackRgb565(155, 55, 155);
  const int32_t plain = PackRgb565(255, 255, 255);
  const std::string answers = ExitAnswerLine(labels, platform::RemappedKeyName(VK_CONTROL),
                                             platform::RemappedKeyName(VK_SPACE));
  DrawOutlined(window, 150, 200, labels.exitQuestion, outline, plain);
  DrawOutlined(window, 150, 240, answers.c_str(), outline, plain);
  FlipScreen();
  for (;;) {
    if (StageMustEnd()) return ExitAnswer::kQuit;
    JoyInfo joy;
    ReadJoystick(0, joy);
    if (KeyHeld(VK_CONTROL) || joy.wButtons == 1) break;
    if (KeyHeld(VK_SPACE) || joy.wButtons == 2) return ExitAnswer::kResume;
    // Nothing is drawn while the question waits; the shown picture is
    // presented again so the window stays painted.
    platform::RefreshDisplay();
    platform::PumpEvents();
  }
  StopMusic();
  gameState.stageEnd = 1;
  gameState.quitFlag = 1;
  return ExitAnswer::kQuit;
}

int CopyToBack(int x, int y, const SurfaceHandle& source, const Rect& rect) {
  return StageCopy(x, y, source, rect, false);
}
int CopyToBackKeyed(int x, int y, const SurfaceHandle& source, const Rect& rect) {
  return StageCopy(x, y, source, rect, true);
}
// Copies without a colour key, so the picture covers what the previous frame left and scenes that
// begin with it need no clearing.
int CopyFullScreen(const SurfaceHandle& source) {
  return StageCopy(0, 0, source, Rect{0, 0, 640, 480}, false);
}
