#include "engine/audio/stream/music_streamer.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <thread>

#include "engine/audio/sound.h"
#include "engine/audio/sound_trace.h"
#include "engine/audio/stream/effect_controls.h"
#include "engine/audio/stream/sound_gate.h"
#include "engine/platform/content_path.h"

MusicStream musicStream;

namespace {

using platform::LockedRegions;
using platform::SoundBuffer;

constexpr uint32_t kMaxStreamBufferBytes = 64u << 20;

void Silence(uint8_t* bytes, uint32_t count) {
  const bool eightBit =
      musicStream.streamFormat && WavePcmFormat(*musicStream.streamFormat).bitsPerSample == 8;
  std::memset(bytes, eightBit ? 0x80 : 0x00, count);
}

// Back to the first data byte. When that cannot be done nothing more is
// read: silence follows instead of whatever bytes the file holds next.
bool Rewind() {
  if (SeekWaveData(musicStream.streamFile, musicStream.dataChunk, musicStream.riffChunk) ==
      kWaveOk) {
    return true;
  }
  musicStream.dataChunk.cksize = 0;
  return false;
}

// Fills a region with the track's next bytes; at the end of the data the
// reading starts again at its beginning, so the track repeats without a gap.
// A pass that reads nothing fills the rest with silence.
void FillFromFile(uint8_t* region, uint32_t count) {
  uint32_t got = 0;
  ReadWaveData(musicStream.streamFile, count, region, musicStream.dataChunk, got);
  uint32_t done = got;
  while (done < count) {
    if (!Rewind()) break;
    ReadWaveData(musicStream.streamFile, count - done, region + done, musicStream.dataChunk, got);
    if (got == 0) break;
    done += got;
  }
  if (done < count) Silence(region + done, count - done);
}

void FillRegions(const LockedRegions& regions, bool silence) {
  auto fill = [&](uint8_t* bytes, uint32_t count) {
    if (!bytes || count == 0) return;
    if (silence) {
      Silence(bytes, count);
    } else {
      FillFromFile(bytes, count);
    }
  };
  fill(regions.first, regions.firstBytes);
  fill(regions.second, regions.secondBytes);
}

void FillWholeBuffer() {
  LockedRegions regions;
  if (platform::LockSoundBuffer(musicStream.streamBuffer, 0, musicStream.bufferBytes, 0, regions)) {
    FillRegions(regions, false);
    platform::UnlockSoundBuffer(musicStream.streamBuffer, regions);
  }
  musicStream.writeOffset = 0;
}

void ReportLockFailure() {
  if (musicStream.lockFailureReported) return;
  musicStream.lockFailureReported = true;
  std::fputs("TimeFunc() could not lock DirectSoundBuffer\n", stderr);
}

void RoundToBlock(uint32_t& bytes) {
  const uint32_t block =
      musicStream.streamFormat ? WavePcmFormat(*musicStream.streamFormat).blockAlign : 1;
  if (block > 1) bytes -= bytes % block;
}

// One tick's refill. Every reading of the buffer is checked; a reading
// that makes no sense ends the tick and leaves the buffer as it is.
void Refill() {
  SoundBuffer* buffer = musicStream.streamBuffer;
  const uint32_t size = platform::SoundBufferBytes(buffer);
  if (!buffer || size == 0) return;
  bool restored = false;
  if (platform::SoundBufferStatus(buffer) & platform::kSoundBufferLost) {
    if (!platform::RestoreSoundBuffer(buffer)) return;
    musicStream.writeOffset = 0;
    restored = true;
  }
  uint32_t play = 0;
  platform::GetSoundBufferPosition(buffer, &play, nullptr);
  const uint32_t from = musicStream.writeOffset;
  if (play < size && from < size && (from != play || restored)) {
    uint32_t count = from > play ? size + play - from : play - from;
    if (restored) {
      count = (2 * size) / 6;
      RoundToBlock(count);
    }
    LockedRegions regions;
    if (count == 0) {
      // nothing to write
    } else if (!platform::LockSoundBuffer(buffer, from, count, 0, regions)) {
      ReportLockFailure();
    } else {
      FillRegions(regions, musicStream.stopping != 0);
      platform::UnlockSoundBuffer(buffer, regions);
      musicStream.writeOffset = from + count >= size ? from + count - size : from + count;
    }
  }
  // A restored buffer plays again even when its refill failed.
  if (restored) platform::PlaySoundBuffer(buffer, true);
}

// Stops the stream: the timer is killed and joined, so no refill runs once
// this returns; then the stream is rewound and filled again, or closed.
void StopStream(bool close) {
  // A mixer that keeps virtual time first plays up to now, with the refills
  // that fall due on the way (screens that show frames without taking window
  // events do not move it on).
  platform::CatchUpAudio();
  musicStream.stopping = 1;
  if (musicStream.timerRunning) {
    platform::KillPeriodicTimer(musicStream.timerId);
    while (musicStream.callbackBusy.exchange(1) != 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    musicStream.timerRunning = 0;
  }
  if (musicStream.streamPlaying) {
    musicStream.streamPlaying = 0;
    platform::StopSoundBuffer(musicStream.streamBuffer);
  }
  if (!musicStream.streamLoaded) return;
  if (!close) {
    Rewind();
    FillWholeBuffer();
    musicStream.stopping = 0;
    return;
  }
  CloseWave(musicStream.streamFile, musicStream.streamFormat);
  platform::ReleaseSoundBuffer(musicStream.streamBuffer);
  musicStream.streamBuffer = nullptr;
  musicStream.streamLoaded = 0;
}

// The file's first twelve bytes are a RIFF "WAVE" form's.
bool StartsAsRiffWave(const std::string& path) {
  char head[12] = {};
  std::ifstream in(path, std::ios::binary);
  return in.read(head, sizeof head) && std::memcmp(head, "RIFF", 4) == 0 &&
         std::memcmp(head + 8, "WAVE", 4) == 0;
}

// problem says what is wrong with a file that does not open as a stream.
int32_t OpenStream(const std::string& path, std::string& problem) {
  MusicStream& s = musicStream;
  problem = platform::ContentFileProblem(path);
  if (!problem.empty()) return kStreamCannotOpen;
  const WaveResult opened = OpenWave(path, s.streamFile, s.streamFormat, s.riffChunk);
  if (opened != kWaveOk) {
    problem = !StartsAsRiffWave(path)                  ? "is not RIFF WAVE"
              : opened == kWaveReadFailed              ? "ends inside its format chunk"
              : opened == platform::kRiffChunkNotFound ? "has no format chunk"
              : opened == kWaveNoMemory                ? "has a format too large to hold"
                                                       : "has a format chunk cut short";
    return kStreamCannotOpen;
  }
  if (WaveFormatTag(*s.streamFormat) != 1) {
    CloseWave(s.streamFile, s.streamFormat);
    problem = "is not PCM";
    return kStreamNotPcm;
  }
  if (SeekWaveData(s.streamFile, s.dataChunk, s.riffChunk) != kWaveOk) {
    CloseWave(s.streamFile, s.streamFormat);
    problem = "has no data chunk";
    return kStreamNoData;
  }
  const platform::PcmFormat pcm = WavePcmFormat(*s.streamFormat);
  s.bufferBytes = StreamBufferBytes(pcm);
  s.streamBuffer = s.bufferBytes ? CreateWaveBuffer(*s.streamFormat, s.bufferBytes) : nullptr;
  if (!s.streamBuffer) {
    CloseWave(s.streamFile, s.streamFormat);
    problem = "has a PCM format that cannot be played";
    return kStreamNoBuffer;
  }
  s.lockFailureReported = false;
  FillWholeBuffer();
  s.stopping = 0;
  platform::SetSoundBufferVolume(s.streamBuffer, 0);
  platform::SetSoundBufferFrequency(s.streamBuffer, pcm.samplesPerSec);
  // Centred, as the effects start.
  platform::SetSoundBufferPan(s.streamBuffer, 0);
  s.streamLoaded = 1;
  return kStreamOpened;
}

}  // namespace

uint32_t StreamBufferBytes(const platform::PcmFormat& format) {
  uint64_t bytes = static_cast<uint64_t>(format.avgBytesPerSec) * 120 / 100;
  if (format.blockAlign > 1) bytes -= bytes % format.blockAlign;
  return bytes > kMaxStreamBufferBytes ? 0 : static_cast<uint32_t>(bytes);
}

void StreamTimer() {
  if (musicStream.callbackBusy.exchange(1) != 0) return;
  Refill();
  musicStream.callbackBusy = 0;
}

void LoadMusic(const char* fileName) {
  if (!soundAvailable || !fileName) return;
  if (musicStream.streamLoaded) StopStream(true);
  musicStream.fileName = fileName;
  const platform::ContentFile file = ChooseMusicFile(fileName);
  const std::string& path = file.path;
  musicStream.mod = file.mod;
  std::string problem;
  musicStream.lastOpenResult = OpenStream(path, problem);
  TraceMusicLoad(fileName, musicStream.lastOpenResult == kStreamOpened, file.mod);
  // The game goes on without music, as it always did; the log says why.
  if (musicStream.lastOpenResult != kStreamOpened) {
    platform::LogContentProblem("music", path, problem);
  }
}

void PlayMusic() {
  if (!soundAvailable) return;
  if (musicStream.streamPlaying) StopStream(false);
  if (!musicStream.streamLoaded) {
    musicStream.timerRunning = 0;
    musicStream.streamPlaying = 0;
    return;
  }
  TraceMusicOp("play", musicStream.fileName, musicStream.mod);
  platform::SetSoundBufferPosition(musicStream.streamBuffer, 0);
  platform::PlaySoundBuffer(musicStream.streamBuffer, true);
  musicStream.callbackBusy = 0;
  musicStream.timerId = platform::StartPeriodicTimer(kStreamTimerPeriodMs, StreamTimer);
  if (musicStream.timerId != 0) musicStream.timerRunning = 1;
  // Without a timer the buffer's 1.2 seconds repeat as they are.
  musicStream.streamPlaying = 1;
}

void StopMusic() {
  // With the sound turned off on the way a playing stream is still stopped.
  if (soundAvailable) TraceMusicOp("stop", musicStream.fileName, musicStream.mod);
  if (!soundAvailable && !musicStream.timerRunning && !musicStream.streamPlaying) return;
  if (!streamSound.running) return;
  StopStream(false);
}

void ShutdownMusicStream() {
  StopStream(true);
  musicStream.fileName.clear();
  musicStream.mod.clear();
}
