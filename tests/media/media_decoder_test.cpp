// Reading clips back: pictures at their times, sound, and refusal of files
// that are not clips.
#include "engine/platform/media/media_decoder.h"

#include <gtest/gtest.h>

#include "tests/media/test_clip.h"
#include "tests/support/headless_fixture.h"

using media_testing::EncodeTestClip;
using media_testing::FrameColour;
using media_testing::Near565;
using media_testing::TestClip;

class MediaDecoderTest : public testing_support::HeadlessTest {};

TEST_F(MediaDecoderTest, PicturesComeAtTheirTimesAndSoundFollows) {
  const std::string path = WriteTempFile("clip.avi", EncodeTestClip(TestClip{}));
  std::string error;
  auto decoder = platform::OpenMediaDecoder(path, 44100, error);
  ASSERT_TRUE(decoder) << error;
  const platform::MediaInfo& info = platform::DecoderInfo(*decoder);
  EXPECT_TRUE(info.hasVideo);
  EXPECT_TRUE(info.hasAudio);
  EXPECT_EQ(info.width, 64);
  EXPECT_EQ(info.height, 48);

  // Frame i is due at 100 i ms; scaled to twice its size on the way out.
  struct Case {
    int64_t ms;
    int frame;
  };
  std::vector<uint16_t> pixels;
  for (const Case c : {Case{0, 0}, Case{150, 1}, Case{420, 4}, Case{999, 9}, Case{5000, 9}}) {
    platform::DecodeAhead(*decoder, c.ms, 250);
    const bool fresh = platform::TakePicture(*decoder, c.ms, 128, 96, pixels);
    EXPECT_TRUE(fresh || c.ms == 5000) << c.ms;
    ASSERT_EQ(pixels.size(), 128u * 96u);
    EXPECT_TRUE(Near565(pixels[50 * 128 + 70], FrameColour(c.frame))) << c.ms;
  }
  std::vector<int16_t> sound;
  platform::TakeSound(*decoder, sound);
  // One second of stereo at 44100 Hz, give or take the resampler's delay.
  EXPECT_NEAR(static_cast<double>(sound.size()), 88200.0, 2000.0);
  int peak = 0;
  for (int16_t s : sound) peak = std::max(peak, std::abs(static_cast<int>(s)));
  EXPECT_GT(peak, 6000);
  EXPECT_TRUE(platform::DecoderFinished(*decoder));
}

TEST_F(MediaDecoderTest, HoldsOnlyAFewPicturesAhead) {
  TestClip clip;
  clip.frameCount = 40;
  clip.withSound = false;
  const std::string path = WriteTempFile("long.avi", EncodeTestClip(clip));
  std::string error;
  auto decoder = platform::OpenMediaDecoder(path, 44100, error);
  ASSERT_TRUE(decoder) << error;
  platform::DecodeAhead(*decoder, 0, 250);
  EXPECT_FALSE(platform::DecoderFinished(*decoder));
  std::vector<uint16_t> pixels;
  EXPECT_TRUE(platform::TakePicture(*decoder, 0, 64, 48, pixels));
  EXPECT_TRUE(Near565(pixels[0], FrameColour(0)));
}

TEST_F(MediaDecoderTest, PicturesOfAnyWidthStayInsideTheirPixels) {
  // Rows whose width is not a multiple of the scaler's SIMD step: the
  // picture's own size (an unscaled conversion) and stretched ones.
  TestClip clip;
  clip.width = 62;
  clip.height = 46;
  clip.frameCount = 3;
  clip.withSound = false;
  const std::string path = WriteTempFile("odd.avi", EncodeTestClip(clip));
  struct Size {
    int width, height;
  } sizes[] = {{62, 46}, {13, 7}, {1, 1}, {641, 455}, {62, 45}, {640, 360}};
  for (const Size size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
    std::string error;
    auto decoder = platform::OpenMediaDecoder(path, 44100, error);
    ASSERT_TRUE(decoder) << error;
    platform::DecodeAhead(*decoder, 0, 0);
    // A write past the picture's end breaks the heap (the run aborts, and
    // valgrind names the write).
    std::vector<uint16_t> pixels;
    ASSERT_TRUE(platform::TakePicture(*decoder, 0, size.width, size.height, pixels));
    const size_t count = static_cast<size_t>(size.width) * size.height;
    ASSERT_EQ(pixels.size(), count);
    for (size_t i = 0; i < count; ++i) {
      ASSERT_TRUE(Near565(pixels[i], FrameColour(0))) << "pixel " << i << " " << pixels[i];
    }
  }
}

TEST_F(MediaDecoderTest, PicturesDecodedWithErrorsAreNotShown) {
  // A clip of the game's kind, mangled by the fuzzer: its one picture comes
  // out of the decoder marked as damaged, partly never written.
  const std::string path = std::string(TARVOLA_SOURCE_DIR) + "/tests/media/damaged_clip.avi";
  std::string error;
  auto decoder = platform::OpenMediaDecoder(path, 44100, error);
  ASSERT_TRUE(decoder) << error;
  std::vector<uint16_t> pixels;
  for (int64_t ms = 0; ms <= 2000 && !platform::DecoderFinished(*decoder); ms += 16) {
    platform::DecodeAhead(*decoder, ms, 250);
    EXPECT_FALSE(platform::TakePicture(*decoder, ms, 640, 360, pixels)) << ms;
  }
  EXPECT_TRUE(platform::DecoderFinished(*decoder));
}

TEST_F(MediaDecoderTest, RefusesWhatIsNotAClip) {
  std::vector<uint8_t> clip = EncodeTestClip(TestClip{});
  std::vector<uint8_t> garbage(4096);
  for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<uint8_t>(i * 131 + 7);
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    bool write;
  };
  const Case cases[] = {
      {"missing.avi", {}, false},
      {"empty.avi", {}, true},
      {"garbage.avi", garbage, true},
      {"text.avi", {'h', 'e', 'l', 'l', 'o', '\n'}, true},
      {"header-only.avi", std::vector<uint8_t>(clip.begin(), clip.begin() + 64), true},
  };
  for (const Case& c : cases) {
    const std::string path = c.write ? WriteTempFile(c.name, c.bytes) : TempDir() + "/" + c.name;
    std::string error;
    EXPECT_FALSE(platform::OpenMediaDecoder(path, 44100, error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
}

TEST_F(MediaDecoderTest, OpensOnlyAviClipsAndRiffWaveSounds) {
  // Files other readers would take: a PNG picture, a WebP (RIFF of another
  // form), an MPEG-4 clip's file header, and an AVI clip behind a PNG header.
  std::vector<uint8_t> clip = EncodeTestClip(TestClip{});
  auto withHeader = [&clip](const char* header, size_t length) {
    std::vector<uint8_t> bytes(header, header + length);
    bytes.insert(bytes.end(), clip.begin() + static_cast<std::ptrdiff_t>(length), clip.end());
    return bytes;
  };
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
  } refused[] = {
      {"picture.png", withHeader("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
      {"picture.webp", withHeader("RIFF\x10\0\0\0WEBPVP8 ", 16)},
      {"clip.mp4", withHeader("\0\0\0\x18"
                              "ftypisom",
                              12)},
      {"short.avi", std::vector<uint8_t>(clip.begin(), clip.begin() + 11)},
  };
  for (const auto& c : refused) {
    std::string error;
    EXPECT_FALSE(platform::OpenMediaDecoder(WriteTempFile(c.name, c.bytes), 44100, error))
        << c.name;
    EXPECT_EQ(error, "not an AVI clip or a RIFF WAVE sound") << c.name;
  }
  std::string error;
  EXPECT_TRUE(platform::OpenMediaDecoder(WriteTempFile("clip.avi", clip), 44100, error)) << error;
}

TEST_F(MediaDecoderTest, CutOffClipPlaysWhatItHas) {
  std::vector<uint8_t> clip = EncodeTestClip(TestClip{});
  for (size_t keep : {clip.size() / 3, clip.size() / 2, clip.size() - 100}) {
    const std::string path =
        WriteTempFile("cut.avi", std::vector<uint8_t>(clip.begin(), clip.begin() + keep));
    std::string error;
    auto decoder = platform::OpenMediaDecoder(path, 44100, error);
    if (!decoder) continue;  // refusing is as good as playing a part
    std::vector<uint16_t> pixels;
    std::vector<int16_t> sound;
    for (int64_t ms = 0; ms <= 2000; ms += 100) {
      platform::DecodeAhead(*decoder, ms, 250);
      platform::TakePicture(*decoder, ms, 64, 48, pixels);
      platform::TakeSound(*decoder, sound);
    }
    EXPECT_TRUE(platform::DecoderFinished(*decoder)) << keep;
  }
}

TEST(ClipEncoder, SameInputGivesSameBytes) {
  EXPECT_EQ(EncodeTestClip(TestClip{}), EncodeTestClip(TestClip{}));
}
