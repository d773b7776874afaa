// A start in a window on a machine without a sound device: the program says
// so in one line of its own, and nothing of ALSA's, SDL's or Wayland's own
// reaches the terminal.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/scenario_xvfb/x_session.h"
#include "tests/support/scratch_folder.h"

namespace {

TEST(QuietStart, WithoutASoundDeviceTheGameSaysSoInOneLine) {
  if (!scenario::OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
  scenario::XSession session;
  std::string error;
  ASSERT_TRUE(scenario::StartXvfb(session, "1024x768x24", error)) << error;
  const std::string dir = testing_support::MakeScratchFolder("quiet");
  for (const char* program : {"tarvola", "tarvola-stream"}) {
    const std::string output = dir + "/" + program + ".txt";
    // ALSA, asked for a device that does not exist, fails as on a machine
    // with no card, and prints its own lines about it unless told not to;
    // without XDG_RUNTIME_DIR a Wayland probe would complain too.
    scenario::Child game =
        scenario::Spawn({std::string(TARVOLA_BUILD_DIR) + "/" + program, "--window", "--max-frames",
                         "20", "--config-dir", dir + "/config"},
                        {{"DISPLAY", session.display},
                         {"WAYLAND_DISPLAY", ""},
                         {"XDG_RUNTIME_DIR", ""},
                         {"SDL_AUDIODRIVER", "alsa"},
                         {"AUDIODEV", "tarvola-no-such-device"}},
                        output);
    int code = -1;
    ASSERT_TRUE(scenario::WaitForExit(game, scenario::kStartUpMs, code)) << program;
    EXPECT_EQ(code, 0) << program;
    EXPECT_EQ(scenario::ReadWholeFile(output),
              std::string(program) + ": no sound device: playing without sound\n");
  }
  std::filesystem::remove_all(dir);
  scenario::StopXvfb(session);
}

}  // namespace
