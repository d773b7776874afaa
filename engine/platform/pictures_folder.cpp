#include "engine/platform/pictures_folder.h"

#include <cctype>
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

// The value of a shell assignment as the shell that sources the file reads
// it (xdg-user-dir does just that): double quotes with their backslash
// escapes (\" \\ \$ \`), single quotes, a backslash outside quotes, and
// $HOME or ${HOME} outside single quotes. Other variables are taken from
// the environment. False for a quote left open.
bool ShellWord(std::string_view text, const std::string& home, std::string& word) {
  word.clear();
  auto expand = [&](size_t& i) {
    size_t start = i + 1, stop = start;
    bool braced = start < text.size() && text[start] == '{';
    if (braced) ++start, stop = start;
    while (stop < text.size() &&
           (std::isalnum(static_cast<unsigned char>(text[stop])) || text[stop] == '_')) {
      ++stop;
    }
    if (stop == start || (braced && (stop >= text.size() || text[stop] != '}'))) {
      word += '$';
      return;
    }
    const std::string name(text.substr(start, stop - start));
    const char* env = name == "HOME" ? home.c_str() : std::getenv(name.c_str());
    if (env) word += env;
    i = braced ? stop : stop - 1;
  };
  bool inDouble = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inDouble) {
      if (c == '"') {
        inDouble = false;
      } else if (c == '\\' && i + 1 < text.size() && std::strchr("\"\\$`", text[i + 1])) {
        word += text[++i];
      } else if (c == '$') {
        expand(i);
      } else {
        word += c;
      }
    } else if (c == '"') {
      inDouble = true;
    } else if (c == '\'') {
      const size_t close = text.find('\'', i + 1);
      if (close == std::string_view::npos) return false;
      word += text.substr(i + 1, close - i - 1);
      i = close;
    } else if (c == '\\') {
      if (i + 1 < text.size()) word += text[++i];
    } else if (c == '$') {
      expand(i);
    } else if (c == ' ' || c == '\t' || c == ';' || c == '\r') {
      break;
    } else {
      word += c;
    }
  }
  return !inDouble;
}

}  // namespace

std::string PicturesFolderFromUserDirs(std::string_view text, const std::string& home) {
  std::string found;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
    if (line.substr(0, kKey.size()) != kKey) continue;
    line.remove_prefix(kKey.size());
    std::string value;
    if (!ShellWord(line, home, value)) continue;
    // The file's forms: "$HOME/Pictures", "$HOME" (the home folder itself)
    // or an absolute path; anything else leaves the folder unnamed.
    while (value.size() > 1 && value.back() == '/') value.pop_back();
    found = !value.empty() && value.front() == '/' ? value : "";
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

std::string ChooseScreenshotPath(const std::string& folder, const std::set<std::string>& taken,
                                 std::string& error) {
  if (folder.empty()) {
    error = "no home folder to put screenshots in";
    return "";
  }
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  if (!std::filesystem::is_directory(folder, made)) {
    error = "cannot make the folder " + folder;
    return "";
  }
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  for (int copy = 1; copy < 1000; ++copy) {
    const std::string path = folder + "/" + ScreenshotName(local, copy);
    std::error_code ec;
    const auto type = std::filesystem::symlink_status(path, ec).type();
    if (taken.count(path) == 0 && type == std::filesystem::file_type::not_found) return path;
  }
  error = "too many screenshots of this second in " + folder;
  return "";
}

}  // namespace platform
