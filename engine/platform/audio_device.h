// The sound device of the platform layer: one output device, a mixer of
// sound buffers in the manner of the classic sound-buffer API (play cursor,
// looping, lock and unlock of byte ranges, volume, pan, frequency, status),
// push streams for decoded media sound, and a periodic timer.
//
// On the SDL back end the mixer runs on SDL's audio thread; on the headless
// back end it mixes into memory in step with the virtual clock and can write
// what it mixed to a WAV file (--audio-out). Without any audio device the
// calls still work and nothing is heard.
//
// All calls are made from the game's thread, except that the timer callback
// runs on the timer's thread and may call the buffer functions too. Every
// call is safe against the mixing thread.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

// The PCM layout of a buffer or a stream: the 16 bytes of the classic
// PCMWAVEFORMAT record. Only format tag 1 (PCM) with 8 or 16 bits and one
// or two channels can be played.
struct PcmFormat {
  uint16_t formatTag = 1;
  uint16_t channels = 1;
  uint32_t samplesPerSec = 11025;
  uint32_t avgBytesPerSec = 11025;
  uint16_t blockAlign = 1;
  uint16_t bitsPerSample = 8;
};
// A consistent PCM format from its three essentials.
PcmFormat MakePcmFormat(uint32_t samplesPerSec, uint16_t bitsPerSample, uint16_t channels);
// True when the mixer can play it (tag 1, 8/16 bits, 1/2 channels, a rate of
// 100..200000 Hz, block align = channels x bits / 8).
bool PlayablePcmFormat(const PcmFormat& format);

// ---- The device ----------------------------------------------------------

// Opens the device once (later calls do nothing and give the same answer):
// the headless mixer when the headless back end runs, else the SDL audio
// device (signed 16-bit stereo, 44100 or 48000 Hz, 512-frame buffer).
// Returns false when there is no sound device; the game then runs silent:
// every buffer call still works and the mixer simply is not heard.
bool OpenAudioDevice();
// True when a device (SDL or headless) mixes.
bool AudioDeviceAudible();
// Stops mixing, releases every buffer and stream, writes the --audio-out
// file of a headless run. The device can be opened again afterwards.
// The close hooks run first (after the timers are stopped, before anything
// is freed), so whatever holds buffers or streams lets go of them and no
// pointer to the freed ones is left.
void CloseAudioDevice();
// Stops the mix where it is, and goes on from there (the game's pause):
// every buffer keeps its cursor, and no time passes for the silent sink.
void PauseAudioDevice(bool paused);
// Work to do when the device closes; stays until removed. Returns an id.
int AddAudioDeviceCloseHook(std::function<void()> hook);
void RemoveAudioDeviceCloseHook(int id);
// The device's rate in frames per second (0 while closed) and its buffer
// length in frames.
uint32_t AudioDeviceRate();
uint32_t AudioDeviceBufferFrames();

// ---- Sound buffers -------------------------------------------------------

struct SoundBuffer;  // owned by the mixer; released by ReleaseSoundBuffer

// Status bits, as the classic buffer status reports them.
constexpr uint32_t kSoundPlaying = 0x1;
constexpr uint32_t kSoundBufferLost = 0x2;
constexpr uint32_t kSoundLooping = 0x4;

// Volume in hundredths of a decibel and pan in the same units (negative
// lowers the right channel, positive the left).
constexpr int32_t kVolumeMin = -10000;
constexpr int32_t kVolumeMax = 0;
constexpr int32_t kPanLeft = -10000;
constexpr int32_t kPanRight = 10000;
// SetSoundBufferFrequency(0) returns a buffer to its format's rate.
constexpr uint32_t kFrequencyAsRecorded = 0;

// Lock flags.
constexpr uint32_t kLockFromWriteCursor = 0x1;
constexpr uint32_t kLockEntireBuffer = 0x2;

// The byte ranges a lock gives: the second one is used when the range
// passes the end of the buffer and continues at its start.
struct LockedRegions {
  uint8_t* first = nullptr;
  uint32_t firstBytes = 0;
  uint8_t* second = nullptr;
  uint32_t secondBytes = 0;
};

// A silent, stopped buffer of `bytes` bytes (rounded down to whole blocks)
// in the given format, its play cursor at 0. Null when the format cannot be
// played, the size is 0 or above 256 MiB, or memory runs out.
SoundBuffer* CreateSoundBuffer(const PcmFormat& format, uint32_t bytes);
void ReleaseSoundBuffer(SoundBuffer* buffer);

uint32_t SoundBufferBytes(const SoundBuffer* buffer);
PcmFormat SoundBufferFormat(const SoundBuffer* buffer);

// Starts playing from the play cursor. A buffer played without looping
// plays once and then stops with its cursor back at the start; Play on a
// playing buffer changes nothing but the looping choice. False on a lost
// buffer.
bool PlaySoundBuffer(SoundBuffer* buffer, bool looping);
// Stops where it is; the cursor stays.
void StopSoundBuffer(SoundBuffer* buffer);
uint32_t SoundBufferStatus(const SoundBuffer* buffer);

// The play cursor (the next byte to be mixed) and the write cursor (the
// first byte that is safe to change: one device buffer ahead while playing,
// the play cursor while stopped), both in bytes.
void GetSoundBufferPosition(const SoundBuffer* buffer, uint32_t* play, uint32_t* write);
// Moves the play cursor (rounded down to a block, taken modulo the size).
void SetSoundBufferPosition(SoundBuffer* buffer, uint32_t play);

// Gives the buffer's memory for `bytes` bytes from `offset` (or from the
// write cursor, or the whole buffer, by the flags) as one or two regions.
// False for a lost buffer or a range longer than the buffer; a lock of 0
// bytes without kLockEntireBuffer is refused too.
bool LockSoundBuffer(SoundBuffer* buffer, uint32_t offset, uint32_t bytes, uint32_t flags,
                     LockedRegions& regions);
// Ends a lock; the written bytes sound from the next mix on.
bool UnlockSoundBuffer(SoundBuffer* buffer, const LockedRegions& regions);

void SetSoundBufferVolume(SoundBuffer* buffer, int32_t hundredthsDb);  // clamped -10000..0
int32_t SoundBufferVolume(const SoundBuffer* buffer);
void SetSoundBufferPan(SoundBuffer* buffer, int32_t pan);  // clamped -10000..10000
int32_t SoundBufferPan(const SoundBuffer* buffer);
// Playback rate in Hz (100..200000, or kFrequencyAsRecorded); the buffer is
// resampled to the device.
void SetSoundBufferFrequency(SoundBuffer* buffer, uint32_t hertz);
uint32_t SoundBufferFrequency(const SoundBuffer* buffer);

// Makes a lost buffer usable again, silent, cursor at 0; its bytes must be
// written anew. True when the buffer is usable afterwards.
bool RestoreSoundBuffer(SoundBuffer* buffer);
// Marks every buffer lost, as when the device is taken away (a removed
// sound card; tests of the recovery paths).
void LoseAllSoundBuffers();

// ---- Push streams (decoded media sound) -----------------------------------

struct AudioStream;

// A playing stream of the given PCM format; null when it cannot be played.
AudioStream* OpenAudioStream(const PcmFormat& format);
// Appends bytes (whole blocks; a partial block is kept until completed).
// False when more than 64 MiB would wait.
bool QueueAudioStream(AudioStream* stream, const void* bytes, uint32_t count);
// Bytes queued and not yet mixed.
uint32_t QueuedAudioStreamBytes(const AudioStream* stream);
// Bytes mixed since the stream was opened (a clock for the picture).
uint64_t PlayedAudioStreamBytes(const AudioStream* stream);
// Drops what waits, keeps the stream open.
void ClearAudioStream(AudioStream* stream);
void CloseAudioStream(AudioStream* stream);

// ---- Periodic timer ------------------------------------------------------

// Calls `tick` about every `periodMs` milliseconds on a thread of its own
// (headless: at exact virtual times, on the game's thread while it mixes)
// until killed. Returns an id, 0 on failure.
uint32_t StartPeriodicTimer(uint32_t periodMs, std::function<void()> tick);
// Stops the timer; when it returns no tick of it runs any more.
void KillPeriodicTimer(uint32_t id);

// ---- Headless inspection -------------------------------------------------

// Everything the headless mixer has mixed since time 0 of the run while
// keeping was on: interleaved stereo frames at AudioDeviceRate(). Keeping
// is off by default (long runs would fill memory); tests turn it on before
// opening the device. Empty on the SDL device.
void KeepMixedAudio(bool keep);
const std::vector<int16_t>& MixedAudio();
// Mixes up to the current virtual time (done by every call and every event
// pump anyway; tests call it before they look at MixedAudio).
void CatchUpAudio();

}  // namespace platform
