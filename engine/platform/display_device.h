// The display device: exclusive 640 x 480 x 16 mode, a flipping chain of
// two buffers, off-screen surfaces, locks. It stands in for the classic
// display driver and reports failures the same way, step by step, so the
// engine can name the step that failed.
#pragma once

#include <cstdint>

#include "engine/platform/surface.h"

namespace platform {

// Cooperative-level flags.
enum : uint32_t {
  DDSCL_FULLSCREEN = 0x01,
  DDSCL_ALLOWREBOOT = 0x02,
  DDSCL_EXCLUSIVE = 0x10,
};

// Steps that tests can make fail, one flag each.
enum class DeviceStep : unsigned {
  kCreate,
  kCooperativeLevel,
  kDisplayMode,
  kPrimary,
  kBackBuffer,
  kOffscreen,
  kLock,
  kUnlock,
  kCount
};
void SetDeviceFault(DeviceStep step, bool failing);
void ClearDeviceFaults();

bool DeviceCreate();
bool DeviceExists();
bool DeviceSetCooperativeLevel(uint32_t flags);
bool DeviceSetDisplayMode(int width, int height, int bitsPerPixel);
// The primary surface of a chain with one back buffer.
SurfaceHandle DeviceCreatePrimary();
SurfaceHandle DeviceAttachedBackBuffer(const SurfaceHandle& primary);
SurfaceHandle DeviceCreateOffscreen(int width, int height);
// Releases the chain: both buffers become unusable.
void DeviceReleasePrimary();
// Releases the device and every surface made from it.
void DeviceRelease();

// Swaps the memory of the front and back buffers and shows the new front.
SurfaceResult DeviceFlip(const SurfaceHandle& primary);

// Whole-surface lock: the address of the top-left pixel and the pitch.
bool DeviceLock(Surface& surface, uint16_t*& pixels, int& pitch);
bool DeviceUnlock(Surface& surface);

}  // namespace platform
