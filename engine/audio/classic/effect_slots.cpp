#include "engine/audio/classic/effect_slots.h"

#include <algorithm>
#include <cstring>

#include "engine/audio/classic/wave_file.h"
#include "engine/audio/sound_trace.h"
#include "engine/platform/content_path.h"

EffectsState effects;

namespace {

void ClearSlots() {
  for (int i = 0; i < kEffectSlotCount; ++i) {
    EffectSlot& slot = effects.effectSlots[i];
    platform::ReleaseSoundBuffer(slot.buffer);
    slot = EffectSlot{};
    slot.slotIndex = i;
  }
}

EffectSlot* SlotOf(EffectHandle effect) {
  if (!effects.deviceReady || effect < 0 || effect >= kEffectSlotCount) return nullptr;
  EffectSlot& slot = effects.effectSlots[effect];
  return slot.buffer ? &slot : nullptr;
}

// A screen entered again loads its effects again: the slot of the same
// file is handed back, at full volume as a new buffer would be, so that
// going back and forth between screens never fills the table.
EffectHandle LoadedSlotOf(const std::string& fileName) {
  for (const EffectSlot& slot : effects.effectSlots) {
    if (slot.inUse && slot.buffer && slot.fileName == fileName) {
      platform::SetSoundBufferVolume(slot.buffer, platform::kVolumeMax);
      return slot.slotIndex;
    }
  }
  return kNoEffect;
}

}  // namespace

platform::PcmFormat EffectBufferFormat() { return platform::MakePcmFormat(11025, 8, 1); }

void InitEffects(WindowHandle) {
  platform::OpenAudioDevice();  // without a device the mixer runs unheard
  // The device frees every buffer when it closes: the slots let go of
  // theirs first, so no handle plays a freed buffer.
  static const int closeHook = platform::AddAudioDeviceCloseHook([] {
    ClearSlots();
    effects.startupSound = kNoEffect;
  });
  (void)closeHook;
  effects.deviceReady = true;
  ClearSlots();
  effects.startupSound = LoadEffect(nullptr, "FLIGHT.WAV");
  if (effects.startupSound != kNoEffect) {
    platform::PlaySoundBuffer(effects.effectSlots[effects.startupSound].buffer, true);
  }
}

EffectHandle LoadEffect(WindowHandle, const char* fileName) {
  if (!effects.deviceReady || !fileName) return kNoEffect;
  if (const EffectHandle loaded = LoadedSlotOf(fileName); loaded != kNoEffect) return loaded;
  auto free = std::find_if(effects.effectSlots.begin(), effects.effectSlots.end(),
                           [](const EffectSlot& s) { return s.inUse == 0; });
  if (free == effects.effectSlots.end()) return kNoEffect;
  WaveData wave;
  const platform::ContentFile file = ChooseEffectFile(fileName);
  if (!ReadEffectWave(file.path, wave)) return kNoEffect;
  platform::SoundBuffer* buffer =
      platform::CreateSoundBuffer(EffectBufferFormat(), static_cast<uint32_t>(wave.bytes.size()));
  // A slot whose buffer cannot be made is given back, not left taken.
  if (!buffer) return kNoEffect;
  platform::LockedRegions regions;
  const uint32_t bytes = static_cast<uint32_t>(wave.bytes.size());
  if (!platform::LockSoundBuffer(buffer, 0, bytes, platform::kLockFromWriteCursor, regions)) {
    platform::ReleaseSoundBuffer(buffer);
    return kNoEffect;
  }
  std::memcpy(regions.first, wave.bytes.data(), regions.firstBytes);
  if (regions.second)
    std::memcpy(regions.second, wave.bytes.data() + regions.firstBytes, regions.secondBytes);
  if (!platform::UnlockSoundBuffer(buffer, regions)) {
    platform::ReleaseSoundBuffer(buffer);
    return kNoEffect;
  }
  free->buffer = buffer;
  free->inUse = 1;
  free->sampleRate = static_cast<int32_t>(wave.format.samplesPerSec);
  free->dataBytes = static_cast<int32_t>(bytes);
  free->fileName = fileName;
  free->mod = file.mod;
  return free->slotIndex;
}

void PlayEffect(WindowHandle, EffectHandle effect) {
  EffectSlot* slot = SlotOf(effect);
  if (!slot) return;
  TraceEffectPlayed(slot->fileName, slot->mod);
  // Play on a sounding buffer changes nothing: no restart, no second voice.
  platform::PlaySoundBuffer(slot->buffer, false);
}

void SetEffectVolume(EffectHandle effect, int32_t level) {
  EffectSlot* slot = SlotOf(effect);
  if (!slot) return;
  // As the streaming build does: 400 is full volume, 0 is -40 dB.
  platform::SetSoundBufferVolume(slot->buffer, std::clamp(level, 0, 400) * 10 - 4000);
}

void ShutdownEffects() {
  if (!effects.deviceReady) return;
  ClearSlots();
  effects.startupSound = kNoEffect;
  effects.deviceReady = false;
}
