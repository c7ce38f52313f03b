/*
 * Checks the walk on a bare component without calling Setup. The board matrix is then identity, so
 * route points and local positions have the same numbers, and with no figure loaded the animation
 * calls return early. Most steps pass a length directly, which keeps the results free of frame
 * time.
 */
#include "boardgame/scene/SugorokuPlayer.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"

namespace {

class SugorokuPlayerWalkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto object = engine::GameObject::Create("Player");
    player_ = object->AddComponent<SugorokuPlayer>();
  }
  engine::Vector3 Local() const { return player_->transform()->localPosition(); }

  // Declared before the Ref, so the world is built first and destroyed last.
  engine::testing::World world_;
  engine::Ref<SugorokuPlayer> player_;
};

TEST_F(SugorokuPlayerWalkTest, AMoveStartsOnItsFirstPointAndStopsOnItsLast) {
  player_->Move({{1.f, 1.f, 0.f}, {3.f, 1.f, 0.f}, {3.f, 4.f, 0.f}});
  EXPECT_TRUE(player_->IsMoving());
  EXPECT_EQ(Local().x, 1.f);
  EXPECT_EQ(Local().y, 1.f);

  player_->ActMoveByLength(1.5f);
  EXPECT_FLOAT_EQ(Local().x, 2.5f) << "part of the first leg";
  EXPECT_EQ(player_->PathIndex(), 0);
  EXPECT_TRUE(player_->IsFacingRight());

  // The rest of the first leg and 2 of the second in one frame.
  player_->ActMoveByLength(2.5f);
  EXPECT_EQ(player_->PathIndex(), 1);
  EXPECT_FLOAT_EQ(Local().x, 3.f);
  EXPECT_FLOAT_EQ(Local().y, 3.f);

  // Only 1 is left of the route, so the walk ends within this call; the next one finds an empty
  // path and changes nothing.
  player_->ActMoveByLength(10.f);
  EXPECT_FLOAT_EQ(Local().y, 4.f);
  player_->ActMoveByLength(0.1f);
  EXPECT_FALSE(player_->IsMoving());
  EXPECT_EQ(player_->PathIndex(), 0) << "the end of a move resets the index";
}

TEST_F(SugorokuPlayerWalkTest, OneFramePassingSeveralPointsReportsTheLastReached) {
  player_->Move({{0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {2.f, 0.f, 0.f}, {3.f, 0.f, 0.f}, {4.f, 0.f, 0.f}});
  // Three legs of 1 are used up, then 0.5 of the fourth.
  player_->ActMoveByLength(3.5f);
  EXPECT_EQ(player_->PathIndex(), 3);
  EXPECT_FLOAT_EQ(Local().x, 3.5f);
  EXPECT_TRUE(player_->IsMoving());
}

TEST_F(SugorokuPlayerWalkTest, APathOfOnePointEndsOnTheFirstFrameAndAnEmptyOneIsIgnored) {
  player_->Move({});
  EXPECT_FALSE(player_->IsMoving());
  player_->Move({{2.f, 5.f, 0.f}});
  EXPECT_TRUE(player_->IsMoving());
  world_.Step();
  // Ends whatever the frame time is, since the walk looks for a next point before it spends any
  // length.
  player_->Action();
  EXPECT_FALSE(player_->IsMoving());
  EXPECT_EQ(Local().x, 2.f);
  EXPECT_EQ(Local().y, 5.f);
}

TEST_F(SugorokuPlayerWalkTest, AWarpEndsAMoveAndKeepsTheDepth) {
  // The points below have z 0, so a depth still at 7 shows that only x and y are written.
  player_->transform()->SetLocalPosition({0.f, 0.f, 7.f});
  player_->Move({{0.f, 0.f, 0.f}, {-5.f, 0.f, 0.f}});
  player_->ActMoveByLength(1.f);
  EXPECT_FALSE(player_->IsFacingRight()) << "walking left";
  player_->Warp({9.f, 8.f, 0.f});
  EXPECT_FALSE(player_->IsMoving());
  EXPECT_EQ(player_->PathIndex(), 0);
  EXPECT_EQ(Local().x, 9.f);
  EXPECT_EQ(Local().y, 8.f);
  EXPECT_EQ(Local().z, 7.f);
}

}  // namespace
