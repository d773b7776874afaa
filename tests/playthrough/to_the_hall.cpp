#include "tests/playthrough/to_the_hall.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace playthrough_test {

namespace {

using shell_test::ScriptLine;

// The hotel from the lobby's first frame s1: ten presses through the
// conversation; right (Space picks up the wallet on the way) into the
// second room; then left to the taxi until `until`.
std::string HotelKeys(int64_t s1, int64_t until) {
  std::string keys;
  for (int press = 0; press < 10; ++press) keys += ScriptLine(s1 + 10 + 10 * press, "Space");
  keys += ScriptLine(s1 + 110, s1 + 360, "Right+Space");
  keys += ScriptLine(s1 + 370, until, "Left");
  return keys;
}

}  // namespace

int64_t HallRun::FirstFrame(const std::string& event, const std::string& contains) const {
  const auto found = All(event, contains);
  return found.empty() ? -1 : found.front().frame;
}

std::string HallRun::ToTheElevatorHall(const std::string& args, int64_t& hall,
                                       const std::string& program) {
  hall = 0;
  Run(args + " --max-frames 3000", "0-3000 Space\n", program);
  const int64_t title = FirstFrame("screen", "\"screen\":\"title\"");
  if (title < 0) return "";
  const int64_t menu = title + shell_test::kTopMenuAfterTitle;
  const std::string newGame =
      shell_test::ToTheTopMenu(title) + ScriptLine(menu + 10, menu + 10, "Enter");
  Run(args + " --max-frames " + std::to_string(menu + 400), newGame, program);
  const int64_t lobby = FirstFrame("scene", "\"scene\":1");
  if (lobby < 0) return "";
  Run(args + " --max-frames " + std::to_string(lobby + 3000),
      newGame + HotelKeys(lobby, lobby + 3000), program);
  const int64_t elevator = FirstFrame("scene", "\"scene\":4");
  if (elevator < 0) return "";
  hall = elevator;
  // The walk left ends before the hall, so that only the fight's keys reach it.
  return newGame + HotelKeys(lobby, hall - 1);
}

std::string ShiftedInput(const std::filesystem::path& file, int64_t offset) {
  std::ifstream in(file);
  EXPECT_TRUE(in) << file;
  std::string out;
  for (std::string line; std::getline(in, line);) {
    if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string frames, rest;
    if (!(words >> frames)) continue;
    std::getline(words, rest);
    const size_t dash = frames.find('-');
    const int64_t first = std::stoll(frames.substr(0, dash));
    const int64_t last = dash == std::string::npos ? first : std::stoll(frames.substr(dash + 1));
    out += std::to_string(first + offset) + "-" + std::to_string(last + offset) + rest + "\n";
  }
  return out;
}

}  // namespace playthrough_test
