// Keeping a playing media window in time: decoding what is due, showing it
// over every presented frame, and presenting at 60 Hz while the game waits
// without presenting by itself.
#include <algorithm>

#include "engine/platform/media/media_window_state.h"
#include "engine/platform/platform.h"

namespace platform {

namespace {
constexpr uint64_t kFrameMicroseconds = 1000000 / 60;

int RectWidth(const Rect& r) { return std::max(0, r.right - r.left); }
int RectHeight(const Rect& r) { return std::max(0, r.bottom - r.top); }
}  // namespace

void AdvanceMediaWindow(MediaWindow& window) {
  if (window.mode == MediaMode::kNoDevice) return;
  MediaDecoder& decoder = *window.decoder;
  const int64_t now = CurrentPositionMs(window);
  if (window.mode == MediaMode::kPlaying) {
    DecodeAhead(decoder, now, kSoundLeadMs);
    FeedWindowSound(window);
  } else {
    DecodeAhead(decoder, now, 0);  // the picture at the standing position only
  }
  const int width = RectWidth(window.rect), height = RectHeight(window.rect);
  if (DecoderInfo(decoder).hasVideo && TakePicture(decoder, now, width, height, window.picture)) {
    window.pictureWidth = width;
    window.pictureHeight = height;
  }
  // At the end of the file the device stops by itself, keeping its last picture.
  if (window.mode == MediaMode::kPlaying && DecoderFinished(decoder) &&
      !WindowSoundPending(window)) {
    window.positionMs = now;
    window.mode = MediaMode::kStopped;
  }
}

void DrawMediaWindow(const MediaWindow& window, uint16_t* pixels, int pitchPixels) {
  if (window.mode == MediaMode::kNoDevice || window.picture.empty()) return;
  // The picture was made at the rectangle's size; a move since then is
  // picked up by the next advance.
  const Rect& r = window.rect;
  if (window.pictureWidth != RectWidth(r) || window.pictureHeight != RectHeight(r)) return;
  const int x0 = std::max(0, r.left), x1 = std::min(kScreenWidth, r.right);
  const int y0 = std::max(0, r.top), y1 = std::min(kScreenHeight, r.bottom);
  for (int y = y0; y < y1; ++y) {
    const uint16_t* src = window.picture.data() +
                          static_cast<size_t>(y - r.top) * window.pictureWidth + (x0 - r.left);
    std::copy(src, src + std::max(0, x1 - x0), pixels + static_cast<size_t>(y) * pitchPixels + x0);
  }
}

void RefreshWhileGameWaits() {
  MediaWindowRegistry& reg = mediaWindows;
  if (reg.refreshing) return;  // a present that pumps events must not recurse
  // A replayed wait that ended in this frame in the recorded run ends in it
  // here too: the frame stays until then.
  if (ScriptedWaitEndsThisFrame()) return;
  bool showing = false;
  for (const auto& window : reg.windows) {
    showing = showing || (window->mode == MediaMode::kPlaying &&
                          DecoderInfo(*window->decoder).hasVideo && !window->picture.empty());
  }
  const uint64_t nowUs = static_cast<uint64_t>(MediaClockMs()) * 1000;
  const uint64_t frames = FrameCount();
  if (!showing || frames != reg.framesSeen) {
    // The game presented by itself (or nothing plays): count from here.
    reg.framesSeen = frames;
    reg.nextRefreshUs = nowUs + kFrameMicroseconds;
    return;
  }
  if (nowUs < reg.nextRefreshUs) return;
  reg.refreshing = true;
  RefreshDisplay();
  reg.refreshing = false;
  reg.framesSeen = FrameCount();
  const uint64_t afterUs = static_cast<uint64_t>(MediaClockMs()) * 1000;
  reg.nextRefreshUs += kFrameMicroseconds;
  // Far behind (a long stall): start the pace afresh rather than catch up.
  if (reg.nextRefreshUs + 4 * kFrameMicroseconds < afterUs) {
    reg.nextRefreshUs = afterUs + kFrameMicroseconds;
  }
}

}  // namespace platform
