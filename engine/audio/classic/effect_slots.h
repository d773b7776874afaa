// The classic back end's effects: one static sound buffer per loaded
// effect, in a table of 256 slots indexed by EffectHandle.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/audio/sound.h"
#include "engine/platform/audio_device.h"

struct EffectSlot {
  platform::SoundBuffer* buffer = nullptr;  // owned; null while free
  int32_t inUse = 0;
  int32_t sampleRate = 0;  // as the file's format says; recorded, not applied
  int32_t dataBytes = 0;   // the data chunk's size = the buffer's size
  int32_t slotIndex = 0;
  std::string fileName;  // as given to LoadEffect: for the trace and for reuse
  std::string mod;       // the mod its file came from; empty: the game's own
};

inline constexpr int kEffectSlotCount = 256;

struct EffectsState {
  bool deviceReady = false;
  std::array<EffectSlot, kEffectSlotCount> effectSlots;
  EffectHandle startupSound = kNoEffect;
};
extern EffectsState effects;

// Every effect buffer plays its bytes as 11025 Hz 8-bit mono PCM, whatever
// the file's own format record says.
platform::PcmFormat EffectBufferFormat();

// Opens the device, clears the table, starts "FLIGHT.WAV" looping.
void InitEffects(WindowHandle window);
// Releases every effect buffer and empties the table.
void ShutdownEffects();
