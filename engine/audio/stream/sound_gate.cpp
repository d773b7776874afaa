/*
 * Defines the gate, closed until start-up succeeds in opening it.
 */
#include "engine/audio/stream/sound_gate.h"

std::atomic<int32_t> soundAvailable{0};
