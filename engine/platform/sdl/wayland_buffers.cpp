/*
 * Draws a window's picture from shared memory: opening binds the compositor's wl_shm global on a
 * private event queue, and each present then acquires a free buffer, lets the caller fill it and
 * commits it to the surface. One global holds the connection and a fixed set of buffer slots. A
 * committed slot stays busy until its release event, which is seen only when the private queue is
 * dispatched, as each acquire does. Acquire must come before commit, and closing returns
 * everything to the unopened state.
 */
#include "engine/platform/sdl/wayland_buffers.h"

#include <SDL_syswm.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <climits>
#include <cstring>

namespace platform {

namespace {

// Two are enough when the compositor lets go of a buffer before the next
// present; the third covers one that holds on for a frame longer.
constexpr int kBufferCount = 3;

struct ShmBuffer {
  wl_buffer* buffer = nullptr;
  uint8_t* pixels = nullptr;
  size_t size = 0;
  int width = 0, height = 0, pitch = 0;
  bool busy = false;    // attached and not yet released by the compositor
  uint64_t serial = 0;  // the commit that last showed it
};

struct WaylandBuffers {
  wl_display* display = nullptr;
  wl_surface* surface = nullptr;
  wl_event_queue* queue = nullptr;
  wl_registry* registry = nullptr;
  wl_shm* shm = nullptr;
  SDL_PixelFormat* format = nullptr;
  ShmBuffer buffers[kBufferCount];
  // Slot handed out by the last acquire and not committed yet; -1 when there is none.
  int acquired = -1;
  uint64_t committed = 0;
};
WaylandBuffers wayland;

void OnGlobal(void*, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
  if (!wayland.shm && std::strcmp(interface, wl_shm_interface.name) == 0) {
    wayland.shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
  }
}
// Does nothing, but the listener needs it: libwayland aborts when an event arrives for a null
// handler.
void OnGlobalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemove};

// The data pointer is the slot's own address, given in MakeBuffer, so slots must stay where they
// are while their buffer lives.
void OnRelease(void* data, wl_buffer*) { static_cast<ShmBuffer*>(data)->busy = false; }
const wl_buffer_listener kBufferListener = {OnRelease};

void DropBuffer(ShmBuffer& buffer) {
  if (buffer.buffer) wl_buffer_destroy(buffer.buffer);
  if (buffer.pixels) munmap(buffer.pixels, buffer.size);
  buffer = ShmBuffer{};
}

// Fills the slot only on success; on failure an emptied slot stays empty. At 1280 x 960 the pitch
// is 5120 bytes and the size 4,915,200.
bool MakeBuffer(ShmBuffer& buffer, int width, int height) {
  const int pitch = width * 4;
  const size_t size = static_cast<size_t>(pitch) * height;
  // The protocol carries the pool size as a signed 32-bit number.
  if (size > INT_MAX) return false;
  const int fd = memfd_create("tarvola-window", MFD_CLOEXEC);
  if (fd < 0) return false;
  void* pixels = MAP_FAILED;
  if (ftruncate(fd, static_cast<off_t>(size)) == 0) {
    pixels = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  }
  // Also reached when ftruncate failed, since pixels then still has its starting value.
  if (pixels == MAP_FAILED) {
    close(fd);
    return false;
  }
  wl_shm_pool* pool = wl_shm_create_pool(wayland.shm, fd, static_cast<int32_t>(size));
  buffer.buffer = wl_shm_pool_create_buffer(pool, 0, width, height, pitch, WL_SHM_FORMAT_XRGB8888);
  wl_shm_pool_destroy(pool);
  // The mapping and the compositor's own descriptor keep the memory alive without this one.
  close(fd);
  buffer.pixels = static_cast<uint8_t*>(pixels);
  buffer.size = size;
  buffer.width = width;
  buffer.height = height;
  buffer.pitch = pitch;
  buffer.busy = false;
  buffer.serial = 0;
  wl_buffer_add_listener(buffer.buffer, &kBufferListener, &buffer);
  return true;
}

}  // namespace

bool OpenWaylandBuffers(SDL_Window* window) {
  CloseWaylandBuffers();
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WAYLAND) {
    return false;
  }
  wayland.display = info.info.wl.display;
  wayland.surface = info.info.wl.surface;
  if (!wayland.display || !wayland.surface) return false;
  // Our own queue: SDL dispatches its queue, we ours, and neither sees the
  // other's events.
  wayland.queue = wl_display_create_queue(wayland.display);
  // Objects inherit the queue of the proxy that makes them. Through the wrapper the registry
  // starts on our queue, and so do wl_shm, the pools and the buffers made from it.
  auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(wayland.display));
  wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), wayland.queue);
  wayland.registry = wl_display_get_registry(wrapper);
  wl_proxy_wrapper_destroy(wrapper);
  wl_registry_add_listener(wayland.registry, &kRegistryListener, nullptr);
  // Blocks until the compositor has announced its globals, so OnGlobal has set shm by the next
  // check if there is one.
  wl_display_roundtrip_queue(wayland.display, wayland.queue);
  wayland.format = SDL_AllocFormat(SDL_PIXELFORMAT_XRGB8888);
  if (!wayland.shm || !wayland.format) {
    CloseWaylandBuffers();
    return false;
  }
  return true;
}

// Works on a half-opened or unopened state too. Proxies go before the queue they are attached to;
// the display and surface are SDL's and are only forgotten.
void CloseWaylandBuffers() {
  for (ShmBuffer& buffer : wayland.buffers) DropBuffer(buffer);
  if (wayland.shm) wl_shm_destroy(wayland.shm);
  if (wayland.registry) wl_registry_destroy(wayland.registry);
  if (wayland.queue) wl_event_queue_destroy(wayland.queue);
  if (wayland.format) SDL_FreeFormat(wayland.format);
  wayland = WaylandBuffers{};
}

bool WaylandBuffersOpen() { return wayland.shm != nullptr; }

bool AcquireWaylandImage(int width, int height, WaylandImage& image) {
  if (!wayland.shm || width <= 0 || height <= 0) return false;
  // Releases read from the connection by SDL's event pump wait on our queue.
  wl_display_dispatch_queue_pending(wayland.display, wayland.queue);
  int chosen = -1;
  for (int i = 0; i < kBufferCount && chosen < 0; ++i) {
    const ShmBuffer& buffer = wayland.buffers[i];
    if (buffer.buffer && !buffer.busy && buffer.width == width && buffer.height == height) {
      chosen = i;
    }
  }
  // Else a free slot, or a free buffer of an old size made anew.
  for (int i = 0; i < kBufferCount && chosen < 0; ++i) {
    if (!wayland.buffers[i].buffer || !wayland.buffers[i].busy) {
      DropBuffer(wayland.buffers[i]);
      if (!MakeBuffer(wayland.buffers[i], width, height)) return false;
      chosen = i;
    }
  }
  // Every slot is busy.
  if (chosen < 0) return false;
  ShmBuffer& buffer = wayland.buffers[chosen];
  wayland.acquired = chosen;
  image.pixels = buffer.pixels;
  image.width = buffer.width;
  image.height = buffer.height;
  image.pitch = buffer.pitch;
  image.format = wayland.format;
  // After commits 1 (slot 0) and 2 (slot 1), slot 0 holds an older picture (1 against 2) and slot
  // 1 the latest. Serial 0 marks a buffer never shown.
  image.holdsLastPicture = buffer.serial != 0 && buffer.serial == wayland.committed;
  return true;
}

void CommitWaylandImage(const std::vector<SDL_Rect>& bands) {
  if (wayland.acquired < 0) return;
  ShmBuffer& buffer = wayland.buffers[wayland.acquired];
  wayland.acquired = -1;
  wl_surface_attach(wayland.surface, buffer.buffer, 0, 0);
  // Damage in buffer pixels exists from wl_surface version 4; before that the whole surface is
  // marked.
  if (bands.empty() || wl_proxy_get_version(reinterpret_cast<wl_proxy*>(wayland.surface)) < 4) {
    wl_surface_damage(wayland.surface, 0, 0, INT32_MAX, INT32_MAX);
  } else {
    for (const SDL_Rect& band : bands) {
      wl_surface_damage_buffer(wayland.surface, band.x, band.y, band.w, band.h);
    }
  }
  wl_surface_commit(wayland.surface);
  buffer.busy = true;
  buffer.serial = ++wayland.committed;
  wl_display_flush(wayland.display);
}

}  // namespace platform
