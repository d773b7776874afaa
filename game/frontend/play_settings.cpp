/*
 * Folds the parsed entries into two switches, starting from the defaults in PlaySettings. Later
 * lines overwrite earlier ones, and names it does not know are passed over without a message.
 */
#include "game/frontend/play_settings.h"

#include <string>

namespace {

void TakeSwitch(const TextSettings& settings, const TextSetting& entry, bool& value) {
  if (SameTextSettingName(entry.value, "on")) {
    value = true;
  } else if (SameTextSettingName(entry.value, "off")) {
    value = false;
  } else {
    // value keeps what it had: after "assist = on", a line "assist = maybe" is reported and assist
    // stays true.
    ReportTextSetting(settings, entry,
                      entry.name + " must be on or off, not \"" + entry.value + "\"");
  }
}

}  // namespace

PlaySettings ReadPlaySettings(const TextSettings& settings) {
  PlaySettings play;
  for (const TextSetting& entry : settings.entries) {
    if (SameTextSettingName(entry.name, kAssistSettingName)) {
      TakeSwitch(settings, entry, play.assist);
    } else if (SameTextSettingName(entry.name, kPauseOnFocusLossSettingName)) {
      TakeSwitch(settings, entry, play.pauseOnFocusLoss);
    }
  }
  return play;
}
