// The ZGF loader: every refusal with its message and the file's name, in
// the order of the checks, and pixels copied unchanged at the surface's pitch.
#include <gtest/gtest.h>

#include "engine/display/blit.h"
#include "engine/display/zgf_loader.h"
#include "tests/support/headless_fixture.h"

namespace {

using testing_support::HeadlessTest;
using testing_support::MakePicture;
using testing_support::PixelAt;

// Feeds LoadZgf with files built in memory: a small valid picture is encoded, chosen bytes are
// changed, and the result is written to a temporary file and loaded. The refusal table pairs each
// kind of damage with the message it must give, while the later tests cover the accepted limits,
// the pixel offset and the black key. The tests patch the header by position: version at byte 34,
// compression at 35, bits at 36, width from 37, height from 41 and pixel offset from 49, with the
// pixels following at 53.
constexpr const char* kCaption = "VIREO Engine Library ERROR!|";

class ZgfLoaderTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    BringUpDisplay();
  }
  std::vector<uint8_t> Valid(int w, int h) {
    return zgf::Encode(MakePicture(w, h, [](int x, int y) { return x * 7 + y * 131; }));
  }
  static void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    // The lowest byte goes first, so 63 is stored as 3F 00 00 00.
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
  }
};

// Describes one way to damage a valid file. The lambdas in the table capture nothing, so they
// convert to the plain function pointer.
struct Refusal {
  const char* label;
  void (*mangle)(std::vector<uint8_t>&);
  const char* message;
};

// Sizes are written low byte first: 0x81, 2 is 641 and 0xE1, 1 is 481. Rows that break two fields
// at once fix the order of the checks, since only the message of the earlier check may appear.
// Setting byte 52, the top byte of the offset, to 0x7F puts the pixels far past the end of the
// file.
const Refusal kRefusals[] = {
    {"signature", [](auto& b) { b[30] = 0x81; }, "This file is not ZGF format : "},
    {"too short for a signature", [](auto& b) { b.resize(32); }, "This file is not ZGF format : "},
    {"version 11", [](auto& b) { b[34] = 11; }, "This file version is newer than 1.0 : "},
    {"compressed", [](auto& b) { b[35] = 1; }, "This file is compressed : "},
    {"15 bits", [](auto& b) { b[36] = 15; }, "This file is not 16bit color : "},
    {"24 bits", [](auto& b) { b[36] = 24; }, "This file is not 16bit color : "},
    {"version before bits", [](auto& b) { b[34] = 200, b[36] = 8; },
     "This file version is newer than 1.0 : "},
    {"width 641", [](auto& b) { b[37] = 0x81, b[38] = 2; },
     "This file have too big width image(limit width 640) : "},
    {"width before height", [](auto& b) { b[37] = 0x81, b[38] = 2, b[41] = 0xE1, b[42] = 1; },
     "This file have too big width image(limit width 640) : "},
    {"height 481", [](auto& b) { b[41] = 0xE1, b[42] = 1; },
     "This file have too big height image(limit height 480) : "},
    {"width 0", [](auto& b) { b[37] = 0; }, "This file has no image (width or height 0 or below) : "},
    {"negative height", [](auto& b) { b[41] = 0xFF, b[42] = 0xFF, b[43] = 0xFF, b[44] = 0xFF; },
     "This file has no image (width or height 0 or below) : "},
    {"pixels cut short", [](auto& b) { b.pop_back(); }, "This file is shorter than its image data : "},
    {"offset past the end", [](auto& b) { b[52] = 0x7F; },
     "This file is shorter than its image data : "},
    {"header cut before the offset", [](auto& b) { b.resize(45); },
     "This file is shorter than its image data : "},
};

TEST_F(ZgfLoaderTest, RefusesBadFilesWithTheirMessageAndNameOnly) {
  for (const Refusal& refusal : kRefusals) {
    SCOPED_TRACE(refusal.label);
    // Each row starts from a fresh valid file, so damage does not add up.
    auto bytes = Valid(4, 3);
    refusal.mangle(bytes);
    const std::string path = WriteTempFile("bad.zgf", bytes);
    // A real surface stands in the variable beforehand; with an empty handle, a loader that
    // cleared it on failure would go unnoticed.
    SurfaceHandle kept = platform::NewSurface(1, 1);
    SurfaceHandle surface = kept;
    const size_t before = Boxes().size();
    EXPECT_EQ(LoadZgf(window, path, surface, 0), 0);
    EXPECT_EQ(surface, kept) << "the variable is left as it was";
    // Boxes pile up over the rows, so the growth is checked and not the total.
    ASSERT_EQ(Boxes().size(), before + 1);
    EXPECT_EQ(Boxes().back(), std::string(kCaption) + refusal.message + path);
    EXPECT_FALSE(platform::QuitPosted()) << "a picture that cannot be read is not fatal";
  }
}

TEST_F(ZgfLoaderTest, MissingFileNamesTheFileAsPassed) {
  SurfaceHandle surface;
  EXPECT_EQ(LoadZgf(window, "no-such-dir/none.stg", surface, 0), 0);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0], std::string(kCaption) + "Can not open ZGF file : no-such-dir/none.stg");
  EXPECT_FALSE(surface);
}

TEST_F(ZgfLoaderTest, AcceptsTheLimitsAndOddWidths) {
  struct Case {
    int w, h;
    // Versions 0, 7 and 10 load; together with the refused 11 this puts the limit at 10.
    uint8_t version;
  } cases[] = {{640, 480, 10}, {1, 1, 0}, {3, 5, 10}, {639, 2, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " v" << int(c.version));
    auto bytes = Valid(c.w, c.h);
    bytes[34] = c.version;
    const std::string path = WriteTempFile("ok.zgf", bytes);
    SurfaceHandle surface;
    ASSERT_EQ(LoadZgf(window, path, surface, 0), 1);
    ASSERT_EQ(surface->width, c.w);
    ASSERT_EQ(surface->height, c.h);
    EXPECT_GT(surface->pitch, c.w * 2) << "the test surfaces are padded";
    // Larger pictures are sampled at about eight points per axis, and those under 14 pixels a side
    // are read in full. The cast matters for the largest: at x 637, y 476 the sum is 66815, which
    // wraps to 1279.
    for (int y = 0; y < c.h; y += std::max(1, c.h / 7))
      for (int x = 0; x < c.w; x += std::max(1, c.w / 7))
        EXPECT_EQ(PixelAt(*surface, x, y), static_cast<uint16_t>(x * 7 + y * 131));
  }
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(ZgfLoaderTest, PixelOffsetIsHonouredAndTwoLoadsAreIndependent) {
  auto bytes = Valid(2, 2);
  bytes.insert(bytes.begin() + 53, 10, 0xEE);  // ten bytes of padding before the pixels
  // The ten inserted bytes move the pixels from 53 to 63, and the offset field must say so. A
  // loader that assumed 53 would read the 0xEE padding as pixels.
  Put32(bytes, 49, 63);
  const std::string path = WriteTempFile("gap.zgf", bytes);
  SurfaceHandle a, b;
  ASSERT_EQ(LoadZgf(window, path, a, 0), 1);
  ASSERT_EQ(LoadZgf(window, path, b, 0), 1);
  EXPECT_NE(a, b);
  EXPECT_EQ(PixelAt(*a, 1, 1), 7 + 131);
  // Writing to one surface and reading the other shows that the two loads of one path share no
  // pixels.
  a->pixels[0] = 0x1234;
  EXPECT_EQ(PixelAt(*b, 0, 0), 0);
}

TEST_F(ZgfLoaderTest, KeyModeOneMakesOnlyPureBlackTransparent) {
  // 0x0001 is one step of blue away from black, so a key that matched loosely would drop it.
  const auto picture = MakePicture(3, 1, [](int x, int) { return x == 0 ? 0 : x == 1 ? 0x0001 : 0xF800; });
  const std::string path = WriteTempFile("key.zgf", zgf::Encode(picture));
  SurfaceHandle sheet;
  ASSERT_EQ(LoadZgf(window, path, sheet, 1), 1);
  auto& back = *display.backSurface;
  for (int x = 0; x < 3; ++x) back.pixels[x] = 0x7777;
  ASSERT_EQ(BltFast(display.backSurface, 0, 0, sheet, Rect{0, 0, 3, 1}, DDBLTFAST_SRCCOLORKEY), 0);
  EXPECT_EQ(PixelAt(back, 0, 0), 0x7777);
  EXPECT_EQ(PixelAt(back, 1, 0), 0x0001);
  EXPECT_EQ(PixelAt(back, 2, 0), 0xF800);
}

}  // namespace
