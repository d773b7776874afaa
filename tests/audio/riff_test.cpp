// The RIFF reader: finding chunks, and staying safe with malformed sizes.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "engine/audio/sound.h"
#include "engine/platform/riff/riff_file.h"
#include "tests/audio/audio_fixture.h"

namespace {

using namespace platform;
using audio_testing::Chunk;
using audio_testing::FormatChunkBytes;
using audio_testing::RiffBytes;

// Holds the one file a test reads from. The fixture neither starts the sound nor shuts it down, so
// a test that uses the loaders has to do both itself.
class RiffTest : public testing_support::HeadlessTest {
 protected:
  // Overwrites the pointer without closing what it held, so a test that opens several files must
  // close each one first.
  RiffFile* Open(const std::vector<uint8_t>& bytes) {
    file = RiffOpen(WriteTempFile("t.wav", bytes), RiffMode::kRead);
    return file;
  }
  // The pointer may be null here, after a skipped test or one that closed its own files, so
  // RiffClose has to accept that.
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
  // 12 is just behind "RIFF", the size and the form type, where the first inner chunk begins.
  EXPECT_EQ(RiffPosition(file), 12u);
  RiffChunk fmt;
  fmt.ckid = FourCc("fmt ");
  // The LIST holds 7 bytes, so the search also has to step over a pad byte to reach the next
  // header at an even offset.
  ASSERT_EQ(RiffDescend(file, fmt, &riff, kRiffFindChunk), 0u);
  EXPECT_EQ(fmt.cksize, 16u);
  uint8_t tag[2];
  EXPECT_EQ(RiffRead(file, tag, 2), 2);
  EXPECT_EQ(LoadLe16(tag), 1);
  // Only 2 of the 16 bytes were read. Ascending moves to the end of the chunk. A search from here
  // would take the rest of the format data for a chunk header.
  ASSERT_EQ(RiffAscend(file, fmt), 0u);
  RiffChunk data;
  data.ckid = FourCc("data");
  ASSERT_EQ(RiffDescend(file, data, &riff, kRiffFindChunk), 0u);
  uint8_t bytes[8];
  EXPECT_EQ(RiffRead(file, bytes, 8), 4);  // the file ends there
  EXPECT_EQ(bytes[3], 4);
  // Seeking back to the form and finding the data again.
  ASSERT_EQ(RiffSeek(file, riff.dataOffset + 4, SEEK_SET),
            static_cast<int64_t>(riff.dataOffset + 4));
  // Searches run forward from the current position, so the data chunk already passed is found
  // again only after the seek. Its target is 8 + 4 = 12, the first chunk after the form type.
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
    // Either result is allowed: some of these files have a proper form and fail only at the data
    // chunk, others fail here. What counts is that the answer is "not found" at one of the two
    // steps.
    const uint32_t found = RiffDescend(file, riff, nullptr, kRiffFindRiff);
    if (found == 0) {
      RiffChunk data;
      data.ckid = FourCc("data");
      EXPECT_EQ(RiffDescend(file, data, &riff, kRiffFindChunk), kRiffChunkNotFound) << c.name;
    } else {
      EXPECT_EQ(found, kRiffChunkNotFound) << c.name;
    }
    // A huge chunk size must not carry the position far away. It may pass the end by the length of
    // one chunk header at most.
    EXPECT_LE(RiffPosition(file), RiffFileSize(file) + 8) << c.name;
    RiffClose(file);
    // Cleared so that TearDown does not close the last file a second time.
    file = nullptr;
  }
}

TEST_F(RiffTest, AShortListIsAChunkLikeAnyOther) {
  ASSERT_TRUE(Open(RiffBytes({{"LIST", {}}, {"RIFF", {'W', 'A'}}, {"data", {5}}})));
  RiffChunk riff;
  riff.fccType = FourCc("WAVE");
  ASSERT_EQ(RiffDescend(file, riff, nullptr, kRiffFindRiff), 0u);
  RiffChunk list;
  list.fccType = FourCc("INFO");
  EXPECT_EQ(RiffDescend(file, list, &riff, kRiffFindList), kRiffChunkNotFound)
      << "a LIST without room for its type has none";
  // The failed search has moved the position, so it is put back on the first chunk.
  RiffSeek(file, 12, SEEK_SET);
  RiffChunk any;
  // With no search flag, the call enters whatever chunk stands at the position and fills in its id
  // and size.
  ASSERT_EQ(RiffDescend(file, any, &riff, 0), 0u);
  EXPECT_EQ(any.ckid, FourCc("LIST"));
  EXPECT_EQ(any.cksize, 0u);
  EXPECT_EQ(RiffPosition(file), 20u) << "at its (empty) data, not past a form type";
  ASSERT_EQ(RiffAscend(file, any), 0u);
  RiffChunk data;
  data.ckid = FourCc("data");
  ASSERT_EQ(RiffDescend(file, data, &riff, kRiffFindChunk), 0u);
  // The empty LIST takes bytes 12 to 19, the short RIFF 20 to 29 and the data header 30 to 37.
  EXPECT_EQ(data.dataOffset, 38u);
}

// A sparse file past 4 GiB whose first chunk jumps to exactly 4 GiB, where
// the same chunk stands again: the search stops at the limit of 32-bit
// chunk offsets instead of wrapping back to the start.
TEST_F(RiffTest, SearchStopsAtTheLimitOfChunkOffsets) {
  const std::string path = TempDir() + "/far.wav";
  const int fd = ::open(path.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0644);
  ASSERT_GE(fd, 0);
  // The size bytes are little-endian 0xFFFFFFF7. With the 8-byte header that ends at 0xFFFFFFFF,
  // and the pad byte for the odd size makes it exactly 4 GiB, which is 0 when cut to 32 bits.
  const uint8_t junk[8] = {'J', 'U', 'N', 'K', 0xF7, 0xFF, 0xFF, 0xFF};
  const off_t far = off_t{1} << 32;
  // Just the two headers are written. The space between them is a hole, so the file takes little
  // room where sparse files are supported.
  const bool written = ::pwrite(fd, junk, 8, 0) == 8 && ::pwrite(fd, junk, 8, far) == 8 &&
                       ::ftruncate(fd, far + 4096) == 0;
  ::close(fd);
  if (!written) GTEST_SKIP() << "no room for a sparse 4 GiB file here";
  ASSERT_TRUE((file = RiffOpen(path, RiffMode::kRead)));
  RiffChunk data;
  data.ckid = FourCc("data");
  EXPECT_EQ(RiffDescend(file, data, nullptr, kRiffFindChunk), kRiffChunkNotFound);
  RiffChunk riff;
  riff.fccType = FourCc("WAVE");
  // The search above left the position elsewhere, and this one must meet the same jump from the
  // start.
  RiffSeek(file, 0, SEEK_SET);
  EXPECT_EQ(RiffDescend(file, riff, nullptr, kRiffFindRiff), kRiffChunkNotFound);
  // The loaders search the same way.
  InitSound(window);
  EXPECT_EQ(LoadEffect(window, path.c_str()), kNoEffect);
  ShutdownSound(window);
}

TEST_F(RiffTest, ReadsStopAtTheEndAndSeeksRefuseNegativePositions) {
  ASSERT_TRUE(Open({1, 2, 3}));
  uint8_t out[8] = {};
  EXPECT_EQ(RiffRead(file, out, 8), 3);
  EXPECT_EQ(RiffRead(file, out, 8), 0);
  // A negative count gives -1, which keeps it apart from the 0 that means the end of the file.
  EXPECT_EQ(RiffRead(file, out, -1), -1);
  EXPECT_EQ(RiffSeek(file, -4, SEEK_SET), -1);
  // One byte before the end of a 3-byte file is position 2, so the next read returns just the last
  // byte.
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
  // The form is created first and stays open while the data chunk is written inside it.
  ASSERT_EQ(RiffCreateChunk(w, form, kRiffCreateRiff), 0u);
  ASSERT_EQ(RiffCreateChunk(w, data, 0), 0u);
  const uint8_t bytes[3] = {7, 8, 9};
  ASSERT_EQ(RiffWrite(w, bytes, 3), 3);
  // Ascending goes from the inside out: the data chunk needs its size and pad byte before the form
  // can count them in its own size.
  ASSERT_EQ(RiffAscend(w, data), 0u);
  ASSERT_EQ(RiffAscend(w, form), 0u);
  RiffClose(w);
  ASSERT_TRUE((file = RiffOpen(path, RiffMode::kRead)));
  EXPECT_EQ(RiffFileSize(file), 24u);  // 12 + 8 + 3 + one pad byte
  RiffChunk riff;
  riff.fccType = FourCc("WAVE");
  ASSERT_EQ(RiffDescend(file, riff, nullptr, kRiffFindRiff), 0u);
  // Form type 4, data header 8, data 3 and pad 1 make 16.
  EXPECT_EQ(riff.cksize, 16u);
  RiffChunk found;
  found.ckid = FourCc("data");
  ASSERT_EQ(RiffDescend(file, found, &riff, kRiffFindChunk), 0u);
  // The pad byte counts for the form but not for the chunk itself, so a reader gets back the 3
  // bytes written.
  EXPECT_EQ(found.cksize, 3u);
}

}  // namespace
