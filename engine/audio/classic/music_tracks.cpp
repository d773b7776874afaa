/*
 * Keeps one music track loaded and at most one sounding, both held in the shared state music. They
 * can be different buffers: a load leaves the old track sounding, and the next successful play
 * stops and frees it. A buffer is owned through either pointer and is released once neither holds
 * it. Until InitMusic has run, the other calls return without doing anything.
 */
#include "engine/audio/classic/music_tracks.h"

#include <cstring>

#include "engine/audio/classic/wave_file.h"
#include "engine/audio/sound.h"
#include "engine/audio/sound_trace.h"
#include "engine/platform/content_path.h"
#include "engine/platform/platform.h"

MusicState music;

namespace {

// Releases a track that is neither current nor sounding.
void ReleaseIfUnused(platform::SoundBuffer* track) {
  if (track && track != music.currentSegment && track != music.playingSegment) {
    platform::ReleaseSoundBuffer(track);
  }
}

platform::SoundBuffer* MakeTrack(const WaveData& wave) {
  // An empty data chunk still makes a track: one block of silence.
  const uint32_t bytes = static_cast<uint32_t>(wave.bytes.size());
  // The buffer holds at least one block. With 4-byte blocks, 3 bytes of data give a 4-byte buffer,
  // and those 3 bytes are never copied in.
  const uint32_t size = bytes < wave.format.blockAlign ? wave.format.blockAlign : bytes;
  platform::SoundBuffer* track = platform::CreateSoundBuffer(wave.format, size);
  if (!track || bytes < wave.format.blockAlign) return track;
  platform::LockedRegions regions;
  if (!platform::LockSoundBuffer(track, 0, 0, platform::kLockEntireBuffer, regions)) {
    platform::ReleaseSoundBuffer(track);
    return nullptr;
  }
  std::memcpy(regions.first, wave.bytes.data(), regions.firstBytes);
  platform::UnlockSoundBuffer(track, regions);
  return track;
}

// The tracks go with the device: none is left pointing at a freed buffer.
void DropTracks() {
  // After PlayMusic both pointers hold the same buffer, which must be released once only, through
  // currentSegment below.
  if (music.playingSegment && music.playingSegment != music.currentSegment) {
    platform::ReleaseSoundBuffer(music.playingSegment);
  }
  platform::ReleaseSoundBuffer(music.currentSegment);
  music.playingSegment = nullptr;
  music.currentSegment = nullptr;
  music.currentFile.clear();
  music.currentMod.clear();
}

}  // namespace

void InitMusic() {
  platform::OpenAudioDevice();  // without a device the mixer runs unheard
  // A static initialiser runs once, so a later InitMusic does not add the hook again.
  static const int closeHook = platform::AddAudioDeviceCloseHook(DropTracks);
  (void)closeHook;
  music = MusicState{};
  music.ready = true;
}

void LoadMusic(const char* fileName) {
  if (!music.ready || !fileName) return;
  platform::SoundBuffer* previous = music.currentSegment;
  music.currentSegment = nullptr;
  music.currentFile = fileName;
  const platform::ContentFile file = ChooseMusicFile(fileName);
  music.currentMod = file.mod;
  WaveData wave;
  if (ReadMusicWave(file.path, wave)) music.currentSegment = MakeTrack(wave);
  // Comes after currentSegment has moved on, or previous would still count as in use. A sounding
  // previous is kept, even when the new load failed.
  ReleaseIfUnused(previous);
  TraceMusicLoad(fileName, music.currentSegment != nullptr, file.mod);
  if (!music.currentSegment) {
    music.currentFile.clear();
    music.currentMod.clear();
    // The box says the program ends, but the game goes on without music.
    platform::MessageBox(kMusicBoxText, kMusicBoxCaption, platform::BoxIcon::kNone);
  }
}

void PlayMusic() {
  if (!music.ready || !music.currentSegment) return;
  TraceMusicOp("play", music.currentFile, music.currentMod);
  // The new primary track replaces whatever was sounding.
  platform::SoundBuffer* previous = music.playingSegment;
  if (previous && previous != music.currentSegment) {
    platform::StopSoundBuffer(previous);
    // Cleared before the call below, which keeps whatever playingSegment still points at.
    music.playingSegment = nullptr;
    ReleaseIfUnused(previous);
  }
  // A track that is already sounding goes back to its start instead of playing on.
  platform::StopSoundBuffer(music.currentSegment);
  platform::SetSoundBufferPosition(music.currentSegment, 0);
  platform::PlaySoundBuffer(music.currentSegment, true);
  music.playingSegment = music.currentSegment;
}

void StopMusic() {
  if (!music.ready) return;
  TraceMusicOp("stop", music.currentFile, music.currentMod);
  platform::SoundBuffer* previous = music.playingSegment;
  if (!previous) return;
  platform::StopSoundBuffer(previous);
  music.playingSegment = nullptr;
  // The current track stays loaded for the next PlayMusic; one that a load has since replaced is
  // freed here.
  ReleaseIfUnused(previous);
}

void ShutdownMusic() {
  if (!music.ready) return;
  if (music.playingSegment) platform::StopSoundBuffer(music.playingSegment);
  DropTracks();
  music = MusicState{};
}
