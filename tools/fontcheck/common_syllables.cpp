/*
 * Builds the table of common syllables by asking iconv, for each Hangul code point in turn,
 * whether EUC-KR can encode it. A syllable counts as common when the conversion succeeds and
 * yields exactly two bytes. The total is then checked, so a converter that knows a different set
 * is reported instead of skewing the figures.
 */
#include "tools/fontcheck/common_syllables.h"

#include <iconv.h>

#include "tools/assets/fonts/unifont_reader.h"

namespace fontcheck {

bool CommonSyllables(std::vector<bool>& common, std::string& error) {
  iconv_t converter = iconv_open("EUC-KR", "UTF-32LE");
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    error = "the C library has no EUC-KR converter";
    return false;
  }
  common.assign(unifont::kSyllableCount, false);
  int count = 0;
  for (int s = 0; s < unifont::kSyllableCount; ++s) {
    const char32_t code = 0xAC00 + static_cast<char32_t>(s);
    // UTF-32LE wants the low byte first: U+AC00 becomes 00 AC 00 00. The upper two bytes stay zero
    // because Hangul syllables lie below U+10000.
    char in[4] = {static_cast<char>(code & 0xFF), static_cast<char>(code >> 8 & 0xFF), 0, 0};
    char out[8];
    char* inPtr = in;
    char* outPtr = out;
    size_t inLeft = sizeof in, outLeft = sizeof out;
    // Puts the converter back in its initial state, so a failed syllable cannot affect the next
    // one.
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    common[s] = iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1) &&
                outPtr - out == 2;
    count += common[s];
  }
  iconv_close(converter);
  // On this failure the table is already filled, so callers must go by the return value.
  if (count != 2350) {
    error = "the EUC-KR converter knows " + std::to_string(count) + " syllables, not 2350";
    return false;
  }
  return true;
}

}  // namespace fontcheck
