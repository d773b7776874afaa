#include "tests/combat/autopilot.h"

#include "game/stage/combat_state.h"
#include "game/stage/combat_system.h"
#include "game/stage/game_state.h"

namespace combat_test {
namespace {

// What the gunman does in his next step: shoot high (crouch), low (stand).
struct GunmanThreat {
  bool high = false, low = false;
};

GunmanThreat NextGunmanShot() {
  GunmanThreat threat;
  const Gunman& g = combat.gunman;
  if (!g.active && g.spawnTimer + 1 <= 100) return threat;
  int32_t frame = g.frame;
  if (g.frameTimer + 1 > 20) frame = frame + 1 > 5 ? 0 : frame + 1;
  if (g.firedFlag != 0 || frame % 2 != 0) return threat;
  threat.high = frame < 4;
  threat.low = frame == 4;
  return threat;
}

// The keys that deal with the grabber, or "" when it needs nothing.
// standFire: the keys of a standing shot the way the hero faces.
std::string GrabberKeys(bool mustCrouch) {
  const Crawler& b = combat.grabber;
  const GameState& g = gameState;
  if (!b.active || b.held > 0) return "";
  const int32_t step = 3 * g.walkSpeed;
  if (b.movingLeft) {
    const int32_t next = b.x - step;
    if (g.heroX + 50 >= next) return "Down";  // too close: let it pass
    if (mustCrouch) return "Down+Right";
    return combat.facing == 1 ? "Ctrl" : "Down+Right";
  }
  const int32_t next = b.x + step;
  if (g.heroX <= next) return "Down";
  if (mustCrouch) return "Down+Left";
  return combat.facing == 0 ? "Ctrl" : "Down+Left";
}

std::string RunnerKeys() {
  const Crawler& r = combat.runner;
  const GameState& g = gameState;
  if (!r.active) return "";
  const int32_t step = 3 * g.walkSpeed;
  if (r.movingLeft) {
    if (g.heroX + 50 < r.x - step) return "Down+Right+Ctrl";
    return "";
  }
  if (g.heroX > r.x + step) return "Down+Left+Ctrl";
  return "";
}

std::string LevelKeys() {
  const GunmanThreat shot = NextGunmanShot();
  const std::string runner = RunnerKeys();
  if (!runner.empty()) return runner;
  const std::string grabber = GrabberKeys(shot.high);
  if (!grabber.empty()) return grabber;
  if (shot.high) return "Down+Right";
  return "Right+Space";
}

// The laser timers of the next frames and whether a beam burns a hero at x.
bool Burns(int32_t heroX, int32_t timer) {
  if (!systemFight.lasersOn || timer >= 100 || timer % 2 != 0) return false;
  for (int k = 0; k < 7; ++k) {
    const int32_t x = timer + 100 * k;
    if (heroX + 20 < x && x < heroX + 50) return true;
  }
  return false;
}

bool SafeFor(int32_t heroX, int frames) {
  int32_t t = systemFight.laserTimer;
  for (int i = 0; i < frames; ++i) {
    t += 1;
    if (Burns(heroX, t)) return false;
    if (t > 200) t = 0;
  }
  return true;
}

// Where the hero waits for the next sweep: its beams start at x 2, 102 ...
constexpr int32_t kSweepStart = 50;

std::string SystemKeys() {
  const GameState& g = gameState;
  if (!combat.controlsOn) return "";
  const std::string grabber = GrabberKeys(false);
  const int32_t walk = g.walkSpeed, run = g.runSpeed;
  const bool sweeping = systemFight.laserTimer < 100 || systemFight.laserTimer >= 190;
  if (!grabber.empty() && (grabber == "Ctrl" || SafeFor(g.heroX, 2))) return grabber;
  if (sweeping) {
    if (SafeFor(g.heroX, 3)) return combat.facing == 1 ? "Ctrl" : "Down+Right";
    if (g.heroX + walk < 529 && SafeFor(g.heroX + walk, 3)) return "Right";
    if (g.heroX + run < 529 && SafeFor(g.heroX + run, 3)) return "Right+Space";
    if (g.heroX - walk > 20 && SafeFor(g.heroX - walk, 3)) return "Left";
    return "Right";
  }
  // At rest: back to the sweep's start, then fire.
  if (g.heroX - kSweepStart >= run) return "Left+Space";
  if (g.heroX - kSweepStart >= walk) return "Left";
  return combat.facing == 1 ? "Ctrl" : "Down+Right";
}

}  // namespace

std::string AutopilotKeys(int32_t scene) { return scene == 7 ? SystemKeys() : LevelKeys(); }

std::string ScriptFromKeys(const std::vector<std::string>& keysByFrame) {
  std::string script;
  size_t i = 0;
  while (i < keysByFrame.size()) {
    size_t j = i;
    while (j + 1 < keysByFrame.size() && keysByFrame[j + 1] == keysByFrame[i]) ++j;
    if (!keysByFrame[i].empty()) {
      script += std::to_string(i);
      if (j > i) script += "-" + std::to_string(j);
      script += " " + keysByFrame[i] + "\n";
    }
    i = j + 1;
  }
  return script;
}

}  // namespace combat_test
