/*
 * Checks curve values at, between and beyond the keys, the answer of an empty curve, and the
 * ordering done by AddKey.
 */
#include "engine/anim/AnimationCurve.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(AnimationCurveTest, ALinearCurveIsAStraightLineAndHoldsItsEnds) {
  const AnimationCurve c = AnimationCurve::Linear(0.f, 0.f, 2.f, 4.f);
  struct Case {
    float t, expected;
  };
  // The times -1 and 3 lie outside the keys and hold the end values 0 and 4.
  for (const Case& k :
       {Case{-1.f, 0.f}, Case{0.f, 0.f}, Case{0.5f, 1.f}, Case{1.f, 2.f}, Case{1.5f, 3.f}, Case{2.f, 4.f}, Case{3.f, 4.f}}) {
    EXPECT_NEAR(c.Evaluate(k.t), k.expected, 1e-5f) << "t=" << k.t;
  }
}

TEST(AnimationCurveTest, FlatTangentsEaseInAndOutAndNoKeysAnswerZero) {
  const AnimationCurve eased({{0.f, 0.f, 0.f, 0.f}, {1.f, 1.f, 0.f, 0.f}});
  EXPECT_NEAR(eased.Evaluate(0.5f), 0.5f, 1e-6f);
  // With flat tangents this curve is 3s^2 - 2s^3, so 0.1 gives 0.028 and 0.9 gives 0.972.
  EXPECT_LT(eased.Evaluate(0.1f), 0.1f);  // slow start
  EXPECT_GT(eased.Evaluate(0.9f), 0.9f);  // slow end
  EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.f);
  AnimationCurve added;
  added.AddKey({1.f, 5.f});
  EXPECT_EQ(added.AddKey({0.f, 3.f}), 0);  // kept in time order
  EXPECT_EQ(added.keys()[1].value, 5.f);
  EXPECT_EQ(AnimationCurve::Constant(0.f, 1.f, 7.f).Evaluate(0.4f), 7.f);
}

}  // namespace
}  // namespace engine
