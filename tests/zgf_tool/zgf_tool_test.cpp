// The zgf converter, run as a program: exact round trips, colour types,
// refusals.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"
#include "tests/support/shell_command.h"
#include "tools/zgf/zgf_writer.h"

namespace {

using RunResult = testing_support::ShellResult;

// The arguments are joined to the program's path as one command string without quoting, so a path
// with a space in it would be split.
RunResult RunZgf(const std::string& arguments) {
  return testing_support::RunShell(std::string(TARVOLA_BUILD_DIR) + "/zgf " + arguments);
}

class ZgfToolTest : public ::testing::Test {
 protected:
  void SetUp() override { dir = testing_support::MakeScratchFolder("zgf-tool"); }
  // Removes the folder with everything in it, so no output file of one test can satisfy or spoil
  // the existence checks of another.
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string Path(const std::string& name) const { return dir + "/" + name; }
  std::string dir;
};

// Writes a PNG of the given colour type and depth; samples holds each
// row's samples in PNG order (16-bit samples big-endian already).
void WritePng(const std::string& path, int width, int height, int colorType, int depth,
              const std::vector<uint8_t>& samples, const std::vector<png_color>& palette = {}) {
  FILE* file = std::fopen(path.c_str(), "wb");
  // A fatal assertion leaves only this helper, not the test that called it; the caller goes on and
  // fails later, when the tool finds no picture.
  ASSERT_NE(file, nullptr);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, file);
  png_set_IHDR(png, info, width, height, depth, colorType, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // The palette has to be set before png_write_info, which writes the chunks that come ahead of
  // the pixel data.
  if (!palette.empty()) png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  png_write_info(png, info);
  // The row length comes from the sample count, so samples must hold exactly height equal rows,
  // already packed for the depth: two 1-bit pixels are a single byte.
  const size_t rowBytes = samples.size() / height;
  for (int y = 0; y < height; ++y) {
    png_write_row(png, const_cast<png_bytep>(samples.data() + y * rowBytes));
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(file);
}

TEST_F(ZgfToolTest, RoundTripKeepsEveryRgb565Value) {
  // 256 x 256 covers all 65536 values once each.
  zgf::Picture picture{256, 256, std::vector<uint16_t>(256 * 256)};
  // Pixel i holds the value i, so the row is the value's high byte and the column its low byte,
  // and a wrong pixel's position tells which value was changed.
  for (size_t i = 0; i < picture.pixels.size(); ++i) picture.pixels[i] = static_cast<uint16_t>(i);
  std::string error;
  ASSERT_TRUE(zgf::Write(Path("all.zgf"), picture, error)) << error;

  // PNG stores RGB samples in 8 or 16 bits, so topng has to widen the 5, 6 and 5 bits of each
  // pixel and frompng has to narrow them to the same value. In eight bits, for example, red 16 is
  // about 132, and 132 * 31 / 255 = 16.05 gives 16 again.
  ASSERT_EQ(RunZgf("topng " + Path("all.zgf") + " " + Path("all.png")).exitCode, 0);
  const RunResult back = RunZgf("frompng " + Path("all.png") + " " + Path("back.zgf"));
  ASSERT_EQ(back.exitCode, 0) << back.output;

  zgf::Picture read;
  ASSERT_TRUE(zgf::Read(Path("back.zgf"), read, error)) << error;
  EXPECT_EQ(read.width, 256);
  EXPECT_EQ(read.height, 256);
  EXPECT_EQ(read.pixels, picture.pixels);
}

TEST_F(ZgfToolTest, ReadsEveryColourTypeAndRounds) {
  struct Case {
    const char* name;
    int colorType, depth;
    std::vector<uint8_t> samples;  // one row of two pixels
    std::vector<png_color> palette;
    uint16_t first, second;
  };
  // The sums behind the rounding are 128 * 31 / 255 = 15.56 and 4 * 63 / 255 = 0.99. Alpha is
  // dropped, not blended: in grey-alpha the first pixel is white with alpha 0 and still gives
  // 0xFFFF, and in rgba16 the second is blue with alpha 0 and gives 0x001F. The palette samples 1,
  // 0 pick green, then black. In grey1 the top two bits of 0x40 are 0 and 1, so black comes first.
  const std::vector<Case> cases = {
      // 8-bit RGB: 255 -> 31, 128 -> 16 (rounded, not cut to 15), 4 -> 1 in green.
      {"rgb8", PNG_COLOR_TYPE_RGB, 8, {255, 0, 0, 128, 4, 0}, {}, 0xF800, (16 << 11) | (1 << 5)},
      {"grey8", PNG_COLOR_TYPE_GRAY, 8, {0, 255}, {}, 0x0000, 0xFFFF},
      {"grey-alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, {255, 0, 0, 255}, {}, 0xFFFF, 0x0000},
      {"rgba16", PNG_COLOR_TYPE_RGB_ALPHA, 16,
       {0xFF, 0xFF, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0}, {}, 0xF800, 0x001F},
      {"palette", PNG_COLOR_TYPE_PALETTE, 8, {1, 0}, {{0, 0, 0}, {0, 255, 0}}, 0x07E0, 0x0000},
      {"grey1", PNG_COLOR_TYPE_GRAY, 1, {0x40}, {}, 0x0000, 0xFFFF},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string in = Path(std::string(c.name) + ".png");
    const std::string out = Path(std::string(c.name) + ".zgf");
    WritePng(in, 2, 1, c.colorType, c.depth, c.samples, c.palette);
    const RunResult run = RunZgf("frompng " + in + " " + out);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    zgf::Picture picture;
    std::string error;
    ASSERT_TRUE(zgf::Read(out, picture, error)) << error;
    ASSERT_EQ(picture.pixels.size(), 2u);
    EXPECT_EQ(picture.pixels[0], c.first);
    EXPECT_EQ(picture.pixels[1], c.second);
  }
}

TEST_F(ZgfToolTest, RefusesPicturesLargerThanTheScreen) {
  struct Case {
    int width, height;
    const char* message;
  };
  // Each case passes one limit by a single pixel while the other side stays small, so width and
  // height are shown to be checked separately.
  const Case cases[] = {{641, 1, "picture is 641 x 1; ZGF pictures are at most 640 x 480"},
                        {2, 481, "picture is 2 x 481; ZGF pictures are at most 640 x 480"}};
  for (const auto& c : cases) {
    const std::string in = Path("big.png"), out = Path("big.zgf");
    WritePng(in, c.width, c.height, PNG_COLOR_TYPE_GRAY, 8,
             std::vector<uint8_t>(static_cast<size_t>(c.width) * c.height, 7));
    const RunResult run = RunZgf("frompng " + in + " " + out);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    // A refusal must not leave an output file behind, not even an empty one.
    EXPECT_FALSE(std::filesystem::exists(out));
  }
  // 640 x 480 itself is fine.
  WritePng(Path("full.png"), 640, 480, PNG_COLOR_TYPE_GRAY, 8, std::vector<uint8_t>(640 * 480, 9));
  EXPECT_EQ(RunZgf("frompng " + Path("full.png") + " " + Path("full.zgf")).exitCode, 0);
}

TEST_F(ZgfToolTest, RefusesFilesThatAreNotPictures) {
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before the tool runs. The same holds for the copies made below.
  std::ofstream(Path("text.png")) << "this is not a picture\n";
  RunResult run = RunZgf("frompng " + Path("text.png") + " " + Path("out.zgf"));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("is not a PNG picture"), std::string::npos) << run.output;

  // A real PNG cut short inside its pixel data.
  WritePng(Path("whole.png"), 64, 64, PNG_COLOR_TYPE_RGB, 8, std::vector<uint8_t>(64 * 64 * 3, 200));
  std::vector<char> bytes(std::filesystem::file_size(Path("whole.png")));
  std::ifstream(Path("whole.png"), std::ios::binary).read(bytes.data(), bytes.size());
  std::ofstream(Path("cut.png"), std::ios::binary).write(bytes.data(), bytes.size() / 2);
  // The cut file still begins with a PNG signature, so it gets past the check that refused the
  // text file and fails during reading, with a different message.
  run = RunZgf("frompng " + Path("cut.png") + " " + Path("out.zgf"));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("is not a readable PNG picture"), std::string::npos) << run.output;

  // Here the same text file is given as the ZGF input, to show that the other direction refuses it
  // too.
  run = RunZgf("topng " + Path("text.png") + " " + Path("out.png"));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("zgf: "), std::string::npos) << run.output;
  // Both frompng runs above were aimed at out.zgf, so this one check covers the two of them.
  EXPECT_FALSE(std::filesystem::exists(Path("out.zgf")));
  EXPECT_FALSE(std::filesystem::exists(Path("out.png")));
}

TEST_F(ZgfToolTest, WrongCommandLineShowsUsage) {
  // The command has the right number of arguments and only its verb is unknown. Exit code 2 sets a
  // wrong command line apart from a refused picture, which gives 1.
  const RunResult run = RunZgf("tojpeg a b");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.output.find("usage: zgf topng"), std::string::npos);
}

}  // namespace
