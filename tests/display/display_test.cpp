// The display device: start-up steps and their fatal messages, the cursor,
// the page toggle, clears, key modes, locks and shutdown.
#include "engine/display/display.h"

#include <gtest/gtest.h>

#include "engine/display/blit.h"
#include "engine/display/zgf_loader.h"
#include "engine/platform/display_device.h"
#include "engine/platform/messages.h"
#include "tests/support/headless_fixture.h"

namespace {

using platform::DeviceStep;
using testing_support::HeadlessTest;
using testing_support::PixelAt;

// Runs the display code on a headless backend whose overrides count cursor changes and collect
// message boxes, so what a player would see can be checked without a screen. The fixture installs
// a new backend before each test, and a test body calls InitDisplay itself, after arranging the
// faults or flags that start-up must meet. Device faults and posted messages live in the platform
// and the main surfaces in the global display, so the looping tests reset state between cases.
struct CursorCountingBackend : platform::HeadlessBackend {
  int hides = 0, shows = 0;
  std::vector<std::string> boxes;
  void SetCursorVisible(bool visible) override { (visible ? shows : hides)++; }
  void ShowMessageBox(const std::string& text, const std::string& caption,
                      platform::BoxIcon) override {
    boxes.push_back(caption + "|" + text);
  }
};

class DisplayTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    counting = std::make_unique<CursorCountingBackend>();
    platform::StartWith(counting.get(), platform::RunOptions{});
  }
  std::unique_ptr<CursorCountingBackend> counting;
};

TEST_F(DisplayTest, EachFailingStepShowsItsMessageReleasesAndPostsQuit) {
  struct Case {
    DeviceStep step;
    const char* message;
  } cases[] = {
      {DeviceStep::kCreate, "Vireo Engine ERROR!\nDirect Draw Create Failed!"},
      {DeviceStep::kCooperativeLevel,
       "Vireo Engine ERROR!\nFull Screen & Exlusive Mode Setting Failed!"},
      {DeviceStep::kDisplayMode, "Vireo Engine ERROR!\nGraphic Mode Changing Failed!"},
      {DeviceStep::kPrimary, "Vireo Engine ERROR!\nCreate Primary Surface Failed!"},
      {DeviceStep::kBackBuffer, "Vireo Engine ERROR!\nCreate Back Surface Failed!"},
      {DeviceStep::kOffscreen, "Vireo Engine ERROR!\nCan not create off-screen surface."},
      {DeviceStep::kLock, "Vireo Engine ERROR!\nLock the Off-screen surface Failed!"},
      {DeviceStep::kUnlock, "Vireo Engine ERROR!\nUnLock the Off-screen surface Failed!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    // The previous case ended in a fatal error with a quit posted; without these resets its
    // leftovers could satisfy the checks below.
    ResetDisplayState();
    platform::ResetMessages();
    counting->boxes.clear();
    counting->hides = counting->shows = 0;
    platform::SetDeviceFault(c.step, true);
    EXPECT_EQ(InitDisplay(window), 0);
    ASSERT_EQ(counting->boxes.size(), 1u);
    EXPECT_EQ(counting->boxes[0], std::string("VIREO Engine Library ERROR!|") + c.message);
    EXPECT_TRUE(platform::QuitPosted());
    EXPECT_TRUE(platform::ProgramEndRequested());
    EXPECT_FALSE(DisplayUsable());
    EXPECT_FALSE(display.directDraw);
    EXPECT_EQ(counting->hides, 1);
    EXPECT_EQ(counting->shows, 1) << "the box is shown with the cursor back";
    // Nothing draws with the released objects, and no second box appears.
    ClearBackSurface(window);
    FlipScreen();
    EXPECT_EQ(counting->boxes.size(), 1u);
  }
}

TEST_F(DisplayTest, AfterAFatalErrorPictureLoadsShowNoSecondBox) {
  // The picture is a valid 4 by 3 file, so a failed load below comes from the dead display and not
  // from bad data.
  const std::string picture = WriteTempFile(
      "wait.zgf", zgf::Encode(testing_support::MakePicture(4, 3, [](int, int) { return 7; })));
  platform::SetDeviceFault(DeviceStep::kCreate, true);
  EXPECT_EQ(InitDisplay(window), 0);
  ASSERT_EQ(counting->boxes.size(), 1u);
  // With the fault gone, the failures below come from what the fatal error left behind.
  platform::ClearDeviceFaults();
  // The start-up's wait image, then a screen's pictures: all fail quietly.
  SurfaceHandle image;
  EXPECT_EQ(LoadZgf(window, picture, image, 1), 0);
  EXPECT_FALSE(image);
  EXPECT_EQ(CreateOffscreenSurface(window, image, 8, 8, 0), 0);
  EXPECT_EQ(counting->boxes.size(), 1u) << counting->boxes.back();
}

TEST_F(DisplayTest, CursorIsHiddenOnceAndShownOnce) {
  // With the flag already set, InitDisplay must not hide again. The first shutdown shows the
  // cursor and drops the flag to 0, so the second finds nothing to show and the count stays at 1.
  display.cursorHidden = 1;
  ASSERT_EQ(InitDisplay(window), 1);
  EXPECT_EQ(counting->hides, 0);
  ShutdownDisplay();
  ShutdownDisplay();
  EXPECT_EQ(counting->shows, 1);
  EXPECT_EQ(display.cursorHidden, 0);
  EXPECT_FALSE(display.primarySurface);
}

TEST_F(DisplayTest, WorkSurfaceIsClearedAndEveryFlipTogglesThePage) {
  ASSERT_EQ(InitDisplay(window), 1);
  for (uint16_t p : display.workSurface->pixels) ASSERT_EQ(p, 0);
  EXPECT_EQ(display.pageToggle, 1);
  FlipScreen();
  EXPECT_EQ(display.pageToggle, 0);
  FlipScreen();
  EXPECT_EQ(display.pageToggle, 1);
  // The toggle is not a plain bit flip: 1 becomes 0, but a stray 7 becomes 1, where 7 ^ 1 would
  // give 6 and !7 would give 0.
  display.pageToggle = 7;
  FlipScreen();
  EXPECT_EQ(display.pageToggle, 1);
  EXPECT_EQ(platform::FrameCount(), 3u);
}

TEST_F(DisplayTest, FlipSwapsFrontAndBack) {
  ASSERT_EQ(InitDisplay(window), 1);
  display.backSurface->pixels[0] = 0xABCD;
  FlipScreen();
  EXPECT_EQ(PixelAt(*display.primarySurface, 0, 0), 0xABCD);
  // A flip that copied would leave 0xABCD here as well; the 0 is the pixel the old front surface
  // held.
  EXPECT_EQ(PixelAt(*display.backSurface, 0, 0), 0);
}

TEST_F(DisplayTest, ClearWritesExactlyTheVisibleWidthOfEveryRow) {
  ASSERT_EQ(InitDisplay(window), 1);
  auto& back = *display.backSurface;
  std::fill(back.pixels.begin(), back.pixels.end(), 0x5555);
  ClearBackSurface(window);
  const int pitch = back.pitch / 2;
  // Column 640 must be padding for the check below to mean anything: with a pitch of exactly 640
  // pixels, index 640 would be the first visible pixel of row 1.
  ASSERT_GT(pitch, 640);
  for (int y = 0; y < 480; ++y) {
    EXPECT_EQ(back.pixels[y * pitch + 639], 0);
    EXPECT_EQ(back.pixels[y * pitch + 640], 0x5555) << "the padding beyond 1280 bytes stays";
  }
}

// Mode 1 sets both keys and mode 2 just the destination key; 3 and 255 give none, like 0, so an
// unlisted mode still creates a surface.
TEST_F(DisplayTest, KeyModesSetTheKeysOfTheTable) {
  ASSERT_EQ(InitDisplay(window), 1);
  struct Case {
    uint8_t mode;
    bool source, dest;
  } cases[] = {
      {0, false, false}, {1, true, true}, {2, false, true}, {3, false, false}, {255, false, false}};
  for (const auto& c : cases) {
    SurfaceHandle s;
    ASSERT_EQ(CreateOffscreenSurface(window, s, 8, 8, c.mode), 1);
    EXPECT_EQ(s->sourceKey, c.source) << int(c.mode);
    EXPECT_EQ(s->destKey, c.dest) << int(c.mode);
  }
}

// Each lock gives the surface's own top-left pixel and pitch; each failing
// lock or unlock is fatal with the message that names its surface.
TEST_F(DisplayTest, LocksReachTheirSurfaceAndTheirFailuresAreFatalWithTheirMessage) {
  struct Case {
    const char* surface;
    bool unlock;  // the unlock fails, not the lock
    const char* message;
  } cases[] = {
      {"back", false, "Lock the Back surface Failed!"},
      {"back", true, "UnLock the Back surface Failed!"},
      {"primary", false, "Lock the Primary surface Failed!"},
      {"primary", true, "UnLock the Primary surface Failed!"},
      {"off-screen", false, "Lock the Off-screen surface Failed!"},
      {"off-screen", true, "UnLock the Off-screen surface Failed!"},
  };
  for (const Case& c : cases) {
    const std::string name = std::string(c.surface) + (c.unlock ? " unlock" : " lock");
    // The last pass left a lock or unlock fault set, and start-up itself locks and unlocks a
    // surface, so InitDisplay would fail unless the faults are cleared first.
    platform::ClearDeviceFaults();
    counting->boxes.clear();
    platform::StartWith(counting.get(), platform::RunOptions{});
    ASSERT_EQ(InitDisplay(window), 1) << name;
    SurfaceHandle image;
    ASSERT_EQ(CreateOffscreenSurface(window, image, 24, 8, 0), 1) << name;
    const std::string which = c.surface;
    const SurfaceHandle& surface = which == "back"      ? display.backSurface
                                   : which == "primary" ? display.primarySurface
                                                        : image;
    auto lock = [&](int& pitch) {
      return which == "back"      ? LockBackSurface(window, pitch)
             : which == "primary" ? LockPrimarySurface(window, pitch)
                                  : LockSurface(window, image, pitch);
    };
    auto unlock = [&] {
      if (which == "back") UnlockBackSurface(window);
      if (which == "primary") UnlockPrimarySurface(window);
      if (which == "off-screen") UnlockSurface(window, image);
    };
    // A value that no lock should leave in place: a failed lock must overwrite it with 0, a good
    // one with the surface's pitch.
    int pitch = 99;
    if (c.unlock) {
      uint16_t* pixels = lock(pitch);
      ASSERT_EQ(pixels, surface->pixels.data()) << name;
      EXPECT_EQ(pitch, surface->pitch) << name;
      platform::SetDeviceFault(DeviceStep::kUnlock, true);
      unlock();
    } else {
      platform::SetDeviceFault(DeviceStep::kLock, true);
      EXPECT_EQ(lock(pitch), nullptr) << name;
      EXPECT_EQ(pitch, 0) << name;
    }
    ASSERT_EQ(counting->boxes.size(), 1u) << name;
    EXPECT_EQ(counting->boxes[0],
              std::string("VIREO Engine Library ERROR!|Vireo Engine ERROR!\n") + c.message);
    EXPECT_TRUE(platform::QuitPosted()) << name;
    EXPECT_FALSE(DisplayUsable()) << name;
  }
  // The final case leaves its unlock fault set in the platform, outside the fixture, so it is
  // cleared for whatever runs next.
  platform::ClearDeviceFaults();
}

TEST_F(DisplayTest, SurfacesGoWithTheDevice) {
  ASSERT_EQ(InitDisplay(window), 1);
  SurfaceHandle image;
  ASSERT_EQ(CreateOffscreenSurface(window, image, 640, 480, 0), 1);
  ReleaseDisplay();
  // The handle keeps the surface object alive after the device is gone, so the flag can still be
  // read.
  EXPECT_TRUE(image->released);
  EXPECT_NE(platform::BltFast(*image, 0, 0, *image, Rect{0, 0, 1, 1}, false),
            platform::SurfaceResult::kOk);
}

TEST_F(DisplayTest, CopiesDoNotClip) {
  ASSERT_EQ(InitDisplay(window), 1);
  SurfaceHandle small;
  ASSERT_EQ(CreateOffscreenSurface(window, small, 320, 240, 0), 1);
  EXPECT_NE(BltFast(display.backSurface, 0, 0, small, Rect{0, 0, 640, 480}, 0), 0);
  EXPECT_NE(BltFast(display.backSurface, 400, 0, small, Rect{0, 0, 320, 240}, 0), 0);
  EXPECT_NE(BltFast(display.backSurface, -1, 0, small, Rect{0, 0, 10, 10}, 0), 0);
  // Left equals right, so the rectangle is 0 pixels wide, and an empty copy counts as an error
  // too.
  EXPECT_NE(BltFast(display.backSurface, 0, 0, small, Rect{5, 5, 5, 9}, 0), 0);
  // 320 + 320 = 640 and 240 + 240 = 480: right and bottom edges are exclusive, so a copy that ends
  // exactly at the border is accepted.
  EXPECT_EQ(BltFast(display.backSurface, 320, 240, small, Rect{0, 0, 320, 240}, 0), 0);
}

}  // namespace
