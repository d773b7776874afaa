// Reading a media file with FFmpeg: its pictures as RGB565 at the size they
// are shown, its sound as signed 16-bit stereo PCM. Only a few frames and a
// little sound are ever held ahead. No FFmpeg type shows through here.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct MediaDecoder;
struct MediaDecoderDeleter {
  void operator()(MediaDecoder* decoder) const;
};
using MediaDecoderPtr = std::unique_ptr<MediaDecoder, MediaDecoderDeleter>;

// Limits on what a file may claim before anything is allocated for it.
constexpr int kMaxMediaDimension = 4096;
constexpr int kMaxMediaChannels = 8;
constexpr int kMaxMediaSampleRate = 384000;

struct MediaInfo {
  bool hasVideo = false;
  int width = 0;  // the picture's own size
  int height = 0;
  bool hasAudio = false;
  int64_t durationMs = 0;  // 0 when the file does not say
};

// Opens the file (its format found from its content). Sound, if any, comes
// out at outputRate Hz. Null, with a reason, when there is nothing playable.
MediaDecoderPtr OpenMediaDecoder(const std::string& path, uint32_t outputRate, std::string& error);
const MediaInfo& DecoderInfo(const MediaDecoder& decoder);

// Reads on until a picture later than nowMs is decoded (or the file's
// pictures end) and sound is decoded up to nowMs + soundLeadMs. Stops early
// when the held-ahead limits are reached, so memory stays small.
void DecodeAhead(MediaDecoder& decoder, int64_t nowMs, int64_t soundLeadMs);

// Takes the latest decoded picture due at or before nowMs (dropping older
// ones) and converts it to RGB565 at width x height into pixels. False when
// none is due.
bool TakePicture(MediaDecoder& decoder, int64_t nowMs, int width, int height,
                 std::vector<uint16_t>& pixels);

// Moves the decoded sound (interleaved stereo int16) into out.
void TakeSound(MediaDecoder& decoder, std::vector<int16_t>& out);
// Milliseconds of sound decoded so far (taken or not).
int64_t DecodedSoundMs(const MediaDecoder& decoder);

// True once every packet is read and every decoder drained.
bool DecoderFinished(const MediaDecoder& decoder);

}  // namespace platform
