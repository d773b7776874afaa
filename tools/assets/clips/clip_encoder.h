// Encoding a clip with FFmpeg: MPEG-4 Part 2 pictures and 16-bit PCM sound
// in an AVI file, with every encoder and the muxer set for bit-exact output,
// so the same frames and sound give the same bytes on every build.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace assets {

struct ClipSpec {
  int width = 640;
  int height = 480;
  int framesPerSecond = 15;
  int frameCount = 0;
  int soundRate = 22050;  // mono
  int quantizer = 4;      // fixed MPEG-4 quantizer: 2 (best) .. 31
};

// Fills one frame: width x height pixels of 0xAARRGGBB (Cairo's ARGB32 in
// memory order), rows without padding. Called from several threads at once
// for different frames; it must depend on the frame index only.
using FrameRenderer = std::function<void(int frameIndex, uint32_t* pixels)>;

// Encodes the clip into `bytes`. The sound (mono samples at soundRate) is
// cut or padded with silence to the clip's length. False, with a reason,
// when FFmpeg refuses something.
bool EncodeClip(const ClipSpec& spec, const FrameRenderer& render,
                const std::vector<int16_t>& sound, std::vector<uint8_t>& bytes, std::string& error);

}  // namespace assets
