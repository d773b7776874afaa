// The streaming back end's music: a track stays a RIFF WAVE file on disk
// and a looping sound buffer of 1.2 seconds of it is kept filled by a
// periodic timer every 50 ms, on the timer's own thread. When the data runs
// out, reading starts again at its beginning, so a track repeats without a
// gap until it is stopped.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/stream/wave_file.h"
#include "engine/platform/audio_device.h"

// Open results (read by nothing but tests).
inline constexpr int32_t kStreamOpened = 0;
inline constexpr int32_t kStreamCannotOpen = -100;
inline constexpr int32_t kStreamNotPcm = -101;
inline constexpr int32_t kStreamNoBuffer = -102;
inline constexpr int32_t kStreamNoData = -103;

inline constexpr uint32_t kStreamTimerPeriodMs = 50;

// The one stream. The window's thread changes it only while no timer runs
// (it kills the timer and wins `callbackBusy` first); the timer's thread
// touches it only inside StreamTimer.
struct MusicStream {
  std::unique_ptr<WaveFormat> streamFormat;
  platform::RiffFile* streamFile = nullptr;
  platform::RiffChunk dataChunk;  // its size counts down the data not yet read
  platform::RiffChunk riffChunk;  // kept to seek back to the data's start
  platform::SoundBuffer* streamBuffer = nullptr;
  uint32_t bufferBytes = 0;          // 1.2 seconds, in whole blocks
  uint32_t writeOffset = 0;          // where the next refill writes
  std::atomic<int32_t> stopping{0};  // refills write silence while 1
  int32_t streamLoaded = 0;
  int32_t streamPlaying = 0;
  int32_t timerRunning = 0;
  uint32_t timerId = 0;
  std::atomic<int32_t> callbackBusy{0};
  bool lockFailureReported = false;  // the debug line goes out once a stream
  std::string fileName;
  std::string mod;  // the mod fileName came from; empty: the game's own
  int32_t lastOpenResult = 0;
};
extern MusicStream musicStream;

// 1.2 seconds of the format's own bytes per second, rounded down to whole
// blocks; 0 when that is nothing or more than a buffer can hold.
uint32_t StreamBufferBytes(const platform::PcmFormat& format);

// The timer's work: refills the bytes played since the previous tick.
void StreamTimer();
// Stops the stream and closes it (the first step of the sound shutdown).
void ShutdownMusicStream();
