/*
 * Checks three HUD components inside a test world: the target info panel, the sortie counter and
 * the map zoom buttons. Each test creates the game objects by hand and assigns the component's
 * fields directly, then calls its methods. Where a result depends on a frame update, the test
 * steps the world before it looks at texts, active flags or positions.
 */
#include "battle/hud/target/TargetInfoZone.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/core/cost/SortieCostManager.h"
#include "battle/core/system/GameSystem.h"
#include "battle/hud/target/MapZoomButtonsView.h"
#include "battle/hud/target/SortieDataView.h"
#include "battle/stage/points/SummonPoint.h"
#include "engine/testing/World.h"

namespace {

class TargetInfoZoneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto root = engine::GameObject::Create("TargetInfoZone");
    zone = root->AddComponent<TargetInfoZone>();
    zone->m_Control = engine::GameObject::Create("Control", root->transform());
    zone->m_NameText = engine::GameObject::Create("Name", root->transform())->AddComponent<engine::Text>();
    zone->m_InfoText = engine::GameObject::Create("Info", root->transform())->AddComponent<engine::Text>();
    zone->m_EnemyZoneObject = engine::GameObject::Create("EnemyZone", root->transform());
    zone->m_SummonPointZoneObject = engine::GameObject::Create("PointZone", root->transform());
    zone->Setup();
    // Registered after Setup, so shown holds only the changes reported from here on.
    zone->SetActiveChangeCallBack([this](TargetInfoZone& z) { shown.push_back(z.GetTargetInfoActive()); });
  }

  // Declared before zone, so it is destroyed after it: the reference is released while the world
  // still exists.
  engine::testing::World world;
  engine::Ref<TargetInfoZone> zone;
  std::vector<bool> shown;
};

TEST_F(TargetInfoZoneTest, ADeployPointShowsItsNameAndInfoInThePointPart) {
  EXPECT_FALSE(zone->GetTargetInfoActive());
  auto point = std::make_shared<SummonPoint>(eSummonPointType::Near, engine::Vector3{});
  // Old text in the label proves that selecting a point overwrites it.
  zone->m_NameText->SetText("stale");
  zone->SetSelectSummonPoint(point);
  // Selecting the same point again must not report a second change, so shown stays at one entry.
  zone->SetSelectSummonPoint(point);
  EXPECT_EQ(shown, std::vector<bool>{true});
  EXPECT_TRUE(zone->GetTargetInfoActive());
  EXPECT_EQ(zone->m_NameText->text(), point->GetName());
  EXPECT_EQ(zone->m_InfoText->text(), point->GetInfo());
  EXPECT_TRUE(zone->m_SummonPointZoneObject->activeSelf());
  EXPECT_FALSE(zone->m_EnemyZoneObject->activeSelf());
  world.Step(2);
  EXPECT_TRUE(zone->GetTargetInfoActive()) << "a shown point keeps the panel";
  EXPECT_FALSE(zone->IsInTargetRange({}, 0)) << "no enemy, no range";

  // The panel is checked one frame after the cancel, and the last change reported through the
  // callback must be false.
  zone->CancelSelect();
  world.Step(1);
  EXPECT_FALSE(zone->GetTargetInfoActive());
  EXPECT_EQ(shown.back(), false);
}

TEST_F(TargetInfoZoneTest, TapsSelectNothingInAReplayAndAlwaysGoOn) {
  zone->SetReplay(true);
  // The result is false in a replay and outside it, so it cannot tell the two apart; the checks at
  // the end confirm that none of these taps selected an enemy or opened the panel.
  EXPECT_FALSE(zone->ActOnClick("EnemyManager_1"));
  zone->SetReplay(false);
  EXPECT_FALSE(zone->ActOnClick("EnemyManager_1")) << "no such enemy";
  EXPECT_FALSE(zone->ActOnClick("SummonPoint_1"));
  EXPECT_EQ(zone->SelectedEnemy(), nullptr);
  EXPECT_FALSE(zone->GetTargetInfoActive());
}

TEST(SortieDataViewTest, TheCounterShowsCurrentPointsAndRemainingSorties) {
  engine::testing::World world;
  auto view = engine::GameObject::Create("SortieDataView")->AddComponent<SortieDataView>();
  view->m_SortieCostText = engine::GameObject::Create("Cost")->AddComponent<engine::Text>();
  view->m_SortieRemainText = engine::GameObject::Create("Remain")->AddComponent<engine::Text>();
  // The expected "12" relies on the points starting at zero in this world.
  SortieCostManager::Instance()->PlusPoint(12);
  GameSystem::Instance()->SetSortieCount(7);
  world.Step(1);
  EXPECT_EQ(view->m_SortieCostText->text(), "12");
  EXPECT_EQ(view->m_SortieRemainText->text(), "7");
  GameSystem::Instance()->MinusSortieCount(2);
  // 12 - 5 leaves 7 points and 7 - 2 leaves 5 sorties, which the texts show after the next step.
  SortieCostManager::Instance()->MinusPoint(5);
  world.Step(1);
  EXPECT_EQ(view->m_SortieCostText->text(), "7");
  EXPECT_EQ(view->m_SortieRemainText->text(), "5");
}

TEST(MapZoomButtonsViewTest, TheButtonsHandTheirFactorsOnAndSitInFrontOfTheMap) {
  engine::testing::World world;
  auto view = engine::GameObject::Create("MapZoomButtonsView")->AddComponent<MapZoomButtonsView>();
  view->m_inRaycastReceiver = engine::GameObject::Create("In", view->transform());
  view->m_outRaycastReceiver = engine::GameObject::Create("Out", view->transform());
  std::vector<float> muls;
  std::vector<float> pluses;
  view->OnZoomMul(2.f);  // nothing bound yet: nothing happens
  view->Setup([&](float v) { muls.push_back(v); }, [&](float v) { pluses.push_back(v); });
  view->OnZoomMul(0.8f);
  view->OnZoomPlus(0.25f);
  // One value per list: the 2.0 sent before Setup was dropped, not kept for later delivery.
  EXPECT_EQ(muls, std::vector<float>{0.8f});
  EXPECT_EQ(pluses, std::vector<float>{0.25f});
  world.Step(1);
  EXPECT_EQ(view->m_inRaycastReceiver->transform()->position().z, 790.f);
  EXPECT_EQ(view->m_outRaycastReceiver->transform()->position().z, 790.f);
}

}  // namespace
