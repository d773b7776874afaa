// What every fuzz target shares: a quiet headless platform started once,
// optionally with the display up, and the input written to a file of its own.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/display/display.h"
#include "engine/display/window.h"
#include "engine/platform/headless/headless_backend.h"
#include "engine/platform/platform.h"

namespace fuzzing {

// Refusals are expected by the thousand: keep their boxes off stderr.
struct QuietBackend : platform::HeadlessBackend {
  void ShowMessageBox(const std::string&, const std::string&, platform::BoxIcon) override {}
};

struct FuzzSession {
  std::unique_ptr<QuietBackend> backend = std::make_unique<QuietBackend>();
  WindowHandle window = nullptr;
  std::string path;  // where this process writes its inputs
};

// The session of this process, made on first use. name and extension give
// the input file's name in /tmp.
inline FuzzSession& Session(const char* name, const char* extension, bool withDisplay) {
  static FuzzSession* session = [&] {
    auto* s = new FuzzSession;
    platform::StartWith(s->backend.get(), platform::RunOptions{});
    ResetDisplayState();
    s->window = CreateMainWindow("FUZZ", "VIREOICON");
    if (withDisplay) InitDisplay(s->window);
    s->path = std::string("/tmp/fuzz-") + name + "-" + std::to_string(getpid()) + extension;
    return s;
  }();
  return *session;
}

// Writes size bytes to path; false when the file cannot be written.
inline bool WriteInput(const std::string& path, const uint8_t* data, size_t size) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  if (size) std::fwrite(data, 1, size, file);
  std::fclose(file);
  return true;
}

}  // namespace fuzzing
