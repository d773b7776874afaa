/*
 * Loads a hex file into memory, inflating it if it is compressed, and turns it line by line into
 * half-width glyphs and Hangul syllables. Read drives the work: ReadWholeFile fills one string,
 * TakeLine parses views into it and stores the glyphs, and a last pass checks that no syllable is
 * absent. Half-width glyphs may be absent. The first failure ends the read with a reason in error.
 */
#include "tools/assets/fonts/unifont_reader.h"

#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace unifont {
namespace {

// Unifont's hex files are a few megabytes; anything far beyond is not one.
constexpr size_t kMaxFileBytes = 64u << 20;
constexpr size_t kMaxLineBytes = 8 + 1 + 128;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool ParseHex(std::string_view text, std::vector<uint8_t>& bytes) {
  if (text.size() % 2 != 0) return false;
  bytes.clear();
  for (size_t i = 0; i < text.size(); i += 2) {
    const int high = HexDigit(text[i]), low = HexDigit(text[i + 1]);
    if (high < 0 || low < 0) return false;
    bytes.push_back(static_cast<uint8_t>(high << 4 | low));
  }
  return true;
}

bool ReadWholeFile(const std::string& path, std::string& contents, std::string& error) {
  gzFile file = gzopen(path.c_str(), "rb");  // reads plain files as they are
  if (!file) {
    error = "cannot open " + path;
    return false;
  }
  contents.clear();
  char chunk[1 << 16];
  for (;;) {
    const int got = gzread(file, chunk, sizeof chunk);
    if (got < 0) {
      error = "cannot read " + path;
      gzclose(file);
      return false;
    }
    if (got == 0) break;
    // Checked before appending and on inflated bytes, so a small compressed file cannot grow the
    // string past the limit.
    if (contents.size() + static_cast<size_t>(got) > kMaxFileBytes) {
      error = path + " is larger than any Unifont file";
      gzclose(file);
      return false;
    }
    contents.append(chunk, static_cast<size_t>(got));
  }
  gzclose(file);
  return true;
}

// True also for lines that store nothing: blanks, # lines and code points outside both ranges.
// False ends the whole read.
bool TakeLine(std::string_view line, Glyphs& glyphs, std::vector<bool>& seen, std::string& error) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.empty() || line.front() == '#') return true;
  const size_t colon = line.find(':');
  // At most eight digits before the colon keep the code point within 32 bits. This runs before the
  // range test, so an overlong line fails even for a code point that would be skipped.
  if (line.size() > kMaxLineBytes || colon == std::string_view::npos || colon == 0 || colon > 8) {
    error = "malformed line \"" + std::string(line.substr(0, 40)) + "\"";
    return false;
  }
  uint32_t code = 0;
  for (char c : line.substr(0, colon)) {
    const int digit = HexDigit(c);
    if (digit < 0) {
      error = "malformed code point in \"" + std::string(line.substr(0, 40)) + "\"";
      return false;
    }
    code = code << 4 | static_cast<uint32_t>(digit);
  }
  const bool half = code < 256;
  const bool syllable = code >= 0xAC00 && code < 0xAC00 + kSyllableCount;
  if (!half && !syllable) return true;
  std::vector<uint8_t> bytes;
  if (!ParseHex(line.substr(colon + 1), bytes) || (bytes.size() != 16 && bytes.size() != 32)) {
    error = "malformed glyph of U+" + std::string(line.substr(0, colon));
    return false;
  }
  if (half) {
    // Control characters are drawn 16 wide in Unifont; they stay blank here.
    if (bytes.size() != 16) return true;
    std::copy(bytes.begin(), bytes.end(), glyphs.half[code].begin());
    glyphs.hasHalf[code] = true;
    return true;
  }
  if (bytes.size() != 32) {
    error = "the Hangul syllable U+" + std::string(line.substr(0, colon)) + " is not 16 x 16";
    return false;
  }
  FullGlyph& glyph = glyphs.syllables[code - 0xAC00];
  // The first byte of each pair is the left half: 01 80 becomes 0x0180, which inks columns 7 and
  // 8.
  for (int r = 0; r < 16; ++r)
    glyph[r] = static_cast<uint16_t>(bytes[2 * r] << 8 | bytes[2 * r + 1]);
  // Indexed like the glyphs, so U+AC01 marks entry 1. A repeated code point overwrites the earlier
  // glyph.
  seen[code - 0xAC00] = true;
  return true;
}

}  // namespace

std::string DefaultPath() {
  // A variable set to an empty string counts as unset.
  if (const char* chosen = std::getenv("TARVOLA_UNIFONT"); chosen && *chosen) return chosen;
  for (const char* candidate :
       {"/usr/share/unifont/unifont.hex.gz", "/usr/share/unifont/unifont.hex"}) {
    if (std::filesystem::exists(candidate)) return candidate;
  }
  return "/usr/share/unifont/unifont.hex.gz";
}

bool Read(const std::string& path, Glyphs& glyphs, std::string& error) {
  std::string contents;
  if (!ReadWholeFile(path, contents, error)) return false;
  // Old contents go only once the file has been read; a later failure leaves glyphs partly filled.
  glyphs = Glyphs{};
  glyphs.syllables.assign(kSyllableCount, FullGlyph{});
  std::vector<bool> seen(kSyllableCount, false);
  std::string_view rest(contents);
  while (!rest.empty()) {
    const size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    if (!TakeLine(line, glyphs, seen, error)) {
      error = path + ": " + error;
      return false;
    }
    // Without a final newline, end is npos: the line above took all that remained, and the empty
    // view ends the loop.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  for (int i = 0; i < kSyllableCount; ++i) {
    if (!seen[i]) {
      error = path + ": has no glyph for the Hangul syllable number " + std::to_string(i);
      return false;
    }
  }
  return true;
}

}  // namespace unifont
