/*
 * Walks the settings lines in file order and sorts each by its name: a game key goes to the
 * platform with its value, a setting that is not a key is passed over, and anything else is
 * reported. A bad line never stops the lines after it.
 */
#include "game/frontend/key_settings.h"

#include <string_view>

#include "engine/platform/key_remap.h"
#include "engine/platform/keyboard.h"
#include "game/frontend/language_setting.h"
#include "game/frontend/mod_setting.h"
#include "game/frontend/play_settings.h"

namespace {

// Settings of the same file that are not keys.
constexpr std::string_view kOtherSettings[] = {kLanguageSettingName, kAssistSettingName,
                                               kPauseOnFocusLossSettingName, kModSettingName};

// The game key of a setting's name (any case), -1 when it names none.
int GameKeyNamed(std::string_view name) {
  for (int vk : platform::ScriptKeyCodes()) {
    if (SameTextSettingName(name, platform::ScriptKeyName(vk))) return vk;
  }
  return -1;
}

}  // namespace

int ApplyKeySettings(const TextSettings& settings) {
  int remapped = 0;
  for (const TextSetting& entry : settings.entries) {
    const int vk = GameKeyNamed(entry.name);
    if (vk < 0) {
      // A name absent from kOtherSettings is reported as no setting, so a new setting in this file
      // has to be added to that list too.
      bool other = false;
      for (std::string_view name : kOtherSettings)
        other = other || SameTextSettingName(entry.name, name);
      if (!other) {
        ReportTextSetting(settings, entry,
                          "\"" + entry.name +
                              "\" is no setting; keys that can be remapped: Space Ctrl Enter Esc "
                              "Up Down Left Right Shift Home End Insert Delete PageUp PageDown F2 "
                              "F3 F4 P Pause");
      }
      continue;
    }
    std::string problem;
    // Each accepted line counts, so two for the same key add 2.
    if (platform::RemapKey(vk, entry.value, problem)) {
      ++remapped;
    } else {
      ReportTextSetting(settings, entry, problem);
    }
  }
  return remapped;
}
