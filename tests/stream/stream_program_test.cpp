// `tarvola-stream` run for real on the headless back end: what a first
// start writes, the opening's holds counted on the high-resolution counter,
// the title music streamed into the run's recording, and the menus' sounds
// up to a clean exit.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/audio/stream/wave_file.h"
#include "engine/platform/platform.h"
#include "tests/stream/stream_fixture.h"

namespace {

namespace fs = std::filesystem;

struct WaitEvent {
  uint64_t us;
  int64_t ms;
  uint64_t frame;
};

class StreamProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = stream_testing::ScratchDir("program");
    program = std::string(TARVOLA_BUILD_DIR) + "/tarvola-stream";
    if (!fs::exists(program) || !fs::exists(std::string(TARVOLA_DATA_DIR) + "/stn001/title.bgm")) {
      GTEST_SKIP() << "tarvola-stream or its content is not built";
    }
  }
  void TearDown() override { fs::remove_all(dir); }

  int Run(const std::string& script, int frames, const std::string& extra = "") {
    std::ofstream(dir + "/input.txt") << script;
    const std::string command = program + " --headless --data " + TARVOLA_DATA_DIR +
                                " --config-dir " + dir + "/cfg --input " + dir +
                                "/input.txt --trace " + dir + "/trace.jsonl --max-frames " +
                                std::to_string(frames) + " " + extra + " 2>" + dir + "/stderr.txt";
    const int status = std::system(command.c_str());
    std::ifstream in(dir + "/trace.jsonl");
    std::stringstream s;
    s << in.rdbuf();
    trace = s.str();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::vector<WaitEvent> Waits() const {
    std::vector<WaitEvent> waits;
    const std::regex wait(
        R"re(\{"event":"wait","frame":(\d+),"ms":(\d+),"kind":"\w+","us":(\d+))re");
    for (std::sregex_iterator it(trace.begin(), trace.end(), wait), end; it != end; ++it) {
      waits.push_back({std::stoull((*it)[3]), std::stoll((*it)[2]), std::stoull((*it)[1])});
    }
    return waits;
  }

  std::string dir, program, trace;
};

TEST_F(StreamProgramTest, AFirstStartWrites300And0And0AndTheHoldsCountCounterTicks) {
  ASSERT_EQ(Run("", 1300), 0);
  std::ifstream in(dir + "/cfg/Tarvola.cfg", std::ios::binary);
  const std::vector<uint8_t> config{std::istreambuf_iterator<char>(in),
                                    std::istreambuf_iterator<char>()};
  EXPECT_EQ(config, (std::vector<uint8_t>{44, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

  const std::vector<WaitEvent> waits = Waits();
  std::vector<uint64_t> holds;
  for (const WaitEvent& w : waits) holds.push_back(w.us);
  // Logo, four credit screens, four story pages, each in counter ticks.
  ASSERT_EQ(holds, (std::vector<uint64_t>{17000000, 1000000, 2000000, 2000000, 2000000, 20000000,
                                          20000000, 20000000, 20000000}));
  // 17000000 ticks at 1193182 a second: the logo clip stands 14.25 s.
  const int64_t logoMs = 17000000ll * 1000 / static_cast<int64_t>(platform::kCounterFrequency);
  EXPECT_GE(waits[0].ms, logoMs);
  EXPECT_LE(waits[0].ms, logoMs + 20);
  // A page's hold of 20000000 ticks is 16.76 s; its fades' frames come on
  // top of it, each a 60 Hz frame (but for the one presented inside the hold).
  const int64_t pageMs = 20000000ll * 1000 / static_cast<int64_t>(platform::kCounterFrequency);
  for (size_t i = 6; i < waits.size(); ++i) {
    const int64_t fadeMs =
        static_cast<int64_t>(waits[i].frame - waits[i - 1].frame - 1) * 1000 / 60;
    EXPECT_GE(waits[i].ms - waits[i - 1].ms, pageMs + fadeMs);
    EXPECT_LE(waits[i].ms - waits[i - 1].ms, pageMs + fadeMs + 20);
  }
  EXPECT_EQ(trace.find("\"messagebox\""), std::string::npos);
}

TEST_F(StreamProgramTest, TheTitleMusicIsStreamedSampleForSampleAndTheRunEndsCleanly) {
  // The logo cut short, the prologue left by Esc after its first fade-in,
  // the opening clip cut at frame 100: the title runs from there on.
  ASSERT_EQ(Run("0-2 Space\n45-60 Esc\n100 Space\n", 400, "--audio-out " + dir + "/out.wav"), 0);
  ASSERT_NE(trace.find(R"("op":"load","file":".\\stn001\\title.bgm","loaded":true)"),
            std::string::npos);
  ASSERT_NE(trace.find(R"("screen":"title")"), std::string::npos);
  EXPECT_NE(trace.find(R"("reason":"max-frames")"), std::string::npos);
  EXPECT_EQ(trace.find("\"messagebox\""), std::string::npos);

  std::vector<uint8_t> track, recording;
  std::unique_ptr<WaveFormat> format;
  ASSERT_EQ(LoadWave(std::string(TARVOLA_DATA_DIR) + "/stn001/title.bgm", track, format), kWaveOk);
  ASSERT_EQ(LoadWave(dir + "/out.wav", recording, format), kWaveOk);
  ASSERT_EQ(WavePcmFormat(*format).samplesPerSec, 44100u);
  auto left = [&](size_t frame) {
    return static_cast<int16_t>(recording[4 * frame] | recording[4 * frame + 1] << 8);
  };
  const size_t frames = recording.size() / 4;
  // Where the title music starts: the first frame from which it matches.
  size_t start = 0;
  bool found = false;
  for (size_t s = 0; s + 4410 < frames && !found; ++s) {
    found = true;
    for (size_t k = 0; k < 64 && found; ++k)
      found = left(s + k) == stream_testing::HalfRateTrackAt(track, k, 0);
    if (found) start = s;
  }
  ASSERT_TRUE(found);
  // Four seconds, past three turns of the 1.2 s buffer and 80 refills.
  ASSERT_GE(frames, start + 4 * 44100);
  size_t wrong = 0, first = 0;
  for (size_t k = 0; k < 4 * 44100; ++k) {
    const bool bad = left(start + k) != stream_testing::HalfRateTrackAt(track, k, 0);
    if (bad && !wrong) first = k;
    wrong += bad;
  }
  EXPECT_EQ(wrong, 0u) << "from " << start << ", first at " << first;
}

TEST_F(StreamProgramTest, TheMenusSoundTheirEffectsAndLeaveThroughTheSoundShutdown) {
  // To the title as above, then the top menu, the options page, and its
  // last item, which ends the program.
  const std::string script =
      "0-2 Space\n45-60 Esc\n100 Space\n110 Space\n120 Down\n125 Down\n130 Enter\n"
      "140 Down\n142 Down\n144 Down\n146 Down\n150 Enter\n";
  ASSERT_EQ(Run(script, 400, "--audio-out " + dir + "/out.wav"), 0);
  const size_t display = trace.find(R"("part":"display")");
  const size_t sound = trace.find(R"("part":"sound")");
  const size_t exit = trace.find(R"("event":"exit")");
  ASSERT_NE(sound, std::string::npos);
  EXPECT_LT(display, sound);
  EXPECT_LT(sound, exit);
  EXPECT_EQ(trace.find("max-frames"), std::string::npos);
  EXPECT_EQ(trace.find("\"messagebox\""), std::string::npos);

  std::vector<uint8_t> recording;
  std::unique_ptr<WaveFormat> format;
  ASSERT_EQ(LoadWave(dir + "/out.wav", recording, format), kWaveOk);
  // Each menu move sounds: the 20 ms after frames 120 and 140 (at 60 frames
  // a second) are not silent.
  for (uint64_t frame : {120u, 140u}) {
    const size_t from = frame * 44100 / 60;
    size_t loud = 0;
    for (size_t k = from; k < from + 882 && 4 * k + 1 < recording.size(); ++k) {
      loud += recording[4 * k] != 0 || recording[4 * k + 1] != 0;
    }
    EXPECT_GT(loud, 400u) << frame;
  }
}

}  // namespace
