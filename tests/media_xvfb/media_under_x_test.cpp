// A clip played through the SDL back end on a virtual X display: during the
// wait, the band (0, 60)-(640, 420) shows the moving clip and the rest of the
// screen the picture the game left.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/platform/png_writer.h"
#include "tests/scenario_xvfb/x_session.h"

namespace {

using scenario::Screenshot;

const std::string kDemo = std::string(TARVOLA_BUILD_DIR) + "/media_window_demo";

// The demo's known picture (see demo/media_window_demo.cpp).
uint16_t KnownPixel(int x, int y) {
  // This copy has to change together with the demo's, since the census compares the screen with it
  // pixel by pixel.
  static constexpr uint16_t kBars[] = {0xFC00, 0x07E0, 0x001F, 0xFFE0};
  if (x % 80 == 0 || y % 80 == 0) return 0xFFFF;
  return kBars[(x / 160) % 4];
}

bool ShowsKnown(const Screenshot& shot, int x, int y) {
  const uint16_t p = KnownPixel(x, y);
  const int expected[3] = {platform::Expand5(p >> 11), platform::Expand6((p >> 5) & 0x3F),
                           platform::Expand5(p & 0x1F)};
  const uint8_t* got = &shot.rgb[(static_cast<size_t>(y) * shot.width + x) * 3];
  for (int c = 0; c < 3; ++c) {
    if (std::abs(got[c] - expected[c]) > 2) return false;
  }
  return true;
}

// Sampled pixels inside and outside the band, and how many of each still show the demo's picture.
// The clip is showing when all of those outside do and nearly none inside.
struct Census {
  int knownOutside = 0, pixelsOutside = 0;
  int knownInside = 0, pixelsInside = 0;
};

Census Count(const Screenshot& shot) {
  Census census;
  // Every second pixel each way: 57600 samples inside the band, 19200 outside.
  for (int y = 0; y < 480; y += 2) {
    for (int x = 0; x < 640; x += 2) {
      const bool inside = y >= 60 && y < 420;
      const bool known = ShowsKnown(shot, x, y);
      (inside ? census.pixelsInside : census.pixelsOutside)++;
      if (known) (inside ? census.knownInside : census.knownOutside)++;
    }
  }
  return census;
}

class MediaUnderX : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip returns before dir is set, and TearDown still runs after it, which is why the removal
    // there checks for an empty dir.
    if (!scenario::OnPath("Xvfb") || !scenario::OnPath("xdotool") || !scenario::OnPath("import")) {
      GTEST_SKIP() << "Xvfb, xdotool or ImageMagick's import is not installed";
    }
    dir = (std::filesystem::temp_directory_path() / "tarvola-media-under-x").string() +
          std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    std::string error;
    ASSERT_TRUE(scenario::StartXvfb(session, "640x480x24", error)) << error;
  }
  void TearDown() override {
    // The demo is a client of the virtual display, so it ends first.
    scenario::Stop(demo);
    scenario::StopXvfb(session);
    if (!dir.empty()) std::filesystem::remove_all(dir);
  }

  scenario::XSession session;
  scenario::Child demo;
  std::string dir;
};

TEST_F(MediaUnderX, OpeningClipPlaysInItsBandOverTheGamesPicture) {
  const std::string trace = dir + "/trace.json", output = dir + "/output.txt";
  // The last argument is the demo's wait in microseconds, 8 s. SDL's dummy audio driver lets it
  // run on a machine without a sound device.
  demo = scenario::Spawn(
      {kDemo, "--data", TARVOLA_DATA_DIR, "--trace", trace, ".\\stn001\\opening.act", "0", "60",
       "640", "360", "8000000"},
      {{"DISPLAY", session.display}, {"WAYLAND_DISPLAY", ""}, {"SDL_AUDIODRIVER", "dummy"}},
      output);
  ASSERT_GT(demo.pid, 0);
  ASSERT_FALSE(scenario::WaitForWindow(session, "Media Window Demo", scenario::kStartUpMs).empty())
      << "no window; the demo said: " << scenario::ReadWholeFile(output);

  // Two looks a second apart once the clip shows: both have the game's
  // picture all around the band and the clip inside it, and the clip moved.
  std::vector<Screenshot> looks;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(7);
  while (looks.size() < 2 && std::chrono::steady_clock::now() < end) {
    Screenshot shot;
    if (scenario::TakeScreenshot(session, dir + "/screen.ppm", shot) && shot.width == 640 &&
        shot.height == 480) {
      const Census c = Count(shot);
      // Takes a shot when every sample outside the band is the demo's picture and fewer than 2880
      // of the 57600 inside are. Before the clip appears all of the inside still matches, so the
      // loop tries again; a few clip pixels may match by chance.
      if (c.knownOutside == c.pixelsOutside && c.knownInside < c.pixelsInside / 20) {
        looks.push_back(shot);
        // With this variable set to a directory each accepted look is also written there as a PNG.
        // The result of the write does not affect the test.
        if (const char* keep = std::getenv("TARVOLA_KEEP_SHOTS")) {
          std::string error;
          std::vector<uint16_t> rgb565(640 * 480);
          for (int i = 0; i < 640 * 480; ++i) {
            const uint8_t* p = &shot.rgb[i * 3];
            rgb565[i] =
                static_cast<uint16_t>(((p[0] >> 3) << 11) | ((p[1] >> 2) << 5) | (p[2] >> 3));
          }
          platform::WriteRgb565Png(
              std::string(keep) + "/media-under-x-" + std::to_string(looks.size()) + ".png",
              rgb565.data(), 640, 480, 640, error);
        }
        // Spaces the two looks a second apart so that the clip has time to move; continue passes
        // over the short retry pause.
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        continue;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_EQ(looks.size(), 2u) << "the band never showed the clip over the game's picture";
  // Counts samples, not channels: the break leaves a pixel after its first channel that differs by
  // more than 16. 90 rows of 160 give 14400 samples, and more than 500 must differ.
  int moved = 0;
  for (int y = 60; y < 420; y += 4)
    for (int x = 0; x < 640; x += 4)
      for (int c = 0; c < 3; ++c) {
        const size_t i = (static_cast<size_t>(y) * 640 + x) * 3 + c;
        if (std::abs(looks[0].rgb[i] - looks[1].rgb[i]) > 16) {
          ++moved;
          break;
        }
      }
  EXPECT_GT(moved, 500) << "the clip did not move between the looks";

  int exitCode = -1;
  ASSERT_TRUE(scenario::WaitForExit(demo, 15000, exitCode)) << "the wait did not end";
  EXPECT_EQ(exitCode, 0);
  const std::string log = scenario::ReadWholeFile(trace);
  EXPECT_NE(log.find("\"op\":\"play\""), std::string::npos) << log;
  EXPECT_NE(log.find("\"op\":\"close\""), std::string::npos) << log;
  // A missing clip raises a message box but still leaves play and close in the trace, so those two
  // alone do not prove that it opened.
  EXPECT_EQ(log.find("messagebox"), std::string::npos) << log;
}

}  // namespace
