// Which language the story is told in: --lang on the command line, else a
// "language = en" (or ko) line in the text settings beside Tarvola.cfg, else
// the desktop's locale (locale_language.h), else Korean.
#pragma once

#include <string>
#include <string_view>

#include "game/content/story_language.h"
#include "game/frontend/text_settings.h"

// The name of the settings line that chooses the language.
inline constexpr std::string_view kLanguageSettingName = "language";

// commandLine: the value of --lang, already checked; empty when not given.
// A settings value that names no language is reported on standard error and
// ignored.
StoryLanguage ChooseStoryLanguage(const std::string& commandLine);
// The same from settings already read (the program reads the file once for
// the keys and the language).
StoryLanguage ChooseStoryLanguage(const std::string& commandLine, const TextSettings& settings);
