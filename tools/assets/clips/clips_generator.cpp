// The opening's two clips, drawn with Cairo and encoded with FFmpeg.
#include <cstdio>
#include <cstdlib>

#include "tools/assets/clips/clip_encoder.h"
#include "tools/assets/clips/clip_frames.h"
#include "tools/assets/generators.h"

namespace assets {

namespace {

// Encodes completely in memory before writing, so a failed encoding hands nothing to
// WriteContentFile. Failure ends the whole program with status 1 instead of returning to the
// caller.
void WriteClip(const AssetContext& context, const char* gameName, const ClipSpec& spec,
               const FrameRenderer& draw, const std::vector<int16_t>& sound) {
  std::vector<uint8_t> bytes;
  std::string error;
  if (!EncodeClip(spec, draw, sound, bytes, error)) {
    std::fprintf(stderr, "tarvola-assets: cannot encode %s: %s\n", gameName, error.c_str());
    std::exit(1);
  }
  WriteContentFile(context, RelativeContentPath(gameName), bytes);
}

}  // namespace

// Each sound is synthesised at the rate in its own spec, because EncodeClip does not resample. The
// logo is written before the opening is encoded.
void GenerateClips(const AssetContext& context) {
  const ClipSpec logo = LogoClipSpec();
  WriteClip(context, ".\\common\\logo.act", logo, DrawLogoFrame, LogoClipSound(logo.soundRate));
  const ClipSpec opening = OpeningClipSpec();
  WriteClip(context, ".\\stn001\\opening.act", opening, DrawOpeningFrame,
            OpeningClipSound(opening.soundRate));
}

}  // namespace assets
