// The scene messages in English: the wallet found, and the system speaking
// during the fight, cold and clipped. Same entries and the same limit of 44
// bytes as the Korean lines.
#include "game/content/scene_messages.h"
#include "game/content/text_limits.h"

const std::array<const char*, kSceneMessageCount> englishSceneMessages = {
    "Found the wallet. Now out to the taxi stop."_message,
    // Before the fight.
    "Intruder identified."_message,
    "You are not authorized to enter this area."_message,
    "Elimination of the intruder begins now."_message,
    // As it dies.
    "Critical damage sustained."_message,
    "Core circuits shutting down."_message,
    "But you have not won."_message,
    "I am only one frame of the Macroframe."_message,
    "The other frames are already awake."_message,
    "Tarvola will soon be ours."_message,
    "You will meet us again."_message,
    // The light that takes the hero.
    "Executing final command. Transfer initiated."_message,
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
};
