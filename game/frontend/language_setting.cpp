#include "game/frontend/language_setting.h"

#include "game/frontend/text_settings.h"

StoryLanguage ChooseStoryLanguage(const std::string& commandLine) {
  StoryLanguage language = StoryLanguage::kKorean;
  // The command line wins; the settings file is not even read then.
  if (!commandLine.empty()) {
    StoryLanguageNamed(commandLine, language);
    return language;
  }
  const TextSettings settings = ReadTextSettings(TextSettingsPath());
  const TextSetting* entry = FindTextSetting(settings, "language");
  if (entry && !StoryLanguageNamed(entry->value, language)) {
    ReportTextSetting(settings, *entry, "language must be ko or en, not \"" + entry->value + "\"");
  }
  return language;
}
