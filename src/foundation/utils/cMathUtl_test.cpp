/*
 * Checks segment projection and curve evaluation against values worked out by hand, including
 * degenerate segments and parameters close to 0 and 1.
 */
#include "foundation/utils/cMathUtl.h"

#include <gtest/gtest.h>

using engine::Vector3;

namespace {

TEST(cMathUtlTest, NearestPointIsClampedToTheSegment) {
  const Vector3 a{0, 0, 0};
  const Vector3 b{10, 0, 0};
  EXPECT_EQ(cMathUtl::NearestPointOnLine({5, 3, 0}, a, b), (Vector3{5, 0, 0}));
  // The projection lands at -4, before the start, and is clamped to 0; the next case clamps 14 to
  // 10.
  EXPECT_EQ(cMathUtl::NearestPointOnLine({-4, 1, 0}, a, b), a);
  EXPECT_EQ(cMathUtl::NearestPointOnLine({14, 1, 0}, a, b), b);
  EXPECT_FLOAT_EQ(cMathUtl::SqrDistanceToLine({5, 3, 0}, a, {1, 0, 0}, 10.f), 9.f);
}

TEST(cMathUtlTest, ZeroLengthSegmentGivesItsStart) {
  const Vector3 start{2, 3, 0};
  EXPECT_EQ(cMathUtl::NearestPointOnLine({9, 9, 0}, start, start), start);
  EXPECT_EQ(cMathUtl::NearestPointOnLine({9, 9, 0}, start, {0, 0, 0}, 0.f), start);
  // With no length the distance is taken to the start: 7 - 3 = 4, squared 16.
  EXPECT_FLOAT_EQ(cMathUtl::SqrDistanceToLine({2, 7, 0}, start, {0, 0, 0}, 0.f), 16.f);
}

TEST(cMathUtlTest, BezierEndsSnapOnlyWhenApproximatelyEqual) {
  const Vector3 s{0, 0, 0};
  const Vector3 c1{0, 10, 0};
  const Vector3 c2{10, 10, 0};
  const Vector3 e{10, 0, 0};
  EXPECT_EQ(cMathUtl::CubicBezier(s, c1, c2, e, 0.9999995f), e);
  EXPECT_EQ(cMathUtl::CubicBezier(s, c1, c2, e, 0.f), s);
  const Vector3 nearStart = cMathUtl::CubicBezier(s, c1, c2, e, 0.0000001f);
  EXPECT_GT(nearStart.y, 0.f) << "a small t is evaluated, not snapped";
  // The weights at 0.5 are 1/8, 3/8, 3/8 and 1/8, so y is 10 * 6/8 = 7.5.
  EXPECT_EQ(cMathUtl::CubicBezier(s, c1, c2, e, 0.5f), (Vector3{5, 7.5f, 0}));
}

}  // namespace
