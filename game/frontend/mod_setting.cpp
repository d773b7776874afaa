/*
 * Turns the settings lines and command-line folders into one ordered list of mods, hands that list
 * to the platform, and then lays the mods' story text over the compiled text. The calls belong in
 * that order, ChooseMods, UseMods, LoadModStoryText, because the last one asks the platform which
 * mod holds each text file. A mod or text file that cannot be used is logged and passed over, and
 * the run goes on.
 */
#include "game/frontend/mod_setting.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/display/zgf_loader.h"
#include "engine/platform/platform.h"
#include "engine/platform/small_file.h"
#include "engine/platform/trace.h"
#include "game/content/picture_files.h"
#include "game/content/story_text_file.h"

namespace {

// Far more than the tables' few hundred lines with comments.
constexpr size_t kStoryTextMaxBytes = 1024 * 1024;

// An empty HOME counts as unset. When the user database has no folder either, "." makes the paths
// built on it relative to the working directory.
std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return ".";
}

// stat follows symbolic links, so a link to a folder counts as one.
bool IsFolder(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The last part of DIR ("mods/red/" gives "red").
std::string ModNameOf(std::string dir) {
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  const size_t slash = dir.rfind('/');
  std::string name = slash == std::string::npos ? dir : dir.substr(slash + 1);
  // A last part that names nothing useful gives way to the whole path: "/" stays "/", and
  // "mods/.." is logged as "mods/.." instead of "..".
  return name.empty() || name == "." || name == ".." ? dir : name;
}

void AddMod(std::vector<platform::ContentMod>& mods, const std::string& name,
            const std::string& dir) {
  if (IsFolder(dir)) {
    mods.push_back({name, dir});
    return;
  }
  // The second stat only picks the wording of the message, telling a plain file from a missing
  // path.
  struct stat info {};
  const bool exists = ::stat(dir.c_str(), &info) == 0;
  platform::LogLine("mod " + name + ": " + dir + (exists ? " is not a folder" : " does not exist") +
                    "; the game plays without it");
}

}  // namespace

std::string InstalledModsFolder() {
  // A relative XDG_DATA_HOME is to be ignored, as the base directory rules say.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const std::string base =
      (xdg && xdg[0] == '/') ? std::string(xdg) : HomeFolder() + "/.local/share";
  return base + "/tarvola/mods";
}

std::vector<platform::ContentMod> ChooseMods(const std::vector<std::string>& commandLine,
                                             const TextSettings& settings) {
  std::vector<platform::ContentMod> mods;
  for (const TextSetting& entry : settings.entries) {
    if (!SameTextSettingName(entry.name, kModSettingName)) continue;
    const std::string& name = entry.value;
    // The name is joined to the installed mods folder below, so it must be a single path part:
    // "red" passes, while "red/v2" and ".." are reported.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) {
      ReportTextSetting(
          settings, entry,
          "mod takes the name of a folder in " + InstalledModsFolder() + ", not \"" + name + "\"");
      continue;
    }
    AddMod(mods, name, InstalledModsFolder() + "/" + name);
  }
  // These are paths used as given, not looked up in the installed mods folder. Nothing removes
  // duplicates, so a folder also named in the settings is listed twice.
  for (const std::string& dir : commandLine) AddMod(mods, ModNameOf(dir), dir);
  return mods;
}

void UseMods(std::vector<platform::ContentMod> mods) {
  std::vector<PictureSize> sizes;
  for (const PictureFile& file : AllPictureFiles()) {
    sizes.push_back({file.name, file.width, file.height});
  }
  SetPictureSizes(sizes);
  platform::SetContentMods(std::move(mods));
}

void LoadModStoryText() {
  for (int i = 0; i < kStoryLanguages; ++i) {
    // The cast relies on the languages being numbered from 0 without gaps.
    const auto language = static_cast<StoryLanguage>(i);
    const std::string name = StoryTextFileName(language);
    // Only a mod holds text files; the game's own text is compiled in.
    const platform::ContentFile file = platform::ChooseContentFile(name, "story text", nullptr);
    if (file.mod.empty()) continue;
    std::string text;
    // In this switch, break goes on to apply the text, while continue leaves this language's
    // compiled text alone and moves to the next language.
    switch (platform::ReadSmallFile(file.path, kStoryTextMaxBytes, text)) {
      case platform::SmallFileRead::kRead:
        break;
      case platform::SmallFileRead::kTooLarge:
        platform::LogLine("mod " + file.mod + ": " + file.path +
                          " is larger than 1 MiB; the game's own text is used");
        continue;
      default:
        platform::LogLine("mod " + file.mod + ": " + file.path +
                          " cannot be read; the game's own text is used");
        continue;
    }
    const StoryTextResult result = ApplyStoryText(language, text);
    for (const std::string& problem : result.problems) {
      // "PATH:LINE: why", or "PATH why" of the file as a whole.
      const bool ofOneLine = !problem.empty() && problem[0] >= '0' && problem[0] <= '9';
      platform::LogLine("mod " + file.mod + ": " + file.path + (ofOneLine ? ":" : " ") + problem);
    }
    // Reached for every file that was read, even when it replaced no line.
    platform::TraceEvent("text", {{"file", name},
                                  {"mod", file.mod},
                                  {"replaced", result.replaced},
                                  {"problems", static_cast<int>(result.problems.size())}});
  }
}
