/*
 * Turns the settings text into a list of name and value entries, and looks names up in that list.
 * Reading goes through a size-limited file read into the parser, which works on views of the text
 * and copies only what it keeps. Entries stay in file order with duplicates included, so the
 * lookup can let the last one win, and each carries its line number so that a later consumer can
 * still report it.
 */
#include "game/frontend/text_settings.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/platform/small_file.h"
#include "game/frontend/config.h"

namespace {

std::string_view Trim(std::string_view text) {
  // The carriage return is here for files with CR LF line ends, since lines are split at the
  // newline alone.
  const char* spaces = " \t\r";
  const size_t first = text.find_first_not_of(spaces);
  // A blank text must leave here: substr throws when it starts at npos.
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(spaces);
  return text.substr(first, last - first + 1);
}

void Say(const std::string& path, const char* what) {
  std::fprintf(stderr, "%s: %s\n", path.c_str(), what);
}

}  // namespace

std::string TextSettingsPath() { return ConfigFolder() + "/" + kTextSettingsFileName; }

TextSettings ParseTextSettings(std::string_view text, const std::string& path) {
  TextSettings settings;
  settings.path = path;
  int lineNumber = 0;
  // An editor's byte-order mark is not part of the first name.
  text = platform::SkipByteOrderMark(text);
  while (!text.empty()) {
    ++lineNumber;
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line may lack a newline. npos + 1 wraps to 0, which would hand back the same text
    // and loop for ever.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // Cut before the '=' is looked for, so a value cannot contain '#': "a = b#c" gives "b".
    if (const size_t hash = line.find('#'); hash != std::string_view::npos) {
      line = line.substr(0, hash);
    }
    line = Trim(line);
    if (line.empty()) continue;
    // The first '=' splits the line: "a = b = c" has the value "b = c". An empty value is kept as
    // an entry.
    const size_t equals = line.find('=');
    const std::string_view name =
        equals == std::string_view::npos ? std::string_view{} : Trim(line.substr(0, equals));
    if (name.empty()) {
      std::fprintf(stderr, "%s:%d: not NAME = VALUE (ignored)\n", path.c_str(), lineNumber);
      continue;
    }
    settings.entries.push_back(
        {std::string(name), std::string(Trim(line.substr(equals + 1))), lineNumber});
  }
  return settings;
}

TextSettings ReadTextSettings(const std::string& path) {
  TextSettings empty;
  empty.path = path;
  std::string text;
  switch (platform::ReadSmallFile(path, kTextSettingsMaxBytes, text)) {
    case platform::SmallFileRead::kRead:
      return ParseTextSettings(text, path);
    case platform::SmallFileRead::kMissing:
      break;
    case platform::SmallFileRead::kCannotOpen:
    case platform::SmallFileRead::kReadFailed:
      // errno must be read before another library call can change it.
      Say(path, std::strerror(errno));
      break;
    case platform::SmallFileRead::kNotRegularFile:
      Say(path, "not a regular file (ignored)");
      break;
    case platform::SmallFileRead::kTooLarge:
      Say(path, "larger than 64 KiB (ignored)");
      break;
  }
  return empty;
}

bool SameTextSettingName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

const TextSetting* FindTextSetting(const TextSettings& settings, std::string_view name) {
  const TextSetting* found = nullptr;
  for (const TextSetting& entry : settings.entries) {
    // Points into settings.entries, so it holds only while that vector lives unchanged.
    if (SameTextSettingName(entry.name, name)) found = &entry;
  }
  return found;
}

void ReportTextSetting(const TextSettings& settings, const TextSetting& entry,
                       std::string_view what) {
  // A view need not end in a null character, so its length is passed along.
  std::fprintf(stderr, "%s:%d: %.*s (ignored)\n", settings.path.c_str(), entry.line,
               static_cast<int>(what.size()), what.data());
}
