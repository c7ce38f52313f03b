/*
 * Takes one line through defaults, edits, rejected indices, resizing and cloning, each step
 * building on the state before it.
 */
#include "engine/tween/LineRenderer.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"

namespace engine {
namespace {

TEST(LineRendererTest, KeepsPointsWidthsAndColoursAndRejectsBadIndices) {
  testing::World world;
  auto line = GameObject::Create("Beam")->AddComponent<LineRenderer>();
  EXPECT_EQ(line->positionCount(), 2);
  line->SetPosition(0, {1, 2, 0});
  line->SetPosition(1, {3, 4, 0});
  line->SetStartWidth(0.2f);
  line->SetEndColor(Color::red());
  EXPECT_EQ(line->GetPosition(1), (Vector3{3, 4, 0}));
  EXPECT_FLOAT_EQ(line->startWidth(), 0.2f);
  EXPECT_EQ(line->endColor(), Color::red());

  // Two points make 0 and 1 the valid indices, so 2 is refused.
  line->SetPosition(2, {9, 9, 9});
  EXPECT_EQ(line->GetPosition(2), Vector3{});
  EXPECT_TRUE(world.HasLog(LogType::Error, "out of range"));
  line->SetPositionCount(3);
  EXPECT_EQ(line->GetPosition(0), (Vector3{1, 2, 0}));
  EXPECT_EQ(line->GetPosition(2), Vector3{});
  line->SetPositionCount(-4);
  EXPECT_EQ(line->positionCount(), 0);

  auto copy = Instantiate(line);
  ASSERT_TRUE(copy);
  // The line has no points left by now, so a width that differs from the default of 1 shows the
  // values were copied.
  EXPECT_FLOAT_EQ(copy->startWidth(), 0.2f);
}

}  // namespace
}  // namespace engine
