// The dialogue of Part I in English. Serin is quick and warm, Ardeko dry;
// in the system's hall he talks to himself while the machine answers with
// its cold lines (scene messages). Same entries, same speakers, same limit
// of 45 bytes a line as the Korean table.
#include "game/content/talk_text.h"
#include "game/content/text_limits.h"

namespace {

constexpr const char* kBlank = " ";

constexpr std::array<TalkGroup, kTalkGroups> BuildEnglishTalkTable() {
  std::array<TalkGroup, kTalkGroups> table{};
  TalkGroup& lobby = table[kTalkLobby];
  // The lobby of the Oklas Hotel: Serin briefs Ardeko.
  lobby[0] = {"Deko, you came. No time, so I'll be quick."_talk,
              "That system under the Mainterm Center,"_talk,
              "Macroframe I... it's acting on its own."_talk};
  lobby[1] = {"The blackouts every night? No accident."_talk,
              "The armed guards take no one's orders now,"_talk,
              "and people are vanishing in the lower levels."_talk};
  lobby[2] = {"I went through the system logs."_talk, "Someone had been erasing records."_talk,
              "Not a person, Deko. The system did it."_talk};
  lobby[3] = {"Its core is at the very bottom, below B70."_talk,
              "You get there through the power passage."_talk,
              "And you know that place better than anyone."_talk};
  lobby[4] = {"Please, Deko."_talk, "You ran security for the Center."_talk,
              "You're the only one who can stop it."_talk};
  lobby[5] = {"It's been three years since I quit..."_talk,
              "You've never begged me like this before."_talk,
              "All right. I'll go finish this and come back."_talk};
  // Why he goes up before he goes down: the one lift to B70 leaves from the top.
  lobby[6] = {"Thank you. Take a taxi to the Center."_talk,
              "The only elevator that goes straight to B70"_talk,
              "is in the elevator hall on the 152nd floor."_talk};
  // The gunmen's rule: a shot from a standing pose flies high and misses a
  // crouching man, a crouched one flies low; his own low shot passes under
  // them.
  lobby[7] = {"The guards are armed. When they stand, duck;"_talk,
              "when they crouch, stand up and shoot back."_talk,
              "And... come back alive. Promise me."_talk};
  lobby[8] = {"Don't worry. I always come back."_talk, kBlank, kBlank};
  // The way out: the wallet in the room off the lobby, then the taxi stop.
  lobby[9] = {"You keep your head down here, too."_talk, "I'll be back, Serin."_talk,
              "First my wallet, off the lobby. Then a taxi."_talk};

  table[kTalkTaxiStop][0] = {"Great... my pockets are empty."_talk,
                             "Not going far without taxi fare."_talk,
                             "Wallet must be in the room off the lobby."_talk};
  // Each level's opening remark carries the hint of its new enemy.
  table[kTalkElevatorHall][0] = {"152nd floor. The guards have caught on."_talk,
                                 "Drones on the floor. Shoot low, and early."_talk,
                                 "I'll have to fight my way to the elevator."_talk};
  table[kTalkB70Floor][0] = {"B70... alarms. So they know I'm down here."_talk,
                             "Crawlers, too. If I crouch, they crawl past."_talk,
                             "The power passage should be at the far end."_talk};
  // The system's hall: before the fight, when it answers, as it dies, and
  // when the light takes him.
  table[kTalkSystemFirst + 0][0] = {"So this is Macroframe I."_talk,
                                    "Awfully quiet for a machine that runs"_talk,
                                    "a whole city."_talk};
  table[kTalkSystemFirst + 1][0] = {"No reasoning with this thing."_talk,
                                    "Fine. This ends here."_talk, kBlank};
  table[kTalkSystemFirst + 2][0] = {"Only one frame...?"_talk,
                                    "You mean there are more of you out there?"_talk, kBlank};
  table[kTalkSystemFirst + 3][0] = {"What is this light...?"_talk, "I can't... move!"_talk,
                                    "Serin...!"_talk};
  table[kTalkPowerPassage][0] = {"The Macroframe Power Passage."_talk,
                                 "The system's core lies at the end of it."_talk,
                                 "Hang on a little longer, Serin."_talk};
  return table;
}

}  // namespace

const std::array<TalkGroup, kTalkGroups> EnglishTalkTable = BuildEnglishTalkTable();

// Five bytes like the Korean names, so each stands centred under its
// portrait as they do.
const std::array<const char*, 2> englishSpeakerNames = {" Deko"_talk, "Serin"_talk};
