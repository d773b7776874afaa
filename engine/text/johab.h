// Korean text is written in the source as UTF-8 and stored in the program
// as Johab bytes, the encoding the fonts are drawn from. The conversion runs
// at compile time:
//
//   constexpr const char* line = JohabText<"세린, 가자.">;  // static storage
//   constexpr auto bytes = "데 코"_johab;                  // std::array<char, N>
//
// Only Hangul syllables (U+AC00..U+D7A3) and ASCII are accepted; any other
// character, or malformed UTF-8, stops the build.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace johab {

// Why a conversion failed; kOk when it did not.
enum class Error { kOk, kMalformedUtf8, kUnsupportedCharacter, kOutputFull };

struct Result {
  Error error = Error::kOk;
  size_t length = 0;  // bytes written (or needed), without a terminating zero
  size_t badOffset = 0;  // where in the input the error was found
};

// Johab codes of the jamo in Unicode order (initial, medial, final).
inline constexpr uint8_t kInitialCodes[19] = {2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                              12, 13, 14, 15, 16, 17, 18, 19, 20};
inline constexpr uint8_t kMedialCodes[21] = {3,  4,  5,  6,  7,  10, 11, 12, 13, 14, 15,
                                             18, 19, 20, 21, 22, 23, 26, 27, 28, 29};
// Index 0 is "no final": the fill code 1.
inline constexpr uint8_t kFinalCodes[28] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                            11, 12, 13, 14, 15, 16, 17, 19, 20, 21,
                                            22, 23, 24, 25, 26, 27, 28, 29};

inline constexpr char32_t kFirstSyllable = 0xAC00;
inline constexpr char32_t kLastSyllable = 0xD7A3;

// The 16-bit Johab code of a precomposed syllable (U+AC00..U+D7A3).
constexpr uint16_t SyllableCode(char32_t syllable) {
  const unsigned index = static_cast<unsigned>(syllable - kFirstSyllable);
  const unsigned initial = index / 588, medial = index % 588 / 28, final = index % 28;
  return static_cast<uint16_t>(0x8000 | kInitialCodes[initial] << 10 |
                               kMedialCodes[medial] << 5 | kFinalCodes[final]);
}

// The precomposed syllable of a Johab code; false when the code is not one
// (a fill code, a lone jamo, no syllable mark).
constexpr bool SyllableOf(uint16_t code, char32_t& syllable) {
  if (!(code & 0x8000)) return false;
  const unsigned initialCode = code >> 10 & 31, medialCode = code >> 5 & 31, finalCode = code & 31;
  int initial = -1, medial = -1, final = -1;
  for (int i = 0; i < 19; ++i) initial = kInitialCodes[i] == initialCode ? i : initial;
  for (int i = 0; i < 21; ++i) medial = kMedialCodes[i] == medialCode ? i : medial;
  for (int i = 0; i < 28; ++i) final = kFinalCodes[i] == finalCode ? i : final;
  if (initial < 0 || medial < 0 || final < 0) return false;
  syllable = kFirstSyllable + static_cast<char32_t>((initial * 21 + medial) * 28 + final);
  return true;
}

// Decodes one UTF-8 character at text[at]; 0 bytes used means malformed.
constexpr size_t DecodeUtf8(const char* text, size_t size, size_t at, char32_t& out) {
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  const uint8_t lead = byte(at);
  size_t count = 0;
  char32_t value = 0;
  if (lead < 0x80) {
    out = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    count = 2, value = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    count = 3, value = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    count = 4, value = lead & 0x07;
  } else {
    return 0;
  }
  if (size - at < count) return 0;
  for (size_t i = 1; i < count; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    value = value << 6 | (byte(at + i) & 0x3F);
  }
  // Overlong forms are refused like any other malformed sequence.
  constexpr char32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < kSmallest[count]) return 0;
  out = value;
  return count;
}

// Converts size bytes of UTF-8 into Johab. Writes at most capacity bytes to
// out (out may be null to measure); no terminating zero is written.
constexpr Result Convert(const char* utf8, size_t size, char* out, size_t capacity) {
  Result result;
  for (size_t at = 0; at < size;) {
    char32_t character = 0;
    const size_t used = DecodeUtf8(utf8, size, at, character);
    if (used == 0) return {Error::kMalformedUtf8, result.length, at};
    size_t bytes = 0;
    char encoded[2] = {};
    if (character < 0x80) {
      encoded[0] = static_cast<char>(character);
      bytes = 1;
    } else if (character >= kFirstSyllable && character <= kLastSyllable) {
      const uint16_t code = SyllableCode(character);
      encoded[0] = static_cast<char>(code >> 8);
      encoded[1] = static_cast<char>(code & 0xFF);
      bytes = 2;
    } else {
      return {Error::kUnsupportedCharacter, result.length, at};
    }
    if (out) {
      if (capacity - result.length < bytes) return {Error::kOutputFull, result.length, at};
      for (size_t i = 0; i < bytes; ++i) out[result.length + i] = encoded[i];
    }
    result.length += bytes;
    at += used;
  }
  return result;
}

// A string literal as a template argument.
template <size_t N>
struct Utf8Literal {
  char text[N] = {};
  consteval Utf8Literal(const char (&literal)[N]) {
    for (size_t i = 0; i < N; ++i) text[i] = literal[i];
  }
  constexpr size_t size() const { return N - 1; }  // without the zero
};

// Not constexpr on purpose: reaching it during constant evaluation makes the
// build fail, and its name says why.
void TextHoldsCharacterThatIsNeitherAsciiNorAHangulSyllable();
void TextIsNotValidUtf8();

template <Utf8Literal source>
consteval auto Encode() {
  constexpr Result measured = Convert(source.text, source.size(), nullptr, 0);
  if constexpr (measured.error == Error::kMalformedUtf8) {
    TextIsNotValidUtf8();
  } else if constexpr (measured.error != Error::kOk) {
    TextHoldsCharacterThatIsNeitherAsciiNorAHangulSyllable();
  }
  std::array<char, measured.length + 1> bytes{};  // ends in a zero
  Convert(source.text, source.size(), bytes.data(), measured.length);
  return bytes;
}

}  // namespace johab

// Johab bytes of a UTF-8 literal with a terminating zero, as a value.
template <johab::Utf8Literal source>
consteval auto operator""_johab() {
  return johab::Encode<source>();
}

// The same bytes in static storage, so tables can hold plain pointers.
template <johab::Utf8Literal source>
inline constexpr auto kJohabBytes = johab::Encode<source>();
template <johab::Utf8Literal source>
inline constexpr const char* JohabText = kJohabBytes<source>.data();
