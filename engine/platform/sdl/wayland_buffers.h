// The window's picture on Wayland without a graphics device: shared-memory
// buffers (wl_shm) that the program fills itself and attaches to the
// surface of SDL's window. SDL offers a window image of its own only
// through a renderer there, which is OpenGL on Mesa's llvmpipe: over 100 MB
// more and most of a core for a picture that our own scaling draws for a
// few percent.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace platform {

struct WaylandImage {
  uint8_t* pixels = nullptr;
  int width = 0, height = 0, pitch = 0;
  const SDL_PixelFormat* format = nullptr;  // XRGB8888
  // The image holds the previous present's picture, so only what changed
  // since needs drawing; false: draw the whole window.
  bool holdsLastPicture = false;
};

// Connects to the compositor of SDL's Wayland window (its shared-memory
// global, on an event queue of our own). False when that is not to be had.
bool OpenWaylandBuffers(SDL_Window* window);
void CloseWaylandBuffers();
bool WaylandBuffersOpen();

// A buffer of width x height pixels (the window's size in pixels) that the
// compositor is not reading, or false when every buffer is still in use
// (the picture then waits for the next present).
bool AcquireWaylandImage(int width, int height, WaylandImage& image);
// Attaches the acquired buffer, tells the compositor which rows of it
// changed (all when bands is empty) and commits.
void CommitWaylandImage(const std::vector<SDL_Rect>& bands);

}  // namespace platform
