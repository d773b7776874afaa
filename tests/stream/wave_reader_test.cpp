// The RIFF WAVE reader: what it refuses with which code, the format
// records it makes, and reads of the data that never pass the chunk.
#include "engine/audio/stream/wave_file.h"
#include "tests/stream/stream_fixture.h"

namespace {

using stream_testing::Chunk;
using stream_testing::FormatChunkBytes;
using stream_testing::PcmWave;
using stream_testing::RiffBytes;
using stream_testing::StreamTest;

class WaveReaderTest : public StreamTest {
 protected:
  struct Opened {
    WaveResult code = 0;
    platform::RiffFile* file = nullptr;
    std::unique_ptr<WaveFormat> format;
    platform::RiffChunk riff;
  };
  // Each call overwrites the same t.wav. TearDown closes only what is stored in opened, so a test
  // that expects success must keep the result there; a local is enough where the open must fail.
  Opened Open(const std::vector<uint8_t>& bytes) {
    Opened o;
    o.code = OpenWave(Write("t.wav", bytes), o.file, o.format, o.riff);
    return o;
  }
  // Closes the wave before the base TearDown removes the folder it lies in. Tests that never fill
  // opened pass null pointers here.
  void TearDown() override {
    CloseWave(opened.file, opened.format);
    StreamTest::TearDown();
  }
  Opened opened;
};

// Appends raw bytes to a format chunk's 16 common bytes. A tail of {2, 0, 0xF4, 0x01} reads as a
// little-endian extra size of 2 followed by those two extra bytes.
std::vector<uint8_t> WithExtra(std::vector<uint8_t> fmt, std::vector<uint8_t> tail) {
  fmt.insert(fmt.end(), tail.begin(), tail.end());
  return fmt;
}

// Ten different values, so a read from the wrong offset or of the wrong length shows up in a
// comparison.
const std::vector<uint8_t> kData = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

TEST_F(WaveReaderTest, RefusesEachBadLayoutWithItsCodeAndKeepsNothingOpen) {
  const std::vector<uint8_t> pcm = FormatChunkBytes(1, 1, 11025, 8);
  // The extra size counts only for tags other than PCM, so the two cases about it use tag 2. A
  // tail of {2} holds one of the size's two bytes, which is a failed read; {10, 0, 1, 2} states
  // ten extra bytes where the chunk has two, which is a bad form.
  const std::vector<uint8_t> adpcm = FormatChunkBytes(2, 1, 11025, 4);
  std::vector<uint8_t> cutInsideFormat = RiffBytes({{"fmt ", pcm}});
  // Leaves 10 of the format's 16 bytes while the chunk header still states 16.
  cutInsideFormat.resize(cutInsideFormat.size() - 6);
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    WaveResult code;
  } cases[] = {
      {"first chunk not RIFF", RiffBytes({{"fmt ", pcm}, {"data", kData}}, "WAVE", "RIFX"),
       kWaveBadForm},
      {"a LIST form", RiffBytes({{"fmt ", pcm}, {"data", kData}}, "WAVE", "LIST"), kWaveBadForm},
      {"form not WAVE", RiffBytes({{"fmt ", pcm}, {"data", kData}}, "AVI "), kWaveBadForm},
      {"no format chunk", RiffBytes({{"data", kData}}), platform::kRiffChunkNotFound},
      {"format of 14 bytes", RiffBytes({{"fmt ", FormatChunkBytes(1, 1, 11025, 8, 14)}}),
       kWaveBadForm},
      {"file ends inside the format", cutInsideFormat, kWaveReadFailed},
      {"extra size cut by the chunk", RiffBytes({{"fmt ", WithExtra(adpcm, {2})}}),
       kWaveReadFailed},
      {"extra bytes past the chunk", RiffBytes({{"fmt ", WithExtra(adpcm, {10, 0, 1, 2})}}),
       kWaveBadForm},
      {"empty file", {}, platform::kRiffChunkNotFound},
  };
  for (Case& c : cases) {
    // A refusal has to leave both outputs null as well as give its code, since nothing here closes
    // o.
    Opened o = Open(c.bytes);
    EXPECT_EQ(o.code, c.code) << c.what;
    EXPECT_EQ(o.file, nullptr) << c.what;
    EXPECT_EQ(o.format, nullptr) << c.what;
  }
  // Calls OpenWave directly, because Open would create the file first.
  platform::RiffFile* file = nullptr;
  std::unique_ptr<WaveFormat> format;
  platform::RiffChunk riff;
  EXPECT_EQ(OpenWave(Dir() + "/missing.wav", file, format, riff), kWaveOpenFailed);
  EXPECT_EQ(file, nullptr);
}

TEST_F(WaveReaderTest, FormatRecordsHold18BytesAndTheExtrasOfOtherTags) {
  struct Case {
    const char* what;
    std::vector<uint8_t> fmt;
    uint16_t tag;
    size_t recordBytes;
    std::vector<uint8_t> extra;
  } cases[] = {
      {"PCM, 16-byte chunk", FormatChunkBytes(1, 2, 22050, 16), 1, 18, {}},
      // The extra size of PCM is not read, whatever the chunk holds there.
      {"PCM, 18-byte chunk", WithExtra(FormatChunkBytes(1, 1, 11025, 8), {22, 0}), 1, 18, {}},
      {"ADPCM with 2 extra bytes",
       WithExtra(FormatChunkBytes(2, 1, 11025, 4), {2, 0, 0xF4, 0x01}),
       2,
       20,
       {0xF4, 0x01}},
      {"another tag, 16-byte chunk", FormatChunkBytes(3, 1, 8000, 32), 3, 18, {}},
  };
  for (Case& c : cases) {
    // The LIST chunk in front shows that the format chunk is searched for and need not come first.
    opened = Open(RiffBytes({{"LIST", {'I', 'N', 'F', 'O'}}, {"fmt ", c.fmt}, {"data", kData}}));
    ASSERT_EQ(opened.code, kWaveOk) << c.what;
    ASSERT_NE(opened.format, nullptr);
    EXPECT_EQ(WaveFormatTag(*opened.format), c.tag) << c.what;
    // A 16-byte chunk still gives an 18-byte record, whose last two bytes are an extra size of 0.
    // Two extra bytes make it 20.
    EXPECT_EQ(opened.format->bytes.size(), c.recordBytes) << c.what;
    EXPECT_EQ(WaveExtraSize(*opened.format), c.extra.size()) << c.what;
    // Extras start at byte 18, after 16 bytes of common fields and the 2-byte extra size.
    EXPECT_TRUE(std::equal(c.extra.begin(), c.extra.end(), opened.format->bytes.begin() + 18))
        << c.what;
    // The sample rate sits at byte 4 of the chunk, behind the 2-byte tag and the 2-byte channel
    // count.
    EXPECT_EQ(WavePcmFormat(*opened.format).samplesPerSec, platform::LoadLe32(c.fmt.data() + 4));
    // Closed on each pass, because the next Open replaces the pointers. Both must come back null,
    // since TearDown closes opened once more.
    CloseWave(opened.file, opened.format);
    EXPECT_EQ(opened.file, nullptr);
    EXPECT_EQ(opened.format, nullptr);
  }
}

TEST_F(WaveReaderTest, ReadsStopAtTheEndOfTheDataAndSeekingStartsItAgain) {
  // Another chunk follows the data: its bytes must never be read as sound.
  opened = Open(
      RiffBytes({{"fmt ", FormatChunkBytes(1, 1, 11025, 8)}, {"data", kData}, {"junk", {99, 99}}}));
  ASSERT_EQ(opened.code, kWaveOk);
  platform::RiffChunk data;
  ASSERT_EQ(SeekWaveData(opened.file, data, opened.riff), kWaveOk);
  EXPECT_EQ(data.cksize, 10u);
  uint8_t out[16] = {};
  // Starts at a value no read here can give, so a call that leaves the count unset is noticed.
  uint32_t got = 99;
  EXPECT_EQ(ReadWaveData(opened.file, 4, out, data, got), kWaveOk);
  EXPECT_EQ(got, 4u);
  EXPECT_EQ(ReadWaveData(opened.file, 16, out + 4, data, got), kWaveOk);
  EXPECT_EQ(got, 6u);  // only the rest
  EXPECT_TRUE(std::equal(kData.begin(), kData.end(), out));
  // Reading at the end of the data is a success with a count of 0, which is how a caller tells the
  // end from an error.
  EXPECT_EQ(ReadWaveData(opened.file, 16, out, data, got), kWaveOk);
  EXPECT_EQ(got, 0u);
  // The data is used up by now, so the seek has to go back to its first byte: the next three bytes
  // are 1, 2, 3 again.
  ASSERT_EQ(SeekWaveData(opened.file, data, opened.riff), kWaveOk);
  EXPECT_EQ(ReadWaveData(opened.file, 3, out, data, got), kWaveOk);
  EXPECT_EQ(got, 3u);
  EXPECT_EQ(out[0], 1);
  EXPECT_EQ(out[2], 3);
}

TEST_F(WaveReaderTest, AFileThatEndsInsideItsDataGivesDataShortAndNoBytes) {
  std::vector<uint8_t> bytes = PcmWave(11025, 8, 1, std::vector<uint8_t>(1000, 0x80));
  // The header still states 1000 data bytes, but only 600 are left in the file.
  bytes.resize(bytes.size() - 400);
  opened = Open(bytes);
  ASSERT_EQ(opened.code, kWaveOk);
  platform::RiffChunk data;
  ASSERT_EQ(SeekWaveData(opened.file, data, opened.riff), kWaveOk);
  std::vector<uint8_t> out(1000);
  uint32_t got = 99;
  EXPECT_EQ(ReadWaveData(opened.file, 1000, out.data(), data, got), kWaveDataShort);
  // The 600 bytes that are there are not reported: a short read counts as no data at all.
  EXPECT_EQ(got, 0u);
  // The whole-file load refuses it before allocating the stated size.
  std::vector<uint8_t> whole;
  std::unique_ptr<WaveFormat> format;
  EXPECT_EQ(LoadWave(Dir() + "/t.wav", whole, format), kWaveDataShort);
  EXPECT_TRUE(whole.empty());
  EXPECT_EQ(format, nullptr);
  // A stated size of 4 GiB is refused the same way.
  std::vector<uint8_t> huge =
      RiffBytes({{"fmt ", FormatChunkBytes(1, 1, 11025, 8)}, {"data", kData, 0xFFFFFFF0}});
  // The chunk states 0xFFFFFFF0 bytes and holds ten.
  EXPECT_EQ(LoadWave(Write("huge.wav", huge), whole, format), kWaveDataShort);
}

TEST_F(WaveReaderTest, LoadWaveGivesTheDataAndTheFormatOrNothing) {
  std::vector<uint8_t> data;
  std::unique_ptr<WaveFormat> format;
  // Ten bytes are two and a half frames of 16-bit stereo. They come back unchanged, not cut to
  // whole frames.
  ASSERT_EQ(LoadWave(Write("ok.wav", PcmWave(22050, 16, 2, kData)), data, format), kWaveOk);
  EXPECT_EQ(data, kData);
  ASSERT_NE(format, nullptr);
  EXPECT_EQ(WavePcmFormat(*format).channels, 2);
  // No data chunk: the file layer's code, nothing kept.
  EXPECT_EQ(LoadWave(Write("nodata.wav", RiffBytes({{"fmt ", FormatChunkBytes(1, 1, 11025, 8)}})),
                     data, format),
            platform::kRiffChunkNotFound);
  // Both outputs still held the first file's contents before this call, so a failed load must
  // clear them and not merely leave them alone.
  EXPECT_TRUE(data.empty());
  EXPECT_EQ(format, nullptr);
  // The form type is wrong and no chunks follow. The code must be the bad form, not a chunk that
  // was not found, so the form is checked first.
  EXPECT_EQ(LoadWave(Write("bad.wav", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'X'}), data,
                     format),
            kWaveBadForm);
  EXPECT_EQ(format, nullptr);
}

}  // namespace
