// Which Hangul syllables are the common ones: the 2,350 of KS X 1001, the
// set every Korean text of the time could write.
#pragma once

#include <string>
#include <vector>

namespace fontcheck {

// Per syllable from U+AC00, whether KS X 1001 has it, as the C library's
// EUC-KR converter knows the set. False with a reason when it cannot tell.
bool CommonSyllables(std::vector<bool>& common, std::string& error);

}  // namespace fontcheck
