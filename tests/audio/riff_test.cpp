// The RIFF reader: finding chunks, and staying safe with malformed sizes.
#include <cstdio>

#include "engine/platform/riff/riff_file.h"
#include "tests/audio/audio_fixture.h"

namespace {

using namespace platform;
using audio_testing::Chunk;
using audio_testing::FormatChunkBytes;
using audio_testing::RiffBytes;

class RiffTest : public testing_support::HeadlessTest {
 protected:
  RiffFile* Open(const std::vector<uint8_t>& bytes) {
    file = RiffOpen(WriteTempFile("t.wav", bytes), RiffMode::kRead);
    return file;
  }
  void TearDown() override {
    RiffClose(file);
    HeadlessTest::TearDown();
  }
  RiffFile* file = nullptr;
};

TEST_F(RiffTest, FindsTheFormatChunkBehindAListChunk) {
  ASSERT_TRUE(Open(RiffBytes({{"LIST", {'I', 'N', 'F', 'O', 1, 2, 3}},
                              {"fmt ", FormatChunkBytes(1, 1, 11025, 8)},
                              {"data", {1, 2, 3, 4}}})));
  RiffChunk riff;
  riff.fccType = FourCc("WAVE");
  ASSERT_EQ(RiffDescend(file, riff, nullptr, kRiffFindRiff), 0u);
  EXPECT_EQ(RiffPosition(file), 12u);
  RiffChunk fmt;
  fmt.ckid = FourCc("fmt ");
  ASSERT_EQ(RiffDescend(file, fmt, &riff, kRiffFindChunk), 0u);
  EXPECT_EQ(fmt.cksize, 16u);
  uint8_t tag[2];
  EXPECT_EQ(RiffRead(file, tag, 2), 2);
  EXPECT_EQ(LoadLe16(tag), 1);
  ASSERT_EQ(RiffAscend(file, fmt), 0u);
  RiffChunk data;
  data.ckid = FourCc("data");
  ASSERT_EQ(RiffDescend(file, data, &riff, kRiffFindChunk), 0u);
  uint8_t bytes[8];
  EXPECT_EQ(RiffRead(file, bytes, 8), 4);  // the file ends there
  EXPECT_EQ(bytes[3], 4);
  // Seeking back to the form and finding the data again.
  ASSERT_EQ(RiffSeek(file, riff.dataOffset + 4, SEEK_SET), static_cast<int64_t>(riff.dataOffset + 4));
  ASSERT_EQ(RiffDescend(file, data, &riff, kRiffFindChunk), 0u);
  EXPECT_EQ(RiffRead(file, bytes, 1), 1);
  EXPECT_EQ(bytes[0], 1);
}

TEST_F(RiffTest, MalformedFilesNeverFindWhatIsNotThere) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  const std::vector<uint8_t> fmt = FormatChunkBytes(1, 1, 11025, 8);
  const Case cases[] = {
      {"empty", {}},
      {"short header", {'R', 'I', 'F'}},
      {"not RIFF", RiffBytes({{"data", {1}}}, "WAVE", "RIFX")},
      {"not WAVE", RiffBytes({{"data", {1}}}, "AVI ")},
      // A huge chunk before "data" jumps past the file: no data is found.
      {"chunk size past the file", RiffBytes({{"fmt ", fmt, 0xFFFFFFF0}, {"data", {1}}})},
      {"odd size skips its pad", RiffBytes({{"fmt ", fmt, 17}, {"xxxx", {}}})},
      {"RIFF of size 2", {'R', 'I', 'F', 'F', 2, 0, 0, 0, 'W', 'A'}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Open(c.bytes)) << c.name;
    RiffChunk riff;
    riff.fccType = FourCc("WAVE");
    const uint32_t found = RiffDescend(file, riff, nullptr, kRiffFindRiff);
    if (found == 0) {
      RiffChunk data;
      data.ckid = FourCc("data");
      EXPECT_EQ(RiffDescend(file, data, &riff, kRiffFindChunk), kRiffChunkNotFound) << c.name;
    } else {
      EXPECT_EQ(found, kRiffChunkNotFound) << c.name;
    }
    EXPECT_LE(RiffPosition(file), RiffFileSize(file) + 8) << c.name;
    RiffClose(file);
    file = nullptr;
  }
}

TEST_F(RiffTest, ReadsStopAtTheEndAndSeeksRefuseNegativePositions) {
  ASSERT_TRUE(Open({1, 2, 3}));
  uint8_t out[8] = {};
  EXPECT_EQ(RiffRead(file, out, 8), 3);
  EXPECT_EQ(RiffRead(file, out, 8), 0);
  EXPECT_EQ(RiffRead(file, out, -1), -1);
  EXPECT_EQ(RiffSeek(file, -4, SEEK_SET), -1);
  EXPECT_EQ(RiffSeek(file, -1, SEEK_END), 2);
  EXPECT_EQ(RiffRead(file, out, 8), 1);
  EXPECT_EQ(out[0], 3);
  EXPECT_EQ(RiffWrite(file, out, 1), -1);  // opened for reading
}

TEST_F(RiffTest, CreatedChunksGetTheirSizesOnAscend) {
  const std::string path = TempDir() + "/w.wav";
  RiffFile* w = RiffOpen(path, RiffMode::kCreate);
  ASSERT_NE(w, nullptr);
  RiffChunk form, data;
  form.fccType = FourCc("WAVE");
  data.ckid = FourCc("data");
  ASSERT_EQ(RiffCreateChunk(w, form, kRiffCreateRiff), 0u);
  ASSERT_EQ(RiffCreateChunk(w, data, 0), 0u);
  const uint8_t bytes[3] = {7, 8, 9};
  ASSERT_EQ(RiffWrite(w, bytes, 3), 3);
  ASSERT_EQ(RiffAscend(w, data), 0u);
  ASSERT_EQ(RiffAscend(w, form), 0u);
  RiffClose(w);
  ASSERT_TRUE((file = RiffOpen(path, RiffMode::kRead)));
  EXPECT_EQ(RiffFileSize(file), 24u);  // 12 + 8 + 3 + one pad byte
  RiffChunk riff;
  riff.fccType = FourCc("WAVE");
  ASSERT_EQ(RiffDescend(file, riff, nullptr, kRiffFindRiff), 0u);
  EXPECT_EQ(riff.cksize, 16u);
  RiffChunk found;
  found.ckid = FourCc("data");
  ASSERT_EQ(RiffDescend(file, found, &riff, kRiffFindChunk), 0u);
  EXPECT_EQ(found.cksize, 3u);
}

}  // namespace
