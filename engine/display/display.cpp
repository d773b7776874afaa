/*
 * Runs the display through one shared global, from device creation to release. InitDisplay sets up
 * the device, the display mode, the primary and back surfaces and the work surface in that order;
 * drawing code then locks a surface, writes its pixels, unlocks it and flips. FatalError calls
 * ShutdownDisplay, so a failing function here can return with the surfaces in display already
 * reset. The fatalErrorShown flag then keeps follow-up failures on released surfaces silent.
 */
#include "engine/display/display.h"

#include <cstring>

#include "engine/display/errors.h"
#include "engine/platform/platform.h"

DisplayState display;

namespace {

// Gives null and pitch 0 on failure. The box is skipped only if a fatal error was already shown
// and the surface is null or released; a live surface that does not lock is still reported. The
// surface may refer to a member of display that FatalError resets, so it is not read after that
// call.
uint16_t* LockOrFail(WindowHandle window, const SurfaceHandle& surface, int& pitch,
                     const char* message) {
  uint16_t* pixels = nullptr;
  if (!surface || !platform::DeviceLock(*surface, pixels, pitch)) {
    pitch = 0;
    if (!display.fatalErrorShown || (surface && !surface->released)) FatalError(window, message);
    return nullptr;
  }
  return pixels;
}

void UnlockOrFail(WindowHandle window, const SurfaceHandle& surface, const char* message) {
  if (!surface || !platform::DeviceUnlock(*surface)) {
    if (!display.fatalErrorShown || (surface && !surface->released)) FatalError(window, message);
  }
}

}  // namespace

int InitDisplay(WindowHandle window, uint32_t cooperativeLevel) {
  // The flag pairs each hide with one show, so a repeated InitDisplay does not hide the cursor
  // twice.
  if (display.cursorHidden == 0) {
    platform::ShowCursor(false);
    display.cursorHidden = 1;
  }
  if (!platform::DeviceCreate()) {
    FatalError(window, "Vireo Engine ERROR!\nDirect Draw Create Failed!");
    return 0;
  }
  // Set before the next step, so that the ReleaseDisplay inside a fatal error releases the device
  // when a later step fails.
  display.directDraw = true;
  if (!platform::DeviceSetCooperativeLevel(cooperativeLevel)) {
    FatalError(window, "Vireo Engine ERROR!\nFull Screen & Exlusive Mode Setting Failed!");
    return 0;
  }
  if (!platform::DeviceSetDisplayMode(display.screenWidth, display.screenHeight,
                                      display.screenBitsPerPixel)) {
    FatalError(window, "Vireo Engine ERROR!\nGraphic Mode Changing Failed!");
    return 0;
  }
  display.primarySurface = platform::DeviceCreatePrimary();
  if (!display.primarySurface) {
    FatalError(window, "Vireo Engine ERROR!\nCreate Primary Surface Failed!");
    return 0;
  }
  display.backSurface = platform::DeviceAttachedBackBuffer(display.primarySurface);
  if (!display.backSurface) {
    FatalError(window, "Vireo Engine ERROR!\nCreate Back Surface Failed!");
    return 0;
  }
  if (!CreateOffscreenSurface(window, display.workSurface, display.screenWidth,
                              display.screenHeight, 0)) {
    return 0;
  }
  int pitch = 0;
  uint8_t* pixels = reinterpret_cast<uint8_t*>(LockSurface(window, display.workSurface, pitch));
  if (!pixels) return 0;
  for (int y = 0; y < display.screenHeight; ++y) {
    // The pitch is the distance between rows in bytes and can exceed the visible width, so rows
    // are found by y * pitch and cleared with their padding.
    std::memset(pixels + static_cast<size_t>(y) * pitch, 0, static_cast<size_t>(pitch));
  }
  UnlockSurface(window, display.workSurface);
  // UnlockSurface returns nothing, but its fatal error would have released the primary surface;
  // this check turns that into 0.
  return DisplayUsable() ? 1 : 0;
}

bool DisplayUsable() {
  return display.primarySurface && !display.primarySurface->released && display.backSurface &&
         !display.backSurface->released;
}

void FlipScreen() {
  // A released chain (after a fatal error) shows nothing; the flip fails
  // quietly, as a flip of a lost surface does.
  if (display.primarySurface) platform::DeviceFlip(display.primarySurface);
  // The toggle changes on each call, even when there is no primary surface to flip.
  display.pageToggle = display.pageToggle == 1 ? 0 : 1;
}

int CreateOffscreenSurface(WindowHandle window, SurfaceHandle& surface, int width, int height,
                           uint8_t keyMode) {
  SurfaceHandle made = platform::DeviceCreateOffscreen(width, height);
  if (!made) {
    // After a fatal error the device is gone and every creation fails: the
    // first box said it, so later picture loads fail without another.
    if (!display.fatalErrorShown) {
      FatalError(window, "Vireo Engine ERROR!\nCan not create off-screen surface.");
    }
    return 0;
  }
  made->sourceKey = keyMode == 1;
  made->destKey = keyMode == 1 || keyMode == 2;
  // The caller's handle is assigned only here, after the creation has succeeded.
  surface = made;
  return 1;
}

uint16_t* LockBackSurface(WindowHandle window, int& pitch) {
  return LockOrFail(window, display.backSurface, pitch,
                    "Vireo Engine ERROR!\nLock the Back surface Failed!");
}
void UnlockBackSurface(WindowHandle window) {
  UnlockOrFail(window, display.backSurface, "Vireo Engine ERROR!\nUnLock the Back surface Failed!");
}
uint16_t* LockSurface(WindowHandle window, const SurfaceHandle& surface, int& pitch) {
  return LockOrFail(window, surface, pitch,
                    "Vireo Engine ERROR!\nLock the Off-screen surface Failed!");
}
void UnlockSurface(WindowHandle window, const SurfaceHandle& surface) {
  UnlockOrFail(window, surface, "Vireo Engine ERROR!\nUnLock the Off-screen surface Failed!");
}
uint16_t* LockPrimarySurface(WindowHandle window, int& pitch) {
  return LockOrFail(window, display.primarySurface, pitch,
                    "Vireo Engine ERROR!\nLock the Primary surface Failed!");
}
void UnlockPrimarySurface(WindowHandle window) {
  UnlockOrFail(window, display.primarySurface,
               "Vireo Engine ERROR!\nUnLock the Primary surface Failed!");
}

void ClearBackSurface(WindowHandle window) {
  int pitch = 0;
  uint8_t* pixels = reinterpret_cast<uint8_t*>(LockBackSurface(window, pitch));
  if (!pixels) return;
  for (int y = 0; y < display.screenHeight; ++y) {
    std::memset(pixels + static_cast<size_t>(y) * pitch, 0,
                static_cast<size_t>(display.screenWidth) * 2);
  }
  UnlockBackSurface(window);
}

// Each half is guarded by the state it clears, so a second call does nothing. The flipping chain
// goes before the device.
void ReleaseDisplay() {
  if (display.primarySurface) {
    platform::DeviceReleasePrimary();
    display.primarySurface.reset();
    display.backSurface.reset();
  }
  if (display.directDraw) {
    platform::DeviceRelease();
    display.directDraw = false;
    display.workSurface.reset();
  }
}

void ShutdownDisplay() {
  ReleaseDisplay();
  if (display.cursorHidden == 1) {
    platform::ShowCursor(true);
    display.cursorHidden = 0;
  }
}

void ResetDisplayState() {
  ReleaseDisplay();
  // Runs whatever directDraw says, so a device the flag does not record is released too.
  platform::DeviceRelease();
  platform::ClearDeviceFaults();
  display = DisplayState{};
}
