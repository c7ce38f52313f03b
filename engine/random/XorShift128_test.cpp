#include "engine/random/XorShift128.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace engine {
namespace {

// Golden values computed outside this code base from the written definition.
struct GoldenCase {
  int32_t seed;
  XorShift128::State state;
  std::vector<uint32_t> outputs;
};

const GoldenCase kGolden[] = {
    {0,
     {0x0u, 0x1u, 0x6c078966u, 0x714acb3fu},
     {1900725526u, 1900725046u, 559298752u, 107093222u, 556206921u, 106114856u, 2522056474u, 2160081946u}},
    {1,
     {0x1u, 0x6c078966u, 0x714acb3fu, 0xdbffe6dcu},
     {3690984874u, 2346916618u, 2899782266u, 2285563962u, 2890667570u, 1071936506u, 712313478u, 1972475090u}},
    {12345,
     {0x3039u, 0x7770877eu, 0x3459e2b7u, 0x28cb6134u},
     {692788716u, 3673367756u, 558115199u, 1391799970u, 589364589u, 1622567041u, 1622784569u, 2613184690u}},
    {-1,
     {0xffffffffu, 0x93f8769cu, 0x66c4478du, 0x0695afa2u},
     {110471304u, 1451848272u, 305508131u, 3111582328u, 302830646u, 252329941u, 2969159072u, 3193064701u}},
};

TEST(XorShift128, SeedingAndFirstOutputsMatchGoldenValues) {
  for (const auto& c : kGolden) {
    SCOPED_TRACE(c.seed);
    XorShift128 g(c.seed);
    EXPECT_EQ(g.GetState(), c.state);
    for (uint32_t expected : c.outputs) EXPECT_EQ(g.NextUInt(), expected);
  }
}

TEST(XorShift128, DefaultConstructedIsSeedZero) {
  XorShift128 g;
  EXPECT_EQ(g.GetState(), kGolden[0].state);
}

TEST(XorShift128, ReseedingRestartsTheSequence) {
  XorShift128 g(12345);
  for (int i = 0; i < 10; ++i) g.NextUInt();
  g.InitState(12345);
  EXPECT_EQ(g.NextUInt(), 692788716u);
}

TEST(XorShift128, SavedStateContinuesTheSameSequence) {
  XorShift128 g(12345);
  for (int i = 0; i < 5; ++i) g.NextUInt();
  const XorShift128::State saved = g.GetState();
  EXPECT_EQ(saved, (XorShift128::State{3673367756u, 558115199u, 1391799970u, 589364589u}));

  // Through the JSON-friendly integers and into a fresh generator.
  const auto ints = saved.ToInts();
  const auto restored = XorShift128::State::FromInts(ints);
  ASSERT_TRUE(restored.has_value());
  XorShift128 other(*restored);
  XorShift128 third(99);
  third.SetState(saved);
  for (uint32_t expected : {1622567041u, 1622784569u, 2613184690u}) {
    EXPECT_EQ(g.NextUInt(), expected);
    EXPECT_EQ(other.NextUInt(), expected);
    EXPECT_EQ(third.NextUInt(), expected);
  }
}

TEST(XorShift128, StateIntsAreNonNegativeAndRejectDamage) {
  const XorShift128::State s{0xffffffffu, 0u, 1u, 0x80000000u};
  EXPECT_EQ(s.ToInts(), (std::array<int64_t, 4>{4294967295LL, 0, 1, 2147483648LL}));

  const std::vector<std::vector<int64_t>> bad = {
      {}, {1, 2, 3}, {1, 2, 3, 4, 5}, {-1, 2, 3, 4}, {1, 2, 3, 4294967296LL}, {0, 0, 0, 0},
  };
  for (const auto& v : bad) EXPECT_FALSE(XorShift128::State::FromInts(v).has_value());
}

TEST(XorShift128, IntRangeGoldenValues) {
  XorShift128 g(42);
  for (int expected : {83, 62, 95, 47, 94, 32, 35, 16, 74, 94}) EXPECT_EQ(g.Range(0, 100), expected);
}

TEST(XorShift128, IntRangeFullWidthDoesNotOverflow) {
  XorShift128 g(42);
  for (int expected : {1929387035, 775256314, -447311253, 473324699, -282760254})
    EXPECT_EQ(g.Range(INT_MIN, INT_MAX), expected);
}

TEST(XorShift128, IntRangeReversedIsTheMirror) {
  XorShift128 g(42);
  for (int expected : {-3, -2, 5, 3, -4, -2, 5, -1, -4, 6}) EXPECT_EQ(g.Range(10, -5), expected);

  // (max, min]: the reversed range can give min but never max.
  XorShift128 h(3);
  bool saw_min = false;
  for (int i = 0; i < 200; ++i) {
    const int v = h.Range(1, -1);
    EXPECT_TRUE(v == 0 || v == 1) << v;
    saw_min = saw_min || v == 1;
  }
  EXPECT_TRUE(saw_min);
}

TEST(XorShift128, EqualEndsGiveMinAndStillConsumeOneDraw) {
  XorShift128 g(12345);
  EXPECT_EQ(g.Range(5, 5), 5);
  EXPECT_EQ(g.Range(INT_MIN, INT_MIN), INT_MIN);
  EXPECT_EQ(g.Range(2.5f, 2.5f), 2.5f);
  // Three draws were consumed.
  EXPECT_EQ(g.NextUInt(), 1391799970u);
}

TEST(XorShift128, IntRangeExcludesMax) {
  XorShift128 g(1);
  for (int i = 0; i < 1000; ++i) {
    EXPECT_EQ(g.Range(0, 1), 0);
    const int v = g.Range(-3, 3);
    EXPECT_GE(v, -3);
    EXPECT_LT(v, 3);
  }
}

TEST(XorShift128, FloatGoldenValues) {
  XorShift128 g(7);
  for (float expected :
       {0.4902098774909973f, 0.6752796769142151f, 0.6952192187309265f, 0.3317618668079376f, 0.5353894829750061f})
    EXPECT_EQ(g.Value(), expected);
  XorShift128 h(7);
  for (float expected :
       {2.2795462608337402f, 4.083976745605469f, 4.278387546539307f, 0.7346780300140381f, 2.7200474739074707f})
    EXPECT_EQ(h.Range(-2.5f, 7.25f), expected);
}

TEST(XorShift128, FloatRangeHitsBothEndsExactly) {
  // States whose next output has low 23 bits all 0 (t = 0) and all 1 (t = 1): with w = 0 the
  // output is t ^ (t >> 8) for t = x ^ (x << 11).
  const XorShift128::State zero_t{0u, 1u, 1u, 0u};
  const XorShift128::State one_t{0x4a8c2bu, 1u, 1u, 0u};
  ASSERT_EQ(XorShift128(zero_t).NextUInt() & 0x7FFFFFu, 0u);
  ASSERT_EQ(XorShift128(one_t).NextUInt() & 0x7FFFFFu, 0x7FFFFFu);

  const std::pair<float, float> ranges[] = {
      {-2.5f, 7.25f}, {0.1f, 0.3f}, {-1e30f, 1e30f}, {-3.4e38f, 3.4e38f}, {5.0f, -5.0f}};
  for (auto [lo, hi] : ranges) {
    XorShift128 a(zero_t);
    EXPECT_EQ(a.Range(lo, hi), lo);
    XorShift128 b(one_t);
    EXPECT_EQ(b.Range(lo, hi), hi);
  }
  XorShift128 a(zero_t);
  EXPECT_EQ(a.Value(), 0.0f);
  XorShift128 b(one_t);
  EXPECT_EQ(b.Value(), 1.0f);
}

TEST(XorShift128, FloatRangeStaysInside) {
  XorShift128 g(5);
  for (int i = 0; i < 20000; ++i) {
    const float v = g.Range(0.1f, 0.7f);
    EXPECT_GE(v, 0.1f);
    EXPECT_LE(v, 0.7f);
    const float w = g.Range(3.0f, -1.0f);
    EXPECT_GE(w, -1.0f);
    EXPECT_LE(w, 3.0f);
  }
}

TEST(XorShift128, SeedFromTicksKeepsLowBitsSigned) {
  EXPECT_EQ(XorShift128::SeedFromTicks(0), 0);
  EXPECT_EQ(XorShift128::SeedFromTicks(0x123456789ABCDEF0LL), static_cast<int32_t>(0x9ABCDEF0u));
  EXPECT_LT(XorShift128::SeedFromTicks(0x00000000F0000000LL), 0);
  EXPECT_EQ(XorShift128::SeedFromTicks(-1), -1);
}

}  // namespace
}  // namespace engine
