// The present: only a frame that changed, or a window that lost its picture,
// is drawn; every frame still holds the 60 Hz pace. Changed rows alone are
// uploaded to the texture or scaled into the window surface.
#include <time.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "engine/platform/sdl/sdl_state.h"
#include "engine/platform/sdl/wayland_buffers.h"

namespace platform {

namespace {

// Compares each presented frame with the copy kept in sdl.present.shown, draws what differs by the
// texture or the surface path, then sleeps until the time the pacer gives. SdlPresent fills shown
// and changed before Draw runs, and both paths read them from there. An event watch sets the
// repaint and reupload flags, which SdlPresent and SdlRepaintIfNeeded answer with a whole draw.
constexpr uint64_t kNanosecondsPerSecond = 1000000000;

uint64_t MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<uint64_t>(now.tv_sec) * kNanosecondsPerSecond +
         static_cast<uint64_t>(now.tv_nsec);
}

// One absolute sleep to the tick: no drift from rounding, no wake-ups between.
void SleepUntil(uint64_t target) {
  timespec until{};
  until.tv_sec = static_cast<time_t>(target / kNanosecondsPerSecond);
  until.tv_nsec = static_cast<long>(target % kNanosecondsPerSecond);
  // The call returns its error instead of setting errno. As the time is absolute, a sleep cut
  // short by a signal is repeated unchanged, and a target already past returns at once.
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
  }
}

// SDL runs a watch as an event is added to the queue, so the flags are set even for events that
// SdlPumpEvents ignores. The return value of a watch is not used.
int WatchWindowEvents(void*, SDL_Event* event) {
  if (event->type == SDL_WINDOWEVENT) {
    switch (event->window.event) {
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_RESIZED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        sdl.present.repaint = true;
        break;
      default:
        break;
    }
  } else if (event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET) {
    // A reset can lose the texture's contents, so drawing it again is not enough.
    sdl.present.repaint = true;
    sdl.present.reupload = true;
  }
  return 1;
}

// The renderer draws the whole window every time; only the upload is partial.
void DrawWithTexture() {
  SdlPresentState& present = sdl.present;
  if (present.haveFrame) {
    constexpr int kPitchBytes = kScreenWidth * 2;
    if (present.reupload) {
      SDL_UpdateTexture(sdl.texture, nullptr, present.shown.data(), kPitchBytes);
      present.reupload = false;
    } else {
      // The spans suffice only while the texture holds the frame before this one. A repaint
      // between presents uploads the last spans again, which does no harm.
      for (const RowSpan& span : present.changed) {
        const SDL_Rect rows{0, span.first, kScreenWidth, span.count};
        SDL_UpdateTexture(sdl.texture, &rows,
                          present.shown.data() + static_cast<size_t>(span.first) * kScreenWidth,
                          kPitchBytes);
      }
    }
  }
  SDL_SetRenderDrawColor(sdl.renderer, 0, 0, 0, 255);
  SDL_RenderClear(sdl.renderer);
  if (present.haveFrame) {
    int outputWidth = 0, outputHeight = 0;
    // This size is in pixels, which can differ from the window's own units on a high-DPI display.
    SDL_GetRendererOutputSize(sdl.renderer, &outputWidth, &outputHeight);
    const FrameRect fit = FitFrame(outputWidth, outputHeight);
    const SDL_Rect target{fit.x, fit.y, fit.w, fit.h};
    SDL_RenderCopy(sdl.renderer, sdl.texture, nullptr, &target);
  }
  SDL_RenderPresent(sdl.renderer);
}

// A surface format without a table (8 or 24 bits a pixel): SDL converts.
void DrawSurfaceBySdl(SDL_Surface* surface) {
  SDL_Surface* frame =
      SDL_CreateRGBSurfaceWithFormatFrom(sdl.present.shown.data(), kScreenWidth, kScreenHeight, 16,
                                         kScreenWidth * 2, SDL_PIXELFORMAT_RGB565);
  if (!frame) return;
  const FrameRect& fit = sdl.present.layout.rect;
  SDL_Rect target{fit.x, fit.y, fit.w, fit.h};
  SDL_BlitScaled(frame, nullptr, surface, &target);
  SDL_FreeSurface(frame);
}

// The window's rows that the changed frame rows cover, as bands of the rect.
std::vector<SDL_Rect> ChangedBands() {
  const ScaleLayout& layout = sdl.present.layout;
  std::vector<SDL_Rect> bands;
  for (const RowSpan& span : sdl.present.changed) {
    const int top = layout.firstOutputRow[span.first];
    const int bottom = layout.firstOutputRow[span.first + span.count];
    if (bottom > top) {
      bands.push_back(SDL_Rect{layout.rect.x, layout.rect.y + top, layout.rect.w, bottom - top});
    }
  }
  return bands;
}

void DrawIntoSurface(bool whole) {
  SdlPresentState& present = sdl.present;
  SDL_Surface* surface = SDL_GetWindowSurface(sdl.window);
  if (!surface) return;  // e.g. a window of no size; drawn when it comes back
  if (surface != present.surface || surface->w != present.surfaceWidth ||
      surface->h != present.surfaceHeight) {
    present.surface = surface;
    present.surfaceWidth = surface->w;
    present.surfaceHeight = surface->h;
    present.layout = MakeScaleLayout(FitFrame(surface->w, surface->h));
    whole = true;
  }
  if (present.colours.format != surface->format->format) {
    BuildColourTable(*surface->format, present.colours);
    whole = true;
  }
  const bool tabled = present.colours.bytesPerPixel != 0;
  if (!tabled) whole = true;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  if (whole) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  if (present.haveFrame && tabled) {
    uint8_t* pixels = static_cast<uint8_t*>(surface->pixels);
    if (whole) {
      ScaleRows(present.shown.data(), 0, kScreenHeight, present.layout, present.colours, pixels,
                surface->pitch);
    } else {
      for (const RowSpan& span : present.changed) {
        ScaleRows(present.shown.data(), span.first, span.count, present.layout, present.colours,
                  pixels, surface->pitch);
      }
    }
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (present.haveFrame && !tabled) DrawSurfaceBySdl(surface);
  if (whole) {
    SDL_UpdateWindowSurface(sdl.window);
    return;
  }
  // Only the changed bands go to the window system.
  const std::vector<SDL_Rect> bands = ChangedBands();
  if (!bands.empty()) {
    SDL_UpdateWindowSurfaceRects(sdl.window, bands.data(), static_cast<int>(bands.size()));
  }
}

// Wayland: the same scaling, into a shared-memory buffer of our own.
void DrawIntoWaylandBuffer(bool whole) {
  SdlPresentState& present = sdl.present;
  int width = 0, height = 0;
  SDL_GetWindowSizeInPixels(sdl.window, &width, &height);
  WaylandImage image;
  if (!AcquireWaylandImage(width, height, image)) {
    // Every buffer is still on screen: this picture waits, and the buffer
    // that comes free misses it, so the next one is drawn whole.
    present.repaint = true;
    return;
  }
  if (!image.holdsLastPicture) whole = true;
  if (image.width != present.surfaceWidth || image.height != present.surfaceHeight) {
    present.surfaceWidth = image.width;
    present.surfaceHeight = image.height;
    present.layout = MakeScaleLayout(FitFrame(image.width, image.height));
    whole = true;
  }
  if (present.colours.format != image.format->format) {
    BuildColourTable(*image.format, present.colours);
    whole = true;
  }
  if (whole) {
    // Black: XRGB8888 zero.
    for (int y = 0; y < image.height; ++y) {
      std::memset(image.pixels + static_cast<size_t>(y) * image.pitch, 0,
                  static_cast<size_t>(image.width) * 4);
    }
  }
  if (present.haveFrame) {
    if (whole) {
      ScaleRows(present.shown.data(), 0, kScreenHeight, present.layout, present.colours,
                image.pixels, image.pitch);
    } else {
      for (const RowSpan& span : present.changed) {
        ScaleRows(present.shown.data(), span.first, span.count, present.layout, present.colours,
                  image.pixels, image.pitch);
      }
    }
  }
  CommitWaylandImage(whole ? std::vector<SDL_Rect>{} : ChangedBands());
}

void Draw(bool whole) {
  if (!sdl.window) return;
  // Cleared first: a draw that cannot happen now asks again.
  sdl.present.repaint = false;
  if (sdl.present.path == PresentPath::kSurface && WaylandBuffersOpen()) {
    DrawIntoWaylandBuffer(whole);
  } else if (sdl.present.path == PresentPath::kSurface) {
    DrawIntoSurface(whole);
  } else if (sdl.renderer) {
    DrawWithTexture();
  }
}

}  // namespace

void SdlWatchWindow(bool on) {
  if (on) {
    SDL_AddEventWatch(WatchWindowEvents, nullptr);
  } else {
    SDL_DelEventWatch(WatchWindowEvents, nullptr);
  }
}

void SdlPresent(const uint16_t* pixels, int pitchBytes) {
  SdlPresentState& present = sdl.present;
  TakeChangedRows(pixels, pitchBytes / 2, present.shown, present.changed);
  // Taken before haveFrame is set, so the first frame is drawn whole whatever rows are listed as
  // changed.
  const bool first = !present.haveFrame;
  present.haveFrame = true;
  if (first || present.repaint) {
    present.reupload = true;
    Draw(true);
  } else if (!present.changed.empty()) {
    Draw(false);
  }
  SleepUntil(PaceAfterPresent(sdl.pacer, MonotonicNanoseconds(), kNanosecondsPerSecond));
}

// Before the first frame, as when SdlShowWindow calls this, the draw only paints the window black.
void SdlRepaintIfNeeded() {
  if (sdl.present.repaint) Draw(true);
}

}  // namespace platform
