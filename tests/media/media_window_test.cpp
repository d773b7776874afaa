// The media window headless: the opening's four calls, the page rule of
// PlayMediaWindow, stop and close, the box for a missing file, and the clip
// drawn into the presented frames while the game waits.
#include "engine/media/media_window.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/display/drawing.h"
#include "engine/input/waits.h"
#include "engine/platform/audio_device.h"
#include "engine/platform/content_path.h"
#include "engine/platform/media/media_window_state.h"
#include "engine/platform/trace.h"
#include "tests/media/test_clip.h"
#include "tests/support/headless_fixture.h"

using media_testing::EncodeTestClip;
using media_testing::FrameColour;
using media_testing::Near565;
using media_testing::TestClip;
using platform::MediaMode;

namespace {

// 0x4208 unpacks to (64, 64, 64) with Near565's shifts, and each clip colour has a channel at
// least 64 away from that, well past the tolerance of 24. A pixel cannot pass for both.
constexpr uint16_t kGamePicture = 0x4208;  // a dark grey the clip never shows

class MediaWindowTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    BringUpDisplay();
    platform::SetContentDir(TempDir());
    WriteTempFile("clip.act", EncodeTestClip(TestClip{}));
    ASSERT_TRUE(platform::OpenTrace(TempDir() + "/trace.jsonl"));
    // The game's last frame: one flat colour on both pages.
    for (int page = 0; page < 2; ++page) {
      int pitch = 0;
      uint16_t* pixels = LockBackSurface(window, pitch);
      ASSERT_TRUE(pixels);
      // LockBackSurface gives the pitch in bytes, so it is halved to step a uint16_t pointer by
      // rows.
      for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) pixels[y * (pitch / 2) + x] = kGamePicture;
      UnlockBackSurface(window);
      FlipScreen();
    }
  }
  void TearDown() override {
    platform::DestroyAllMediaWindows();
    platform::CloseAudioDevice();
    platform::KeepMixedAudio(false);
    platform::CloseTrace();
    HeadlessTest::TearDown();
  }

  // Keeps a copy of every presented frame as it is shown (after the media
  // windows made before this call have drawn into it).
  void CaptureFrames() {
    // The overlay's pitch counts pixels, unlike the byte pitch of LockBackSurface, so it is added
    // to the pointer as it is. Each frame replaces the whole of shown, so a test sees the last one
    // presented.
    platform::AddPresentOverlay([this](uint16_t* pixels, int pitch) {
      shown.assign(640 * 480, 0);
      for (int y = 0; y < 480; ++y)
        std::copy(pixels + y * pitch, pixels + y * pitch + 640, shown.begin() + y * 640);
    });
  }
  // Needs a frame presented since CaptureFrames: shown is empty until then and the index is not
  // checked. Tests wait or call RefreshDisplay first.
  uint16_t Shown(int x, int y) const { return shown[static_cast<size_t>(y) * 640 + x]; }

  // Reads the whole trace anew on each call, so the list covers the test so far and its last entry
  // is the newest event.
  std::vector<std::string> MediaEvents() {
    std::ifstream in(TempDir() + "/trace.jsonl");
    std::vector<std::string> events;
    for (std::string line; std::getline(in, line);) {
      if (line.find("\"event\":\"media\"") != std::string::npos) events.push_back(line);
    }
    return events;
  }

  std::vector<uint16_t> shown;
};

TEST_F(MediaWindowTest, ClipPlaysInItsBandWhileTheGameWaits) {
  MediaWindowHandle clip = CreateMediaWindow(window, nullptr, ".\\clip.act");
  CaptureFrames();
  const uint64_t before = platform::FrameCount();
  PlayMediaWindow(clip, 0, 60, 640, 360);
  WaitSkippable(500000);
  // The wait shows about 30 frames of its own at 60 Hz.
  EXPECT_NEAR(static_cast<double>(platform::FrameCount() - before), 30.0, 2.0);
  ASSERT_FALSE(shown.empty());
  const int64_t at = platform::MediaWindowPositionMs(clip);
  EXPECT_NEAR(static_cast<double>(at), 500.0, 20.0);
  // The band shows the clip's frame of the moment, scaled to 640 x 360.
  const uint32_t expected = FrameColour(static_cast<int>((at - 17) / 100));
  // (0, 60) and (639, 419) are opposite corner pixels of the band. With rows 59 and 420 checked
  // below, they pin its top and bottom edges to the row.
  for (auto [x, y] : {std::pair{0, 60}, {320, 240}, {639, 419}}) {
    EXPECT_TRUE(Near565(Shown(x, y), expected)) << x << "," << y << " " << std::hex << Shown(x, y);
  }
  // Above and below it the game's picture stays.
  for (auto [x, y] : {std::pair{0, 0}, {320, 59}, {320, 420}, {639, 479}}) {
    EXPECT_EQ(Shown(x, y), kGamePicture) << x << "," << y;
  }
}

TEST_F(MediaWindowTest, PlayStartsWhileTheFirstPageShows) {
  struct Case {
    int flipsBefore;
    uint64_t framesAdded;  // by PlayMediaWindow itself
    const char* params;
  };
  // An even number of flips brings pageToggle back to 1, and play starts with no frame of its own.
  // After an odd number play adds one flip, which returns the toggle to 1, and the traced
  // parameters are both 0 instead of 200 and 100.
  for (const Case c :
       {Case{0, 0, "\"wParam\":200,\"lParam\":100"}, Case{1, 1, "\"wParam\":0,\"lParam\":0"},
        Case{2, 0, "\"wParam\":200,\"lParam\":100"}, Case{3, 1, "\"wParam\":0,\"lParam\":0"}}) {
    display.pageToggle = 1;
    for (int i = 0; i < c.flipsBefore; ++i) FlipScreen();
    MediaWindowHandle clip = CreateMediaWindow(window, nullptr, ".\\clip.act");
    const uint64_t before = platform::FrameCount();
    PlayMediaWindow(clip, 0, 60, 640, 360);
    EXPECT_EQ(platform::FrameCount() - before, c.framesAdded) << c.flipsBefore;
    EXPECT_EQ(display.pageToggle, 1) << c.flipsBefore;
    EXPECT_EQ(platform::MediaWindowMode(clip), MediaMode::kPlaying);
    // Must be read before CloseMediaWindow, which traces an event of its own and would take the
    // last place.
    const auto events = MediaEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_NE(events.back().find(c.params), std::string::npos) << events.back();
    CloseMediaWindow(clip);
  }
}

// Each step acts, lets 300 ms pass with the game waiting, then looks.
enum class Step { kPlay, kStop, kClose };
struct StepOutcome {
  Step step;
  MediaMode mode;
  int64_t positionMs;  // where the device stands afterwards (within 25 ms)
  bool pictureShown;
};
struct Sequence {
  const char* name;
  std::vector<StepOutcome> steps;
};

class MediaWindowSequence : public MediaWindowTest,
                            public ::testing::WithParamInterface<Sequence> {};

// The steps of a row act on one handle, so the expected positions add up: play, stop, play gives
// 300, 300, 600, because the stopped time does not count. A play on a running clip carries on
// rather than starting over, and after close the handle still answers with kNoDevice and 0.
TEST_P(MediaWindowSequence, StopHaltsInPlaceAndCloseEndsTheDevice) {
  MediaWindowHandle clip = CreateMediaWindow(window, nullptr, ".\\clip.act");
  CaptureFrames();
  for (const StepOutcome& s : GetParam().steps) {
    if (s.step == Step::kPlay) PlayMediaWindow(clip, 100, 60, 128, 96);
    if (s.step == Step::kStop) StopMediaWindow(clip);
    if (s.step == Step::kClose) CloseMediaWindow(clip);
    WaitFixed(300000);
    // With nothing to show, a wait may present no frame, and shown would keep a picture from
    // before the close. This forces a fresh one.
    platform::RefreshDisplay();
    EXPECT_EQ(platform::MediaWindowMode(clip), s.mode);
    EXPECT_NEAR(static_cast<double>(platform::MediaWindowPositionMs(clip)),
                static_cast<double>(s.positionMs), 25.0);
    // Pixel (150, 100) lies in the played rectangle, x 100 to 227 and y 60 to 155, but outside the
    // clip's own 64 x 48 at the origin. That is why a window not yet placed counts as not shown
    // here.
    EXPECT_EQ(Shown(150, 100) != kGamePicture, s.pictureShown);
    if (s.pictureShown && s.mode != MediaMode::kNoDevice) {
      // The cap keeps the finished clip on its last frame: 1000 ms becomes 999 and gives frame 9,
      // where 1000 / 100 would give 10, one past the end.
      const int frame =
          static_cast<int>(std::min<int64_t>(platform::MediaWindowPositionMs(clip), 999) / 100);
      EXPECT_TRUE(Near565(Shown(150, 100), FrameColour(frame))) << frame;
    }
  }
}

// The clip is 1 s long.
INSTANTIATE_TEST_SUITE_P(
    Semantics, MediaWindowSequence,
    ::testing::Values(Sequence{"PlayStop",
                               {{Step::kPlay, MediaMode::kPlaying, 300, true},
                                {Step::kStop, MediaMode::kStopped, 300, true}}},
                      Sequence{"StopThenPlayGoesOn",
                               {{Step::kPlay, MediaMode::kPlaying, 300, true},
                                {Step::kStop, MediaMode::kStopped, 300, true},
                                {Step::kPlay, MediaMode::kPlaying, 600, true}}},
                      Sequence{"PlayToTheEndStopsByItself",
                               {{Step::kPlay, MediaMode::kPlaying, 300, true},
                                {Step::kPlay, MediaMode::kPlaying, 600, true},
                                {Step::kPlay, MediaMode::kPlaying, 900, true},
                                {Step::kPlay, MediaMode::kStopped, 1000, true}}},
                      Sequence{"CloseRemovesThePicture",
                               {{Step::kPlay, MediaMode::kPlaying, 300, true},
                                {Step::kStop, MediaMode::kStopped, 300, true},
                                {Step::kClose, MediaMode::kNoDevice, 0, false},
                                {Step::kPlay, MediaMode::kNoDevice, 0, false}}},
                      Sequence{"CloseWhilePlaying",
                               {{Step::kPlay, MediaMode::kPlaying, 300, true},
                                {Step::kClose, MediaMode::kNoDevice, 0, false},
                                {Step::kStop, MediaMode::kNoDevice, 0, false},
                                {Step::kClose, MediaMode::kNoDevice, 0, false}}},
                      // Before it is placed the window stands at (0, 0) in the clip's size.
                      Sequence{"StopBeforePlayChangesNothing",
                               {{Step::kStop, MediaMode::kStopped, 0, false},
                                {Step::kPlay, MediaMode::kPlaying, 300, true}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MediaWindowTest, MissingFileIsReportedAndTheWaitStillRuns) {
  MediaWindowHandle clip = CreateMediaWindow(window, nullptr, ".\\stn001\\nothing.act");
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].rfind(std::string(platform::kMediaErrorCaption) + "|", 0), 0u) << Boxes()[0];
  EXPECT_NE(Boxes()[0].find(".\\stn001\\nothing.act"), std::string::npos);
  EXPECT_EQ(platform::MediaWindowMode(clip), MediaMode::kNoDevice);
  CaptureFrames();
  PlayMediaWindow(clip, 0, 60, 640, 360);
  const uint32_t start = platform::TimeGetTime();
  EXPECT_FALSE(WaitSkippable(300000));
  EXPECT_GE(platform::TimeGetTime() - start, 300u);
  StopMediaWindow(clip);
  CloseMediaWindow(clip);
  platform::RefreshDisplay();
  EXPECT_EQ(Shown(320, 240), kGamePicture);
  EXPECT_EQ(Boxes().size(), 1u);  // one box, not one per call
  const auto events = MediaEvents();
  // One event each for open, play, stop and close: calls on a handle without a device are still
  // traced.
  ASSERT_EQ(events.size(), 4u);
  // JSON doubles each backslash of the path and the C++ literal doubles it again, so four here
  // stand for one.
  EXPECT_NE(events[0].find("\"op\":\"open\",\"file\":\".\\\\stn001\\\\nothing.act\",\"ok\":false"),
            std::string::npos)
      << events[0];
  EXPECT_NE(events[3].find("\"op\":\"close\""), std::string::npos);
}

// A RIFF WAVE file of 8-bit mono PCM: a square wave of `seconds`.
std::vector<uint8_t> SquareWaveFile(double seconds) {
  const uint32_t rate = 11025, count = static_cast<uint32_t>(seconds * rate);
  std::vector<uint8_t> b;
  auto put32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto put16 = [&](uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(t[i]));
  };
  tag("RIFF");
  // The RIFF size leaves out the file's first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for
  // the data header make 36, plus one byte per sample.
  put32(36 + count);
  tag("WAVE");
  tag("fmt ");
  put32(16);
  put16(1);
  put16(1);
  put32(rate);
  put32(rate);
  put16(1);
  put16(8);
  tag("data");
  put32(count);
  // 25 samples low and 25 high make a period of 50, or 220.5 Hz. Unsigned 8-bit PCM rests at 0x80,
  // so both levels lie 96 from silence, about 24576 on a 16-bit scale.
  for (uint32_t i = 0; i < count; ++i) b.push_back((i / 25) % 2 ? 0xE0 : 0x20);
  return b;
}

TEST_F(MediaWindowTest, MusicFileInAOnePixelWindowIsSoundOnly) {
  platform::KeepMixedAudio(true);
  WriteTempFile("prologue.bgm", SquareWaveFile(2.0));
  MediaWindowHandle music = CreateMediaWindow(window, nullptr, ".\\prologue.bgm");
  EXPECT_TRUE(Boxes().empty());
  CaptureFrames();
  PlayMediaWindow(music, 0, 0, 1, 1);
  // Read after play, unlike in the band test, because play itself may flip a page.
  const uint64_t before = platform::FrameCount();
  WaitFixed(500000);
  // Nothing to show: the wait presents nothing and the corner keeps the game's pixel.
  EXPECT_EQ(platform::FrameCount(), before);
  platform::RefreshDisplay();
  EXPECT_EQ(Shown(0, 0), kGamePicture);
  platform::CatchUpAudio();
  int peak = 0;
  for (int16_t v : platform::MixedAudio()) peak = std::max(peak, std::abs(static_cast<int>(v)));
  EXPECT_GT(peak, 8000);
  StopMediaWindow(music);
  CloseMediaWindow(music);
  EXPECT_EQ(platform::MediaWindowMode(music), MediaMode::kNoDevice);
}

TEST_F(MediaWindowTest, EmptyHandleDoesNothing) {
  PlayMediaWindow(nullptr, 0, 0, 640, 480);
  StopMediaWindow(nullptr);
  CloseMediaWindow(nullptr);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(MediaWindowTest, SoundGoesIntoTheMixerAndStopsWithTheClip) {
  platform::KeepMixedAudio(true);
  MediaWindowHandle clip = CreateMediaWindow(window, nullptr, ".\\clip.act");
  PlayMediaWindow(clip, 0, 60, 640, 360);
  WaitFixed(400000);
  platform::CatchUpAudio();
  const std::vector<int16_t> mixed = platform::MixedAudio();
  ASSERT_FALSE(mixed.empty());
  // The upper end is clamped but a start past the end gives 0. The size check before the silence
  // test below keeps that 0 from coming from an empty range.
  auto peakOf = [](const std::vector<int16_t>& s, size_t from, size_t to) {
    int peak = 0;
    for (size_t i = from; i < std::min(to, s.size()); ++i)
      peak = std::max(peak, std::abs(int(s[i])));
    return peak;
  };
  // Samples of two channels per millisecond, rounded down: a rate of 44100 gives 88.
  const size_t perMs = platform::AudioDeviceRate() * 2 / 1000;
  EXPECT_GT(peakOf(mixed, mixed.size() - 200 * perMs, mixed.size()), 4000);
  StopMediaWindow(clip);
  const size_t stoppedAt = platform::MixedAudio().size();
  WaitFixed(300000);
  platform::CatchUpAudio();
  const std::vector<int16_t>& after = platform::MixedAudio();
  EXPECT_GT(after.size(), stoppedAt + 200 * perMs);
  EXPECT_EQ(peakOf(after, stoppedAt + 20 * perMs, after.size()), 0);
}

TEST_F(MediaWindowTest, ASoundDeviceClosedFirstLeavesTheClipPlayingSilent) {
  MediaWindowHandle clip = CreateMediaWindow(window, nullptr, ".\\clip.act");
  PlayMediaWindow(clip, 0, 60, 640, 360);
  WaitFixed(200000);
  ASSERT_NE(clip->sound, nullptr);
  // The clip's stream goes with the device, so closing it must also clear clip->sound, or the next
  // feed would write through a dangling pointer.
  platform::CloseAudioDevice();
  EXPECT_EQ(clip->sound, nullptr) << "the stream went with the device";
  WaitFixed(300000);  // feeding sound on: nothing reaches a freed stream
  // 200 + 300 = 500 ms is still inside the 1 s clip, so the mode must stay playing with no stream
  // left to feed.
  EXPECT_EQ(platform::MediaWindowMode(clip), MediaMode::kPlaying);
  StopMediaWindow(clip);
  PlayMediaWindow(clip, 0, 60, 640, 360);
  CloseMediaWindow(clip);
}

}  // namespace
