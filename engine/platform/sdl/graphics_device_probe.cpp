#include "engine/platform/sdl/graphics_device_probe.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

namespace platform {

namespace {

// Mesa's request for its software rasteriser, whatever the device.
bool MesaAskedForSoftware() {
  const char* value = std::getenv("LIBGL_ALWAYS_SOFTWARE");
  return value && *value && std::strcmp(value, "0") != 0 && std::strcmp(value, "false") != 0;
}

// Direct rendering on X goes through DRI3 or DRI2 (Mesa's drivers) or
// NV-GLX (NVIDIA's); a server with none of them leaves a client's OpenGL to
// a software rasteriser. The question is one round trip to the server,
// through the connection SDL already holds.
bool XServerRendersDirectly(Display* display) {
  for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
    int opcode = 0, firstEvent = 0, firstError = 0;
    if (XQueryExtension(display, extension, &opcode, &firstEvent, &firstError)) return true;
  }
  return false;
}

// Mesa renders with a device through a DRM render node; where the program
// can open none (no GPU, or none passed into a container), OpenGL is
// llvmpipe whatever the compositor uses.
bool CanOpenRenderNode() {
  constexpr int kFirstRenderNode = 128, kRenderNodes = 64;
  for (int minor = kFirstRenderNode; minor < kFirstRenderNode + kRenderNodes; ++minor) {
    const std::string path = "/dev/dri/renderD" + std::to_string(minor);
    const int fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd >= 0) {
      close(fd);
      return true;
    }
  }
  return false;
}

}  // namespace

bool DisplayLacksGraphicsDevice(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info)) return false;
  if (info.subsystem == SDL_SYSWM_WAYLAND) return MesaAskedForSoftware() || !CanOpenRenderNode();
  if (info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display) return false;
  return MesaAskedForSoftware() || !XServerRendersDirectly(info.info.x11.display);
}

}  // namespace platform
