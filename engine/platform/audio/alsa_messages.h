// ALSA's own error lines ("cannot find card '0'", "Unknown PCM default"),
// which libasound writes to standard error while SDL looks for a device.
#pragma once

namespace platform {

// quiet: ALSA's lines are dropped (the program says in one line of its own
// what it found); otherwise ALSA prints them again as it does by default.
void QuietAlsaMessages(bool quiet);

}  // namespace platform
