#include "tools/fontcheck/legibility.h"

#include <algorithm>
#include <bit>
#include <numeric>

#include "engine/text/compose.h"
#include "engine/text/johab.h"

namespace fontcheck {

Legibility MeasureLegibility(const std::vector<unifont::FullGlyph>& precomposed) {
  Legibility result;
  std::vector<double> scores(precomposed.size());
  int below = 0, belowOutside = 0, outside = 0;
  for (size_t s = 0; s < precomposed.size(); ++s) {
    const uint16_t code = johab::SyllableCode(johab::kFirstSyllable + static_cast<char32_t>(s));
    uint8_t cell[32];
    ComposeSyllable(static_cast<uint8_t>(code >> 8), static_cast<uint8_t>(code & 0xFF), cell);
    int both = 0, either = 0;
    for (int r = 0; r < 16; ++r) {
      const unsigned composed = static_cast<unsigned>(cell[2 * r] << 8 | cell[2 * r + 1]);
      const unsigned wanted = precomposed[s][r];
      both += std::popcount(composed & wanted);
      either += std::popcount(composed | wanted);
    }
    scores[s] = either == 0 ? 1.0 : static_cast<double>(both) / either;
    if (scores[s] < 0.8) ++below;
    const int medial = static_cast<int>(s) % 588 / 28, final = static_cast<int>(s) % 28;
    if (final == 0 || medial < 14 || medial > 16) {
      ++outside;
      if (scores[s] < 0.8) ++belowOutside;
    }
  }
  result.meanIou = std::accumulate(scores.begin(), scores.end(), 0.0) / scores.size();
  result.shareBelow08 = static_cast<double>(below) / scores.size();
  result.shareBelow08OutsideWoGroup = static_cast<double>(belowOutside) / outside;
  std::vector<int> order(scores.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return scores[a] < scores[b]; });
  result.worst.assign(order.begin(), order.begin() + std::min<size_t>(8, order.size()));
  return result;
}

}  // namespace fontcheck
