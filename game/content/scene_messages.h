// Single lines that scenes write straight onto their picture: the wallet
// line and the system's lines during the fight.
#pragma once

#include <array>
#include <cstddef>

inline constexpr int kSceneMessageCount = 21;
// Longest message line in bytes.
inline constexpr size_t kSceneMessageLimit = 44;

// [0] the wallet is found (second lobby room); [1] to [11] the system
// during the fight; [12] to [20] empty.
extern const std::array<const char*, kSceneMessageCount> sceneMessages;
// The same lines in English (plain ASCII), entry for entry.
extern const std::array<const char*, kSceneMessageCount> englishSceneMessages;
