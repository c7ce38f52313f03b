/*
 * Checks the reach search, move costs, routes and the move itself on small sets of points laid out
 * by hand. A test installs points, deploys a unit on one of them, runs a search and then reads the
 * outcome. A search leaves depth, path and squared path length on the points themselves, so a
 * later search on the same points meets what an earlier one left. GetPickupPathRoute is asked
 * after a search has run. Units and points sit in singletons, which the fixture empties after each
 * test.
 */
#include "battle/stage/relocation/CharacterMovement.h"

#include <gtest/gtest.h>

#include "battle/stage/points/SummonPointsTestSupport.h"

namespace {

using players_test::PlayersWorld;
using points_test::Point;
using T = eSummonPointType;
using PointList = CharacterMovement::PointList;

class CharacterMovementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes the test framework skip the test body, so no test runs on a
    // world that did not load.
    ASSERT_TRUE(world.loaded);
    PlayersWorld::Budget(100, 10);
  }
  void TearDown() override {
    // The singletons outlive the test; units or points left in them would be met by the next one.
    PlayerManager::Instance()->Clear();
    GameSystem::Instance()->SetSummonPointManager(nullptr);
  }
  // Points 1..n of those types at x = 0, 1, 2, ..., each linked both ways to the next.
  std::vector<std::shared_ptr<SummonPoint>> Chain(const std::vector<T>& types) {
    // Ids run from 1 and list indexes from 0: points[20] has id 21 and lies at x = 20.
    std::vector<std::shared_ptr<SummonPoint>> points;
    for (std::size_t i = 0; i < types.size(); ++i)
      points.push_back(Point(static_cast<int>(i) + 1, types[i], static_cast<float>(i)));
    manager = points_test::Install(points);
    // Written as i + 1 < size because size() - 1 would wrap round on an empty list. Three points
    // give two edges.
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
      manager->AddEdgePoint(points[i]->GetIndex(), points[i + 1]->GetIndex(), true);
    return points;
  }
  // Units made here have a move cost of 2, the base of the costs 2 and 4 expected below.
  static engine::Ref<Player> Deploy(const std::shared_ptr<SummonPoint>& point,
                                    ePlayerMoveActionType move = ePlayerMoveActionType::Normal) {
    return PlayersWorld::Deploy(PlayersWorld::Unit({.move = move, .moveCost = 2}), point);
  }

  PlayersWorld world;
  std::shared_ptr<SummonPointManager> manager;
};

TEST_F(CharacterMovementTest, AWalkingUnitReachesTwentyPointsAwayAndNoFurther) {
  // 25 points leave four beyond the limit: points[21] to points[24].
  const auto points = Chain(std::vector<T>(25, T::Near));
  const auto unit = Deploy(points[0]);
  ASSERT_NE(unit, nullptr);
  const PointList reach = CharacterMovement::GetPickupableConnectPoint(unit.get());
  ASSERT_EQ(reach.size(), 20u);
  // The start is not in the list, so its 20 entries are points[1] to points[20] and the last one
  // is the farthest.
  EXPECT_EQ(reach.back(), points[20]);
  EXPECT_EQ(points[20]->Depth(), 20);
  // The path holds both ends: 20 steps make 21 points.
  EXPECT_EQ(points[20]->PickupPath().size(), 21u);
  EXPECT_TRUE(points[21]->PickupPath().empty());
  EXPECT_EQ(std::find(reach.begin(), reach.end(), points[0]), reach.end());  // its own point is taken
}

TEST_F(CharacterMovementTest, EverySearchCountsFromZeroAtTheStart) {
  const auto points = Chain({T::Near, T::Near, T::Near});
  const auto unit = Deploy(points[1]);
  ASSERT_NE(unit, nullptr);
  CharacterMovement::GetPickupableConnectPoint(unit.get());
  EXPECT_EQ(points[2]->Depth(), 1);
  // Without a drop-off in between, the start keeps the depth an earlier search gave it.
  points[1]->SetDepth(7);
  // Counting on from the leftover 7 would give the neighbours depth 8; they must come out at 1
  // again.
  CharacterMovement::GetPickupableConnectPoint(unit.get());
  EXPECT_EQ(points[0]->Depth(), 1);
  EXPECT_EQ(points[2]->Depth(), 1);
  // The neighbours are 1 apart, so one search gives 1. A length added onto that of the first
  // search would show as 2.
  EXPECT_FLOAT_EQ(points[2]->SqrPathRouteDistance(), 1.f);
}

TEST_F(CharacterMovementTest, CostsFollowTheDeployablePointsOnThePath) {
  struct Case {
    std::vector<T> types;
    int depth;
  };
  // Move cost 2: an adjacent point 2, two deployable steps 4, through a warp point 2.
  for (const Case& c : {Case{{T::Near, T::Near}, 1}, Case{{T::Near, T::Far, T::Near}, 2},
                        Case{{T::Near, T::Warp, T::Near}, 1}, Case{{T::Near, T::None, T::None, T::All}, 1}}) {
    SCOPED_TRACE(c.types.size());
    // The unit of the previous case goes before a new chain, again with ids from 1, is installed.
    PlayerManager::Instance()->Clear();
    const auto points = Chain(c.types);
    const auto unit = Deploy(points[0]);
    ASSERT_NE(unit, nullptr);
    CharacterMovement::DropoffMovePoint();
    const PointList reach = CharacterMovement::GetPickupableConnectPoint(unit.get());
    EXPECT_EQ(reach.back(), points.back());
    // Only points a unit can be deployed on add depth: Near-Far-Near gives 2, while Warp and None
    // in between add nothing and leave 1.
    EXPECT_EQ(points.back()->Depth(), c.depth);
    // Compared as a difference, because deploying and the earlier cases change the pool as well.
    const int before = SortieCostManager::Instance()->GetPoint();
    ASSERT_TRUE(CharacterMovement::Move(unit.get(), points.back(), false));
    EXPECT_EQ(before - SortieCostManager::Instance()->GetPoint(), 2 * c.depth);
    EXPECT_EQ(points.back()->GetSummonCharacter(), unit);
    // A move has three ends to keep in step: the new point, the old point and the unit.
    EXPECT_EQ(points[0]->GetSummonCharacter(), nullptr);
    EXPECT_EQ(unit->GetSummonPoint(), points.back());
  }
}

TEST_F(CharacterMovementTest, ATargetBeyondThePoolIsShownWithItsCostButNotMovedTo) {
  const auto points = Chain({T::Near, T::Near, T::Near});
  const auto unit = Deploy(points[0]);
  ASSERT_NE(unit, nullptr);
  ASSERT_EQ(unit->MoveCost(), 2);
  // With 3 in the pool the adjacent point at cost 2 is affordable and points[2], at 2 * 2 = 4, is
  // not.
  SortieCostManager::Instance()->SetPoint(3);
  CharacterMovement::PickupMovePoint(unit.get());
  EXPECT_TRUE(points[2]->IsPickUp());
  EXPECT_EQ(points[2]->MoveCostText(), "4");
  // The last argument leaves out the cost check, so the route exists although Move refuses the
  // same goal.
  EXPECT_TRUE(CharacterMovement::GetMoveRoute(unit.get(), points[2].get(), false, false).has_value());
  EXPECT_FALSE(CharacterMovement::Move(unit.get(), points[2], false));
  EXPECT_EQ(SortieCostManager::Instance()->GetPoint(), 3);
  EXPECT_EQ(points[0]->GetSummonCharacter(), unit);
  CharacterMovement::DropoffMovePoint();
  EXPECT_FALSE(points[2]->IsPickUp());
  EXPECT_EQ(points[2]->Depth(), 0);
}

TEST_F(CharacterMovementTest, KeptOutPointsBlockTheSearchAndBarredUnitsHaveNoTargets) {
  const auto points = Chain({T::Near, T::Near, T::Near});
  const auto unit = Deploy(points[0]);
  ASSERT_NE(unit, nullptr);
  // points[1] is the only way out of points[0], so closing it cuts off points[2] too.
  points[1]->ToKeepOut(-1, 0, 0);
  EXPECT_FALSE(CharacterMovement::ExsistPickupMovePoint(unit.get()));
  points[1]->ReleaseKeepOut(0);
  EXPECT_TRUE(CharacterMovement::ExsistPickupMovePoint(unit.get()));
  unit->SetMoveBan(true);
  EXPECT_FALSE(CharacterMovement::ExsistPickupMovePoint(unit.get()));
  EXPECT_FALSE(CharacterMovement::ExsistPickupMovePoint(nullptr));
  // A unit on a point without edges goes nowhere.
  const auto alone = Point(9);
  manager = points_test::Install({alone});
  const auto lonely = Deploy(alone);
  ASSERT_NE(lonely, nullptr);
  EXPECT_FALSE(CharacterMovement::ExsistPickupMovePoint(lonely.get()));
}

TEST_F(CharacterMovementTest, AFlyingUnitReachesEveryFreePointAtDepthOneStraight) {
  auto points = Chain({T::Near, T::Near});
  const auto far = Point(3, T::Near, 5.f);  // not linked
  // Installed afresh with all three points, as the manager made by Chain knows only two.
  manager = points_test::Install({points[0], points[1], far});
  const auto unit = Deploy(points[0], ePlayerMoveActionType::Warp);
  ASSERT_NE(unit, nullptr);
  const PointList reach = CharacterMovement::GetPickupableConnectPoint(unit.get());
  EXPECT_EQ(reach, (PointList{points[1], far}));
  EXPECT_EQ(far->Depth(), 1);
  const auto route = CharacterMovement::GetMoveRoute(unit.get(), far.get(), true, true);
  ASSERT_TRUE(route.has_value());
  // A direct route is just the start and the goal, with no points in between.
  ASSERT_EQ(route->size(), 2u);
  EXPECT_FLOAT_EQ((*route)[1].Pos().x, 5.f);
}

TEST_F(CharacterMovementTest, APathRouteWalksThePolylinesBetweenItsPoints) {
  const auto points = Chain({T::Near, T::Near});
  auto stored = std::make_shared<oMapPlayerRouteData>();
  stored->m_routeId = 1;
  stored->m_startPointId = 1;
  stored->m_endPointId = 2;
  stored->m_positions = {{0.f, 1.f}, {1.f, 1.f}};
  cMapPlayerRouteData route(stored);
  route.ConvertLocationPosByFunction(nullptr);
  manager->AddPlayerRoute(route);
  // The polyline runs one unit above the two points, giving three legs of length 1: up, across and
  // down. Their squares add up to 1 + 1 + 1 = 3, against 1 for the straight line.
  EXPECT_FLOAT_EQ(CharacterMovement::CalcPathPointSqrDistance(*points[0], *points[1]), 3.f);
  // The route is stored from 1 to 2 only, yet it counts in the other direction as well.
  EXPECT_FLOAT_EQ(CharacterMovement::CalcPathPointSqrDistance(*points[1], *points[0]), 3.f);
  const auto unit = Deploy(points[0]);
  ASSERT_NE(unit, nullptr);
  CharacterMovement::GetPickupableConnectPoint(unit.get());
  const auto path = CharacterMovement::GetPickupPathRoute(points[1].get());
  ASSERT_TRUE(path.has_value());
  // Start, the two polyline positions and the goal.
  ASSERT_EQ(path->size(), 4u);
  EXPECT_EQ((*path)[0].PointId(), std::optional<int>{});  // bare points carry no record id
  EXPECT_FLOAT_EQ((*path)[1].Pos().y, 1.f);
  EXPECT_FLOAT_EQ((*path)[3].Pos().x, 1.f);
  EXPECT_FALSE(CharacterMovement::GetPickupPathRoute(nullptr).has_value());
}

}  // namespace
