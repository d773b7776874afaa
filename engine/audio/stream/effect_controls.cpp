#include "engine/audio/stream/effect_controls.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "engine/audio/effect_format.h"
#include "engine/audio/sound_trace.h"
#include "engine/audio/stream/sound_gate.h"
#include "engine/platform/content_path.h"
#include "engine/platform/platform.h"

StreamSoundState streamSound;

namespace {

using platform::BoxIcon;
using platform::SoundBuffer;

// Maps a level or pan to the buffer's scale: 400 gives 0, 200 gives -2000, 0 gives -4000, and a
// pan of 800 gives 4000.
int32_t Decibels(int32_t level) { return level * 10 - 4000; }

// Gives null for kNoEffect and for an index past the list, which lets PlayEffect and
// SetEffectVolume ignore such handles.
EffectControl* ControlOf(EffectHandle effect) {
  if (effect < 0 || static_cast<size_t>(effect) >= streamSound.controlList.size()) return nullptr;
  return streamSound.controlList[static_cast<size_t>(effect)].get();
}

// Applies a setting to every copy there is; empty copies are skipped.
template <typename Apply>
void ForEachCopy(EffectControl& control, Apply apply) {
  for (SoundBuffer* copy : control.copies) {
    if (copy) apply(copy);
  }
}

void ApplyVolume(EffectControl& c) {
  ForEachCopy(c, [&](SoundBuffer* b) { platform::SetSoundBufferVolume(b, Decibels(c.volume)); });
}
void ApplyFrequency(EffectControl& c) {
  ForEachCopy(c, [&](SoundBuffer* b) { platform::SetSoundBufferFrequency(b, c.frequency); });
}
void ApplyPan(EffectControl& c) {
  ForEachCopy(c, [&](SoundBuffer* b) { platform::SetSoundBufferPan(b, Decibels(c.pan)); });
}

// Copies the sound into a new buffer through both regions of its lock,
// never more than each region holds.
bool FillCopy(SoundBuffer* buffer, const EffectControl& control) {
  const uint32_t bytes = std::min(control.dataBytes, platform::SoundBufferBytes(buffer));
  platform::LockedRegions regions;
  if (!platform::LockSoundBuffer(buffer, 0, bytes, 0, regions)) return false;
  const uint32_t first = std::min(regions.firstBytes, bytes);
  std::memcpy(regions.first, control.data.data(), first);
  // As `first` never exceeds `bytes`, the subtraction cannot wrap. For 1000 bytes locked as
  // regions of 600 and 400, the second region takes the data from offset 600 on.
  const uint32_t second = std::min(regions.secondBytes, bytes - first);
  if (regions.second && second) std::memcpy(regions.second, control.data.data() + first, second);
  return platform::UnlockSoundBuffer(buffer, regions);
}

SoundBuffer* CreateCopy(EffectControl& control) {
  SoundBuffer* copy = CreateWaveBuffer(*control.format, control.dataBytes);
  if (!copy) return nullptr;
  if (!FillCopy(copy, control)) {
    platform::ReleaseSoundBuffer(copy);
    return nullptr;
  }
  // On this scale 0 is full volume and centre, what Decibels gives for 400.
  platform::SetSoundBufferVolume(copy, 0);
  platform::SetSoundBufferPan(copy, 0);
  control.inHardware = 0;  // the mixer is software only
  return copy;
}

// Creation fails only when no copy at all could be made; a copy that
// failed stays empty and is skipped from then on.
bool CreateCopies(EffectControl& control) {
  for (SoundBuffer*& copy : control.copies) copy = CreateCopy(control);
  return std::any_of(control.copies.begin(), control.copies.end(),
                     [](SoundBuffer* b) { return b; });
}

// A screen entered again loads its effects again: the control of the same
// file is handed back at full volume, as a new control would be.
EffectHandle LoadedControlOf(const std::string& fileName) {
  for (size_t i = 0; i < streamSound.controlList.size(); ++i) {
    EffectControl& control = *streamSound.controlList[i];
    // Names are compared as passed to LoadEffect, before ContentPath, so two spellings of one file
    // get two controls.
    if (control.fileName != fileName) continue;
    control.volume = 400;
    ApplyVolume(control);
    return static_cast<EffectHandle>(i);
  }
  return kNoEffect;
}

bool IsPcmWave(const std::string& path) {
  platform::RiffFile* file = nullptr;
  std::unique_ptr<WaveFormat> format;
  platform::RiffChunk riff;
  // The format is dereferenced only after OpenWave succeeded; on failure it is empty.
  const bool pcm = OpenWave(path, file, format, riff) == kWaveOk && WaveFormatTag(*format) == 1;
  CloseWave(file, format);
  return pcm;
}

// Why the device cannot take the layout (as CreateWaveBuffer finds it),
// or empty.
std::string PlayProblem(const platform::PcmFormat& pcm) {
  std::string problem = EffectLayoutProblem(pcm);
  if (!problem.empty()) return problem;
  if (!platform::PlayablePcmFormat(pcm)) {
    return "plays at " + std::to_string(pcm.samplesPerSec) +
           " samples a second, which cannot be played";
  }
  if (pcm.avgBytesPerSec != pcm.samplesPerSec * pcm.blockAlign) {
    return "says " + std::to_string(pcm.avgBytesPerSec) + " bytes a second for " +
           std::to_string(pcm.samplesPerSec) + " blocks of " + std::to_string(pcm.blockAlign) +
           (pcm.blockAlign == 1 ? " byte" : " bytes");
  }
  return "";
}

bool CopyPlaying(SoundBuffer* copy) {
  return platform::SoundBufferStatus(copy) & platform::kSoundPlaying;
}

}  // namespace

platform::SoundBuffer* CreateWaveBuffer(const WaveFormat& format, uint32_t bytes) {
  // For 22050 Hz with 4-byte blocks the average must be exactly 88200 bytes per second.
  const platform::PcmFormat pcm = WavePcmFormat(format);
  // The device takes a PCM layout only when its figures agree.
  if (pcm.avgBytesPerSec != pcm.samplesPerSec * pcm.blockAlign) return nullptr;
  return platform::CreateSoundBuffer(pcm, bytes);
}

EffectHandle LoadEffect(WindowHandle, const char* fileName) {
  if (!soundAvailable || !fileName) return kNoEffect;
  if (const EffectHandle loaded = LoadedControlOf(fileName); loaded != kNoEffect) return loaded;
  if (streamSound.controlList.size() >= kMaxEffectControls) {
    platform::MessageBox("No more controls allowed", "Hold on a sec...", BoxIcon::kNone);
    return kNoEffect;
  }
  const platform::ContentFile file = ChooseEffectFile(fileName);
  const std::string& path = file.path;
  if (!IsPcmWave(path)) {
    // The box names no file and says PCM even of a missing one: the log does.
    const std::string problem = platform::ContentFileProblem(path);
    platform::LogContentProblem("effect", path, problem.empty() ? "is not a PCM wave" : problem);
    platform::MessageBox("Wave files must be PCM format!", "Invalid Wave File", BoxIcon::kError);
    return kNoEffect;
  }
  std::unique_ptr<EffectControl> control(new (std::nothrow) EffectControl);
  if (!control) {
    platform::MessageBox("Cannot add this file", "Out of Memory", BoxIcon::kError);
    return kNoEffect;
  }
  control->fileName = fileName;
  control->mod = file.mod;
  if (LoadWave(path, control->data, control->format) != kWaveOk) {
    platform::LogContentProblem("effect", path,
                                "has no data chunk, or one shorter than its header says");
    platform::MessageBox("Bad wave file or file too big to fit in memory", "Cannot load wave",
                         BoxIcon::kError);
    DisposeEffectControl(control);
    return kNoEffect;
  }
  control->dataBytes = static_cast<uint32_t>(control->data.size());
  // The box names no file and no reason: the log does.
  const std::string layout = PlayProblem(WavePcmFormat(*control->format));
  if (!layout.empty()) platform::LogContentProblem("effect", path, layout);
  if (!CreateCopies(*control)) {
    platform::MessageBox("Cannot create new buffer", kDirectSoundErrorCaption, BoxIcon::kError);
    DisposeEffectControl(control);
    return kNoEffect;
  }
  control->frequency = WavePcmFormat(*control->format).samplesPerSec;
  control->pan = 400;
  control->volume = 400;
  ApplyVolume(*control);
  ApplyFrequency(*control);
  ApplyPan(*control);
  streamSound.controlList.push_back(std::move(control));
  return static_cast<EffectHandle>(streamSound.controlList.size() - 1);
}

void PlayEffect(WindowHandle, EffectHandle effect) {
  if (!soundAvailable) return;
  EffectControl* control = ControlOf(effect);
  if (!control) return;
  TraceEffectPlayed(control->fileName, control->mod);
  // The copy that the next play tries first, or the next one that is free.
  for (int tries = 0; tries < kEffectCopies; ++tries) {
    SoundBuffer* copy = control->copies[static_cast<size_t>(control->nextCopy)];
    if (copy && !CopyPlaying(copy)) break;
    control->nextCopy = (control->nextCopy + 1) % kEffectCopies;
  }
  SoundBuffer* copy = control->copies[static_cast<size_t>(control->nextCopy)];
  // All five sounding: the request changes nothing.
  if (!copy || CopyPlaying(copy)) return;
  if (!platform::PlaySoundBuffer(copy, control->looping != 0)) {
    if (!control->playFailureShown) {
      control->playFailureShown = true;
      platform::MessageBox("Cannot start playing", kDirectSoundErrorCaption, BoxIcon::kNone);
    }
    return;
  }
  control->playing = 1;
}

void SetEffectVolume(EffectHandle effect, int32_t level) {
  if (!soundAvailable) return;
  EffectControl* control = ControlOf(effect);
  if (!control) return;
  // A level from a damaged configuration is held to the slider's range, so
  // the conversion to hundredths of a decibel cannot overflow.
  control->volume = std::clamp(level, 0, 400);
  ApplyVolume(*control);
}

void StopEffectControl(EffectControl& control) {
  // `playing` is not cleared when a sound runs out by itself, so 1 means played since the last
  // stop, not audible now.
  if (control.playing != 1) return;
  SoundBuffer* copy = control.copies[static_cast<size_t>(control.nextCopy)];
  if (copy) platform::StopSoundBuffer(copy);
  control.playing = 0;
}

// The copies are raw pointers that the control's destructor would not release, so they go first. A
// control with some or all copies empty is fine, as is a null one, which suits LoadEffect's
// failure paths.
void DisposeEffectControl(std::unique_ptr<EffectControl>& control) {
  if (!control) return;
  ForEachCopy(*control, [](SoundBuffer* b) { platform::ReleaseSoundBuffer(b); });
  control.reset();
}
