// The window icon: where it is found beside the content, and the PNG reader
// that takes it in, which refuses whatever is no small picture without
// reading more than it must.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/png_reader.h"
#include "engine/platform/png_writer.h"
#include "engine/platform/window_identity.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Builds throwaway folders, then checks which path WindowIconFile picks and what ReadPngRgba makes
// of good and bad files. The icon files hold a single letter, since that lookup is judged by the
// path it returns and not by a picture. The reader's valid pictures come from WriteRgb565Png, so
// writer and reader are tested against each other. Each test has a scratch folder of its own and
// removes it at the end.
void Touch(const std::string& path) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path) << "x";
}

TEST(WindowIconFile, InTheContentBuildElseInTheIconThemeBesideTheInstalledContent) {
  const std::string dir = testing_support::MakeScratchFolder("window-icon");
  const std::string build = dir + "/build/data";
  const std::string share = dir + "/usr/share";
  Touch(build + "/icons/hicolor/64x64/apps/tarvola.png");
  Touch(share + "/icons/hicolor/64x64/apps/tarvola.png");
  // Holds no icons itself, so the lookup has to go on to the icons folder next to it.
  fs::create_directories(share + "/tarvola");
  fs::create_directories(dir + "/bare");
  EXPECT_EQ(platform::WindowIconFile(build, "tarvola"),
            build + "/icons/hicolor/64x64/apps/tarvola.png");
  // Compared as text: the path keeps its ".." and is not normalised.
  EXPECT_EQ(platform::WindowIconFile(share + "/tarvola", "tarvola"),
            share + "/tarvola/../icons/hicolor/64x64/apps/tarvola.png");
  EXPECT_EQ(platform::WindowIconFile(dir + "/bare", "tarvola"), "");
  EXPECT_EQ(platform::WindowIconFile(build, ""), "") << "no icon asked for";
  fs::remove_all(dir);
}

TEST(PngReader, ReadsASmallPictureAsOpaqueRgba) {
  const std::string dir = testing_support::MakeScratchFolder("png-reader");
  // Two pixels: pure red, and a blue with every bit of its 5 set.
  const uint16_t pixels[] = {0xF800, 0x001F};
  std::string error;
  ASSERT_TRUE(platform::WriteRgb565Png(dir + "/two.png", pixels, 2, 1, 2, error)) << error;
  platform::RgbaPicture picture;
  std::string reason;
  ASSERT_TRUE(platform::ReadPngRgba(dir + "/two.png", 256, picture, reason)) << reason;
  EXPECT_EQ(picture.width, 2);
  EXPECT_EQ(picture.height, 1);
  // A full 5-bit channel must widen to 255, not to 248 as a plain shift by 3 would give; alpha is
  // 255 throughout.
  EXPECT_EQ(picture.rgba, (std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 255}));
  fs::remove_all(dir);
}

TEST(PngReader, RefusesWhatIsNoSmallPicture) {
  const std::string dir = testing_support::MakeScratchFolder("png-reader-refusals");
  std::string error;
  // Only the width is over 256, so one side alone must be enough for a refusal.
  const std::vector<uint16_t> wide(300 * 2, 0x07E0);
  ASSERT_TRUE(platform::WriteRgb565Png(dir + "/wide.png", wide.data(), 300, 2, 300, error));
  const std::vector<uint16_t> square(64 * 64, 0x1234);
  ASSERT_TRUE(platform::WriteRgb565Png(dir + "/square.png", square.data(), 64, 64, 64, error));
  std::ifstream whole(dir + "/square.png", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(whole)), {});
  // The first half still carries the PNG signature, so the expected reason is damage and not a
  // foreign format.
  std::ofstream(dir + "/cut.png", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
  std::ofstream(dir + "/text.png") << "not a picture at all\n";
  // One MiB without a PNG signature: the expected reason is the size, so that has to be judged
  // before the content.
  std::ofstream(dir + "/huge.png") << std::string(1 << 20, 'x');
  fs::create_directories(dir + "/folder.png");
  struct Case {
    const char* file;
    const char* reason;
  } cases[] = {
      {"wide.png", "is 300 x 2 pixels, more than 256 x 256"},
      {"cut.png", "is a damaged PNG picture"},
      {"text.png", "is not a PNG picture"},
      {"huge.png", "is too large for a picture of at most 256 x 256 pixels"},
      {"folder.png", "is not a regular file"},
      {"missing.png", "is missing"},
  };
  for (const Case& c : cases) {
    platform::RgbaPicture picture;
    std::string reason;
    EXPECT_FALSE(platform::ReadPngRgba(dir + "/" + c.file, 256, picture, reason)) << c.file;
    // rfind from position 0 matches only at the start, so a reason may carry further detail after
    // the expected words.
    EXPECT_EQ(reason.rfind(c.reason, 0), 0u) << c.file << ": " << reason;
    // A refusal must leave no pixels behind, even when it comes midway, as with the cut file.
    EXPECT_TRUE(picture.rgba.empty()) << c.file;
  }
  fs::remove_all(dir);
}

}  // namespace
