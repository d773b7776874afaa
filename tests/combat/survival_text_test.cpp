// The README's "How to survive" and the manual page's HOW TO SURVIVE tell the
// fights' numbers; this compares them with the tables the fights run on, so
// the text cannot drift from the game.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "game/stage/combat.h"
#include "game/stage/combat_state.h"
#include "game/stage/combat_system.h"
#include "game/stage/enemies.h"
#include "game/stage/game_state.h"

namespace {

std::string ReadSource(const std::string& relative) {
  std::ifstream in(std::string(TARVOLA_SOURCE_DIR) + "/" + relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The part of a text from its heading to the next heading, on one line, with
// the manual's escapes and the README's emphasis taken out.
std::string Section(const std::string& text, const std::string& heading,
                    const std::string& nextHeading) {
  const size_t start = text.find(heading);
  if (start == std::string::npos) return "";
  const size_t end = text.find(nextHeading, start + heading.size());
  std::string part = text.substr(start, end == std::string::npos ? end : end - start);
  part = std::regex_replace(part, std::regex(R"(\\-)"), "-");
  part = std::regex_replace(part, std::regex(R"(\*\*|\n\.[A-Z]+ ?)"), " ");
  return std::regex_replace(part, std::regex(R"(\s+)"), " ");
}

std::string Word(int32_t n) {
  static const char* const words[] = {"zero", "one",   "two",   "three", "four", "five",
                                      "six",  "seven", "eight", "nine",  "ten"};
  return n >= 0 && n <= 10 ? words[n] : std::to_string(n);
}

const char* SceneName(int32_t scene) {
  return scene == 4 ? "elevator hall" : scene == 6 ? "power passage" : "?";
}

TEST(SurvivalText, ReadmeAndManualTellTheFightsOwnNumbers) {
  // The gunmen's shot costs the same in every level but for B70's second pose.
  for (const CombatParams* p : {&kElevatorHallParams, &kPowerPassageParams}) {
    for (int32_t damage : p->gunmanDamage) ASSERT_EQ(damage, kElevatorHallParams.gunmanDamage[0]);
  }
  ASSERT_EQ(kB70FloorParams.gunmanDamage[0], kElevatorHallParams.gunmanDamage[0]);
  ASSERT_EQ(kB70FloorParams.gunmanDamage[2], kElevatorHallParams.gunmanDamage[0]);
  ASSERT_EQ(kPowerPassageParams.holdDamage, kB70FloorParams.holdDamage);
  ASSERT_EQ(kB70FloorParams.restartScene, kElevatorHallParams.restartScene);
  ASSERT_EQ(kSystemFightParams.restartScene, kPowerPassageParams.restartScene);
  ASSERT_TRUE(kPowerPassageParams.restartWithHalfEnergy);
  ASSERT_FALSE(kElevatorHallParams.restartWithHalfEnergy);

  std::string hits = Word(kGunmanEnergy);
  const std::string facts[] = {
      "(" + hits + "|" + static_cast<char>(std::toupper(hits[0])) + hits.substr(1) +
          ") hits of the standing shot stop one",
      "A gunman's shot costs " + std::to_string(kElevatorHallParams.gunmanDamage[0]) + " energy",
      "the shot of his second pose costs " + std::to_string(kB70FloorParams.gunmanDamage[1]),
      "reaches you costs " + std::to_string(kRunnerDamage),
      "takes " + std::to_string(kB70FloorParams.holdDamage) + " energy every sixth frame",
      "\\(" + std::to_string(kSystemFightParams.holdDamage) + " in the system's hall\\)",
      "laser beam that crosses \\w+( \\w+)? costs " + std::to_string(kLaserDamage),
      "full at " + std::to_string(kFullEnergy),
      "GAME OVER in the elevator hall or on B70 [^.;]*the " +
          std::string(SceneName(kElevatorHallParams.restartScene)) + "[^.;]* with full energy",
      "the power passage or the system's hall, [^.;]*the " +
          std::string(SceneName(kPowerPassageParams.restartScene)) + " with " +
          std::to_string(kRestartEnergy),
  };
  struct Doc {
    const char* file;
    std::string text;
  } docs[] = {
      {"README.md", Section(ReadSource("README.md"), "### How to survive", "\n### ")},
      {"packaging/man/tarvola.6",
       Section(ReadSource("packaging/man/tarvola.6"), ".SH HOW TO SURVIVE", "\n.SH ")},
  };
  for (const Doc& doc : docs) {
    ASSERT_FALSE(doc.text.empty()) << doc.file << " has no survival section";
    for (const std::string& fact : facts) {
      EXPECT_TRUE(std::regex_search(doc.text, std::regex(fact))) << doc.file << ": " << fact;
    }
  }
  // The bar: 400 pixels at full energy, as the README says.
  EXPECT_NE(
      docs[0].text.find("(" + std::to_string(BarEnd(70, kFullEnergy, 2, 1) - 70) + " pixels)"),
      std::string::npos);
}

}  // namespace
