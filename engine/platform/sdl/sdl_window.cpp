// The window and its present path, fullscreen switching and message boxes.
#include <cstdio>
#include <cstring>

#include "engine/platform/content_path.h"
#include "engine/platform/png_reader.h"
#include "engine/platform/sdl/graphics_device_probe.h"
#include "engine/platform/sdl/sdl_state.h"
#include "engine/platform/sdl/wayland_buffers.h"
#include "engine/platform/trace.h"
#include "engine/platform/window_identity.h"

namespace platform {

namespace {

constexpr int kWindowScale = 2;  // --window: 1280 x 960 when the desktop has room

// The windowed size: twice the frame, or the largest multiple the desktop holds.
void WindowedSize(int& width, int& height) {
  int scale = kWindowScale;
  SDL_Rect usable;
  if (sdl.window &&
      SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(sdl.window), &usable) == 0) {
    while (scale > 1 && (usable.w < kScreenWidth * scale || usable.h < kScreenHeight * scale))
      --scale;
  }
  width = kScreenWidth * scale;
  height = kScreenHeight * scale;
}

// True when the renderer would only emulate a graphics device on the
// processor (SDL's software renderer, or OpenGL on Mesa's llvmpipe or
// softpipe): scaling the frame ourselves into the window costs far less.
bool RendererIsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) return true;
  if ((info.flags & SDL_RENDERER_SOFTWARE) || std::strcmp(info.name, "software") == 0) return true;
  if (std::strncmp(info.name, "opengl", 6) != 0) return false;
  // The renderer left its context current on the window.
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return false;
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* name = getString(kGlRenderer);
  if (!name) return false;
  const char* text = reinterpret_cast<const char*>(name);
  for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"}) {
    if (std::strstr(text, software)) return true;
  }
  return false;
}

// The window's icon from the content build's PNG. A missing icon is a
// packaging choice (the desktop entry's icon still shows); a damaged one is
// said once on stderr, and the window goes without.
void SetWindowIcon() {
  const std::string path = WindowIconFile(ContentDir(), CurrentWindowIdentity().iconName);
  if (path.empty()) return;
  constexpr int kLargestIcon = 256;
  RgbaPicture icon;
  std::string reason;
  if (!ReadPngRgba(path, kLargestIcon, icon, reason)) {
    LogLine("the window icon " + path + " " + reason + "; the window has none");
    return;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      icon.rgba.data(), icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(sdl.window, surface);
  SDL_FreeSurface(surface);
}

bool CreateTexturePath(std::string& error) {
  sdl.texture = SDL_CreateTexture(sdl.renderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING,
                                  kScreenWidth, kScreenHeight);
  if (!sdl.texture) {
    error = std::string("cannot make the frame texture (") + SDL_GetError() + ")";
    return false;
  }
  sdl.present.path = PresentPath::kTexture;
  return true;
}

// True when the program draws the window's picture itself: into SDL's image
// of the window (X), or into buffers of its own (Wayland, where SDL keeps
// an image of the window only through a renderer).
bool UseSurfacePath() {
  if (sdl.texture) SDL_DestroyTexture(sdl.texture);
  if (sdl.renderer) SDL_DestroyRenderer(sdl.renderer);
  sdl.texture = nullptr;
  sdl.renderer = nullptr;
  // Left alone, SDL would back the window surface with an OpenGL texture:
  // the same software emulation again.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  sdl.present.path = PresentPath::kSurface;
  if (OpenWaylandBuffers(sdl.window)) return true;
  return SDL_GetWindowSurface(sdl.window) != nullptr;
}

}  // namespace

bool SdlCreateVideo(const RunOptions& options, std::string& error) {
  const char* const suffix = "; run with --headless for a run without a window";
  // Nearest-neighbour scaling keeps the pixels sharp at every multiple.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  sdl.fullscreen = !options.windowed;
  sdl.window =
      SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       kScreenWidth * kWindowScale, kScreenHeight * kWindowScale,
                       SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!sdl.window) {
    error = std::string("cannot open a window (") + SDL_GetError() + ")" + suffix;
    return false;
  }
  SetWindowIcon();
  // No vsync: the pace is our own fixed 60 Hz, whatever the monitor's rate.
  // A renderer named in SDL_RENDER_DRIVER is used as asked, except
  // "software", which our own scaling into the window replaces. Unasked, no
  // renderer is made where the display has no graphics device to give.
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool chosen = driver && *driver;
  const bool softwareOnly =
      chosen ? std::strcmp(driver, "software") == 0 : DisplayLacksGraphicsDevice(sdl.window);
  if (!softwareOnly) sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_ACCELERATED);
  bool ready = false;
  if (sdl.renderer && (chosen || !RendererIsSoftware(sdl.renderer))) {
    sdl.present.reason = chosen ? "asked" : "graphics device";
    ready = CreateTexturePath(error);
  } else {
    sdl.present.reason = chosen         ? "asked"
                         : softwareOnly ? "no graphics device"
                                        : "software renderer";
    ready = UseSurfacePath();
    if (!ready) {
      // A window system that gives the program no image of the window is
      // drawn through a renderer only, emulated or not.
      error = std::string("cannot draw into the window (") + SDL_GetError() + ")";
      sdl.renderer = SDL_CreateRenderer(sdl.window, -1, 0);
      ready = sdl.renderer && CreateTexturePath(error);
    }
  }
  if (!ready) {
    error += suffix;
    return false;
  }
  SdlWatchWindow(true);
  return true;
}

void SdlShowWindow(const std::string& title) {
  if (!sdl.window) return;
  SDL_SetWindowTitle(sdl.window, title.c_str());
  SDL_RendererInfo info{};
  const char* renderer =
      sdl.renderer && SDL_GetRendererInfo(sdl.renderer, &info) == 0 ? info.name : "none";
  const char* driver = SDL_GetCurrentVideoDriver();
  TraceEvent("window",
             {{"present", sdl.present.path == PresentPath::kSurface ? "surface" : "texture"},
              {"renderer", renderer},
              {"driver", driver ? driver : "none"},
              {"reason", sdl.present.reason}});
  SDL_ShowWindow(sdl.window);
  SdlSetFullscreen(sdl.fullscreen);
  // Black until the first frame comes.
  sdl.present.repaint = true;
  SdlRepaintIfNeeded();
  SDL_RaiseWindow(sdl.window);
}

void SdlSetFullscreen(bool fullscreen) {
  if (!sdl.window) return;
  sdl.fullscreen = fullscreen;
  SDL_Rect bounds;
  if (fullscreen && SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(sdl.window), &bounds) == 0) {
    // Cover the desktop ourselves as well: without a window manager the
    // fullscreen request alone does not move or resize the window.
    SDL_SetWindowPosition(sdl.window, bounds.x, bounds.y);
    SDL_SetWindowSize(sdl.window, bounds.w, bounds.h);
  }
  SDL_SetWindowFullscreen(sdl.window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // The size changes (its events repaint too, but a window manager may send
  // none when the size stays).
  sdl.present.repaint = true;
  if (!fullscreen) {
    int width = 0, height = 0;
    WindowedSize(width, height);
    SDL_SetWindowSize(sdl.window, width, height);
    SDL_SetWindowPosition(sdl.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
}

void SdlDestroyVideo() {
  if (sdl.window) SdlWatchWindow(false);
  CloseWaylandBuffers();
  if (sdl.texture) SDL_DestroyTexture(sdl.texture);
  if (sdl.renderer) SDL_DestroyRenderer(sdl.renderer);
  if (sdl.window) SDL_DestroyWindow(sdl.window);
  sdl.texture = nullptr;
  sdl.renderer = nullptr;
  sdl.window = nullptr;
}

void SdlShowMessageBox(const std::string& text, const std::string& caption, BoxIcon icon) {
  std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
  TraceEvent("messagebox", {{"caption", caption}, {"text", text}});
  uint32_t flags = 0;
  if (icon == BoxIcon::kError) flags = SDL_MESSAGEBOX_ERROR;
  if (icon == BoxIcon::kWarning) flags = SDL_MESSAGEBOX_WARNING;
  if (icon == BoxIcon::kInformation) flags = SDL_MESSAGEBOX_INFORMATION;
  // A box behind a fullscreen window would never be seen: leave fullscreen
  // while it is up and come back after.
  const bool wasFullscreen = sdl.window && sdl.fullscreen;
  if (wasFullscreen) SDL_SetWindowFullscreen(sdl.window, 0);
  const bool parented = sdl.window && (SDL_GetWindowFlags(sdl.window) & SDL_WINDOW_SHOWN);
  SDL_ShowSimpleMessageBox(flags, caption.c_str(), text.c_str(), parented ? sdl.window : nullptr);
  if (wasFullscreen) SDL_SetWindowFullscreen(sdl.window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  // The time spent answering the box is not a frame the game fell behind by.
  sdl.pacer.started = false;
  sdl.present.repaint = true;  // the box may have covered the picture
  SdlRepaintIfNeeded();
}

}  // namespace platform
