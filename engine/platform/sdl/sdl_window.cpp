// The window, the upload of each frame to a texture, the scaled present and
// the 60 Hz pace, fullscreen switching and message boxes.
#include <cstdio>

#include "engine/platform/sdl/sdl_state.h"
#include "engine/platform/trace.h"

namespace platform {

namespace {

constexpr int kWindowScale = 2;  // --window: 1280 x 960 when the desktop has room

// The windowed size: twice the frame, or the largest multiple the desktop holds.
void WindowedSize(int& width, int& height) {
  int scale = kWindowScale;
  SDL_Rect usable;
  if (sdl.window && SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(sdl.window), &usable) == 0) {
    while (scale > 1 && (usable.w < kScreenWidth * scale || usable.h < kScreenHeight * scale)) --scale;
  }
  width = kScreenWidth * scale;
  height = kScreenHeight * scale;
}

void SleepUntil(uint64_t target) {
  const uint64_t frequency = SDL_GetPerformanceFrequency();
  for (;;) {
    const uint64_t now = SDL_GetPerformanceCounter();
    if (now >= target) return;
    const uint64_t remainingMs = (target - now) * 1000 / frequency;
    // Sleep in whole milliseconds while more than one is left, then yield
    // the last fraction away in short naps.
    SDL_Delay(remainingMs > 1 ? static_cast<uint32_t>(remainingMs - 1) : 0);
  }
}

}  // namespace

bool SdlCreateVideo(const RunOptions& options, std::string& error) {
  const char* const suffix = "; run with --headless for a run without a window";
  // Nearest-neighbour scaling keeps the pixels sharp at every multiple.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  sdl.fullscreen = !options.windowed;
  sdl.window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                kScreenWidth * kWindowScale, kScreenHeight * kWindowScale,
                                SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!sdl.window) {
    error = std::string("cannot open a window (") + SDL_GetError() + ")" + suffix;
    return false;
  }
  // No vsync: the pace is our own fixed 60 Hz, whatever the monitor's rate.
  sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_ACCELERATED);
  if (!sdl.renderer) sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_SOFTWARE);
  if (!sdl.renderer) {
    error = std::string("cannot draw into the window (") + SDL_GetError() + ")" + suffix;
    return false;
  }
  sdl.texture = SDL_CreateTexture(sdl.renderer, SDL_PIXELFORMAT_RGB565,
                                  SDL_TEXTUREACCESS_STREAMING, kScreenWidth, kScreenHeight);
  if (!sdl.texture) {
    error = std::string("cannot make the frame texture (") + SDL_GetError() + ")" + suffix;
    return false;
  }
  return true;
}

void SdlShowWindow(const std::string& title) {
  if (!sdl.window) return;
  SDL_SetWindowTitle(sdl.window, title.c_str());
  SDL_ShowWindow(sdl.window);
  SdlSetFullscreen(sdl.fullscreen);
  // Black until the first frame comes.
  SDL_SetRenderDrawColor(sdl.renderer, 0, 0, 0, 255);
  SDL_RenderClear(sdl.renderer);
  SDL_RenderPresent(sdl.renderer);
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
  if (!fullscreen) {
    int width = 0, height = 0;
    WindowedSize(width, height);
    SDL_SetWindowSize(sdl.window, width, height);
    SDL_SetWindowPosition(sdl.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
}

void SdlDestroyVideo() {
  if (sdl.texture) SDL_DestroyTexture(sdl.texture);
  if (sdl.renderer) SDL_DestroyRenderer(sdl.renderer);
  if (sdl.window) SDL_DestroyWindow(sdl.window);
  sdl.texture = nullptr;
  sdl.renderer = nullptr;
  sdl.window = nullptr;
}

void SdlPresent(const uint16_t* pixels, int pitchBytes) {
  if (!sdl.renderer) return;
  SDL_UpdateTexture(sdl.texture, nullptr, pixels, pitchBytes);
  SDL_SetRenderDrawColor(sdl.renderer, 0, 0, 0, 255);
  SDL_RenderClear(sdl.renderer);
  int outputWidth = 0, outputHeight = 0;
  SDL_GetRendererOutputSize(sdl.renderer, &outputWidth, &outputHeight);
  const FrameRect fit = FitFrame(outputWidth, outputHeight);
  const SDL_Rect target{fit.x, fit.y, fit.w, fit.h};
  SDL_RenderCopy(sdl.renderer, sdl.texture, nullptr, &target);
  SDL_RenderPresent(sdl.renderer);
  SleepUntil(PaceAfterPresent(sdl.pacer, SDL_GetPerformanceCounter(), SDL_GetPerformanceFrequency()));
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
}

}  // namespace platform
