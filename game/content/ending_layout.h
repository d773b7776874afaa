// How an ending line is laid out, shared by every language's table: each
// line is padded with spaces to 49 bytes, and a line that does not fit stops
// the build.
#pragma once

#include "game/content/ending_text.h"
#include "game/content/text_limits.h"

namespace ending_layout {

// A line set `lead` spaces in.
template <johab::Utf8Literal text, size_t lead>
constexpr const char* At = text_limits::kPadded<text, lead, kEndingLineBytes>.data();

// A line centred on the 49 columns.
template <johab::Utf8Literal text>
constexpr const char* Centred =
    text_limits::kPadded<text, (kEndingLineBytes - (kJohabBytes<text>.size() - 1)) / 2,
                         kEndingLineBytes>.data();

inline constexpr const char* kEmpty = At<"", 0>;

}  // namespace ending_layout
