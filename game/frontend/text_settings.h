// The optional text settings beside Tarvola.cfg (settings.txt): one
// "NAME = VALUE" a line, '#' starts a comment, blank lines are ignored.
// It holds what the 12-byte configuration cannot: key remapping and the
// story's language. A missing file is no error; the game then runs on its
// defaults as it always did.
#pragma once

#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* kTextSettingsFileName = "settings.txt";
// Anything larger is not a settings file someone wrote by hand.
inline constexpr size_t kTextSettingsMaxBytes = 64 * 1024;

struct TextSetting {
  std::string name;   // as written, spaces around it removed
  std::string value;  // as written, spaces around it removed
  int line = 0;       // 1 for the file's first line
};

struct TextSettings {
  std::string path;  // the file the entries came from, for messages
  std::vector<TextSetting> entries;
};

// ConfigFolder()/settings.txt.
std::string TextSettingsPath();

// Splits text into entries. A line that is not NAME = VALUE (no '=', or an
// empty name) is named on standard error with path and line, and skipped.
TextSettings ParseTextSettings(std::string_view text, const std::string& path);

// Reads and parses the file. Missing: no entries, nothing said. Not a regular
// file, larger than kTextSettingsMaxBytes or unreadable: one line on standard
// error naming the file, no entries.
TextSettings ReadTextSettings(const std::string& path);

// Setting names compare without regard to ASCII case.
bool SameTextSettingName(std::string_view a, std::string_view b);

// The last entry whose name matches (ASCII case does not matter), or null.
const TextSetting* FindTextSetting(const TextSettings& settings, std::string_view name);

// One line on standard error: "PATH:LINE: WHAT (ignored)". For a consumer that
// finds a value it cannot use.
void ReportTextSetting(const TextSettings& settings, const TextSetting& entry,
                       std::string_view what);
