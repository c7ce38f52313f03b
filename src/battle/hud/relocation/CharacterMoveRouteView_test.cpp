/*
 * Tests the route view in two halves: splitting a route at a warp and placing icons there, then
 * showing and ending the guide for a deployed unit. The fixture builds by hand the child objects
 * the view works on, so the route template is not needed. Both tests read results through the
 * view's accessors and the line renderer's position count. The players' world and the game system
 * are shared singletons, which is why the teardown empties them.
 */
#include "battle/hud/relocation/CharacterMoveRouteView.h"

#include <gtest/gtest.h>

#include "battle/stage/points/SummonPointsTestSupport.h"

namespace {

using players_test::PlayersWorld;
using points_test::Point;
using T = eSummonPointType;

class CharacterMoveRouteViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(world.loaded);
    PlayersWorld::Budget(100, 10);
    root = engine::GameObject::Create("Btl_MoveRoute");
    // The line and its parent are made before Setup, since the view takes its line from its own
    // children.
    engine::GameObject::Create("Line", root->transform())->AddComponent<engine::LineRenderer>();
    engine::GameObject::Create("LineParent", root->transform());
    view = root->AddComponent<CharacterMoveRouteView>();
    view->Setup();
  }
  void TearDown() override {
    PlayerManager::Instance()->Clear();
    GameSystem::Instance()->SetSummonPointManager(nullptr);
  }
  static cMapPointData1 At(float x, int warp = 0) {
    cMapPointData1 record(engine::Vector2{x, 0.f});
    record.m_warp = warp;
    return record;
  }

  PlayersWorld world;
  engine::Ref<engine::GameObject> root;
  engine::Ref<CharacterMoveRouteView> view;
};

// The four points split into lines of 1 and 3, so the warp at x = 1 breaks the line without losing
// a point. The icons land at x = 1 and x = 2, the two sides of that jump.
TEST_F(CharacterMoveRouteViewTest, AWarpSplitsTheLineAndGetsIconsAtBothEnds) {
  const CharacterMovement::Route route{At(0.f), At(1.f, 1), At(2.f), At(3.f)};
  const auto lines = CharacterMoveRouteView::GetMoveRoutePoint(route);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].size(), 1u);
  EXPECT_EQ(lines[1].size(), 3u);
  // Without the icon template no icon is made or counted.
  view->SetWarpMoveIcon(route);
  EXPECT_EQ(view->UseWarpIconNum(), 0);
  std::string error;
  GameSystem::Instance()->SetCacheObject(
      CharacterMoveRouteView::WarpIconPath,
      engine::Template::ParseText("warp", CharacterMoveRouteView::WarpIconPath, R"({"name": "warp"})", &error));
  // The same route now yields icons because the template lies in the cache under the path the view
  // asks for.
  view->SetWarpMoveIcon(route);
  ASSERT_EQ(view->UseWarpIconNum(), 2);
  EXPECT_FLOAT_EQ(view->WarpIcons()[0]->transform()->localPosition().x, 1.f);
  EXPECT_FLOAT_EQ(view->WarpIcons()[1]->transform()->localPosition().x, 2.f);
  EXPECT_FLOAT_EQ(view->WarpIcons()[1]->transform()->localPosition().z, -400.f);
}

TEST_F(CharacterMoveRouteViewTest, AWalkingUnitsRouteIsDrawnUntilTheGuideEnds) {
  const auto a = Point(1, T::Near, 0.f);
  const auto b = Point(2, T::Near, 1.f);
  auto manager = points_test::Install({a, b});
  manager->AddEdgePoint(1, 2, true);
  const auto unit = PlayersWorld::Deploy(PlayersWorld::Unit(), a);
  ASSERT_NE(unit, nullptr);
  CharacterMovement::GetPickupableConnectPoint(unit.get());
  SortieCostManager::Instance()->SetPoint(0);  // the shown route does not test the cost
  view->ShowMoveRouteOnSnap(unit.get(), b);
  EXPECT_EQ(view->Mode(), CharacterMoveRouteView::ShowRouteMode::Snap);
  ASSERT_NE(view->MainLine(), nullptr);
  // Two points joined by one edge make a route of two positions.
  EXPECT_EQ(view->MainLine()->positionCount(), 2);
  EXPECT_TRUE(view->MainLine()->gameObject()->activeSelf());
  // Ending empties and hides the main line but keeps the object, so the pointer read below is
  // still valid.
  view->EndMoveRouteGuide();
  EXPECT_EQ(view->Mode(), CharacterMoveRouteView::ShowRouteMode::None);
  EXPECT_EQ(view->MainLine()->positionCount(), 0);
  EXPECT_FALSE(view->MainLine()->gameObject()->activeSelf());

  // A barred unit shows nothing.
  unit->SetMoveBan(true);
  EXPECT_FALSE(view->ShowMoveRouteGuide(unit.get(), b));
  view->ShowMoveRouteOnSnap(unit.get(), b);
  // The mode was already None after the guide ended, so this shows that the refused snap did not
  // switch it on.
  EXPECT_EQ(view->Mode(), CharacterMoveRouteView::ShowRouteMode::None);
  EXPECT_FALSE(view->ShowMoveRouteGuide(nullptr, b));
}

}  // namespace
