#include "engine/platform/audio/alsa_messages.h"

#include <alsa/asoundlib.h>

namespace platform {
namespace {

void DropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

// SDL opens the same libasound the program links, so its handler is ours.
void QuietAlsaMessages(bool quiet) { snd_lib_error_set_handler(quiet ? DropAlsaMessage : nullptr); }

}  // namespace platform
