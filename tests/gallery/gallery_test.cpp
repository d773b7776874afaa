// The contact sheet is written even when pictures are missing or broken, and
// stays within its width.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/content/picture_files.h"
#include "tests/support/png_pixels.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// ok stays false and both sizes 0 when the file can't be opened or its header is refused, so check
// ok before using the sizes.
struct PngSize {
  bool ok = false;
  unsigned width = 0, height = 0;
};

PngSize ReadPngSize(const fs::path& path) {
  int width = 0, height = 0;
  const bool ok = testing_support::ReadPngSize(path.string(), width, height);
  return {ok, static_cast<unsigned>(width), static_cast<unsigned>(height)};
}

// Returns the status of std::system, 0 when the tool succeeded. The quotes keep a folder name with
// spaces one argument.
int RunGallery(const fs::path& dataDir) {
  const std::string command = std::string(TARVOLA_BUILD_DIR) + "/tools/assets/tarvola-assets '" +
                              dataDir.string() + "' gallery";
  return std::system(command.c_str());
}

// Each test's data folder, an empty scratch folder; kept when the test fails.
class Gallery : public ::testing::Test {
 protected:
  void SetUp() override { dir = testing_support::MakeScratchFolder("gallery"); }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(dir);
  }
  fs::path dir;
};

TEST_F(Gallery, WrittenWithEveryPictureMissing) {
  ASSERT_EQ(RunGallery(dir), 0);
  const PngSize size = ReadPngSize(dir / "gallery.png");
  ASSERT_TRUE(size.ok);
  EXPECT_LE(size.width, 4000u);
  EXPECT_GT(size.height, 0u);
}

TEST_F(Gallery, BrokenPictureFilesAreShownAsMissing) {
  // Truncated, wrong signature, and a header promising more pixels than follow.
  const std::string contents[] = {"ZG", std::string(60, 'x'),
                                  std::string("ZGF") + std::string(50, '\xff')};
  int i = 0;
  for (const PictureFile& file : AllPictureFiles()) {
    // The names use Windows separators: ".\a\b" becomes "a/b". Elsewhere a backslash would be an
    // ordinary character of a file name.
    std::string relative = file.name + 2;  // drop ".\"
    for (char& c : relative)
      if (c == '\\') c = '/';
    // An ofstream creates no folders, so the parents must exist before the write.
    fs::create_directories((dir / relative).parent_path());
    // The three kinds of damage take turns: pictures 0, 3, 6 get the truncated one, 1, 4, 7 the
    // wrong signature, and so on.
    std::ofstream(dir / relative, std::ios::binary) << contents[i++ % 3];
  }
  ASSERT_EQ(RunGallery(dir), 0);
  EXPECT_TRUE(ReadPngSize(dir / "gallery.png").ok);
}

}  // namespace
