// How a prologue table is laid out, shared by every language's table: each
// line is kept in a buffer of one size, credit lines must stay on screen,
// story lines are padded with spaces to one width, and a line that does not
// fit its place stops the build.
#pragma once

#include <array>
#include <cstddef>

#include "game/content/prologue_text.h"

namespace prologue_layout {

// One size for every line, so that a table can hold lines of any length
// side by side.
using LineBytes = std::array<char, 64>;

// constexpr, not consteval: it is only called from the consteval builders
// below, and clang 14 refuses a consteval call on their parameters.
template <size_t N>
constexpr LineBytes Copied(const std::array<char, N>& text) {
  LineBytes line{};
  for (size_t i = 0; i + 1 < N; ++i) line[i] = text[i];
  return line;
}

// A credit line, drawn from x 150 or 166: at most 59 bytes stay on screen.
template <size_t N>
consteval LineBytes CreditLine(const std::array<char, N>& text) {
  if (N - 1 > kCreditLineLimit) throw "a credit line runs off the screen";
  return Copied(text);
}

// A story line, padded with spaces to exactly 49 bytes.
template <size_t N>
consteval LineBytes StoryLine(const std::array<char, N>& text) {
  if (N - 1 > kStoryLineBytes) throw "a story line is longer than 49 bytes";
  LineBytes line = Copied(text);
  for (size_t i = N - 1; i < kStoryLineBytes; ++i) line[i] = ' ';
  return line;
}

// The story's last line stays shorter than the others and is not padded.
template <size_t N>
consteval LineBytes LastStoryLine(const std::array<char, N>& text) {
  if (N - 1 >= kStoryLineBytes) throw "the story's last line must be shorter than the others";
  return Copied(text);
}

inline constexpr LineBytes kEmptyLine{};

using CreditText = std::array<LineBytes, kCreditLineCount>;
using StoryText = std::array<LineBytes, kStoryLineCount>;

// The credits from entry 0, the story from firstStoryEntry, empty lines in
// between and after.
template <size_t Size>
consteval std::array<const char*, Size> Table(const CreditText& credits, const StoryText& story,
                                              size_t firstStoryEntry) {
  std::array<const char*, Size> table{};
  for (size_t i = 0; i < Size; ++i) table[i] = kEmptyLine.data();
  for (size_t i = 0; i < kCreditLineCount; ++i) table[i] = credits[i].data();
  for (size_t i = 0; i < kStoryLineCount; ++i) table[firstStoryEntry + i] = story[i].data();
  return table;
}

}  // namespace prologue_layout
