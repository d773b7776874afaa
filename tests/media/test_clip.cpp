/*
 * Makes clips in memory whose playback position can be read back from a picture. EncodeTestClip
 * paints frame i in FrameColour(i) over a 441 Hz sine, and fails the running test if the encoder
 * does. A test turns a time into a frame number, looks up its colour and compares it with a
 * displayed pixel through Near565.
 */
#include "tests/media/test_clip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "tools/assets/clips/clip_encoder.h"

namespace media_testing {

uint32_t FrameColour(int frame) {
  static constexpr uint32_t kColours[] = {0xE02020, 0x20C040, 0x2040E0, 0xE0E020,
                                          0x20E0E0, 0xE020E0, 0xF0F0F0, 0x806040};
  // The table has eight entries, so in a ten-frame clip frames 8 and 9 look like 0 and 1.
  return kColours[frame % 8];
}

std::vector<uint8_t> EncodeTestClip(const TestClip& clip) {
  assets::ClipSpec spec;
  spec.width = clip.width;
  spec.height = clip.height;
  spec.framesPerSecond = clip.framesPerSecond;
  spec.frameCount = clip.frameCount;
  spec.soundRate = 22050;
  spec.quantizer = 2;
  std::vector<int16_t> sound;
  if (clip.withSound) {
    const int samples = clip.frameCount * spec.soundRate / clip.framesPerSecond;
    for (int i = 0; i < samples; ++i) {
      sound.push_back(static_cast<int16_t>(8000 * std::sin(i * 2 * M_PI * 441.0 / spec.soundRate)));
    }
  }
  std::vector<uint8_t> bytes;
  std::string error;
  const bool ok = assets::EncodeClip(
      spec,
      [&](int frame, uint32_t* pixels) {
        const uint32_t argb = 0xFF000000u | FrameColour(frame);
        for (int i = 0; i < clip.width * clip.height; ++i) pixels[i] = argb;
      },
      sound, bytes, error);
  EXPECT_TRUE(ok) << error;
  return bytes;
}

bool Near565(uint16_t pixel, uint32_t rgb) {
  const int r = (pixel >> 11) << 3, g = ((pixel >> 5) & 63) << 2, b = (pixel & 31) << 3;
  const int er = (rgb >> 16) & 255, eg = (rgb >> 8) & 255, eb = rgb & 255;
  return std::abs(r - er) <= 24 && std::abs(g - eg) <= 24 && std::abs(b - eb) <= 24;
}

}  // namespace media_testing
