/*
 * Owns the media windows and answers the messages that start, halt and close them. MciWndCreate
 * opens the decoder and, when that succeeds, registers a present overlay that draws the window and
 * a pump hook that moves it forward, so playback goes on as events are pumped. Play and Stop
 * switch the mode, and CloseDevice takes back what opening registered. Positions come from the
 * clock, not from counted frames.
 */
#include <algorithm>
#include <vector>

#include "engine/platform/media/media_window_state.h"
#include "engine/platform/platform.h"
#include "engine/platform/trace.h"

namespace platform {

MediaWindowRegistry mediaWindows;

uint32_t MediaClockMs() { return Current().PeekMilliseconds(); }

int64_t CurrentPositionMs(const MediaWindow& window) {
  if (window.mode != MediaMode::kPlaying) return window.positionMs;
  // The unsigned 32-bit difference stays right when the clock wraps between the two readings:
  // started at 0xFFFFFFF0 and read at 0x10, it gives 32 ms, so a positionMs of 1000 becomes 1032.
  return window.positionMs + static_cast<uint32_t>(MediaClockMs() - window.playStartedMs);
}

namespace {

void TraceMedia(const MediaWindow& window, std::vector<TraceField> fields) {
  if (!window.mod.empty()) fields.emplace_back("mod", window.mod);
  TraceEvent("media", fields);
}

void TraceMedia(const char* op, const MediaWindow& window) {
  TraceMedia(window, {{"op", op}, {"file", window.name}});
}

void ReportOpenFailure(const MediaWindow& window, const std::string& reason) {
  if (window.style & MCIWNDF_NOERRORDLG) return;
  MessageBox("The media file \"" + window.name + "\" cannot be played: " + reason + ".",
             kMediaErrorCaption, BoxIcon::kWarning);
}

// Closes the device: the decoder, the sound and the drawing go; the window stays.
void CloseDevice(MediaWindow& window) {
  if (window.mode == MediaMode::kNoDevice) return;
  CloseWindowSound(window);
  // Both callbacks hold a bare pointer to this window, and the pump hook uses its decoder, so they
  // go before the decoder does and before the window can be freed.
  RemovePresentOverlay(window.overlayId);
  RemovePumpHook(window.pumpHookId);
  window.overlayId = window.pumpHookId = 0;
  window.decoder.reset();
  // A closed window is kept for good: it must not keep its allocations too.
  window.picture = std::vector<uint16_t>{};
  window.pictureWidth = window.pictureHeight = 0;
  window.positionMs = 0;
  window.mode = MediaMode::kNoDevice;
}

void Play(MediaWindow& window) {
  if (window.mode != MediaMode::kStopped) return;
  if (DecoderFinished(*window.decoder)) return;  // at its end: nothing more to play
  window.mode = MediaMode::kPlaying;
  window.playStartedMs = MediaClockMs();
  // After a stop the stream is still there and this returns at once; the advance below then feeds
  // the samples that HaltWindowSound put back.
  OpenWindowSound(window);
  AdvanceMediaWindow(window);
}

void Stop(MediaWindow& window) {
  if (window.mode != MediaMode::kPlaying) return;
  // Taken before the mode changes, because CurrentPositionMs leaves the clock out once stopped:
  // with positionMs 2000 and 500 ms since the start, 2500 is stored.
  window.positionMs = CurrentPositionMs(window);
  window.mode = MediaMode::kStopped;
  HaltWindowSound(window);
}

}  // namespace

MediaWindow* MciWndCreate(const std::string& path, const std::string& name, uint32_t style,
                          const std::string& mod) {
  auto owned = std::make_unique<MediaWindow>();
  MediaWindow& window = *owned;
  window.name = name;
  window.mod = mod;
  window.style = style;
  // The registry owns the window from here, so the caller's pointer stays valid even when opening
  // fails or the vector grows.
  mediaWindows.windows.push_back(std::move(owned));

  OpenAudioDevice();  // the sound system may not have started yet
  // Windows close before the sound device does at the end of the run.
  static bool closeAtFinish = false;
  if (!closeAtFinish) {
    closeAtFinish = true;
    AtFinish([] { DestroyAllMediaWindows(); });
  }
  // A device closed first takes the windows' sound streams with it: they let
  // go of them, and the clips play on silent.
  static const int closeHook = AddAudioDeviceCloseHook([] {
    for (auto& each : mediaWindows.windows) CloseWindowSound(*each);
  });
  (void)closeHook;
  // Without a sound device the rate is 0, yet the decoder still needs one to convert to;
  // FeedWindowSound then drops that sound.
  const uint32_t rate = AudioDeviceRate() ? AudioDeviceRate() : 44100;
  std::string error;
  window.decoder = OpenMediaDecoder(path, rate, error);
  TraceMedia(window, {{"op", "open"}, {"file", name}, {"ok", window.decoder != nullptr}});
  if (!window.decoder) {
    ReportOpenFailure(window, error);
    return &window;
  }
  const MediaInfo& info = DecoderInfo(*window.decoder);
  window.mode = MediaMode::kStopped;
  window.rect = Rect{0, 0, info.width, info.height};
  MediaWindow* self = &window;
  window.overlayId = AddPresentOverlay(
      [self](uint16_t* pixels, int pitchPixels) { DrawMediaWindow(*self, pixels, pitchPixels); });
  window.pumpHookId = AddPumpHook([self] {
    AdvanceMediaWindow(*self);
    RefreshWhileGameWaits();
  });
  // An opened window shows its first picture.
  AdvanceMediaWindow(window);
  return &window;
}

void MoveMediaWindow(MediaWindow* window, int x, int y, int width, int height, bool) {
  if (!window) return;
  // Bounds the picture buffer, which is made at this size: at most 4096 x 4096 pixels of two
  // bytes, 32 MiB. Negative sizes become 0.
  width = std::clamp(width, 0, kMaxMediaDimension);
  height = std::clamp(height, 0, kMaxMediaDimension);
  window->rect = Rect{x, y, x + width, y + height};
  if (window->mode != MediaMode::kNoDevice) AdvanceMediaWindow(*window);
}

int64_t SendMediaMessage(MediaWindow* window, uint32_t message, uint64_t wParam, int64_t lParam) {
  if (!window) return 0;
  switch (message) {
    case MCI_PLAY:
      TraceMedia(*window, {{"op", "play"},
                           {"file", window->name},
                           {"wParam", static_cast<int64_t>(wParam)},
                           {"lParam", lParam}});
      if (window->mode != MediaMode::kNoDevice) Play(*window);
      break;
    case MCI_STOP:
      TraceMedia("stop", *window);
      if (window->mode != MediaMode::kNoDevice) Stop(*window);
      break;
    case MCI_CLOSE:
      TraceMedia("close", *window);
      CloseDevice(*window);
      break;
    default:
      break;
  }
  return 0;
}

MediaMode MediaWindowMode(const MediaWindow* window) {
  return window ? window->mode : MediaMode::kNoDevice;
}
int64_t MediaWindowPositionMs(const MediaWindow* window) {
  return window ? CurrentPositionMs(*window) : 0;
}
Rect MediaWindowRect(const MediaWindow* window) { return window ? window->rect : Rect{}; }
bool MediaWindowHasPicture(const MediaWindow* window) {
  return window && window->mode != MediaMode::kNoDevice && !window->picture.empty();
}

void DestroyAllMediaWindows() {
  for (auto& window : mediaWindows.windows) CloseDevice(*window);
  // Frees the windows, so pointers from MciWndCreate end here, and starts the refresh pace afresh.
  // The loop above must come first, while the callbacks' pointers still lead to living windows.
  mediaWindows = MediaWindowRegistry{};
}

}  // namespace platform
