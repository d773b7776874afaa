// Whether the window's display can give the program a graphics device,
// asked before any renderer is made.
#pragma once

#include <SDL.h>

namespace platform {

// True when OpenGL on this window's display could only be emulated on the
// processor: an X server that offers no direct rendering (Xvfb, Xvnc, a
// forwarded display), a Wayland session where the program can open no DRM
// render node (no GPU), or Mesa told to render in software. Making a renderer
// there only to find that out maps Mesa's llvmpipe and LLVM (over 50 MB)
// and costs a few hundred milliseconds. False when it cannot tell (another
// window system): the renderer made is looked at instead.
bool DisplayLacksGraphicsDevice(SDL_Window* window);

}  // namespace platform
