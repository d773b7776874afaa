// The game's dialogue: every talk box shows one entry of TalkTable (three
// lines of Johab text) under one of the two speakers' names.
#pragma once

#include <array>
#include <cstddef>

inline constexpr int kTalkGroups = 50;
inline constexpr int kTalkEntries = 50;
inline constexpr int kTalkLines = 3;
// Longest talk line in bytes: it has to stay inside the darkened band.
inline constexpr size_t kTalkLineLimit = 45;

// Three line pointers; an entry nobody asks for holds none (null), a line
// an entry does not need is a single space.
using TalkEntry = std::array<const char*, kTalkLines>;
using TalkGroup = std::array<TalkEntry, kTalkEntries>;
extern const std::array<TalkGroup, kTalkGroups> TalkTable;

// Groups of the table.
enum TalkGroupId : int {
  kTalkLobby = 0,         // entries 0 to 9: the conversation in the hotel lobby
  kTalkTaxiStop = 1,      // no money for the taxi
  kTalkElevatorHall = 2,  // arrival on the 152nd floor
  kTalkB70Floor = 3,      // arrival on B70
  kTalkSystemFirst = 4,   // groups 4 to 7: the system's four speeches
  kTalkPowerPassage = 8,  // the power passage
};

// Names under the portraits, syllable, space, syllable: [0] the hero,
// [1] the companion.
extern const std::array<const char*, 2> speakerNames;

// The same dialogue and names in English (plain ASCII), entry for entry.
extern const std::array<TalkGroup, kTalkGroups> EnglishTalkTable;
extern const std::array<const char*, 2> englishSpeakerNames;
