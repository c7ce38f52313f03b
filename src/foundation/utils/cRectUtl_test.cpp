/*
 * Checks the rectangle helpers against rectangles whose y axis points up, so the top edge is yMax.
 * The cases cover anchor points, scaling about the centre and the removal of an offset.
 */
#include "foundation/utils/cRectUtl.h"

#include <gtest/gtest.h>

#include "foundation/utils/cRectOffsetUtl.h"

namespace {

TEST(cRectUtlTest, TextAnchorsPickCornersAndMiddles) {
  const engine::Rect rect(0, 0, 10, 20);
  // Anchors run in rows of three from the top left: 5 is row 1, column 2.
  EXPECT_EQ(cRectUtl::GetPointByTextAnchor(rect, 5), (engine::Vector2{10, 10}));
  EXPECT_EQ(cRectUtl::GetPointByTextAnchor(rect, 0), (engine::Vector2{0, 20}));
  EXPECT_EQ(cRectUtl::GetPointByTextAnchor(rect, 7), (engine::Vector2{5, 0}));
  // Input outside 0..1 ends on the edge.
  EXPECT_EQ(cRectUtl::NormalizedToPoint(rect, {2.f, -1.f}), (engine::Vector2{10, 0}));
}

TEST(cRectUtlTest, ScaleKeepsTheCentre) {
  engine::Rect rect(0, 0, 10, 20);
  cRectUtl::ScaleFromCenter(rect, {2.f, 0.5f});
  // Centre (5, 10) stays: x = 5 - 20 / 2, y = 10 - 10 / 2.
  EXPECT_EQ(rect, engine::Rect(-5, 5, 20, 10));
}

TEST(cRectUtlTest, OffsetShrinksForAnUpwardYAxis) {
  const engine::RectOffset offset{10, 5, 2, 3};
  const engine::Rect shrunk = cRectOffsetUtl::RemoveForUGUI(offset, engine::Rect(0, 0, 100, 50));
  EXPECT_EQ(shrunk.xMin(), 10.f);
  EXPECT_EQ(shrunk.xMax(), 95.f);
  EXPECT_EQ(shrunk.yMin(), 3.f);
  EXPECT_EQ(shrunk.yMax(), 48.f);
  EXPECT_EQ(cRectOffsetUtl::RemoveForUGUI(cRectOffsetUtl::ZeroOffset, shrunk), shrunk);
}

}  // namespace
