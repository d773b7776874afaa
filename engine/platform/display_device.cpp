/*
 * Models a display device in ordinary memory, with one global record for its state. The calls
 * build on each other: the device must exist before a mode is set, and the mode must be set before
 * the primary surface and its back buffer can be made. Drawing goes through a counted lock on a
 * surface, and a flip then swaps the two buffers and passes the new front to PresentFrame. Steps
 * with an injected fault fail before they change anything, and the faults outlast a release of the
 * device.
 */
#include "engine/platform/display_device.h"

#include <bitset>
#include <vector>

#include "engine/platform/platform.h"

namespace platform {
namespace {

struct Device {
  bool exists = false;
  bool exclusive = false;
  bool modeSet = false;
  SurfaceHandle primary, back;
  // Weak references let DeviceRelease reach off-screen surfaces that are still in use without
  // keeping the others alive.
  std::vector<std::weak_ptr<Surface>> made;
  std::bitset<static_cast<size_t>(DeviceStep::kCount)> faults;
};
Device device;

bool Fails(DeviceStep step) { return device.faults.test(static_cast<size_t>(step)); }

// Handles held elsewhere stay valid objects, but their pixels are freed and the released mark
// makes later locks and flips fail.
void Forget(const SurfaceHandle& surface) {
  if (!surface) return;
  surface->released = true;
  surface->locks = 0;
  surface->pixels.clear();
  surface->pixels.shrink_to_fit();
}

}  // namespace

void SetDeviceFault(DeviceStep step, bool failing) {
  device.faults.set(static_cast<size_t>(step), failing);
}
void ClearDeviceFaults() { device.faults.reset(); }

bool DeviceCreate() {
  if (Fails(DeviceStep::kCreate)) return false;
  device.exists = true;
  return true;
}

bool DeviceExists() { return device.exists; }

bool DeviceSetCooperativeLevel(uint32_t flags) {
  if (!device.exists || Fails(DeviceStep::kCooperativeLevel)) return false;
  device.exclusive = (flags & DDSCL_FULLSCREEN) && (flags & DDSCL_EXCLUSIVE);
  return true;
}

bool DeviceSetDisplayMode(int width, int height, int bitsPerPixel) {
  if (!device.exists || Fails(DeviceStep::kDisplayMode)) return false;
  if (width != kScreenWidth || height != kScreenHeight || bitsPerPixel != 16) return false;
  device.modeSet = true;
  return true;
}

SurfaceHandle DeviceCreatePrimary() {
  if (!device.exists || !device.modeSet || Fails(DeviceStep::kPrimary)) return nullptr;
  device.primary = NewSurface(kScreenWidth, kScreenHeight);
  device.back = NewSurface(kScreenWidth, kScreenHeight);
  return device.primary;
}

SurfaceHandle DeviceAttachedBackBuffer(const SurfaceHandle& primary) {
  if (!primary || primary != device.primary || Fails(DeviceStep::kBackBuffer)) return nullptr;
  return device.back;
}

SurfaceHandle DeviceCreateOffscreen(int width, int height) {
  if (!device.exists || Fails(DeviceStep::kOffscreen)) return nullptr;
  if (width <= 0 || height <= 0 || width > 4096 || height > 4096) return nullptr;
  auto surface = NewSurface(width, height);
  // Drops entries whose surfaces are gone, so the list does not grow with every surface ever made.
  std::erase_if(device.made, [](const std::weak_ptr<Surface>& s) { return s.expired(); });
  device.made.push_back(surface);
  return surface;
}

void DeviceReleasePrimary() {
  Forget(device.primary);
  Forget(device.back);
  device.primary.reset();
  device.back.reset();
}

void DeviceRelease() {
  DeviceReleasePrimary();
  for (auto& weak : device.made) Forget(weak.lock());
  device.made.clear();
  device.exists = false;
  device.exclusive = false;
  device.modeSet = false;
}

SurfaceResult DeviceFlip(const SurfaceHandle& primary) {
  if (!primary || primary != device.primary || primary->released) return SurfaceResult::kSurfaceLost;
  // A swap during a lock would leave the locked address pointing at the other buffer's pixels.
  if (device.primary->locks > 0 || device.back->locks > 0) return SurfaceResult::kSurfaceBusy;
  // Only the pixel memory changes places; the handles keep their roles, so the caller goes on
  // drawing to the same back buffer handle.
  std::swap(device.primary->pixels, device.back->pixels);
  PresentFrame(device.primary->pixels.data(), device.primary->pitch);
  return SurfaceResult::kOk;
}

bool DeviceLock(Surface& surface, uint16_t*& pixels, int& pitch) {
  if (surface.released || Fails(DeviceStep::kLock)) return false;
  // Locks nest, and each needs its own unlock before a flip is allowed.
  ++surface.locks;
  pixels = surface.pixels.data();
  pitch = surface.pitch;
  return true;
}

bool DeviceUnlock(Surface& surface) {
  if (surface.released || surface.locks == 0 || Fails(DeviceStep::kUnlock)) return false;
  --surface.locks;
  return true;
}

}  // namespace platform
