/*
 * Runs a private Xvfb server and works it from outside through command-line tools: xdotool finds
 * windows, sends keys and changes window state, and import takes the picture. StartXvfb has to
 * succeed first, because it fills in session.display, which the helpers hand to their tool as
 * DISPLAY. A screenshot travels through a PPM file on disk, which ParsePpm checks and unpacks into
 * the flat RGB buffer that PixelAt indexes.
 */
#include "tests/scenario_xvfb/x_session.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace scenario {
namespace {

// Reads the netpbm header number at text[at...], skipping blanks and comments.
bool NextNumber(const std::string& text, size_t& at, int& value) {
  while (at < text.size()) {
    if (text[at] == '#') {
      while (at < text.size() && text[at] != '\n') ++at;
    } else if (text[at] == ' ' || text[at] == '\n' || text[at] == '\r' || text[at] == '\t') {
      ++at;
    } else {
      break;
    }
  }
  value = 0;
  const size_t start = at;
  // The cap keeps value far from int overflow: 99999 may still take one more digit, giving at most
  // 999999, and further digits are left unread.
  while (at < text.size() && text[at] >= '0' && text[at] <= '9' && value < 100000) {
    value = value * 10 + (text[at++] - '0');
  }
  return at > start;
}

bool ParsePpm(const std::string& bytes, Screenshot& shot) {
  if (bytes.size() < 2 || bytes[0] != 'P' || bytes[1] != '6') return false;
  size_t at = 2;
  int width = 0, height = 0, maxValue = 0;
  if (!NextNumber(bytes, at, width) || !NextNumber(bytes, at, height) ||
      !NextNumber(bytes, at, maxValue) || maxValue != 255 || width <= 0 || height <= 0) {
    return false;
  }
  // NextNumber stops on this blank without skipping it. Skipping blanks here would also eat pixel
  // bytes that happen to equal a space, a newline or '#'.
  ++at;  // the one blank after the header
  const size_t size = static_cast<size_t>(width) * height * 3;
  // A header that ends the file leaves at one past the size, so the first test must come before
  // the unsigned subtraction, which would wrap. Bytes after the pixels are ignored.
  if (bytes.size() < at || bytes.size() - at < size) return false;
  shot.width = width;
  shot.height = height;
  shot.rgb.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                  bytes.begin() + static_cast<std::ptrdiff_t>(at + size));
  return true;
}

}  // namespace

bool StartXvfb(XSession& session, const std::string& screen, std::string& error) {
  int fds[2];
  if (pipe(fds) != 0) {
    error = "no pipe for Xvfb";
    return false;
  }
  fcntl(fds[0], F_SETFD, FD_CLOEXEC);  // only the write end goes to Xvfb
  // -noreset: by default the server starts afresh whenever its last client
  // leaves, so each short xdotool or import run before the program has
  // connected set off a restart (seconds of GLX and keymap set-up on a busy
  // machine) that a program connecting meanwhile could be lost in.
  session.server = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screen,
                          "-nolisten", "tcp", "-noreset"},
                         {}, "");
  // With this copy of the write end gone, a server that dies closes the pipe: poll wakes, read
  // returns 0 and the loop ends before the ten seconds are up.
  close(fds[1]);
  std::string number;
  pollfd wait{fds[0], POLLIN, 0};
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (number.find('\n') == std::string::npos && std::chrono::steady_clock::now() < end) {
    if (poll(&wait, 1, 100) > 0) {
      char c = 0;
      if (read(fds[0], &c, 1) != 1) break;
      number += c;
    }
  }
  close(fds[0]);
  // Only a number closed by its newline counts, since a cut-off "12" could read as "1". "99\n"
  // ends up as display ":99".
  if (session.server.pid <= 0 || number.empty() || number.back() != '\n') {
    StopXvfb(session);
    error = "Xvfb did not start";
    return false;
  }
  number.pop_back();
  session.display = ":" + number;
  return true;
}

void StopXvfb(XSession& session) { Stop(session.server); }

std::string WaitForWindow(const XSession& session, const std::string& name, int timeoutMs) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (std::chrono::steady_clock::now() < end) {
    int code = -1;
    // The anchors make the pattern cover the whole name, so "Game" does not find "Game 2".
    std::string id = RunCapture({"xdotool", "search", "--name", "^" + name + "$"},
                                {{"DISPLAY", session.display}}, code);
    if (code == 0 && !id.empty()) return id.substr(0, id.find('\n'));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return {};
}

bool TakeScreenshot(const XSession& session, const std::string& scratchFile, Screenshot& shot) {
  int code = -1;
  RunCapture({"import", "-window", "root", "-depth", "8", "ppm:" + scratchFile},
             {{"DISPLAY", session.display}}, code);
  // The file is read only after import succeeded, so a picture left there by an earlier shot is
  // not taken for the new one.
  return code == 0 && ReadScreenshotFile(scratchFile, shot);
}

bool ReadScreenshotFile(const std::string& path, Screenshot& shot) {
  return ParsePpm(ReadWholeFile(path), shot);
}

bool TypeKey(const XSession& session, const std::string& key) {
  int code = -1;
  RunCapture({"xdotool", "key", key}, {{"DISPLAY", session.display}}, code);
  return code == 0;
}

bool HoldKey(const XSession& session, const std::string& key, bool down) {
  int code = -1;
  RunCapture({"xdotool", down ? "keydown" : "keyup", key}, {{"DISPLAY", session.display}}, code);
  return code == 0;
}

bool HideWindow(const XSession& session, const std::string& windowId) {
  int code = -1;
  RunCapture({"xdotool", "windowunmap", "--sync", windowId}, {{"DISPLAY", session.display}}, code);
  return code == 0;
}

bool ShowWindow(const XSession& session, const std::string& windowId) {
  int code = -1;
  RunCapture({"xdotool", "windowmap", "--sync", windowId}, {{"DISPLAY", session.display}}, code);
  return code == 0;
}

bool FocusWindow(const XSession& session, const std::string& windowId) {
  int code = -1;
  RunCapture({"xdotool", "windowfocus", "--sync", windowId}, {{"DISPLAY", session.display}}, code);
  return code == 0;
}

// There is no range check: x must lie in 0..width-1 and y in 0..height-1. In a shot 640 wide, (2,
// 1) starts at byte (640 + 2) * 3 = 1926.
Rgb PixelAt(const Screenshot& shot, int x, int y) {
  const size_t at = (static_cast<size_t>(y) * shot.width + x) * 3;
  return Rgb{shot.rgb[at], shot.rgb[at + 1], shot.rgb[at + 2]};
}

}  // namespace scenario
