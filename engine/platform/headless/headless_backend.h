// The headless back end: no window, no devices, a virtual clock and
// scripted input. Two runs with the same script behave the same, byte for byte.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/headless/input_script.h"
#include "engine/platform/platform.h"

namespace platform {

struct HeadlessClock {
  uint64_t microseconds = 0;
  uint64_t lastPresentSixtieths = 0;  // the previous present, in 1/60 us
};

struct HeadlessBackend : Backend {
  InputScript script;
  HeadlessClock clock;
  uint64_t appliedFrame = UINT64_MAX;  // frame whose rules the key state shows
  ScriptCursor cursor;
  std::string lastBoxText, lastBoxCaption;
  bool windowOpen = false;

  bool OpenWindow(const std::string& title) override;
  void CloseWindow() override;
  void PresentFrame(const uint16_t* pixels, int pitchBytes) override;
  void PumpEvents() override;
  bool JoystickCaps(int id, JoyCaps& caps) override;
  bool JoystickPosition(int id, JoyInfo& info) override;
  uint32_t Milliseconds() override;
  uint64_t CounterTicks() override;
  uint32_t PeekMilliseconds() override;
  void IdleBriefly() override;
  void ShowMessageBox(const std::string& text, const std::string& caption, BoxIcon icon) override;
  void SetCursorVisible(bool visible) override;

  // Applies the script's rules for the current poll to the key state.
  void ApplyScript();
};

std::unique_ptr<Backend> CreateHeadlessBackend(const InputScript& script);

}  // namespace platform
