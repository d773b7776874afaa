// A fresh headless platform and display for each test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/display/display.h"
#include "engine/platform/headless/headless_backend.h"
#include "tools/zgf/zgf_writer.h"

namespace testing_support {

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Initialises the display (asserting it worked).
  void BringUpDisplay();
  // A temporary folder of this test, made on first use.
  std::string TempDir();
  // Writes bytes to TempDir()/name and returns the full path.
  std::string WriteTempFile(const std::string& name, const std::vector<uint8_t>& bytes);
  // The messages boxes shown so far: "caption|text".
  const std::vector<std::string>& Boxes() const;

  std::unique_ptr<platform::HeadlessBackend> backend;
  WindowHandle window = nullptr;

 private:
  std::string tempDir;
};

// A picture of the given size whose pixel (x, y) is f(x, y).
template <typename F>
zgf::Picture MakePicture(int width, int height, F f) {
  zgf::Picture p{width, height, std::vector<uint16_t>(static_cast<size_t>(width) * height)};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) p.pixels[y * width + x] = static_cast<uint16_t>(f(x, y));
  return p;
}

// Pixel (x, y) of a surface.
uint16_t PixelAt(const platform::Surface& surface, int x, int y);

}  // namespace testing_support
