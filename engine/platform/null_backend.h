// A back end that has nothing: no window, no input, a clock that stands
// still. Tests and benchmarks that need a started platform which is not the
// headless one (so the real audio device is chosen) build on it.
#pragma once

#include "engine/platform/platform.h"

namespace platform {

struct NullBackend : Backend {
  bool OpenWindow(const std::string&) override { return false; }
  void CloseWindow() override {}
  void PresentFrame(const uint16_t*, int) override {}
  void PumpEvents() override {}
  bool JoystickCaps(int, JoyCaps&) override { return false; }
  bool JoystickPosition(int, JoyInfo&) override { return false; }
  uint32_t Milliseconds() override { return 0; }
  uint64_t CounterTicks() override { return 0; }
  uint32_t PeekMilliseconds() override { return 0; }
  void IdleBriefly() override {}
  void ShowMessageBox(const std::string&, const std::string&, BoxIcon) override {}
  void SetCursorVisible(bool) override {}
};

}  // namespace platform
