// The mixer's data, shared by the device, the buffer calls and the streams.
// Everything in MixerState is guarded by its mutex: the SDL audio thread and
// the timer threads reach it as well as the game's thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/audio_device.h"

namespace platform {

// Per-channel gains in 1/65536 from a volume and a pan in hundredths of a
// decibel.
struct ChannelGains {
  int32_t left = 65536;
  int32_t right = 65536;
};
ChannelGains GainsFor(int32_t volume, int32_t pan);

}  // namespace platform

struct platform::SoundBuffer {
  PcmFormat format;
  std::vector<uint8_t> bytes;
  uint32_t frames = 0;    // bytes / blockAlign
  uint64_t position = 0;  // play position in frames, 32.32 fixed point
  bool playing = false;
  bool looping = false;
  bool lost = false;
  int32_t volume = 0;
  int32_t pan = 0;
  uint32_t frequency = 0;  // 0: the format's rate
  ChannelGains gains;
};

struct platform::AudioStream {
  PcmFormat format;
  std::vector<uint8_t> queue;  // whole blocks waiting, from `head` on
  size_t head = 0;
  std::vector<uint8_t> partial;  // the start of a block not yet complete
  uint32_t fraction = 0;         // position between the first two frames, 0.32
  uint64_t played = 0;
  ChannelGains gains;
};

namespace platform {

// How the mixed sound leaves the mixer.
enum class AudioSink {
  kClosed,
  kSdl,       // SDL's audio thread pulls it
  kHeadless,  // mixed in step with the virtual clock, kept or recorded
  kSilent,    // no device: mixed in step with the real clock and dropped
};

struct MixerState {
  std::mutex mutex;
  std::atomic<AudioSink> sink = AudioSink::kClosed;
  bool openTried = false;
  uint32_t rate = 0;
  uint32_t bufferFrames = 512;
  std::vector<std::unique_ptr<SoundBuffer>> buffers;
  std::vector<std::unique_ptr<AudioStream>> streams;
  std::vector<int32_t> accumulator;
  // The output limiter's envelope of the sum's peaks, and how many frames
  // more it holds its level before it falls.
  float limiterEnvelope = 0.0f;
  uint32_t limiterHeldFrames = 0;

  // Clock-driven sinks: frames mixed since time 0 of the run (headless) or
  // since the device was opened (silent).
  uint64_t mixedFrames = 0;
  uint64_t silentStartMicros = 0;
  uint64_t pausedAtMicros = 0;  // the silent sink's clock while the game is paused
  bool keepMixed = false;
  std::vector<int16_t> mixed;
  bool recording = false;
  int pumpHook = 0;
  bool catchingUp = false;
  bool finisherAdded = false;

  uint32_t sdlDevice = 0;
};
extern MixerState mixer;

// Mixes `frames` stereo frames of every playing buffer and stream into
// `out`. The caller holds mixer.mutex.
void MixLocked(int16_t* out, uint32_t frames);

// The output limiter: where the sum of a frame would pass kLimiterCeiling,
// both channels are turned down together at once, just enough; the gain
// stays for kLimiterHoldSeconds after the last such peak and then comes back
// to 1 over about kLimiterReleaseSeconds. Below the ceiling the sum passes
// unchanged, sample for sample; the 16-bit clamp stays behind it as the last
// resort.
inline constexpr int32_t kLimiterCeiling = 31780;  // 0.3 dB under full scale
inline constexpr double kLimiterHoldSeconds = 0.03;
inline constexpr double kLimiterReleaseSeconds = 0.15;
void LimitLocked(int32_t* stereo, uint32_t frames);

// The clock of the clock-driven sinks, in microseconds.
uint64_t AudioClockMicros();

// Timer support for the headless sink: the earliest due virtual tick at or
// before `untilMicros`, fired by CatchUpAudio in time order.
bool NextHeadlessTimerTick(uint64_t untilMicros, uint64_t& dueMicros, uint32_t& id);
void FireHeadlessTimer(uint32_t id);
void KillAllPeriodicTimers();

// The --audio-out file of a headless run.
bool OpenAudioRecorder(const std::string& path, uint32_t rate);
void RecordAudio(const int16_t* frames, uint32_t count);
void CloseAudioRecorder();

// The SDL device.
bool OpenSdlAudio(uint32_t& rate, uint32_t& bufferFrames, uint32_t& device);
void CloseSdlAudio(uint32_t device);
void PauseSdlAudio(uint32_t device, bool paused);

}  // namespace platform
