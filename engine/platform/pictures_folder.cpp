#include "engine/platform/pictures_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/platform/small_file.h"

namespace platform {
namespace {

// Anything larger is not the desktop's small list of folders.
constexpr size_t kMaxUserDirsBytes = 64 * 1024;

std::string Home() {
  const char* home = std::getenv("HOME");
  return home && *home ? home : "";
}

// The file's text; empty when it is missing, not a regular file or too large.
std::string ReadUserDirs(const std::string& path) {
  std::string text;
  return ReadSmallFile(path, kMaxUserDirsBytes, text) == SmallFileRead::kRead ? text : "";
}

}  // namespace

std::string PicturesFolderFromUserDirs(std::string_view text, const std::string& home) {
  std::string found;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
    if (line.substr(0, kKey.size()) != kKey) continue;
    line.remove_prefix(kKey.size());
    const size_t close = line.find('"');
    if (close == std::string_view::npos) continue;
    std::string_view value = line.substr(0, close);
    // The file's form: "$HOME/Pictures" or an absolute path.
    if (value == "$HOME" || value == "$HOME/") {
      found.clear();
    } else if (value.substr(0, 6) == "$HOME/") {
      found = home.empty() ? "" : home + std::string(value.substr(5));
    } else if (!value.empty() && value.front() == '/') {
      found = std::string(value);
    }
  }
  return found;
}

std::string PicturesFolder() {
  const std::string home = Home();
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is ignored, as the base directory rules say.
  const std::string config = xdg && xdg[0] == '/' ? xdg : home.empty() ? "" : home + "/.config";
  if (!config.empty()) {
    const std::string named =
        PicturesFolderFromUserDirs(ReadUserDirs(config + "/user-dirs.dirs"), home);
    if (!named.empty()) return named;
  }
  return home.empty() ? "" : home + "/Pictures";
}

std::string ScreenshotName(const std::tm& time, int copy) {
  char stamp[64];
  std::snprintf(stamp, sizeof stamp, "tarvola-%04d-%02d-%02d-%02d%02d%02d", time.tm_year + 1900,
                time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec);
  std::string name = stamp;
  if (copy > 1) name += "-" + std::to_string(copy);
  return name + ".png";
}

std::string CreateScreenshotFile(const std::string& folder, std::string& error) {
  if (folder.empty()) {
    error = "no home folder to put screenshots in";
    return "";
  }
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  for (int copy = 1; copy < 1000; ++copy) {
    const std::string path = folder + "/" + ScreenshotName(local, copy);
    // O_EXCL: a file that is there already is never written over.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
      ::close(fd);
      return path;
    }
    if (errno != EEXIST) {
      error = "cannot write a screenshot in " + folder + " (" + std::strerror(errno) + ")";
      return "";
    }
  }
  error = "too many screenshots of this second in " + folder;
  return "";
}

}  // namespace platform
