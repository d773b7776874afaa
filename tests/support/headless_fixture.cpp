/*
 * Gives each test a fresh headless platform with a main window, and keeps the message boxes shown
 * for checking. SetUp starts the back end before it touches display state or creates the window.
 * TearDown resets the shared state and removes the temporary folder if one was made.
 */
#include "tests/support/headless_fixture.h"

#include <filesystem>
#include <fstream>

#include "engine/platform/content_path.h"
#include "engine/platform/keyboard.h"
#include "engine/platform/messages.h"
#include "tests/support/scratch_folder.h"

namespace testing_support {
namespace {

// Records every message box the code under test shows.
struct RecordingBackend : platform::HeadlessBackend {
  std::vector<std::string> boxes;
  void ShowMessageBox(const std::string& text, const std::string& caption,
                      platform::BoxIcon) override {
    // A caption "Error" with the text "No disk" is kept as "Error|No disk".
    boxes.push_back(caption + "|" + text);
  }
};

}  // namespace

void HeadlessTest::SetUp() {
  backend = std::make_unique<RecordingBackend>();
  platform::StartWith(backend.get(), platform::RunOptions{});
  ResetDisplayState();
  platform::SetContentDir("");
  window = CreateMainWindow("TEST", "VIREOICON");
}

void HeadlessTest::TearDown() {
  ResetDisplayState();
  platform::ResetMessages();
  platform::SetWindowProc(nullptr);
  if (!tempDir.empty()) std::filesystem::remove_all(tempDir);
}

// A failed ASSERT leaves only this function; the calling test goes on.
void HeadlessTest::BringUpDisplay() { ASSERT_EQ(InitDisplay(window), 1); }

std::string HeadlessTest::TempDir() {
  // Made on first use, then shared by later calls in the test.
  if (tempDir.empty()) tempDir = MakeScratchFolder("test");
  return tempDir;
}

std::string HeadlessTest::WriteTempFile(const std::string& name,
                                        const std::vector<uint8_t>& bytes) {
  const std::string path = TempDir() + "/" + name;
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return path;
}

const std::vector<std::string>& HeadlessTest::Boxes() const {
  // The cast holds because SetUp creates a RecordingBackend.
  return static_cast<RecordingBackend*>(backend.get())->boxes;
}

uint16_t PixelAt(const platform::Surface& surface, int x, int y) {
  // The pitch is in bytes and a pixel takes two: with a pitch of 1280, (3, 2) is index 2 * 640 + 3
  // = 1283.
  return surface.pixels[static_cast<size_t>(y) * (surface.pitch / 2) + x];
}

}  // namespace testing_support
