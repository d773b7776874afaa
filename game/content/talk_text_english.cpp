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
              "and people keep vanishing down below."_talk};
  lobby[2] = {"I went through the system logs. Someone"_talk, "had wiped the records."_talk,
              "Not a person, Deko. The system did it."_talk};
  lobby[3] = {"Its core is at the very bottom, below B70."_talk,
              "You get there through the power passage."_talk,
              "And you know that place better than anyone."_talk};
  lobby[4] = {"Please, Deko."_talk, "You ran security for the Center."_talk,
              "You're the only one who can stop it."_talk};
  lobby[5] = {"Three years since I walked out..."_talk, "and you've never asked me like this."_talk,
              "All right. I'll go end it."_talk};
  // Why he goes up before he goes down: the one lift to B70 leaves from the top.
  lobby[6] = {"Thank you. Take a taxi to the Center."_talk,
              "The only elevator that goes straight to B70"_talk,
              "is in the hall on the 152nd floor."_talk};
  lobby[7] = {"The guards will be armed. Be careful."_talk,
              "And... come back alive. Promise me."_talk, kBlank};
  lobby[8] = {"Don't worry. I always come back."_talk, kBlank, kBlank};
  lobby[9] = {"You keep your head down here, too."_talk, "I'll be back, Serin."_talk, kBlank};

  table[kTalkTaxiStop][0] = {"Great... my pockets are empty."_talk,
                             "Not going far without taxi fare."_talk,
                             "Must've left my wallet in the back room."_talk};
  table[kTalkElevatorHall][0] = {"Mainterm Center, 152nd floor. Elevator hall."_talk,
                                 "The guards already know I'm here."_talk,
                                 "I'll have to fight my way to the elevator."_talk};
  table[kTalkB70Floor][0] = {"B70... the alarms are going off."_talk,
                             "So they know I'm coming."_talk,
                             "The power passage should be at the far end."_talk};
  // The system's hall: before the fight, when it answers, as it dies, and
  // when the light takes him.
  table[kTalkSystemFirst + 0][0] = {"So this is Macroframe I."_talk,
                                    "Awfully quiet for a machine that runs"_talk,
                                    "a whole city."_talk};
  table[kTalkSystemFirst + 1][0] = {"Not one for talking, then."_talk, "Fine. This ends here."_talk,
                                    kBlank};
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
