// The streaming back end's sound module: the device with its playing
// primary buffer, and every loaded effect as an effect control of five
// copies of its sound, so that one effect can sound up to five times at
// once. Every failure is reported in a message box.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/audio/stream/wave_file.h"
#include "engine/platform/audio_device.h"

inline constexpr int kEffectCopies = 5;
inline constexpr size_t kMaxEffectControls = 80;

// One loaded effect.
struct EffectControl {
  std::vector<uint8_t> data;  // the file's whole data chunk
  uint32_t dataBytes = 0;
  std::unique_ptr<WaveFormat> format;
  uint32_t frequency = 0;  // samples per second of the copies
  int32_t pan = 400;       // 0..800, 400 = centre; applied as pan x 10 - 4000
  int32_t volume = 400;    // 0..400, 400 = full; applied as volume x 10 - 4000
  int32_t looping = 0;
  int32_t playing = 0;                                         // 1 after a play, 0 after a stop
  int32_t inHardware = 0;                                      // recorded only
  std::array<platform::SoundBuffer*, kEffectCopies> copies{};  // null: a copy that failed
  int32_t nextCopy = 0;                                        // the copy the next play tries first
  std::string fileName;
  std::string mod;                // the mod its file came from; empty: the game's own
  bool playFailureShown = false;  // "Cannot start playing" is shown once
};

struct StreamSoundState {
  bool running = false;  // start-up succeeded and shutdown has not run
  WindowHandle ownerWindow = nullptr;
  std::vector<uint8_t> primaryFormat;  // zero-filled, PCM 22050 Hz 16-bit stereo; not applied
  platform::SoundBuffer* primaryBuffer = nullptr;
  bool comInitialised = false;
  std::vector<std::unique_ptr<EffectControl>> controlList;  // load order; index = EffectHandle
  bool finisherAdded = false;
  // Start-up step (2 to 9) made to fail, for tests of the failure paths; 0: none.
  int failStartupStep = 0;
};
extern StreamSoundState streamSound;

// The largest format record the device could be given; never below 18 bytes.
inline constexpr size_t kLargestFormatBytes = 50;

// Captions and texts of the module's boxes.
inline constexpr const char* kStartupCaption = "DirectSound Demo";
inline constexpr const char* kDirectSoundErrorCaption = "Direct Sound Error";

// A sound buffer holding `bytes` bytes of the format, or null when the
// format is not a consistent PCM layout the mixer can play.
platform::SoundBuffer* CreateWaveBuffer(const WaveFormat& format, uint32_t bytes);

// Shutdown halves used by ShutdownSound.
void StopEffectControl(EffectControl& control);
void DisposeEffectControl(std::unique_ptr<EffectControl>& control);
