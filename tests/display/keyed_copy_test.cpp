// The keyed row copy: the SSE2, AVX2 and AVX-512 forms against a one-pixel-at-a-time
// reference, on every narrow width, at every alignment of both rows, with
// black at the ends; and BltFast's copies of whole screen-wide surfaces.
#include "engine/platform/keyed_copy.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "engine/platform/cpu_features.h"
#include "engine/platform/surface.h"

namespace {

using KeyedCopy = void (*)(uint16_t*, int, const uint16_t*, int, int, int);

void ReferenceKeyedCopy(uint16_t* dst, int dstPitch, const uint16_t* src, int srcPitch, int width,
                        int height) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (src[y * srcPitch + x] != 0) dst[y * dstPitch + x] = src[y * srcPitch + x];
    }
  }
}

// Source pixels: black at both ends of each row, runs of black and colour
// between (some exactly a vector long), and pixels whose only set bit is
// high or low, which a compare of the wrong width would take for black.
uint16_t SourcePixel(int x, int y, int width) {
  if (x == 0 || x == width - 1) return 0;
  const int run = (x + 3 * y) % 37;
  if (run < 8) return 0;
  if (run < 24)
    return static_cast<uint16_t>(0x0100 * ((x + y) % 3 == 0) + (x * 7 + y) % 2 +
                                 0x8000 * (x % 5 == 0));
  return static_cast<uint16_t>(0x1000 + x * 31 + y);
}

struct Form {
  const char* name;
  KeyedCopy copy;
  bool available;
};

void PrintTo(const Form& form, std::ostream* out) { *out << form.name; }

class KeyedCopyTest : public testing::TestWithParam<Form> {};

TEST_P(KeyedCopyTest, WritesWhatThePixelByPixelCopyWrites) {
  const Form form = GetParam();
  if (!form.available) GTEST_SKIP() << "this processor has no " << form.name;
  constexpr int kRows = 3, kPitch = 80;
  for (int width = 0; width <= 40; ++width) {
    for (int srcOffset = 0; srcOffset < 17; ++srcOffset) {
      for (int dstOffset : {0, 1, 3, 8, 15, 16}) {
        std::vector<uint16_t> src(kPitch * kRows + 32, 0x7777);  // no black outside the rows
        for (int y = 0; y < kRows; ++y)
          for (int x = 0; x < width; ++x)
            src[srcOffset + y * kPitch + x] = SourcePixel(x, y, width);
        std::vector<uint16_t> expected(kPitch * kRows + 32);
        for (size_t i = 0; i < expected.size(); ++i)
          expected[i] = static_cast<uint16_t>(0xA000 + i);
        std::vector<uint16_t> actual = expected;
        ReferenceKeyedCopy(expected.data() + dstOffset, kPitch, src.data() + srcOffset, kPitch,
                           width, kRows);
        form.copy(actual.data() + dstOffset, kPitch, src.data() + srcOffset, kPitch, width, kRows);
        ASSERT_EQ(actual, expected) << form.name << " width " << width << " source offset "
                                    << srcOffset << " destination offset " << dstOffset;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryForm, KeyedCopyTest,
    testing::Values(Form{"SSE2", platform::CopyRowsKeyedSse2, true},
                    Form{"AVX2", platform::CopyRowsKeyedAvx2, platform::CpuHasAvx2()},
                    Form{"AVX512", platform::CopyRowsKeyedAvx512, platform::CpuHasAvx512BwVl()}),
    [](const testing::TestParamInfo<Form>& info) { return info.param.name; });

// Each processor runs a form it has: a form it lacks would end the program
// on its first copy (an illegal instruction).
TEST(KeyedCopyDispatchTest, EveryCombinationOfFeaturesGetsAFormItCanRun) {
  struct Case {
    bool avx2, avx512;
    KeyedCopy form;
    const char* name;
  } cases[] = {
      {false, false, platform::CopyRowsKeyedSse2, "SSE2"},
      {true, false, platform::CopyRowsKeyedAvx2, "AVX2"},
      {false, true, platform::CopyRowsKeyedSse2, "SSE2"},  // AVX-512 reported without AVX2
      {true, true, platform::CopyRowsKeyedAvx512, "AVX512"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::KeyedRowCopyFor(c.avx2, c.avx512), c.form)
        << "AVX2 " << c.avx2 << ", AVX-512 " << c.avx512 << ": " << c.name << " expected";
  }
}

// A copy of whole rows between surfaces as wide as the rectangle: every
// pixel of the rectangle arrives, the rows below it stay.
TEST(BltFastTest, ScreenWideCopiesKeepTheRowsOutsideTheRectangle) {
  for (const bool keyed : {false, true}) {
    auto src = platform::NewSurface(64, 6);
    auto dst = platform::NewSurface(64, 8);
    src->sourceKey = true;
    for (size_t i = 0; i < src->pixels.size(); ++i)
      src->pixels[i] = static_cast<uint16_t>(i % 3 ? i : 0);
    for (auto& p : dst->pixels) p = 0x5555;
    ASSERT_EQ(platform::BltFast(*dst, 0, 1, *src, platform::Rect{0, 2, 64, 5}, keyed),
              platform::SurfaceResult::kOk);
    const int dp = dst->pitch / 2, sp = src->pitch / 2;
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 64; ++x) {
        const bool inside = y >= 1 && y <= 3;
        const uint16_t from = inside ? src->pixels[(y + 1) * sp + x] : 0;
        const uint16_t want = (!inside || (keyed && from == 0)) ? 0x5555 : from;
        ASSERT_EQ(dst->pixels[y * dp + x], want) << "keyed " << keyed << " at " << x << "," << y;
      }
    }
  }
}

// Copies go between two surfaces: one onto itself, where the rectangles may
// overlap, is refused and changes nothing.
TEST(BltFastTest, ASurfaceOntoItselfIsRefusedAndLeftAsItWas) {
  for (const bool keyed : {false, true}) {
    auto surface = platform::NewSurface(32, 8);
    surface->sourceKey = true;
    for (size_t i = 0; i < surface->pixels.size(); ++i)
      surface->pixels[i] = static_cast<uint16_t>(i % 5 ? 0x100 + i : 0);
    const std::vector<uint16_t> before = surface->pixels;
    EXPECT_EQ(platform::BltFast(*surface, 2, 1, *surface, platform::Rect{0, 0, 24, 6}, keyed),
              platform::SurfaceResult::kInvalidParams)
        << "keyed " << keyed;
    EXPECT_EQ(surface->pixels, before) << "keyed " << keyed;
  }
}

}  // namespace
