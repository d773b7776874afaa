// The settings of settings.txt that shape play beyond the keys and the
// language: "assist = on" (easier fights, off by default) and
// "pause_on_focus_loss = off" (a window that loses the keyboard pauses the
// game unless this says off).
#pragma once

#include <string_view>

#include "game/frontend/text_settings.h"

inline constexpr std::string_view kAssistSettingName = "assist";
inline constexpr std::string_view kPauseOnFocusLossSettingName = "pause_on_focus_loss";

struct PlaySettings {
  bool assist = false;
  bool pauseOnFocusLoss = true;
};

// Every line of the two names in order; a value other than on or off is
// named on standard error and ignored.
PlaySettings ReadPlaySettings(const TextSettings& settings);
