// The display: the flipping chain, the work surface, off-screen surfaces
// and direct pixel access through locks. Every failure here is fatal.
#pragma once

#include <cstdint>

#include "engine/display/window.h"
#include "engine/platform/display_device.h"
#include "engine/platform/surface.h"

using platform::Rect;
using platform::SurfaceHandle;

struct DisplayState {
  bool directDraw = false;  // the display device exists
  SurfaceHandle primarySurface;
  SurfaceHandle backSurface;
  SurfaceHandle workSurface;
  int32_t screenWidth = 640;
  int32_t screenHeight = 480;
  int32_t screenBitsPerPixel = 16;
  uint8_t pageToggle = 1;
  uint8_t cursorHidden = 0;
  // A fatal error has been shown: later locks of the released surfaces and
  // later surface creations fail without a second box.
  bool fatalErrorShown = false;
};
extern DisplayState display;

// Cooperative level of the game (full screen, exclusive, reboot key) and of
// the viewer (without the reboot key).
inline constexpr uint32_t kGameCooperativeLevel = 0x13;
inline constexpr uint32_t kViewerCooperativeLevel = 0x11;

// Brings up the display; stops at the first failing step with its fatal
// error. Returns 1 on success, 0 after a fatal error.
int InitDisplay(WindowHandle window, uint32_t cooperativeLevel = kGameCooperativeLevel);
void FlipScreen();
// Key modes: 0 none, 1 source and destination key black, 2 destination
// key only; any other value none.
int CreateOffscreenSurface(WindowHandle window, SurfaceHandle& surface, int width, int height,
                           uint8_t keyMode);

uint16_t* LockBackSurface(WindowHandle window, int& pitch);
void UnlockBackSurface(WindowHandle window);
uint16_t* LockSurface(WindowHandle window, const SurfaceHandle& surface, int& pitch);
void UnlockSurface(WindowHandle window, const SurfaceHandle& surface);
uint16_t* LockPrimarySurface(WindowHandle window, int& pitch);
void UnlockPrimarySurface(WindowHandle window);

void ClearBackSurface(WindowHandle window);
void ReleaseDisplay();
void ShutdownDisplay();

// True while the display can be drawn to (not released by a fatal error).
bool DisplayUsable();

// Resets every display global to its program-start value (tests).
void ResetDisplayState();
