// The streaming back end's gate: every game-facing sound call, the music
// calls included, does nothing while it is 0. Start-up sets it; the wave
// reader clears it when it cannot seek back to a file's start, which may
// happen on the music timer's thread, hence the atomic.
#pragma once

#include <atomic>
#include <cstdint>

extern std::atomic<int32_t> soundAvailable;
