/*
 * Reduces the locale variables to one language code and maps it to a story language, with the
 * environment read kept in a function of its own.
 */
#include "game/frontend/locale_language.h"

#include <cstdlib>
#include <string_view>

StoryLanguage StoryLanguageOfLocale(const char* lcAll, const char* lcMessages, const char* lang) {
  std::string_view locale;
  for (const char* value : {lcAll, lcMessages, lang}) {
    if (value && *value) {
      locale = value;
      break;
    }
  }
  // language[_territory][.codeset][@modifier]: only the language counts.
  const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
  // "ko_KR.UTF-8" arrives here as "ko" and "C.UTF-8" as "C"; with no variable set it is empty.
  if (language.empty() || language == "C" || language == "POSIX" || language == "ko") {
    return StoryLanguage::kKorean;
  }
  return StoryLanguage::kEnglish;
}

StoryLanguage StoryLanguageOfEnvironment() {
  return StoryLanguageOfLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                               std::getenv("LANG"));
}
