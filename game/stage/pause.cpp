#include "game/stage/pause.h"

#include <cstdint>
#include <vector>

#include "engine/display/drawing.h"
#include "engine/platform/audio_device.h"
#include "engine/platform/keyboard.h"
#include "engine/platform/platform.h"
#include "engine/platform/trace.h"
#include "engine/text/draw_string.h"
#include "game/stage/stage_common.h"

PauseSettings pauseSettings;

namespace {

constexpr const char* kPausedText = "PAUSED";
constexpr const char* kGoOnText = "P, Pause or Start: play on";
// Headless nothing but the script can end a pause; a script that never does
// gets its run back after an hour of stills.
constexpr uint64_t kHeadlessPassLimit = 60ull * 60 * 60;

// A pause key went down since it was last looked at. Both are asked, so that
// neither keeps an old press.
bool PauseKeyPressed() {
  const bool p = (platform::GetAsyncKeyState(platform::VK_P) & 1) != 0;
  const bool pause = (platform::GetAsyncKeyState(platform::VK_PAUSE) & 1) != 0;
  return p || pause;
}

bool FocusLost() { return pauseSettings.onFocusLoss && !platform::WindowHasFocus(); }

int TextX(const char* text) {
  int n = 0;
  while (text[n]) ++n;
  return (platform::kScreenWidth - 8 * n) / 2;
}

// The last frame at half brightness, a darker band across the middle, and
// the words over it.
SurfaceHandle PauseStill(WindowHandle window) {
  SurfaceHandle still = platform::NewSurface(platform::kScreenWidth, platform::kScreenHeight);
  const std::vector<uint16_t>& frame = platform::LastFrame();
  const int pitch = still->pitch / 2;
  for (int y = 0; y < platform::kScreenHeight; ++y) {
    for (int x = 0; x < platform::kScreenWidth; ++x) {
      const size_t i = static_cast<size_t>(y) * platform::kScreenWidth + x;
      const uint16_t p = i < frame.size() ? frame[i] : 0;
      // Halves each of the three channels; the band keeps an eighth, so
      // that a title card standing where the words go cannot be read
      // through them.
      const bool band = y >= 185 && y < 265;
      still->pixels[static_cast<size_t>(y) * pitch + x] =
          band ? static_cast<uint16_t>((p >> 3) & 0x18E3)
               : static_cast<uint16_t>((p >> 1) & 0x7BEF);
    }
  }
  const int32_t outline = PackRgb565(20, 20, 60);
  DrawString(window, TextX(kPausedText), 200, kPausedText, outline, Outline, still);
  DrawString(window, TextX(kPausedText), 200, kPausedText, PackRgb565(255, 255, 255), Plain, still);
  DrawString(window, TextX(kGoOnText), 232, kGoOnText, outline, Outline, still);
  DrawString(window, TextX(kGoOnText), 232, kGoOnText, PackRgb565(190, 190, 230), Plain, still);
  return still;
}

}  // namespace

void ForgetPausePresses() { PauseKeyPressed(); }

bool PauseIfAsked(WindowHandle window) {
  const bool byKey = PauseKeyPressed();
  if (!byKey && !FocusLost()) return true;
  const char* reason = byKey ? "key" : "focus";
  platform::TraceEvent("pause", {{"op", "on"}, {"reason", reason}});
  platform::PauseAudioDevice(true);
  const SurfaceHandle still = PauseStill(window);
  // Polls inside the pause count from 1 in a segment of their own, as in a
  // wait, so that a script names them by the pause's pass.
  platform::MarkWaitBoundary();
  uint64_t passes = 0;
  for (;;) {
    platform::PresentStill(still->pixels.data(), still->pitch);
    platform::PumpEvents();
    ++passes;
    if (StageMustEnd()) break;
    // The keys go on from either pause; the window's return ends a pause
    // that its loss began.
    if (PauseKeyPressed()) break;
    if (!byKey && !FocusLost()) break;
    if (platform::Options().headless && passes >= kHeadlessPassLimit) break;
  }
  platform::MarkWaitBoundary();
  platform::PauseAudioDevice(false);
  platform::TraceEvent("pause", {{"op", "off"}, {"reason", reason}, {"stills", passes}});
  return !StageMustEnd();
}
