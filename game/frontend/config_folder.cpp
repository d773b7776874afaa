// Where Tarvola.cfg lives on this system.
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "game/frontend/config.h"

namespace {

std::string chosenFolder;

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return ".";
}

}  // namespace

void SetConfigFolder(const std::string& folder) { chosenFolder = folder; }

std::string ConfigFolder() {
  if (!chosenFolder.empty()) return chosenFolder;
  // A relative XDG_CONFIG_HOME is to be ignored, as the base directory rules say.
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  const std::string base = (xdg && xdg[0] == '/') ? std::string(xdg) : HomeFolder() + "/.config";
  return base + "/QUORATH/Tarvola";
}

std::string ConfigFilePath() { return ConfigFolder() + "/" + kConfigFileName; }
