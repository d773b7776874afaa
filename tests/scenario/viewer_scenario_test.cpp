// ZGFView run for real on the headless back end with scripted input.
#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/zgf/zgf_writer.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::MakePicture;

// A test writes its pictures into a scratch folder, calls Run, then looks for events in trace and
// for pixels in the snapshots. Every Run replaces trace, so a test that compares two runs must
// copy it in between.
class ViewerScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = testing_support::MakeScratchFolder("viewer");
    // Run points the viewer at this folder by default. A test that names another snapDir creates
    // it itself.
    fs::create_directories(dir / "snaps");
  }
  void TearDown() override { fs::remove_all(dir); }

  std::string Write(const std::string& name, const std::string& text) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete before its path is handed out. Binary mode keeps encoded pictures byte for
    // byte.
    std::ofstream(dir / name, std::ios::binary) << text;
    return (dir / name).string();
  }
  std::string WritePicture(const std::string& name, const zgf::Picture& p) {
    const auto bytes = zgf::Encode(p);
    return Write(name, std::string(bytes.begin(), bytes.end()));
  }
  // Runs the viewer; returns its exit code. The trace ends up in trace.
  int Run(const std::string& args, const std::string& script, const std::string& snapDir = "snaps") {
    const std::string input = Write("input.txt", script);
    // The shell splits this string and nothing in it is quoted, so the paths and args must hold no
    // spaces or shell characters.
    const std::string command = std::string(TARVOLA_BUILD_DIR) + "/ZGFView --headless --input " +
                                input + " --trace " + (dir / "trace.jsonl").string() +
                                " --snap-dir " + (dir / snapDir).string() + " " + args +
                                " 2>" + (dir / "stderr.txt").string();
    const int status = std::system(command.c_str());
    std::ifstream in(dir / "trace.jsonl");
    std::stringstream s;
    s << in.rdbuf();
    trace = s.str();
    // A normal end gives the exit code. Anything else, including a failed call to system, gives
    // -1, which no expected code of 0 can match.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Decodes a snapshot to RGB bytes.
  std::vector<uint8_t> ReadPng(const fs::path& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    EXPECT_TRUE(png_image_begin_read_from_file(&image, path.c_str())) << path;
    // Reading the header fills in the file's own format. Setting RGB after that and before the
    // size is computed makes the buffer three bytes a pixel and has libpng convert to it.
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    EXPECT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
    EXPECT_EQ(image.width, 640u);
    EXPECT_EQ(image.height, 480u);
    return rgb;
  }

  fs::path dir;
  std::string trace;
};

zgf::Picture Scene() {
  return MakePicture(640, 480, [](int x, int y) {
    // Squares are 40 pixels wide, and one is black where its column and row numbers add up to a
    // multiple of 5, such as x 0 to 39 or 200 to 239 in the top row. Elsewhere the value varies
    // with x and y, so a shifted or swapped picture would not match.
    if ((x / 40 + y / 40) % 5 == 0) return 0;  // pure black squares
    return (x * 3 + y * 17) & 0xFFFF;
  });
}

TEST_F(ViewerScenario, ShowsAFullScreenPictureUnchangedIncludingBlack) {
  const auto picture = Scene();
  const std::string file = WritePicture("scene.zgf", picture);
  EXPECT_EQ(Run("--snap 1 " + file, "5 Esc\n"), 0);
  std::vector<uint8_t> le;
  // The checksum is taken over the pixels with the low byte first, written out by hand so that the
  // result does not depend on the byte order of the machine.
  for (uint16_t p : picture.pixels) le.push_back(p & 0xFF), le.push_back(p >> 8);
  const uLong crc = crc32(0, le.data(), static_cast<uInt>(le.size()));
  EXPECT_NE(trace.find("\"crc32\":" + std::to_string(crc)), std::string::npos) << trace;
  const auto rgb = ReadPng(dir / "snaps" / "frame-000001.png");
  ASSERT_EQ(rgb.size(), 640u * 480 * 3);
  for (size_t i = 0; i < picture.pixels.size(); ++i) {
    const uint16_t p = picture.pixels[i];
    const uint8_t r = rgb[i * 3], g = rgb[i * 3 + 1], b = rgb[i * 3 + 2];
    // Dropping the low 3, 2 and 3 bits turns the 8-bit channels back into 5, 6 and 5 bits. White,
    // 255 in each channel, becomes 31, 63 and 31, which is 0xFFFF again. The comparison is exact,
    // however the low bits were filled when the picture was widened.
    ASSERT_EQ((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3), p) << "pixel " << i;
  }
  // The exit must fall on the very frame in which the script presses Esc.
  EXPECT_NE(trace.find("{\"event\":\"exit\",\"frame\":5,"), std::string::npos) << trace;
}

TEST_F(ViewerScenario, PictureSmallerThanTheScreenIsNotShown) {
  // The picture is all white, so even one copied pixel would break the check for zeros below.
  const std::string file = WritePicture("small.zgf", MakePicture(320, 240, [](int, int) { return 0xFFFF; }));
  EXPECT_EQ(Run("--snap 1 " + file, "3 Esc\n"), 0);
  const auto rgb = ReadPng(dir / "snaps" / "frame-000001.png");
  for (uint8_t v : rgb) ASSERT_EQ(v, 0);
  EXPECT_EQ(trace.find("messagebox"), std::string::npos) << "the failed copy is silent";
}

TEST_F(ViewerScenario, RefusedFilesShowTheirMessageAndTheViewerStillWaitsForEsc) {
  auto bytes = zgf::Encode(Scene());
  // The byte is changed after encoding, so the rest of the file stays as the writer made it and
  // the refusal can come from this byte alone.
  bytes[36] = 24;
  const std::string bad = Write("bad.zgf", std::string(bytes.begin(), bytes.end()));
  struct Case {
    std::string file, text;
  } cases[] = {
      {bad, "This file is not 16bit color : " + bad},
      {(dir / "missing.zgf").string(), "Can not open ZGF file : " + (dir / "missing.zgf").string()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.file, "8 Esc\n"), 0);
    // The event is matched whole, from its frame to its closing brace. The path goes in as it is,
    // so it must hold no character that JSON would escape.
    EXPECT_NE(trace.find("{\"event\":\"messagebox\",\"frame\":0,\"ms\":0,"
                         "\"caption\":\"VIREO Engine Library ERROR!\",\"text\":\"" +
                         c.text + "\"}"),
              std::string::npos)
        << trace;
    EXPECT_NE(trace.find("{\"event\":\"exit\",\"frame\":8,"), std::string::npos) << trace;
  }
}

TEST_F(ViewerScenario, TheCloseButtonEndsTheViewer) {
  const std::string file = WritePicture("scene.zgf", Scene());
  // Close stands in the script where a key name would, and it ends the viewer on its own frame
  // just as Esc does.
  EXPECT_EQ(Run(file, "4 Close\n"), 0);
  EXPECT_NE(trace.find("{\"event\":\"exit\",\"frame\":4,"), std::string::npos) << trace;
}

TEST_F(ViewerScenario, OtherKeysDoNothing) {
  const std::string file = WritePicture("scene.zgf", Scene());
  EXPECT_EQ(Run("--max-frames 20 " + file, "2 Space\n3-5 Enter+Left\n6 F2\n"), 0);
  // The reason max-frames at frame 20 shows that none of the keys ended the run earlier. The time
  // fits 60 frames a second: 20 * 1000 / 60 is 333 after rounding down.
  EXPECT_NE(trace.find("\"event\":\"exit\",\"frame\":20,\"ms\":333,\"code\":0,\"reason\":\"max-frames\""),
            std::string::npos)
      << trace;
}

TEST_F(ViewerScenario, TwoRunsGiveTheSameTraceAndSnapshots) {
  const std::string file = WritePicture("scene.zgf", Scene());
  fs::create_directories(dir / "again");
  Run("--snap 1,4 " + file, "6 Esc\n");
  // The second Run overwrites trace, so the first one has to be saved here.
  const std::string first = trace;
  Run("--snap 1,4 " + file, "6 Esc\n", "again");
  auto slurp = [](const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  for (const char* name : {"frame-000001.png", "frame-000004.png"}) {
    EXPECT_EQ(slurp(dir / "snaps" / name), slurp(dir / "again" / name)) << name;
  }
  auto strip = [](std::string t) {  // the snapshot folder differs, nothing else may
    // Both folder names are 7 characters long with their slashes, which is the length replaced.
    // The new text contains neither name, so the inner loop comes to an end.
    for (const char* d : {"/snaps/", "/again/"})
      for (size_t at; (at = t.find(d)) != std::string::npos;) t.replace(at, 7, "/X/");
    return t;
  };
  EXPECT_EQ(strip(first), strip(trace));
}

TEST_F(ViewerScenario, DefaultPictureIsTheGeneratedTestPicture) {
  // The command is built by hand because Run always passes an input script, and this test starts
  // the viewer with neither a script nor a picture.
  const std::string command = std::string(TARVOLA_BUILD_DIR) + "/ZGFView --headless --max-frames 2 --trace " +
                              (dir / "t.jsonl").string() + " 2>" + (dir / "e.txt").string();
  ASSERT_EQ(WEXITSTATUS(std::system(command.c_str())), 0);
  std::ifstream in(dir / "t.jsonl");
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text.find("messagebox"), std::string::npos) << "test.zgf is found in build/data: " << text;
}

}  // namespace
