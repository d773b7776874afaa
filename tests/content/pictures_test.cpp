// Every picture the game names is generated, loads, and has the size its
// screens copy from; pictures that are drawn side by side join without a seam.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/display/zgf_loader.h"
#include "engine/platform/content_path.h"
#include "game/content/picture_files.h"
#include "tests/support/headless_fixture.h"

namespace {

using testing_support::HeadlessTest;

// Holds the generated picture files to the picture and seam tables. One test sends each file
// through LoadZgf onto a surface, so its SetUp has to bring up the headless display and point the
// content folder at the data first; the other two read files straight into memory with zgf::Read
// and judge the RGB565 values. The seam test compares the step across a join, from EdgeDifference,
// with the usual step inside both pictures, from InnerDifference.
class PicturesTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    BringUpDisplay();
    platform::SetContentDir(TARVOLA_DATA_DIR);
  }
};

TEST_F(PicturesTest, EveryPictureLoadsWithItsSize) {
  for (const PictureFile& file : AllPictureFiles()) {
    SCOPED_TRACE(file.name);
    SurfaceHandle surface;
    ASSERT_EQ(LoadZgf(window, file.name, surface, file.keyMode), 1);
    EXPECT_EQ(surface->width, file.width);
    EXPECT_EQ(surface->height, file.height);
  }
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(PicturesTest, KeyedPicturesHaveTransparentAndInkedPixels) {
  for (const PictureFile& file : AllPictureFiles()) {
    if (file.keyMode != 1) continue;
    SCOPED_TRACE(file.name);
    zgf::Picture picture;
    std::string error;
    ASSERT_TRUE(zgf::Read(platform::ContentPath(file.name), picture, error)) << error;
    size_t transparent = 0;
    // Value 0 is the transparent key. With no zeros a sheet would draw as a solid rectangle, and
    // with nothing but zeros it would be invisible.
    for (uint16_t p : picture.pixels) transparent += p == 0;
    EXPECT_GT(transparent, 0u);
    EXPECT_LT(transparent, picture.pixels.size());
  }
}

// Mean absolute channel difference (8-bit scale) between two columns or rows.
double EdgeDifference(const zgf::Picture& a, int ax, int ay, const zgf::Picture& b, int bx, int by,
                      int count, bool alongRows) {
  double sum = 0;
  for (int i = 0; i < count; ++i) {
    const int x1 = alongRows ? ax + i : ax, y1 = alongRows ? ay : ay + i;
    const int x2 = alongRows ? bx + i : bx, y2 = alongRows ? by : by + i;
    const uint16_t p = a.pixels[y1 * a.width + x1], q = b.pixels[y2 * b.width + x2];
    // The weights bring each channel to a 0 to 255 scale: 255/31 is about 8.2 for five bits and
    // 255/63 about 4.0 for six.
    sum += std::abs(int(p >> 11) - int(q >> 11)) * 8.2 +
           std::abs(int((p >> 5) & 63) - int((q >> 5) & 63)) * 4.0 +
           std::abs(int(p & 31) - int(q & 31)) * 8.2;
  }
  return sum / (3.0 * count);
}

// The mean difference between neighbouring columns (or rows) over a picture.
double InnerDifference(const zgf::Picture& p, bool vertical) {
  double sum = 0;
  int n = 0;
  if (!vertical) {
    for (int x = 0; x + 1 < p.width; ++x, ++n) sum += EdgeDifference(p, x, 0, p, x + 1, 0, p.height, false);
  } else {
    for (int y = 0; y + 1 < p.height; ++y, ++n) sum += EdgeDifference(p, 0, y, p, 0, y + 1, p.width, true);
  }
  // n counts neighbouring pairs, one fewer than the columns or rows, so a picture one line wide
  // gives 0 here instead of a division by zero.
  return n ? sum / n : 0;
}

TEST_F(PicturesTest, NeighbouringPicturesJoinWithoutASeam) {
  for (const PictureSeam& seam : AllPictureSeams()) {
    SCOPED_TRACE(std::string(seam.left) + " | " + seam.right);
    zgf::Picture left, right;
    std::string error;
    ASSERT_TRUE(zgf::Read(platform::ContentPath(seam.left), left, error)) << error;
    ASSERT_TRUE(zgf::Read(platform::ContentPath(seam.right), right, error)) << error;
    double across;
    if (seam.vertical) {
      ASSERT_EQ(left.width, right.width);
      // For a vertical seam "left" is the upper picture: its last row meets the first row of
      // "right".
      across = EdgeDifference(left, 0, left.height - 1, right, 0, 0, left.width, true);
    } else {
      ASSERT_EQ(left.height, right.height);
      across = EdgeDifference(left, left.width - 1, 0, right, 0, 0, left.height, false);
    }
    const double within = (InnerDifference(left, seam.vertical) + InnerDifference(right, seam.vertical)) / 2;
    // The limit follows the artwork: inner differences of 3 and 5 allow a step of 4.
    EXPECT_LE(across, within) << "across the seam " << across << ", within " << within;
  }
}

}  // namespace
