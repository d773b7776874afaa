// The ending's eight pages of five lines over the ending picture.
#pragma once

#include <array>
#include <cstddef>

inline constexpr int kEndingPages = 8;
inline constexpr int kEndingLinesPerPage = 5;
// Every line is exactly this many bytes, padded with spaces.
inline constexpr size_t kEndingLineBytes = 49;

// Page p, line k is entry 5 p + k.
extern const std::array<const char*, kEndingPages * kEndingLinesPerPage> EndingLines;
// The same pages in English (plain ASCII), line for line.
extern const std::array<const char*, kEndingPages * kEndingLinesPerPage> EnglishEndingLines;
