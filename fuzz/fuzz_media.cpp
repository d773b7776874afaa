// Feeds arbitrary bytes to the media window as a clip file: it is opened,
// placed, played for a few hundred virtual milliseconds with the display
// refreshed, stopped and closed.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/display/display.h"
#include "engine/platform/audio_device.h"
#include "fuzz/fuzz_session.h"
#include "engine/platform/media/media_window.h"
#include "engine/platform/platform.h"

namespace {

fuzzing::FuzzSession& Session() { return fuzzing::Session("media", ".act", true); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::FuzzSession& session = Session();
  if (!fuzzing::WriteInput(session.path, data, size)) return 0;

  platform::MediaWindow* clip = platform::MciWndCreate(session.path, "fuzz.act", 0x807A);
  // The rectangle comes from bytes the demuxers rarely look at (the tail).
  const int width = size > 2 ? 1 + data[size - 1] * 3 : 640;
  const int height = size > 2 ? 1 + data[size - 2] * 2 : 360;
  platform::MoveMediaWindow(clip, -20, 60, width, height, false);
  platform::SendMediaMessage(clip, platform::MCI_PLAY, 0, 0);
  for (int pass = 0; pass < 300; ++pass) {
    platform::TimeGetTime();  // one virtual millisecond
    platform::PumpEvents();
  }
  platform::SendMediaMessage(clip, platform::MCI_STOP, 0, 0);
  platform::SendMediaMessage(clip, platform::MCI_CLOSE, 0, 0);
  platform::DestroyAllMediaWindows();
  std::remove(session.path.c_str());
  return 0;
}
