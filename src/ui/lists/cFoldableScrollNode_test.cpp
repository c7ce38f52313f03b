/*
 * Checks the fold's timing and notices by stepping a test world in frames of 1/100 s, and the
 * parent link when a child moves or its parent goes. The fixture counts the notices of its node,
 * so a jump can be told from a change that was not announced.
 */
#include "ui/lists/cFoldableScrollNode.h"

#include <gtest/gtest.h>

#include "engine/testing/World.h"

namespace {

class FoldTestNode : public cHierarchyScrollNode {
 public:
  FoldTestNode() : cHierarchyScrollNode({100.f, 50.f}) {}
  bool IsExclude() const override { return false; }
};

struct FoldTest : ::testing::Test {
  engine::testing::World world;
  FoldTestNode node;
  int notices = 0;
  void SetUp() override {
    node.OnFoldProgressChange.Add([this] { ++notices; });
  }
  // Frames of 1/100 s until the progress reaches target.
  float SecondsUntil(float target) {
    // The cap of 1000 frames, 10 s, ends the loop if the progress does not arrive. The exact
    // comparison needs the tween to end on the target value itself.
    int frames = 0;
    while (node.FoldProgress != target && frames < 1000) {
      world.Step(1, 0.01f);
      ++frames;
    }
    return static_cast<float>(frames) * 0.01f;
  }
};

TEST_F(FoldTest, AFullFoldTakesTheDurationAndReversingHalfwayTakesHalf) {
  EXPECT_FALSE(node.IsFold);
  EXPECT_EQ(node.FoldProgress, 0.f);
  node.SetFold(true, 0.5f);
  EXPECT_TRUE(node.IsFold) << "the target flips at once";
  world.Step(25, 0.01f);
  // One frame moves the progress by 0.01 / 0.5 = 0.02, so the tolerance allows for being one frame
  // out.
  EXPECT_NEAR(node.FoldProgress, 0.5f, 0.021f);
  node.SetFold(false, 0.5f);
  EXPECT_FALSE(node.IsFold);
  EXPECT_NEAR(SecondsUntil(0.f), 0.25f, 0.021f);
  node.SetFold(true, 0.5f);
  EXPECT_NEAR(SecondsUntil(1.f), 0.5f, 0.021f);
  // The three moves take about 25, 25 and 50 frames with a notice for each step, so 40 is a loose
  // lower bound.
  EXPECT_GT(notices, 40);
}

TEST_F(FoldTest, AZeroDurationOrAReachedTargetJumpsAndStillNotifies) {
  node.SetFold(true, 0.f);
  EXPECT_EQ(node.FoldProgress, 1.f);
  EXPECT_EQ(notices, 1);
  node.SetFold(true, 0.5f);  // already there
  EXPECT_EQ(notices, 2);
  node.SetFold(false, 0.5f);
  world.Step(10, 0.01f);
  // Ten frames have brought the progress down to about 0.8, so this jump starts in mid-move.
  node.SetFold(false, -1.f);  // stops the running tween
  EXPECT_EQ(node.FoldProgress, 0.f);
  world.Step(10, 0.01f);
  EXPECT_EQ(node.FoldProgress, 0.f) << "the stopped tween moves nothing";
}

TEST(HierarchyNodeTest, AddingAChildMovesItFromItsFormerParent) {
  auto a = std::make_shared<FoldTestNode>();
  auto b = std::make_shared<FoldTestNode>();
  auto child = std::make_shared<FoldTestNode>();
  a->AddChild(child);
  EXPECT_EQ(child->ParentNode, a.get());
  b->AddChild(child);
  EXPECT_TRUE(a->ChildNodes().empty());
  ASSERT_EQ(b->ChildNodes().size(), 1u);
  EXPECT_EQ(child->ParentNode, b.get());
  // The test still holds the child, so it outlives b.
  b.reset();
  EXPECT_EQ(child->ParentNode, nullptr) << "a parent that goes leaves no dangling link";
}

}  // namespace
