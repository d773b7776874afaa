/*
 * Checks channels, bits and block size together and builds one sentence fragment from the figures
 * that were found, for the caller to log after the file's name.
 */
#include "engine/audio/effect_format.h"

std::string EffectLayoutProblem(const platform::PcmFormat& format) {
  const bool channelsOk = format.channels == 1 || format.channels == 2;
  const bool bitsOk = format.bitsPerSample == 8 || format.bitsPerSample == 16;
  // In 32 bits: two 16-bit fields multiplied as int can overflow.
  const bool blockOk =
      format.blockAlign == uint32_t{format.channels} * uint32_t{format.bitsPerSample} / 8;
  if (channelsOk && bitsOk && blockOk) return "";
  std::string problem = "has " + std::to_string(format.channels) +
                        (format.channels == 1 ? " channel of " : " channels of ") +
                        std::to_string(format.bitsPerSample) + " bits";
  // The block size is named only when it alone is wrong: 16-bit stereo needs 2 x 16 / 8 = 4 bytes,
  // so 3 is reported.
  if (channelsOk && bitsOk) {
    problem += " in blocks of " + std::to_string(format.blockAlign) +
               (format.blockAlign == 1 ? " byte" : " bytes");
  }
  return problem + "; effects play 8- or 16-bit mono or stereo PCM";
}
