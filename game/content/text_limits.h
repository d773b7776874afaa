// Literals for the text tables: Korean written as UTF-8, stored as Johab,
// with the build refusing a line longer than its table allows.
//
//   "세린, 가자."_talk     a talk-box line, at most 45 bytes
//   "지갑을 찾았다."_message  a scene message, at most 44 bytes
#pragma once

#include <array>
#include <cstddef>

#include "engine/text/johab.h"

namespace text_limits {

template <johab::Utf8Literal source, size_t limit>
consteval const char* Checked() {
  static_assert(kJohabBytes<source>.size() - 1 <= limit, "text line longer than its table allows");
  return kJohabBytes<source>.data();
}

// A line of exactly `width` bytes: `lead` spaces, the text, spaces to the end.
template <johab::Utf8Literal source, size_t lead, size_t width>
consteval std::array<char, width + 1> Padded() {
  constexpr auto& bytes = kJohabBytes<source>;
  static_assert(lead + bytes.size() - 1 <= width, "text line longer than its table allows");
  std::array<char, width + 1> line{};
  for (size_t i = 0; i < width; ++i) line[i] = ' ';
  for (size_t i = 0; i + 1 < bytes.size(); ++i) line[lead + i] = bytes[i];
  line[width] = '\0';
  return line;
}

template <johab::Utf8Literal source, size_t lead, size_t width>
inline constexpr auto kPadded = Padded<source, lead, width>();

}  // namespace text_limits

template <johab::Utf8Literal source>
consteval const char* operator""_talk() {
  return text_limits::Checked<source, 45>();
}

template <johab::Utf8Literal source>
consteval const char* operator""_message() {
  return text_limits::Checked<source, 44>();
}
