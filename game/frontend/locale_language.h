// The story's language from the desktop's locale, as other programs take
// their messages' language: LC_ALL, then LC_MESSAGES, then LANG, the first
// that is set and not empty. A Korean locale ("ko", "ko_KR.UTF-8") tells the
// story in Korean, any other named locale ("en_US.UTF-8", "de_DE") in
// English; none, "C" and "POSIX" (with any codeset: "C.UTF-8") keep Korean,
// the game's own default.
#pragma once

#include "game/content/story_language.h"

// From the three variables' values (null: not set).
StoryLanguage StoryLanguageOfLocale(const char* lcAll, const char* lcMessages, const char* lang);
// From this process's environment.
StoryLanguage StoryLanguageOfEnvironment();
