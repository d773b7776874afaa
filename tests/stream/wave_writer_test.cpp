// The RIFF WAVE writer: the chunks it writes and their order, read-back
// equality, failures as codes with the file closed, and files that sox
// (an independent reader and writer) agrees with.
#include <dirent.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/audio/stream/wave_file.h"
#include "tests/stream/stream_fixture.h"

namespace {

using stream_testing::StreamTest;

class WaveWriterTest : public StreamTest {};

// A file that cannot be opened gives an empty vector, so callers check the size or content as
// well.
std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The caller must make sure that b holds four bytes from at on.
std::string Id(const std::vector<uint8_t>& b, size_t at) {
  return std::string(b.begin() + at, b.begin() + at + 4);
}

// The count includes the entries "." and ".." and the descriptor that opendir itself holds. These
// are the same on each call, so only the difference between two calls means something. Where the
// folder cannot be opened the result is 0.
int OpenDescriptors() {
  int n = 0;
  if (DIR* d = opendir("/proc/self/fd")) {
    while (readdir(d)) ++n;
    closedir(d);
  }
  return n;
}

bool HaveSox() { return std::system("command -v sox >/dev/null 2>&1") == 0; }

// Runs a shell command and gives its standard output.
std::string Shell(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[256];
    while (fgets(buffer, sizeof buffer, p)) out += buffer;
    // A failed exit is reported in the text itself, so comparing the result with an empty string
    // checks for both messages and failure.
    if (pclose(p) != 0) out += "\n(failed)";
  }
  return out;
}

TEST_F(WaveWriterTest, WritesRiffFmtFactDataInOrderWithAPadByteAndReadsBackEqual) {
  const std::vector<uint8_t> samples = {0x80, 0x90, 0xA0, 0xB0, 0xC0};  // odd length
  const WaveFormat format = MakeWaveFormat(platform::MakePcmFormat(11025, 8, 1));
  const std::string path = Dir() + "/out.wav";
  ASSERT_EQ(SaveWave(path, 5, 5, format, samples.data()), kWaveOk);
  const std::vector<uint8_t> b = ReadFile(path);
  // RIFF header 12, format 8 + 16, fact 8 + 4, data header 8, then five samples and the pad byte:
  // 62 bytes.
  ASSERT_EQ(b.size(), 12u + 24 + 12 + 8 + 6);
  EXPECT_EQ(Id(b, 0), "RIFF");
  // The RIFF size leaves out its own id and size field: 62 - 8 = 54.
  EXPECT_EQ(platform::LoadLe32(&b[4]), b.size() - 8);
  EXPECT_EQ(Id(b, 8), "WAVE");
  EXPECT_EQ(Id(b, 12), "fmt ");
  EXPECT_EQ(platform::LoadLe32(&b[16]), 16u);  // PCM keeps the 16-byte record
  EXPECT_TRUE(std::equal(b.begin() + 20, b.begin() + 36, format.bytes.begin()));
  EXPECT_EQ(Id(b, 36), "fact");
  EXPECT_EQ(platform::LoadLe32(&b[40]), 4u);
  EXPECT_EQ(platform::LoadLe32(&b[44]), 5u);  // the sample count over the placeholder
  EXPECT_EQ(Id(b, 48), "data");
  // The pad byte is in the file and in the RIFF size but not in the data size, so readers get five
  // samples, not six.
  EXPECT_EQ(platform::LoadLe32(&b[52]), 5u);
  EXPECT_TRUE(std::equal(samples.begin(), samples.end(), b.begin() + 56));
  EXPECT_EQ(b.back(), 0);  // pad byte

  std::vector<uint8_t> data;
  std::unique_ptr<WaveFormat> back;
  ASSERT_EQ(LoadWave(path, data, back), kWaveOk);
  EXPECT_EQ(data, samples);
  // The file holds 16 bytes of the 18-byte record; the reader has to add the zero extra size for
  // the two to be equal.
  EXPECT_EQ(back->bytes, format.bytes);
}

TEST_F(WaveWriterTest, OtherTagsKeepTheirExtraBytes) {
  // Begins with an 18-byte PCM record, changes the tag at byte 0 and the extra size at byte 16,
  // then appends the two extra bytes that size promises, 20 in all.
  WaveFormat format = MakeWaveFormat(platform::MakePcmFormat(11025, 4, 1));
  platform::StoreLe16(format.bytes.data(), 2);  // ADPCM
  platform::StoreLe16(format.bytes.data() + 16, 2);
  format.bytes.push_back(0xF4);
  format.bytes.push_back(0x01);
  const std::string path = Dir() + "/adpcm.wav";
  const std::vector<uint8_t> samples(64, 0x11);
  // The byte count and the sample count differ here: 64 bytes at 4 bits a sample are 128 samples.
  ASSERT_EQ(SaveWave(path, 64, 128, format, samples.data()), kWaveOk);
  const std::vector<uint8_t> b = ReadFile(path);
  EXPECT_EQ(platform::LoadLe32(&b[16]), 20u);
  std::vector<uint8_t> data;
  std::unique_ptr<WaveFormat> back;
  ASSERT_EQ(LoadWave(path, data, back), kWaveOk);
  EXPECT_EQ(back->bytes, format.bytes);
  EXPECT_EQ(data, samples);
}

TEST_F(WaveWriterTest, FailuresAreWriteFailedAndLeaveNoFileOpen) {
  const WaveFormat format = MakeWaveFormat(platform::MakePcmFormat(11025, 8, 1));
  const std::vector<uint8_t> samples(100000, 0x80);
  // Taken before the first failure, so a descriptor leaked by any of the routes below shows in the
  // final count.
  const int before = OpenDescriptors();
  EXPECT_EQ(SaveWave(Dir() + "/no/such/folder.wav", 100, 100, format, samples.data()),
            kWaveWriteFailed);
  // A device that takes nothing: the writes come up short.
  EXPECT_EQ(SaveWave("/dev/full", 100000, 100000, format, samples.data()), kWaveWriteFailed);
  WaveWriter writer;
  // The failure must come from CreateWave itself, not wait for a later write. The writer is then
  // used on purpose: with a null file, starting the data reports failure and writing takes 0
  // bytes.
  EXPECT_EQ(CreateWave("/dev/full", format, writer), kWaveWriteFailed);
  EXPECT_EQ(writer.file, nullptr);
  EXPECT_EQ(BeginWaveData(writer), kWaveWriteFailed);
  EXPECT_EQ(WriteWaveData(writer, samples.data(), 100), 0u);
  EXPECT_EQ(OpenDescriptors(), before);
}

TEST_F(WaveWriterTest, SoxReadsOurFiles) {
  if (!HaveSox()) GTEST_SKIP() << "sox is not installed";
  struct Case {
    uint32_t rate;
    uint16_t bits, channels;
    uint32_t frames;
    const char* expect;
  } cases[] = {
      {11025, 8, 1, 1001, "Channels       : 1\nSample Rate    : 11025\nPrecision      : 8-bit"},
      {22050, 16, 2, 2205, "Channels       : 2\nSample Rate    : 22050\nPrecision      : 16-bit"},
  };
  for (const Case& c : cases) {
    const platform::PcmFormat pcm = platform::MakePcmFormat(c.rate, c.bits, c.channels);
    // The first case makes 1001 bytes, an odd length that needs the pad byte; the second makes
    // 2205 * 4 = 8820.
    const std::vector<uint8_t> samples(c.frames * pcm.blockAlign, 0x42);
    const std::string path = Dir() + "/ours-" + std::to_string(c.bits) + ".wav";
    ASSERT_EQ(SaveWave(path, static_cast<uint32_t>(samples.size()), c.frames, MakeWaveFormat(pcm),
                       samples.data()),
              kWaveOk);
    // Standard error is joined in because the checks below also look for warnings.
    const std::string info = Shell("sox --i '" + path + "' 2>&1");
    // The expected text spans three lines, so their order and spacing in sox's output matter too.
    EXPECT_NE(info.find(c.expect), std::string::npos) << info;
    EXPECT_NE(info.find("= " + std::to_string(c.frames) + " samples"), std::string::npos) << info;
    EXPECT_EQ(info.find("WARN"), std::string::npos) << info;
    EXPECT_EQ(info.find("(failed)"), std::string::npos) << info;
  }
}

TEST_F(WaveWriterTest, FilesWrittenBySoxReadAsSoxReadsThem) {
  if (!HaveSox()) GTEST_SKIP() << "sox is not installed";
  struct Case {
    const char* options;
    uint16_t tag;
    uint16_t channels, bits;
    size_t recordBytes;
  } cases[] = {
      {"-r 11025 -b 8 -e unsigned -c 1", 1, 1, 8, 18},
      {"-r 22050 -b 16 -e signed -c 2", 1, 2, 16, 18},
      {"-r 8000 -e u-law -c 1", 7, 1, 8, 18},
      {"-r 44100 -b 24 -e signed -c 2", 0xFFFE, 2, 24, 40},  // extensible: 22 extra bytes
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string wav = Dir() + "/sox" + std::to_string(n) + ".wav";
    // The number moves on only here, so the .wav and .raw names of one case share it.
    const std::string raw = Dir() + "/sox" + std::to_string(n++) + ".raw";
    // An empty result means that sox neither complained nor failed.
    ASSERT_EQ(Shell(std::string("sox -n ") + c.options + " '" + wav + "' synth 0.1 sine 440 2>&1"),
              "");
    // Raw output has no header, so it is just the sound bytes as sox finds them, to be compared
    // with what LoadWave returns.
    ASSERT_EQ(Shell("sox '" + wav + "' -t raw '" + raw + "' 2>&1"), "");
    std::vector<uint8_t> data;
    std::unique_ptr<WaveFormat> format;
    ASSERT_EQ(LoadWave(wav, data, format), kWaveOk) << c.options;
    EXPECT_EQ(WaveFormatTag(*format), c.tag) << c.options;
    // The extensible format's record is 18 + 22 = 40 bytes.
    EXPECT_EQ(format->bytes.size(), c.recordBytes) << c.options;
    const platform::PcmFormat pcm = WavePcmFormat(*format);
    EXPECT_EQ(pcm.channels, c.channels) << c.options;
    EXPECT_EQ(pcm.bitsPerSample, c.bits) << c.options;
    EXPECT_EQ(data, ReadFile(raw)) << c.options;
    // Two empty results would also compare equal, so this makes sure that there was data to
    // compare.
    EXPECT_FALSE(data.empty());
  }
}

}  // namespace
