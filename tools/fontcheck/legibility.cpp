/*
 * Scores each composed syllable against its precomposed glyph and condenses the scores into means
 * and shares. One pass over the syllables composes a cell, counts shared and total ink, takes both
 * shapes and adds to the running sums; the common syllables are then sorted to find the worst.
 * Composition uses the globally loaded fonts, so they must be loaded first.
 */
#include "tools/fontcheck/legibility.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <numeric>

#include "engine/text/compose.h"
#include "engine/text/johab.h"

namespace fontcheck {
namespace {

// Adds up the differences in components and in holes: (3, 1) against (2, 2) gives 2.
int ShapeDistance(const SyllableScore& score) {
  return std::abs(score.ours.components - score.unifont.components) +
         std::abs(score.ours.holes - score.unifont.holes);
}

// An empty group gives 0 instead of a division by zero.
double Share(int part, int whole) { return whole == 0 ? 0.0 : static_cast<double>(part) / whole; }

}  // namespace

// Example: U+C6D0 is s = 6864. 6864 % 588 is 396, which gives vowel 14 and final 4; vowel 14 is
// marked compound, so the answer is true. Final 0 means the syllable has no final.
bool CompoundVowelWithFinal(int s) {
  // Unicode order: 21 vowels of 28 finals each per initial.
  const int vowel = s % 588 / 28, final = s % 28;
  constexpr bool kCompound[21] = {false, false, false, false, false, false, false,
                                  false, false, true,  true,  true,  false, false,
                                  true,  true,  true,  false, false, true,  false};
  return final != 0 && kCompound[vowel];
}

unifont::FullGlyph ComposedCell(int s) {
  const uint16_t code = johab::SyllableCode(johab::kFirstSyllable + static_cast<char32_t>(s));
  uint8_t cell[32];
  ComposeSyllable(static_cast<uint8_t>(code >> 8), static_cast<uint8_t>(code & 0xFF), cell);
  unifont::FullGlyph rows{};
  // Each row is two bytes, the left one in the high half, so bit 15 is the leftmost pixel.
  for (int r = 0; r < 16; ++r) rows[r] = static_cast<uint16_t>(cell[2 * r] << 8 | cell[2 * r + 1]);
  return rows;
}

// The index into precomposed is the syllable number from U+AC00, and common must have an entry for
// each of them.
Legibility MeasureLegibility(const std::vector<unifont::FullGlyph>& precomposed,
                             const std::vector<bool>& common, int worst) {
  Legibility result;
  const int count = static_cast<int>(precomposed.size());
  result.scores.resize(precomposed.size());
  int below = 0, same = 0, commonCount = 0, commonSame = 0, compoundSame = 0;
  int compound = 0;
  double sum = 0, compoundSum = 0;
  for (int s = 0; s < count; ++s) {
    const unifont::FullGlyph ours = ComposedCell(s);
    int both = 0, either = 0;
    for (int r = 0; r < 16; ++r) {
      both += std::popcount(static_cast<unsigned>(ours[r] & precomposed[s][r]));
      either += std::popcount(static_cast<unsigned>(ours[r] | precomposed[s][r]));
    }
    SyllableScore& score = result.scores[s];
    // Two blank cells count as a perfect match. With 40 shared pixels out of 50 inked in either,
    // the score is 0.8, which is not counted as below 0.8.
    score.iou = either == 0 ? 1.0 : static_cast<double>(both) / either;
    score.ours = assets::ShapeOf(ours);
    score.unifont = assets::ShapeOf(precomposed[s]);
    sum += score.iou;
    below += score.iou < 0.8;
    same += score.SameShape();
    if (CompoundVowelWithFinal(s)) ++compound, compoundSum += score.iou;
    // The sums above cover all syllables; what follows covers only the common ones, so this check
    // has to stay between them.
    if (!common[s]) continue;
    ++commonCount;
    commonSame += score.SameShape();
    if (CompoundVowelWithFinal(s)) ++result.commonCompoundCount, compoundSame += score.SameShape();
  }
  result.meanIou = sum / count;
  result.shareBelow08 = Share(below, count);
  result.meanIouCompoundWithFinal = compound ? compoundSum / compound : 0;
  result.meanIouOthers = count > compound ? (sum - compoundSum) / (count - compound) : 0;
  result.sameShapeAll = Share(same, count);
  result.sameShapeCommon = Share(commonSame, commonCount);
  result.sameShapeCommonCompound = Share(compoundSame, result.commonCompoundCount);

  std::vector<int> order;
  for (int s = 0; s < count; ++s)
    if (common[s]) order.push_back(s);
  // Larger shape distance comes first, then smaller overlap. Being stable, the sort leaves full
  // ties in code order, so the list is the same on every run.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const int da = ShapeDistance(result.scores[a]), db = ShapeDistance(result.scores[b]);
    if (da != db) return da > db;
    return result.scores[a].iou < result.scores[b].iou;
  });
  order.resize(std::min<size_t>(order.size(), static_cast<size_t>(worst)));
  result.worstShapes = order;
  return result;
}

}  // namespace fontcheck
