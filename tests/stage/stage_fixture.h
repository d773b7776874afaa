// A headless run of the stage inside the test: display, fonts, the wait
// image and sound brought up on the generated content, a scripted input,
// a trace and snapshots in a scratch folder of this process.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/display/window.h"
#include "engine/platform/platform.h"

namespace stage_testing {

class StageTest : public ::testing::Test {
 protected:
  void TearDown() override;
  // Starts the platform with the input script and the snapshot frames,
  // brings up the display, fonts and sound, and starts a new game from
  // the given slowdown. False (with a test failure) when that fails.
  void Start(const std::string& script, int32_t slowdown = 200,
             const std::set<uint64_t>& snaps = {});
  // Loads the stage's resources as the stage driver does.
  void LoadStageResources();
  // The trace lines of one event, in order.
  std::vector<std::string> Events(const std::string& name) const;
  // An integer field of a trace line ("frame", "scene" ...); -1 if absent.
  static int64_t Field(const std::string& line, const std::string& key);
  static std::string TextField(const std::string& line, const std::string& key);
  std::string ScratchDir();
  std::string SnapPath(uint64_t frame);

  std::unique_ptr<platform::Backend> backend;
  WindowHandle window = nullptr;

 private:
  std::string scratch;
  bool started = false;
};

// Pixel (x, y) of the shown frame (the front buffer).
uint16_t ShownPixel(int x, int y);
// Pixel (x, y) of the back buffer.
uint16_t BackPixel(int x, int y);

}  // namespace stage_testing
