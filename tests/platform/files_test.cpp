// The one reader of small files and the one file writer: what they take,
// what they refuse without waiting, and that a failed write leaves nothing
// half written behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/platform/output_file.h"
#include "engine/platform/png_writer.h"
#include "engine/platform/small_file.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using platform::SmallFileRead;

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override { dir = testing_support::MakeScratchFolder("files"); }
  void TearDown() override { fs::remove_all(dir); }
  static std::string Text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Names in the folder other than the ones the test made.
  int Entries() const {
    return static_cast<int>(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}));
  }
  fs::path dir;
};

TEST_F(FilesTest, TheSmallFileReaderTakesFilesAndDevicesThatAnswerAtOnce) {
  std::ofstream(dir / "five") << "12345";
  fs::create_directories(dir / "folder");
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  // A terminal with nothing typed would make a plain read wait.
  const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
  const bool haveTerminal = terminal >= 0 && ::grantpt(terminal) == 0 && ::unlockpt(terminal) == 0;
  struct Case {
    std::string path;
    size_t maxBytes;
    platform::SmallFileOptions options;
    SmallFileRead result;
    std::string text;
  };
  const platform::SmallFileOptions plain, firstBytes{true, true}, regularOnly{false, false};
  std::vector<Case> cases = {
      {(dir / "five").string(), 5, plain, SmallFileRead::kRead, "12345"},
      {(dir / "five").string(), 4, plain, SmallFileRead::kTooLarge, ""},
      {(dir / "five").string(), 3, firstBytes, SmallFileRead::kRead, "123"},
      {(dir / "missing").string(), 5, plain, SmallFileRead::kMissing, ""},
      {(dir / "five" / "below").string(), 5, plain, SmallFileRead::kMissing, ""},
      {(dir / "folder").string(), 5, plain, SmallFileRead::kNotRegularFile, ""},
      {(dir / "fifo").string(), 5, plain, SmallFileRead::kNotRegularFile, ""},
      {"/dev/null", 5, plain, SmallFileRead::kRead, ""},
      {"/dev/null", 5, regularOnly, SmallFileRead::kNotRegularFile, ""},
      {"/dev/zero", 5, plain, SmallFileRead::kTooLarge, ""},
      {"/dev/zero", 3, firstBytes, SmallFileRead::kRead, std::string(3, '\0')},
  };
  if (haveTerminal)
    cases.push_back({::ptsname(terminal), 5, plain, SmallFileRead::kNotRegularFile, ""});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path + " max " + std::to_string(c.maxBytes));
    std::string text = "left over";
    EXPECT_EQ(platform::ReadSmallFile(c.path, c.maxBytes, text, c.options), c.result);
    EXPECT_EQ(text, c.text);
  }
  if (terminal >= 0) ::close(terminal);
}

TEST_F(FilesTest, AByteOrderMarkIsSkippedOnlyAtTheStart) {
  EXPECT_EQ(platform::SkipByteOrderMark("\xEF\xBB\xBFSpace = F"), "Space = F");
  EXPECT_EQ(platform::SkipByteOrderMark("a\xEF\xBB\xBF"), "a\xEF\xBB\xBF");
  EXPECT_EQ(platform::SkipByteOrderMark("\xEF\xBB"), "\xEF\xBB");
}

TEST_F(FilesTest, AWrittenFileReplacesTheOldOneWholeAndLeavesNothingElse) {
  const fs::path file = dir / "out.bin";
  std::ofstream(file) << "old contents, longer than the new";
  std::string error;
  ASSERT_TRUE(platform::WriteOutputFile(file.string(), "new", 3, {}, error)) << error;
  EXPECT_EQ(Text(file), "new");
  EXPECT_EQ(Entries(), 1) << "no temporary file is left";
  // A write that must not replace anything leaves the file there alone.
  platform::OutputOptions fresh;
  fresh.replaceExisting = false;
  EXPECT_FALSE(platform::WriteOutputFile(file.string(), "x", 1, fresh, error));
  EXPECT_EQ(Text(file), "new");
  EXPECT_EQ(Entries(), 1);
}

TEST_F(FilesTest, ADeviceIsWrittenDirectlyOrLeftAloneAsAsked) {
  std::string error;
  EXPECT_TRUE(platform::WriteOutputFile("/dev/null", "abc", 3, {}, error)) << error;
  EXPECT_FALSE(platform::WriteOutputFile("/dev/full", "abc", 3, {}, error));
  platform::OutputOptions filesOnly;
  filesOnly.writeDevices = false;
  EXPECT_FALSE(platform::WriteOutputFile("/dev/null", "abc", 3, filesOnly, error));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

// libpng finds a full disk inside a large picture's rows, a small one's
// only when the stream is closed: both fail, neither crashes nor leaks.
TEST_F(FilesTest, APictureOnAFullDeviceFailsWithAReason) {
  // Noise: it does not compress, so the rows overflow the stream's buffer.
  std::vector<uint16_t> pixels(640 * 480);
  for (size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = static_cast<uint16_t>(i * 2654435761u >> 13);
  for (const auto& [width, height] : {std::pair{640, 480}, std::pair{1, 1}}) {
    SCOPED_TRACE(width);
    std::string error;
    EXPECT_FALSE(platform::WriteRgb565Png("/dev/full", pixels.data(), width, height, 640, error));
    EXPECT_NE(error.find("/dev/full"), std::string::npos) << error;
  }
}

// The rename that puts a file in place can fail (here: a folder was made
// at its name meanwhile): the commit says so and takes its file away.
TEST_F(FilesTest, ACommitWhoseRenameFailsReportsItAndRemovesTheTemporaryFile) {
  const fs::path file = dir / "shot.png";
  platform::PendingOutput pending;
  std::string error;
  ASSERT_TRUE(platform::BeginOutput(file.string(), {}, pending, error)) << error;
  ASSERT_NE(pending.written, file.string());
  std::ofstream(pending.written) << "complete";
  fs::create_directories(file / "in the way");
  EXPECT_FALSE(platform::CommitOutput(pending, error));
  EXPECT_NE(error.find(file.string()), std::string::npos) << error;
  EXPECT_FALSE(fs::exists(pending.written));
  EXPECT_TRUE(fs::is_directory(file));
  EXPECT_EQ(Entries(), 1);
}

}  // namespace
