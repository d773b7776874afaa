// The media windows' shared state, for the few files of the media window.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/audio_device.h"
#include "engine/platform/media/media_decoder.h"
#include "engine/platform/media/media_window.h"

namespace platform {

struct MediaWindow {
  std::string name;  // as the program gave it
  std::string mod;   // the mod its file came from; empty: the game's own
  uint32_t style = 0;
  MediaMode mode = MediaMode::kNoDevice;
  MediaDecoderPtr decoder;
  Rect rect;

  // Playback position: positionMs while stopped; while playing, positionMs
  // plus the clock's advance since playStartedMs.
  int64_t positionMs = 0;
  uint32_t playStartedMs = 0;

  std::vector<uint16_t> picture;  // RGB565 at the rectangle's size
  int pictureWidth = 0, pictureHeight = 0;

  AudioStream* sound = nullptr;
  uint64_t soundBytesQueued = 0;      // everything handed to the stream
  std::vector<int16_t> pendingSound;  // decoded, not yet handed over
  std::vector<int16_t> recentSound;   // the last samples handed over

  int overlayId = 0;
  int pumpHookId = 0;
};

struct MediaWindowRegistry {
  std::vector<std::unique_ptr<MediaWindow>> windows;
  // The 60 Hz re-presenting while the game waits.
  uint64_t framesSeen = UINT64_MAX;
  uint64_t nextRefreshUs = 0;
  bool refreshing = false;
};
extern MediaWindowRegistry mediaWindows;

// The clock the windows keep time by (free to read, even headless).
uint32_t MediaClockMs();
int64_t CurrentPositionMs(const MediaWindow& window);

// Playback steps (media_playback.cpp, media_sound.cpp).
constexpr int64_t kSoundLeadMs = 250;
void AdvanceMediaWindow(MediaWindow& window);
void DrawMediaWindow(const MediaWindow& window, uint16_t* pixels, int pitchPixels);
void RefreshWhileGameWaits();
void OpenWindowSound(MediaWindow& window);
// Hands decoded sound to the mixer, keeping it a little ahead.
void FeedWindowSound(MediaWindow& window);
// True while the mixer still has sound of the window to play.
bool WindowSoundPending(const MediaWindow& window);
void HaltWindowSound(MediaWindow& window);
void CloseWindowSound(MediaWindow& window);

}  // namespace platform
