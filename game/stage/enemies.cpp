/*
 * Advances the gunman, the runner, the grabber and their explosions by one frame, working on the
 * shared `combat` and `gameState`. The steps compare the hero's stance, fire state and shot
 * direction, left by his last control step, with each enemy's position, and take energy through
 * HurtHero. The gunman also moves shotLeftEnd or shotRightEnd, which decides how far the hero's
 * shot reaches, so his step comes before the other two and before the shot is drawn. A destroyed
 * enemy passes its x to an Explosion, which plays on by itself while the enemy waits for its next
 * start.
 */
#include "game/stage/enemies.h"

#include <initializer_list>

#include "engine/audio/sound.h"
#include "engine/display/drawing.h"
#include "game/stage/assist.h"
#include "game/stage/game_state.h"
#include "game/stage/stage_common.h"
#include "game/stage/stage_resources.h"
#include "game/variant/build_variant.h"

namespace {

constexpr Rect kGunmanRects[3] = {{0, 0, 59, 110}, {60, 0, 119, 110}, {120, 0, 179, 110}};
constexpr Rect kRunnerRects[4] = {
    {0, 130, 29, 160}, {30, 130, 59, 160}, {60, 130, 89, 160}, {90, 130, 119, 160}};
constexpr Rect kGrabberRects[2] = {{0, 180, 39, 200}, {40, 180, 90, 230}};

constexpr int32_t kGunmanY = 300;
constexpr int32_t kRunnerY = 350;
constexpr int32_t kGrabberY = 310;
constexpr int32_t kGunmanShotColour = 0x0FF0;

// The gunman's shot of frames 0, 2 and 4: its line and its muzzles.
struct GunmanShot {
  int32_t y, leftMuzzle, rightMuzzle;
  uint8_t hitsStanding;
};
// The first two lines hit a standing hero, the low third one a crouching hero, so he has to change
// stance as the gunman's pictures change.
constexpr GunmanShot kGunmanShots[3] = {{325, 48, 12, 1}, {345, 52, 8, 1}, {365, 50, 10, 0}};

// The frame is not reset here; ExplosionStep leaves it at 0 when an explosion has run out.
void StartExplosion(Explosion& explosion, int32_t x) {
  explosion.on = 1;
  explosion.x = x;
}

void Bomb(WindowHandle window) { PlayEffect(window, stage.sfxBomb); }

// firedFlag lets through every second call, and it flips even when the shot is then held back. A
// hit depends on the hero's stance alone and ends the line at his body; a miss runs to the
// screen's edge.
void GunmanFires(WindowHandle window, const CombatParams& params) {
  GameState& g = gameState;
  Gunman& m = combat.gunman;
  if (m.firedFlag == 1) {
    m.firedFlag = 0;
    return;
  }
  m.firedFlag = 1;
  if (m.frame % 2 != 0 || GunmenHoldFire()) return;
  const GunmanShot& shot = kGunmanShots[m.frame / 2];
  PlayEffect(window, stage.sfxShot);
  const bool left = m.side == kGunmanLeft;
  const int32_t start = m.x + (left ? shot.leftMuzzle : shot.rightMuzzle);
  int32_t end = left ? 640 : 0;
  if (g.heroUpright == shot.hitsStanding) {
    HurtHero(params.gunmanDamage[m.frame / 2]);
    end = g.heroX + (left ? 30 : 40);
  }
  FillBar(window, start, end, shot.y, kGunmanShotColour);
}

// The shot end goes back to the screen's edge, or the hero's shots would go on stopping where the
// gunman stood. Clearing blinkCounter makes the next gunman blink in.
void GunmanDies(WindowHandle window, bool left) {
  Gunman& m = combat.gunman;
  if (left) {
    gameState.shotLeftEnd = 0;
  } else {
    gameState.shotRightEnd = 640;
  }
  Bomb(window);
  m.blinkCounter = 0;
  m.active = 0;
  StartExplosion(combat.gunmanExplosion, m.x);
}

// GunmanStep flips blinkToggle each frame, so steady fire costs him 1 energy every second frame,
// and 10 energy last about 20 frames. The moved end still passes the test for the next hit: at x
// 40 it becomes 80, below 100; at x 550 it becomes 570, above 550.
void GunmanTakesHits(WindowHandle window) {
  GameState& g = gameState;
  Gunman& m = combat.gunman;
  if (m.side == kGunmanLeft) {
    if (g.heroX > m.x && combat.fireState == kFiringHigh && combat.shotDirection == kFacingLeft &&
        g.shotLeftEnd < m.x + 60 && m.blinkToggle == 0) {
      g.shotLeftEnd = m.x + 40;
      m.energy -= 1;
      if (m.energy == 0) GunmanDies(window, true);
    } else if (combat.fireState == kFiringLow) {
      g.shotLeftEnd = 0;  // the low shot passes under him
    }
  } else {
    if (g.heroX < m.x && combat.fireState == kFiringHigh && combat.shotDirection == kFacingRight &&
        g.shotRightEnd > m.x && m.blinkToggle == 0) {
      g.shotRightEnd = m.x + 20;
      m.energy -= 1;
      if (m.energy == 0) GunmanDies(window, false);
    } else if (combat.fireState == kFiringLow) {
      g.shotRightEnd = 640;
    }
  }
}

// Ends a runner or grabber with its explosion where it stands.
void Destroy(WindowHandle window, Crawler& c, Explosion& explosion) {
  Bomb(window);
  c.active = 0;
  StartExplosion(explosion, c.x);
}

// Starts the next runner or grabber, alternately from the right and the left.
void Launch(Crawler& c) {
  // The timer runs on while the crawler is active, so the wait counts from this launch and not
  // from its end. movingLeft starts at 0 and is flipped first, so the first one comes from the
  // right.
  c.timer = 0;
  c.active = 1;
  c.movingLeft = c.movingLeft ? 0 : 1;
  c.x = c.movingLeft ? 639 : 0;
}

}  // namespace

void GunmanStep(WindowHandle window, const CombatParams& params) {
  Gunman& m = combat.gunman;
  if (!m.active) {
    m.spawnTimer += 1;
    if (m.spawnTimer > 100) {
      m.spawnTimer = 0;
      m.active = 1;
      m.energy = kGunmanEnergy;
      // He appears on the side away from the hero: with heroX 400 at x 40, with heroX 200 at x
      // 550.
      m.side = gameState.heroX > 300 ? kGunmanLeft : kGunmanRight;
      m.x = m.side == kGunmanLeft ? 40 : 550;
    }
  }
  if (!m.active) return;
  m.frameTimer += 1;
  if (m.frameTimer > 20) {
    m.frameTimer = 0;
    m.frame += 1;
    if (m.frame > 5) m.frame = 0;
  }
  if (m.blinkCounter <= 10) m.blinkCounter += 1;
  m.blinkToggle = m.blinkToggle == 0 ? 1 : 0;
  // For his first nine frames he is drawn only when the toggle is 0; from the tenth, blinkCounter
  // is 10 and he is drawn each frame.
  if (m.blinkToggle == 0 || m.blinkCounter > 9) {
    const SurfaceHandle& sheet = m.side == kGunmanLeft ? stage.enemy1 : stage.enemy2;
    CopyToBackKeyed(m.x, kGunmanY, sheet, kGunmanRects[m.frame / 2]);
  }
  // Firing comes before taking hits, so a gunman who dies in this frame can still get his shot
  // off.
  GunmanFires(window, params);
  GunmanTakesHits(window);
}

void RunnerStep(WindowHandle window, const CombatParams& params) {
  GameState& g = gameState;
  Crawler& r = combat.runner;
  r.timer += 1;
  if (r.timer > 200 && !r.active) Launch(r);
  if (!r.active) return;
  r.frame += 1;
  if (r.frame > 3) r.frame = 0;
  if (r.frame == 0) {
    const bool bomb = r.movingLeft && params.runnerLeftSound == RunnerLeftSound::kBomb &&
                      !buildVariant.runnerSoundBothWays;
    PlayEffect(window, bomb ? stage.sfxBomb : stage.sfxElevator);
  }
  bool endsNow = false;
  if (!r.movingLeft) {
    // At walkSpeed 10 the runner covers 30 pixels a frame.
    r.x += 3 * g.walkSpeed;
    endsNow = r.x > 634;
    CopyToBackKeyed(r.x, kRunnerY, stage.enemy1, kRunnerRects[r.frame]);
    if (g.heroX < r.x) {
      HurtHero(kRunnerDamage);
      Destroy(window, r, combat.runnerExplosion);
    }
    if (g.heroX > r.x && combat.fireState == kFiringLow && combat.shotDirection == kFacingLeft &&
        g.shotLeftEnd < r.x) {
      Destroy(window, r, combat.runnerExplosion);
    }
  } else {
    r.x -= 3 * g.walkSpeed;
    endsNow = r.x < 6;
    CopyToBackKeyed(r.x, kRunnerY, stage.enemy2, kRunnerRects[r.frame]);
    if (g.heroX + 50 > r.x) {
      HurtHero(kRunnerDamage);
      Destroy(window, r, combat.runnerExplosion);
    }
  }
  if (g.heroX + 50 < r.x && combat.fireState == kFiringLow &&
      combat.shotDirection == kFacingRight && g.shotRightEnd > r.x) {
    Destroy(window, r, combat.runnerExplosion);
  }
  // A runner that gets to the edge just disappears, with no explosion.
  if (endsNow) r.active = 0;
}

void GrabberStep(WindowHandle window, const CombatParams& params, bool mayStart) {
  GameState& g = gameState;
  Crawler& b = combat.grabber;
  b.timer += 1;
  if (b.timer > 300 && !b.active && mayStart) {
    Launch(b);
    b.frame = 0;
    b.held = 0;
  }
  if (!b.active) return;
  bool endsNow = false;
  bool holds = false;
  int32_t holdX = 0;
  if (!b.movingLeft) {
    b.x += 3 * g.walkSpeed;
    endsNow = b.x > 634;
    CopyToBackKeyed(b.x, kGrabberY, stage.enemy1, kGrabberRects[b.frame]);
    // Only an upright hero is caught; a crouching one lets the grabber pass over.
    if (g.heroX < b.x && g.heroUpright == 1) {
      holds = true;
      holdX = g.heroX;
    }
    // The shot must reach the grabber: if a gunman at x 40 has stopped it at 80, a grabber at 60
    // is not hit.
    if (g.heroX > b.x && combat.fireState == kFiringHigh && combat.shotDirection == kFacingLeft &&
        g.shotLeftEnd < b.x) {
      Destroy(window, b, combat.grabberExplosion);
    }
  } else {
    b.x -= 3 * g.walkSpeed;
    endsNow = b.x < 6;
    CopyToBackKeyed(b.x, kGrabberY, stage.enemy1, kGrabberRects[b.frame]);
    if (g.heroX + 50 > b.x && g.heroUpright == 1) {
      holds = true;
      holdX = g.heroX + 20;
    }
  }
  if (g.heroX + 50 < b.x && combat.fireState == kFiringHigh &&
      combat.shotDirection == kFacingRight && g.shotRightEnd > b.x) {
    Destroy(window, b, combat.grabberExplosion);
  }
  if (holds) {
    b.holdTimer += 1;
    // Every sixth held frame costs energy. A full hold of 51 frames drains 8 or 9 times, depending
    // on what holdTimer kept from the hold before.
    if (b.holdTimer > 5) {
      b.holdTimer = 0;
      HurtHero(params.holdDamage);
    }
    // Putting the grabber back on the hero makes the reach test succeed again in the next frame,
    // so the hold goes on until `held` passes 50.
    b.x = holdX;
    b.frame = 1;
    b.held += 1;
    // HeroShotStep, later in the frame, then only sets the toggle back to 1, so a hero caught
    // while firing does not shoot during the hold.
    g.shotToggle = 0;
    combat.controlsOn = 0;
    if (b.held > 50) {
      b.active = 0;
      b.held = 0;
      combat.controlsOn = 1;
      b.frame = 0;
    }
  }
  if (endsNow) b.active = 0;
  // A grabber that is gone (off the screen's edge, or shot in the frame it
  // took hold) lets the hero go instead of leaving his controls off.
  if (!b.active && b.held > 0) {
    b.held = 0;
    combat.controlsOn = 1;
    b.frame = 0;
  }
}

void ExplosionStep(bool gunman, bool runner, bool grabber) {
  struct Copy {
    int32_t dx, y;
  };
  // Draws the current picture at each offset from the enemy's x, then advances. After five frames
  // it turns itself off with frame back at 0, ready for StartExplosion.
  auto step = [](Explosion& e, std::initializer_list<Copy> copies) {
    if (!e.on) return;
    for (const Copy& c : copies) {
      CopyToBackKeyed(e.x + c.dx, c.y, stage.enemy1, stage.explosionRects[e.frame]);
    }
    e.frame += 1;
    if (e.frame > 4) {
      e.frame = 0;
      e.on = 0;
    }
  };
  if (gunman) step(combat.gunmanExplosion, {{-15, 280}, {0, 350}, {22, 310}});
  if (runner) step(combat.runnerExplosion, {{-10, 330}});
  if (grabber) step(combat.grabberExplosion, {{-10, 290}});
}
