// Small clips for the media tests: each frame one flat colour from a table,
// the sound a steady tone, so a picture or a mix tells where playback stands.
#pragma once

#include <cstdint>
#include <vector>

namespace media_testing {

struct TestClip {
  int width = 64;
  int height = 48;
  int framesPerSecond = 10;
  int frameCount = 10;
  bool withSound = true;
};

// Colour of frame i as 0xRRGGBB.
uint32_t FrameColour(int frame);
// The encoded clip; fails the test on an encoder error.
std::vector<uint8_t> EncodeTestClip(const TestClip& clip);
// True when an RGB565 pixel is close to 0xRRGGBB (lossy video, 565 steps).
bool Near565(uint16_t pixel, uint32_t rgb);

}  // namespace media_testing
