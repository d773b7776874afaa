// The prologue's lines as Johab text: the credit screens' lines first, then
// the story pages of twelve lines. The streaming build's table has one empty
// entry between the credits and the story.
#pragma once

#include <array>
#include <cstddef>

inline constexpr size_t kCreditLineCount = 9;
inline constexpr size_t kStoryPageLines = 12;
inline constexpr size_t kStoryLineCount = 4 * kStoryPageLines;
inline constexpr size_t kStoryLineBytes = 49;
inline constexpr size_t kCreditLineLimit = 59;

inline constexpr size_t kPrologueEntries = kCreditLineCount + kStoryLineCount;  // 57
inline constexpr size_t kStreamPrologueEntries = kPrologueEntries + 1;          // 58

extern const std::array<const char*, kPrologueEntries> PrologueLines;
extern const std::array<const char*, kStreamPrologueEntries> StreamPrologueLines;
// The same tables in English (plain ASCII), laid out by the same rules.
extern const std::array<const char*, kPrologueEntries> EnglishPrologueLines;
extern const std::array<const char*, kStreamPrologueEntries> EnglishStreamPrologueLines;
