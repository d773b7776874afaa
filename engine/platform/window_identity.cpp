#include "engine/platform/window_identity.h"

#include <sys/stat.h>

namespace platform {

namespace {

WindowIdentity identity;

// Window managers draw a window's icon at 16 to 64 pixels; the largest of
// those is scaled down well and keeps the property small (16 KB).
constexpr const char* kIconSize = "64x64";

bool Exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

}  // namespace

void SetWindowIdentity(const WindowIdentity& newIdentity) { identity = newIdentity; }
const WindowIdentity& CurrentWindowIdentity() { return identity; }

std::string WindowIconFile(const std::string& contentDir, const std::string& iconName) {
  if (iconName.empty()) return {};
  const std::string folder = contentDir.empty() ? "." : contentDir;
  const std::string inTheme = std::string("/hicolor/") + kIconSize + "/apps/" + iconName + ".png";
  for (const std::string& path : {folder + "/icons" + inTheme, folder + "/../icons" + inTheme}) {
    if (Exists(path)) return path;
  }
  return {};
}

}  // namespace platform
