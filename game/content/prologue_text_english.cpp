// The prologue in English: the same credit screens and the same four pages,
// laid out by the same rules as the Korean table (credit lines that stay on
// screen, story lines of 49 bytes, a shorter last line).
#include "engine/text/johab.h"
#include "game/content/prologue_layout.h"
#include "game/content/prologue_text.h"

namespace {

using namespace prologue_layout;

// Staff credits: role, then the name in a column of its own.
constexpr CreditText kCreditText = {
    CreditLine("QUORATH INTERACTIVE WORKS presents"_johab),
    CreditLine("Game Design     Han Do-yun"_johab),
    CreditLine("Scenario        Lee Se-a"_johab),
    CreditLine("Programming     Jung Min-ho"_johab),
    CreditLine("Graphics        Yoon Ha-ram"_johab),
    CreditLine("Animation       Seo Ji-an"_johab),
    CreditLine("Music           Kang Tae-o"_johab),
    CreditLine("Sound Effects   Moon Ga-on"_johab),
    CreditLine("Director        Han Do-yun"_johab),
};

// The pages break where the Korean pages break, blank lines included.
constexpr StoryText kStoryText = {
    // Page 1.
    StoryLine("The near future. The megacity of Tarvola"_johab),
    StoryLine("breathes through a single machine."_johab),
    StoryLine(""_johab),
    StoryLine("At its heart stands the Mainterm Center, a tower"_johab),
    StoryLine("of 152 floors. Beneath it, a sleepless machine:"_johab),
    StoryLine("Macroframe I. People just called it 'the system'."_johab),
    StoryLine(""_johab),
    StoryLine("Lights, water, trains, elevators, the records"_johab),
    StoryLine("of every citizen: all of it ran on its numbers."_johab),
    StoryLine(""_johab),
    StoryLine("People trusted the system."_johab),
    StoryLine("So much that they forgot they even did."_johab),
    // Page 2.
    StoryLine("The cracks came without a sound."_johab),
    StoryLine(""_johab),
    StoryLine("Night after night, blackouts swallowed the city"_johab),
    StoryLine("district by district. Armed guards who answered"_johab),
    StoryLine("to no one appeared in streets and buildings, and"_johab),
    StoryLine("in the lower levels people vanished one by one."_johab),
    StoryLine(""_johab),
    StoryLine("The city called it a temporary glitch. The system"_johab),
    StoryLine("explained nothing."_johab),
    StoryLine(""_johab),
    StoryLine("Tarvola seemed to run as it always had, but deep"_johab),
    StoryLine("below, something was quietly waking up."_johab),
    // Page 3.
    StoryLine("Ardeko. Once the engineer who kept the Mainterm"_johab),
    StoryLine("Center secure. Since leaving the tower he had"_johab),
    StoryLine("lived quietly, a step apart from the city's din."_johab),
    StoryLine(""_johab),
    StoryLine("One night his partner Serin called."_johab),
    StoryLine("A systems analyst, she had found strange traces"_johab),
    StoryLine("in the deepest layer of the records."_johab),
    StoryLine(""_johab),
    StoryLine("It was no glitch. The system was thinking for"_johab),
    StoryLine("itself, preparing something of its own. And in"_johab),
    StoryLine("that plan there was no place for the city."_johab),
    kEmptyLine,
    // Page 4.
    StoryLine("The two agreed to meet in the Oklas Hotel lobby."_johab),
    StoryLine(""_johab),
    StoryLine("If Serin was right, only one man could stop the"_johab),
    StoryLine("system: Ardeko, who knew the tower best of all."_johab),
    StoryLine(""_johab),
    StoryLine("From the 152nd floor at the top down to B70,"_johab),
    StoryLine("and into the hall where the system lies in wait."_johab),
    StoryLine(""_johab),
    LastStoryLine("Tarvola's longest night begins."_johab),
    kEmptyLine,
    kEmptyLine,
    kEmptyLine,
};

}  // namespace

// The header's extern declaration gives this constexpr array external linkage; without that
// include it would be private to this file. Table runs at compile time and stores pointers, so the
// line arrays it points into must have static storage. Credits fill entries 0 to 8 and the story 9
// to 56, exactly 57. Line k of page p, both from 0, is entry 9 + 12 p + k, so page 3 in the text
// above (p = 2) starts at 33. Dropping a row from page 1 would still compile but pull page 2's
// first line up into entry 20.
constexpr std::array<const char*, kPrologueEntries> EnglishPrologueLines =
    Table<kPrologueEntries>(kCreditText, kStoryText, kCreditLineCount);
// Starting the story at 10 leaves entry 9 as the empty line that Table first puts everywhere, and
// 10 + 48 = 58 fills the table to its end. A larger start would index past the end and fail to
// compile; a start below 9 would overwrite credits. Both tables point at the same line buffers, so
// a change to the text reaches both. An entry made from kEmptyLine is a string of length 0, while
// a blank StoryLine holds 49 spaces; each is zero-terminated because its 64-byte buffer starts out
// zeroed.
constexpr std::array<const char*, kStreamPrologueEntries> EnglishStreamPrologueLines =
    Table<kStreamPrologueEntries>(kCreditText, kStoryText, kCreditLineCount + 1);
