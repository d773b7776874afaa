// A headless display with the stage's combat pictures, the hero's sheets,
// the fonts and the effects loaded, and a back end that can keep presented
// frames and look at the game after every present.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/headless/headless_backend.h"
#include "tests/support/headless_fixture.h"

namespace combat_test {

// The headless back end, plus a look at each presented frame.
struct WatchingBackend : platform::HeadlessBackend {
  // Called after each present with the frame number (1 for the first).
  std::function<void(uint64_t frame)> afterPresent;
  // Frames to keep, and the kept pictures (640 x 480, no padding).
  std::vector<uint64_t> keep;
  std::map<uint64_t, std::vector<uint16_t>> kept;
  // The last presented picture, when asked for.
  bool keepLast = false;
  std::vector<uint16_t> last;
  std::vector<std::string> boxes;

  void PresentFrame(const uint16_t* pixels, int pitchBytes) override;
  void ShowMessageBox(const std::string& text, const std::string& caption,
                      platform::BoxIcon icon) override;
};

// Runs combat scene 4, 5 or 6, or else the system fight (7), once.
void RunCombatScene(int32_t scene, WindowHandle window);

class CombatTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The new game from this slowdown: the speeds and the scene chain's start.
  void NewGame(int32_t slowdown);
  // Replaces the input with rules whose frames count from now (the next
  // present is frame 1).
  void Script(const std::string& rules);
  // Frames presented so far.
  uint64_t Frame() const;
  // Effects played since the trace began: "frame file" for each.
  std::vector<std::string> EffectsPlayed();
  // The trace lines of one event so far.
  std::vector<std::string> TraceLines(const std::string& event);
  // A folder of this test, named with the process id.
  std::string Scratch();
  // The back buffer's pixel.
  uint16_t BackPixel(int x, int y) const;
  void FillBack(uint16_t value);

  std::unique_ptr<WatchingBackend> backend;
  WindowHandle window = nullptr;

 private:
  std::string scratch;
  std::string tracePath;
};

}  // namespace combat_test
