// Scene 7, the fight with the system: the system speaks, sweeps the hall with
// lasers and sends grabbers while the hero shoots at it; once destroyed it
// speaks again, a column of light takes the hero away and the ending runs.
#include <algorithm>

#include "engine/audio/sound.h"
#include "engine/display/drawing.h"
#include "engine/display/pixel_rows.h"
#include "engine/input/keys.h"
#include "engine/input/waits.h"
#include "engine/text/draw_string.h"
#include "game/content/picture_pieces.h"
#include "game/content/story_language.h"
#include "game/frontend/ending.h"
#include "game/frontend/talk_box.h"
#include "game/stage/assist.h"
#include "game/stage/combat.h"
#include "game/stage/combat_system.h"
#include "game/stage/enemies.h"
#include "game/stage/game_state.h"
#include "game/stage/pause.h"
#include "game/stage/scenes.h"
#include "game/stage/stage_common.h"
#include "game/stage/stage_resources.h"

// State shared by the steps of the fight. StartSystemFight replaces it whole, so nothing of an
// earlier try lasts into a new one.
SystemFight systemFight;

namespace {

constexpr Rect kSystemRect = PieceRect<Rect>(kSystemMachine);
constexpr int32_t kLineColour = 0x5FF5;
constexpr int32_t kLastLineColour = 0x55FF;

void StartSystemFight() {
  GameState& g = gameState;
  g.heroY = 297;
  g.worldX = g.heroX = 50;
  g.scrollX = 0;
  // The same reach that HitsOnSystem gives back to a shot that does not strike the system.
  g.shotLeftEnd = 10;
  g.shotRightEnd = 605;
  g.heroEnergy = kFullEnergy;
  ResetCombat(kSystemFightParams);  // facing right, pose 0, not firing, fight off
  systemFight = SystemFight{};
  StartSceneMusic(kCentreMusic);
}

// The twelve copies of the system's explosion, three frame counters apart.
void SystemExplosionStep(WindowHandle window) {
  SystemFight& s = systemFight;
  struct Burst {
    int counter, x, y;
  };
  static constexpr Burst kBursts[12] = {{0, 210, 100}, {1, 380, 200}, {2, 360, 300}, {0, 220, 250},
                                        {1, 280, 150}, {2, 350, 350}, {0, 240, 260}, {1, 320, 160},
                                        {2, 310, 360}, {0, 230, 240}, {1, 280, 140}, {2, 320, 340}};
  gameState.shotToggle = 0;
  // Bursts with the same counter show the same explosion picture. They are drawn before the
  // counters move on, and a counter passing 4 returns to 0, so the index stays within five
  // pictures. Only counter 2 sounds the bomb, once in five frames.
  for (const Burst& b : kBursts) {
    CopyToBackKeyed(b.x, b.y, stage.enemy1, stage.explosionRects[s.explosionFrames[b.counter]]);
  }
  for (int i = 0; i < 3; ++i) {
    s.explosionFrames[i] += 1;
    if (s.explosionFrames[i] > 4) {
      s.explosionFrames[i] = 0;
      if (i == 2) PlayEffect(window, stage.sfxBomb);
    }
  }
  // DrawHall has already chosen the machine's picture for this frame, so the wreck appears from
  // the next one. Clearing this also lets ScriptAdvance leave step 10.
  s.intact = 0;
  s.lasersOn = 0;
}

void DrawLine(WindowHandle window, int entry, int32_t colour) {
  DrawOutlined(window, 150, 200, (*Story().sceneMessages)[entry], 0x1111, colour);
}

// The step picks the message: 2 to 4 give entries 1 to 3, 11 to 17 give entries 4 to 10, and 19
// gives entry 11. Entry 0 is the wallet's line in the lobby room. Steps without a branch, such as
// 10 and 30, show nothing.
void ScriptDisplay(WindowHandle window) {
  const int32_t step = systemFight.scriptStep;
  if (step == 1) ShowTalkBox(window, 4, 0, 1);
  if (step >= 2 && step <= 4) DrawLine(window, step - 1, kLineColour);
  if (step == 5) ShowTalkBox(window, 5, 0, 1);
  if (step >= 11 && step <= 17) DrawLine(window, step - 7, kLineColour);
  if (step == 18) ShowTalkBox(window, 6, 0, 1);
  if (step == 19) DrawLine(window, 11, kLastLineColour);
  if (step == 20) ShowTalkBox(window, 7, 0, 1);
}

// A step lasts 101 frames once the timer restarts at 300: a hundred calls bring it to 500 and the
// next one passes the limit. While the system is intact the script is held at step 10 with the
// timer at 0, so after the explosion begins 251 calls go by before step 11. Past step 20 it rests
// at 30 and releases the closing light.
void ScriptAdvance() {
  SystemFight& s = systemFight;
  const int32_t next = s.scriptTimer + 1;
  s.scriptTimer += 2;
  if (next > 500) {
    s.scriptStep += 1;
    s.scriptTimer = 300;
  }
  if (s.scriptStep > 5 && s.intact) {
    s.scriptStep = 10;
    combat.controlsOn = 1;  // the fight is on
    s.scriptTimer = 0;
    s.lasersOn = 1;
  } else if (s.scriptStep > 20 && !s.intact) {
    s.scriptStep = 30;
    s.scriptTimer = 0;
    s.lightPending = 0;
    s.lasersOn = 0;
  }
}

void ClosingLightStep(WindowHandle window) {
  SystemFight& s = systemFight;
  if (s.lightPending) return;
  s.lightCounter += 1;
  // Only even counts draw the light, so it flickers. After count 200 the hero is hidden, which
  // HeroOrEnding notices in the next frame.
  if (s.lightCounter < 200 && s.lightCounter % 2 == 0) DrawClosingLight(window, gameState.heroX);
  if (s.lightCounter > 200) s.heroShown = 0;
}

void DrawBars(WindowHandle window) {
  DrawString(window, 14, 445, "ARDEKO  ENERGY", 0xFF55, Plain, display.backSurface);
  FillBar(window, BarEnd(180, gameState.heroEnergy, 2, 1), 180, 450, 0xFF55);
  DrawString(window, 14, 463, "MACRO F.ENERGY", 0x5FF5, Plain, display.backSurface);
  FillBar(window, BarEnd(180, systemFight.energy, 1, 5), 180, 468, 0x5FF5);
}

// Steps 2 to 5 of the frame: the hall, the system, its explosion, the alarm.
void DrawHall(WindowHandle window) {
  SystemFight& s = systemFight;
  CopyFullScreen(stage.mdbb05);
  CopyToBackKeyed(230, 120, s.intact ? stage.enemy1 : stage.enemy2, kSystemRect);
  if (s.exploding) SystemExplosionStep(window);
  s.alarm += 1;
  if (s.alarm == 150) {
    PlayEffect(window, stage.sfxWarning);
    s.alarm = 0;
  }
}

// The hero, or the ending once the light has taken him. True when the
// ending ran.
bool HeroOrEnding(WindowHandle window) {
  SystemFight& s = systemFight;
  SpriteRecord& pose = stage.spriteRecords[combat.pose];
  pose.x = gameState.heroX;
  pose.y = gameState.heroY;
  // Must come after the two writes above: when combat.pose is kPoseStand, pose is this same
  // record, and the standing figure has to end up 3 higher, at 294 for a heroY of 297.
  stage.spriteRecords[kPoseStand].y = gameState.heroY - 3;
  // Set one frame earlier, when the hero was first left out, so that the empty hall has been shown
  // and stays on the screen during this wait.
  if (s.endingDue) {
    WaitFixed(uint64_t{2000000});
    if (StageMustEnd()) return true;
    PlayEnding(window);
    return true;
  }
  if (s.heroShown) {
    DrawSprite(window, pose);
  } else {
    s.endingDue = 1;
  }
  return false;
}

}  // namespace

// Takes 2 energy in a frame where shotToggle is 1, if the hero faces the machine from outside it:
// facing right from left of x 280, or facing left from right of x 360. The shot then ends at the
// machine's side; otherwise it keeps its full reach.
void HitsOnSystem() {
  GameState& g = gameState;
  SystemFight& s = systemFight;
  if (g.shotToggle != 1) return;
  const bool hurts = combat.controlsOn && combat.fireState != kNotFiring;
  if (combat.shotDirection == kFacingRight) {
    if (g.shotStartX < 280 && hurts) {
      g.shotRightEnd = 280;
      s.energy -= 2;
    } else {
      g.shotRightEnd = 605;
    }
  } else {
    if (g.shotStartX > 360 && hurts) {
      g.shotLeftEnd = 360;
      s.energy -= 2;
    } else {
      g.shotLeftEnd = 10;
    }
  }
}

// The timer repeats every 201 calls, and the beams fire on its even values from 2 to 98. Seven
// beams stand 100 apart and move right: at 50 they are at 50, 150 and so on. The strip that hurts
// is narrower than their spacing, so at most one beam hits the hero in a frame.
void LaserStep(WindowHandle window) {
  SystemFight& s = systemFight;
  s.laserTimer += 1;
  if (s.laserTimer < 100 && s.lasersOn && s.laserTimer % 2 == 0) {
    PlayEffect(window, stage.sfxShot);
    for (int k = 0; k < 7; ++k) {
      const int32_t x = s.laserTimer + 100 * k;
      FillColumn(window, 0, 430, x - 1, 0x1FF1);
      FillColumn(window, 0, 430, x, 0x0FF0);
      FillColumn(window, 0, 430, x + 1, 0x1FF1);
      if (gameState.heroX + 20 < x && x < gameState.heroX + 50) HurtHero(kLaserDamage);
    }
  }
  if (s.laserTimer > 200) s.laserTimer = 0;
}

void DrawClosingLight(WindowHandle window, int32_t heroX) {
  int pitch = 0;
  uint16_t* pixels = LockBackSurface(window, pitch);
  if (!pixels) return;
  // The hero can stand left of the screen or, at a hand-made speed, near its
  // right edge: only the columns on the screen are lit.
  const int32_t first = std::max(heroX, 0);
  const int32_t last = std::min(heroX + 79, display.screenWidth - 1);
  for (int32_t y = 0; y <= 429; ++y) {
    uint16_t* row = pixels + static_cast<size_t>(y) * (pitch / 2);
    // With heroX at 600 on a screen 640 wide, columns 600 to 639 are lit. With the hero 80 or more
    // columns left of the screen, last falls below first and nothing may be written.
    if (first <= last) MaskPixels(row + first, last - first + 1, 0xFFFF, 0xFF00);
  }
  UnlockBackSurface(window);
}

void SceneSystemFight(WindowHandle window) {
  const CombatParams& params = kSystemFightParams;
  StartSystemFight();
  for (;;) {
    if (StageMustEnd()) return;
    WaitFixed(uint64_t{1000});
    if (StageMustEnd()) return;
    DrawHall(window);
    if (HeroOrEnding(window)) return;
    ScriptDisplay(window);
    ScriptAdvance();
    ClosingLightStep(window);
    GrabberStep(window, params, combat.controlsOn && systemFight.intact);
    ExplosionStep(false, false, true);
    HeroShotStep(window, params);
    DrawTitleCard(window, combat.titleCounter, combat.titleColour, 150, 200, kCombatTitleBand,
                  Story().labels->systemHallTitle);
    DrawGameOverBanner();
    HitsOnSystem();
    // A shot takes 2 at a time and can pass below zero; the test for exactly 0 and the energy bar
    // both come after this.
    if (systemFight.energy < 0) systemFight.energy = 0;
    if (systemFight.energy == 0) {
      // Has to follow ScriptAdvance, which turned the controls on earlier in this frame while the
      // system was intact.
      combat.controlsOn = 0;
      systemFight.exploding = 1;
    }
    LaserStep(window);
    DrawBars(window);
    FlipScreen();
    if (StageMustEnd() || !PauseIfAsked(window)) return;
    // Under the game-over banner the hero stays still, although the script
    // turns the fight on in every frame while the system is intact.
    if (combat.bannerOn) combat.controlsOn = 0;
    HeroControl(params);
    if (InputEscape(combat.joy) && ConfirmExit(window) == ExitAnswer::kQuit) return;
    if (RefillChordTaken()) continue;
    if (GameOverStep(params)) return;
  }
}
