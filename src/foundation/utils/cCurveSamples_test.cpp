/*
 * Samples simple curves through Sampling and checks the times that NormalizedDistanceToTime reads
 * back from the table, including fractions outside 0 to 1, a path that never moves and a single
 * sample.
 */
#include "foundation/utils/cCurveSamples.h"

#include <gtest/gtest.h>

#include <functional>

using engine::Vector3;

namespace {

using Curve = std::function<Vector3(float, const int&)>;

TEST(cCurveSamplesTest, EvenCurveMapsDistanceToTheSameTime) {
  cCurveSamples samples;
  samples.Sampling<int>(0, Curve([](float t, const int&) { return Vector3{t * 10.f, 0, 0}; }), 20);
  EXPECT_EQ(samples.Points.size(), 20u);
  EXPECT_FLOAT_EQ(samples.TotalLength, 10.f);
  EXPECT_NEAR(samples.NormalizedDistanceToTime(0.5f), 0.5f, 1e-5f);
  EXPECT_EQ(samples.NormalizedDistanceToTime(-1.f), 0.f);
  EXPECT_EQ(samples.NormalizedDistanceToTime(2.f), 1.f);
}

TEST(cCurveSamplesTest, FrontLoadedCurveReachesHalfLengthEarly) {
  cCurveSamples samples;
  // sqrt-like: most of the length is covered early in t.
  samples.Sampling<int>(0, Curve([](float t, const int&) { return Vector3{(2.f - t) * t * 10.f, 0, 0}; }), 20);
  // x is 10 * (2t - t * t), so half the length, 5, is reached near t = 0.29.
  EXPECT_LT(samples.NormalizedDistanceToTime(0.5f), 0.5f);
}

TEST(cCurveSamplesTest, ZeroLengthPathGivesItsStart) {
  cCurveSamples samples;
  samples.Sampling<int>(0, Curve([](float, const int&) { return Vector3{3, 3, 0}; }), 10);
  EXPECT_EQ(samples.TotalLength, 0.f);
  EXPECT_EQ(samples.NormalizedDistanceToTime(0.5f), 0.f);
  cCurveSamples single;
  single.Sampling<int>(0, Curve([](float, const int&) { return Vector3{1, 1, 0}; }), 1);
  EXPECT_EQ(single.DeltaTime, 0.f);
  // One sample leaves a table of one entry, so the size check answers 1; the ten-sample path above
  // passes that check and gets 0.
  EXPECT_EQ(single.NormalizedDistanceToTime(0.5f), 1.f);
}

}  // namespace
