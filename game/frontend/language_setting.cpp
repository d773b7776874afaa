#include "game/frontend/language_setting.h"

#include <optional>

#include "game/frontend/locale_language.h"
#include "game/frontend/text_settings.h"

StoryLanguage ChooseStoryLanguage(const std::string& commandLine) {
  // The command line wins; the settings file is not even read then.
  if (!commandLine.empty()) return ChooseStoryLanguage(commandLine, TextSettings{});
  return ChooseStoryLanguage(commandLine, ReadTextSettings(TextSettingsPath()));
}

StoryLanguage ChooseStoryLanguage(const std::string& commandLine, const TextSettings& settings) {
  StoryLanguage language = StoryLanguage::kKorean;
  if (!commandLine.empty()) {
    StoryLanguageNamed(commandLine, language);
    return language;
  }
  // Every language line is read in order, so a bad line after a good one is
  // ignored as it says and the good one still holds.
  std::optional<StoryLanguage> chosen;
  for (const TextSetting& entry : settings.entries) {
    if (!SameTextSettingName(entry.name, kLanguageSettingName)) continue;
    if (StoryLanguageNamed(entry.value, language)) {
      chosen = language;
    } else {
      ReportTextSetting(settings, entry, "language must be ko or en, not \"" + entry.value + "\"");
    }
  }
  return chosen ? *chosen : StoryLanguageOfEnvironment();
}
