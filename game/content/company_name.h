// The makers' name: the logo clip draws it (the mark large, the rest under
// it) and both credits, prologue and ending, print it whole.
#pragma once

#include <string_view>

inline constexpr std::string_view kCompanyMark = "QUORATH";
inline constexpr std::string_view kCompanyWorks = "INTERACTIVE WORKS";
inline constexpr std::string_view kCompanyName = "QUORATH INTERACTIVE WORKS";
static_assert(kCompanyName.substr(0, kCompanyMark.size()) == kCompanyMark &&
                  kCompanyName.substr(kCompanyMark.size() + 1) == kCompanyWorks,
              "the company's name is its mark and the words under it");
