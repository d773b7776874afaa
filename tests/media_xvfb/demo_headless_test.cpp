// The demo program headless: the clip's frames are in the snapshots taken
// during the wait, at the frame numbers the virtual clock gives them.
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <fstream>

#include "tests/scenario_xvfb/child_process.h"

namespace {

const std::string kDemo = std::string(TARVOLA_BUILD_DIR) + "/media_window_demo";

bool ReadRgb(const std::string& path, std::vector<uint8_t>& rgb) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGB;
  if (image.width != 640 || image.height != 480) return false;
  rgb.resize(PNG_IMAGE_SIZE(image));
  return png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) != 0;
}

const uint8_t* At(const std::vector<uint8_t>& rgb, int x, int y) {
  return &rgb[(static_cast<size_t>(y) * 640 + x) * 3];
}

TEST(MediaDemoHeadless, SnapshotsDuringTheWaitShowTheClipInItsBand) {
  const std::string dir = (std::filesystem::temp_directory_path() /
                           ("tarvola-media-demo-" + std::to_string(::getpid())))
                              .string();
  std::filesystem::create_directories(dir);
  const std::string trace = dir + "/trace.json";
  int exitCode = -1;
  scenario::RunCapture(
      {kDemo, "--headless", "--data", TARVOLA_DATA_DIR, "--trace", trace, "--snap", "2,150,300",
       "--snap-dir", dir, ".\\stn001\\opening.act", "0", "60", "640", "360", "6000000"},
      {}, exitCode);
  EXPECT_EQ(exitCode, 0);
  const std::string log = scenario::ReadWholeFile(trace);
  // Two flips of the demo's own picture, then the wait shows 6 s at 60 Hz.
  const size_t close = log.find("\"op\":\"close\"");
  ASSERT_NE(close, std::string::npos) << log;
  const size_t frameAt = log.rfind("\"frame\":", close);
  const int closeFrame = std::stoi(log.substr(frameAt + 8));
  EXPECT_NEAR(closeFrame, 2 + 360, 3);

  std::vector<uint8_t> before, early, later;
  ASSERT_TRUE(ReadRgb(dir + "/frame-000002.png", before));
  ASSERT_TRUE(ReadRgb(dir + "/frame-000150.png", early));
  ASSERT_TRUE(ReadRgb(dir + "/frame-000300.png", later));
  // Outside the band the demo's picture stays (orange bar at the top left).
  for (const auto* shot : {&early, &later}) {
    EXPECT_EQ(At(*shot, 40, 30)[0], At(before, 40, 30)[0]);
    EXPECT_EQ(At(*shot, 40, 450)[1], At(before, 40, 450)[1]);
  }
  // Inside it the clip: dark night scenery where the bars were, and moving.
  int changed = 0, moved = 0;
  for (int y = 60; y < 420; y += 6) {
    for (int x = 0; x < 640; x += 6) {
      int difference = 0;
      for (int c = 0; c < 3; ++c) difference += std::abs(At(early, x, y)[c] - At(before, x, y)[c]);
      changed += difference > 60;
      moved += std::abs(At(early, x, y)[2] - At(later, x, y)[2]) > 12;
    }
  }
  EXPECT_GT(changed, 60 * 107 * 9 / 10);
  EXPECT_GT(moved, 300);
  std::filesystem::remove_all(dir);
}

}  // namespace
