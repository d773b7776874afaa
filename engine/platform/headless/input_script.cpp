#include "engine/platform/headless/input_script.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/platform/keyboard.h"

namespace platform {
namespace {

constexpr size_t kMaxScriptBytes = 1 << 20;

bool Covers(const InputRule& rule, uint64_t frame) {
  return frame >= rule.first && frame <= rule.last;
}

bool ParseUnsigned(const std::string& text, uint64_t& value) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

bool ParseFrames(const std::string& text, InputRule& rule) {
  const size_t dash = text.find('-');
  if (dash == std::string::npos) {
    if (!ParseUnsigned(text, rule.first)) return false;
    rule.last = rule.first;
    return true;
  }
  return ParseUnsigned(text.substr(0, dash), rule.first) &&
         ParseUnsigned(text.substr(dash + 1), rule.last) && rule.first <= rule.last;
}

}  // namespace

bool ParseInputScript(const std::string& text, InputScript& script, std::string& error) {
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    const std::string where = "line " + std::to_string(number) + ": ";
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string frames, what;
    if (!(words >> frames)) continue;
    InputRule rule;
    if (!ParseFrames(frames, rule)) {
      error = where + "frame or frame range expected, got \"" + frames + "\"";
      return false;
    }
    if (!(words >> what)) {
      error = where + "keys or joy expected after the frames";
      return false;
    }
    if (what == "Close") {
      rule.close = true;
    } else if (what == "joy") {
      // "joy X Y BUTTONS" reads joystick 0; "joy ID X Y BUTTONS" names it.
      std::vector<uint64_t> numbers;
      for (std::string word; numbers.size() < 4 && words >> word;) {
        uint64_t n = 0;
        if (!ParseUnsigned(word, n)) {
          error = where + "joy takes [ID] X Y BUTTONS, got \"" + word + "\"";
          return false;
        }
        numbers.push_back(n);
      }
      if (numbers.size() == 3) numbers.insert(numbers.begin(), 0);
      if (numbers.size() != 4 || numbers[0] > 1 || numbers[1] > 65535 || numbers[2] > 65535 ||
          numbers[3] > 15) {
        error = where + "joy takes [ID (0 or 1)] X Y (0..65535) BUTTONS (0..15)";
        return false;
      }
      rule.joystick = true;
      rule.joyId = static_cast<int>(numbers[0]);
      rule.joy = JoyInfo{static_cast<uint32_t>(numbers[1]), static_cast<uint32_t>(numbers[2]),
                         0x8000, static_cast<uint32_t>(numbers[3])};
      script.mentionsJoystick = true;
    } else {
      size_t start = 0;
      while (start <= what.size()) {
        size_t plus = what.find('+', start);
        if (plus == std::string::npos) plus = what.size();
        const std::string name = what.substr(start, plus - start);
        const int vk = KeyCodeForName(name.c_str());
        if (vk < 0) {
          error = where + "unknown key \"" + name + "\"";
          return false;
        }
        rule.keys.push_back(vk);
        if (std::find(script.allKeys.begin(), script.allKeys.end(), vk) == script.allKeys.end())
          script.allKeys.push_back(vk);
        start = plus + 1;
      }
    }
    std::string extra;
    if (words >> extra) {
      error = where + "unexpected \"" + extra + "\"";
      return false;
    }
    script.rules.push_back(rule);
  }
  return true;
}

bool LoadInputScript(const std::string& path, InputScript& script, std::string& error) {
  // Opened without blocking and looked at first: a folder, a pipe with no
  // writer or a device is refused at once instead of hanging or misread.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = "cannot read input script " + path;
    return false;
  }
  struct stat info {};
  std::string text, refusal;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    refusal = "input script " + path + " is not a regular file";
  } else if (static_cast<uint64_t>(info.st_size) > kMaxScriptBytes) {
    refusal = "input script " + path + " is larger than 1 MiB";
  } else {
    text.resize(static_cast<size_t>(info.st_size));
    size_t got = 0;
    while (got < text.size()) {
      const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
    text.resize(got);  // a file cut short while read is read as far as it goes
  }
  ::close(fd);
  if (!refusal.empty()) {
    error = refusal;
    return false;
  }
  if (!ParseInputScript(text, script, error)) {
    error = path + ", " + error;
    return false;
  }
  return true;
}

bool ScriptHoldsKey(const InputScript& script, int vk, uint64_t frame) {
  return std::any_of(script.rules.begin(), script.rules.end(), [&](const InputRule& rule) {
    return Covers(rule, frame) &&
           std::find(rule.keys.begin(), rule.keys.end(), vk) != rule.keys.end();
  });
}

bool ScriptClosesWindow(const InputScript& script, uint64_t frame) {
  return std::any_of(script.rules.begin(), script.rules.end(),
                     [&](const InputRule& rule) { return rule.close && Covers(rule, frame); });
}

bool ScriptJoystick(const InputScript& script, int id, uint64_t frame, JoyInfo& info) {
  bool found = false;
  for (const InputRule& rule : script.rules) {
    if (rule.joystick && rule.joyId == id && Covers(rule, frame)) {
      info = rule.joy;
      found = true;
    }
  }
  return found;
}

}  // namespace platform
