/*
 * Tests the unit panel and the range view against one deployed unit on a small two-point stage.
 * The fixture wires up part of the panel's widgets, records the selection callback in a list and
 * deploys the unit; the tests then drive selection, loss and updates by hand. No update runs by
 * itself here, so the state between a deselection and the following ActUpdate can be checked.
 */
#include "battle/hud/info/PlayerInfoZone.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/hud/info/PlayerRangeView.h"
#include "battle/stage/points/SummonPointsTestSupport.h"
#include "battle/stage/relocation/CharacterMovement.h"
#include "battle/stage/replay/GameRecorder.h"
#include "engine/testing/World.h"

namespace {

using players_test::PlayersWorld;

// Only -1 is turned into a word; 0 stays a plain number.
TEST(PlayerInfoZoneTextTest, TheAttackTargetCountReadsAllForMinusOne) {
  struct Case {
    int count;
    const char* text;
  };
  for (const Case& c : {Case{-1, "ALL"}, Case{0, "0"}, Case{1, "1"}, Case{12, "12"}}) {
    EXPECT_EQ(PlayerInfoZone::GetTargetNumText(c.count), c.text) << c.count;
  }
}

// Widgets that are not created here, such as the defense label and the token life bar, stay unset,
// so the tests also run the panel's checks for missing references.
class PlayerInfoZoneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(units.loaded);
    GameRecorder::Instance()->Start();
    auto root = engine::GameObject::Create("PlayerInfoZone");
    zone = root->AddComponent<PlayerInfoZone>();
    auto label = [&](const char* name) {
      return engine::GameObject::Create(name, root->transform())->AddComponent<engine::Text>();
    };
    zone->m_NameText = label("Name");
    zone->m_LevelNumber = label("Level");
    zone->m_AttackTargetNumber = label("Targets");
    zone->m_BlockNumber = label("Block");
    zone->m_RangeNumber = label("Range");
    zone->m_LifeNumber = label("Life");
    zone->m_PowerNumber = label("Power");
    zone->m_TokenTimeLimitObject = engine::GameObject::Create("TimeLimit", root->transform());
    zone->m_PlayerLifeBarObject = engine::GameObject::Create("LifeBar", root->transform());
    zone->m_PlayerLifeBarImage = zone->m_PlayerLifeBarObject->AddComponent<engine::Image>();
    zone->m_BaseRightObject = engine::GameObject::Create("BaseRight", root->transform());
    zone->m_LeftZoneObject = engine::GameObject::Create("LeftZone", root->transform());
    zone->mLeftSkillInfo = engine::GameObject::Create("LeftSkill", root->transform())->AddComponent<SkillInfo>();
    zone->mRightSkillInfo = engine::GameObject::Create("RightSkill", root->transform())->AddComponent<SkillInfo>();
    zone->mRightSkillInfo->m_SkillNameText = label("SkillName");
    // Setup also hides the panel, which the first expectation of the selection test relies on.
    zone->Setup([this](bool selected) { told.push_back(selected); });
    PlayersWorld::Budget(100, 10);
    points = {points_test::Point(1), points_test::Point(2, eSummonPointType::Near, 1.f)};
    manager = points_test::Install(points);
    // Links the unit's point with the second one, which the lost-unit test expects to be picked up
    // as a move target.
    manager->AddEdgePoint(1, 2, true);
    unit = PlayersWorld::Deploy(PlayersWorld::Unit(), points[0]);
    // The tests dereference the unit directly, so a failed deploy has to stop here.
    ASSERT_NE(unit, nullptr);
  }
  // Undoes the changes to the shared singletons, so that the next test does not find this unit or
  // a stage whose points are gone.
  void TearDown() override {
    GameRecorder::Instance()->Stop();
    PlayerManager::Instance()->Clear();
    GameSystem::Instance()->SetSummonPointManager(nullptr);
  }

  // Declared first: the zone tells its last deselection while the world below is torn down.
  std::vector<bool> told;
  // Members are destroyed in reverse order, so the world outlives the points, the manager and the
  // references declared after it.
  PlayersWorld units;
  std::vector<std::shared_ptr<SummonPoint>> points;
  std::shared_ptr<SummonPointManager> manager;
  engine::Ref<PlayerInfoZone> zone;
  engine::Ref<Player> unit;
};

// The second SelectPlayer hits the check for an already held unit, so the list holds a single
// true.
TEST_F(PlayerInfoZoneTest, SelectingAUnitFillsItsRowsAndTellsTheSelectionOnce) {
  EXPECT_FALSE(zone->gameObject()->activeSelf());
  zone->SelectPlayer(unit.get());
  zone->SelectPlayer(unit.get());
  EXPECT_EQ(told, std::vector<bool>{true});
  EXPECT_TRUE(zone->gameObject()->activeSelf());
  EXPECT_EQ(zone->m_NameText->text(), unit->Name());
  EXPECT_EQ(zone->m_LevelNumber->text(), std::to_string(unit->Data->Level()));
  EXPECT_EQ(zone->m_AttackTargetNumber->text(), PlayerInfoZone::GetTargetNumText(unit->TargetNum()));
  EXPECT_EQ(zone->m_BlockNumber->text(), std::to_string(unit->MaxBlockNum()));
  EXPECT_EQ(zone->m_RangeNumber->text(), std::to_string(unit->DrawRange()));
  EXPECT_EQ(zone->m_LifeNumber->text(), std::to_string(unit->Life()));
  EXPECT_FLOAT_EQ(zone->m_PlayerLifeBarImage->fillAmount(), static_cast<float>(unit->LifePercent()) / 100.f);
  // The time limit is visible only for a life time of 0 or more, whichever of the two the deployed
  // unit has.
  EXPECT_EQ(zone->m_TokenTimeLimitObject->activeSelf(), unit->LifeTime() >= 0);
  // A unit that is not a bom uses the right skill box.
  EXPECT_FALSE(zone->IsDrawLeftSkillInfo());
  EXPECT_EQ(zone->GetTargetSkillInfo(), zone->mRightSkillInfo);
  EXPECT_TRUE(zone->m_BaseRightObject->activeSelf());
  EXPECT_FALSE(zone->mLeftSkillInfo->gameObject()->activeSelf());
}

// Follows a loss through the registered call: it drops the selection at once, while hiding is left
// to ActUpdate.
TEST_F(PlayerInfoZoneTest, TheLostUnitDropsTheSelectionAndTheZoneHidesOnItsNextUpdate) {
  const auto& target = points[1];
  // Puts the move highlight in place first, so that its removal below can be credited to the
  // deselection.
  CharacterMovement::PickupMovePoint(unit.get());
  ASSERT_TRUE(target->IsPickUp());
  zone->SelectPlayer(unit.get());
  unit->ActStartLost();
  EXPECT_EQ(told, (std::vector<bool>{true, false}));
  EXPECT_FALSE(target->IsPickUp()) << "the move highlights are dropped";
  // The panel is still visible because ClearSelectPlayer does not touch its active state.
  EXPECT_TRUE(zone->gameObject()->activeSelf());
  zone->ActUpdate();
  EXPECT_FALSE(zone->gameObject()->activeSelf());
  // A cancel without a unit tells nothing more.
  zone->CancelSelectPlayer();
  EXPECT_EQ(told.size(), 2u);
}

// Covers the range view through one selection: hidden after Setup, drawn while selected, circles
// hidden by HideRange, and hidden again after the cancel.
TEST_F(PlayerInfoZoneTest, TheRangeViewDrawsTheUnitRangeAndNoSecondRangeWithoutASkill) {
  auto view = PlayerRangeView::Create();
  view->Setup();
  EXPECT_FALSE(view->RangeObjects()->activeSelf());
  view->SelectPlayer(unit.get());
  // Asks for the skill preview although the unit has none. The picked range then equals the
  // current one, and equal ranges are not drawn twice.
  view->DrawSkillRange(true, PlayerRangeView::RangeViewType::Skill);
  view->ActUpdate();
  EXPECT_TRUE(view->RangeObjects()->activeSelf());
  EXPECT_EQ(view->NormalRangeData()->Range(), unit->DrawRange());
  EXPECT_FALSE(view->IsSkillRangeDrawn()) << "a unit without a skill has no other range";

  EXPECT_TRUE(view->NormalRangeData()->GetCenterObject()->activeSelf());
  // The selection survives this flag; only the circles are switched off.
  view->HideRange = true;  // during a deploy drag
  view->ActUpdate();
  EXPECT_FALSE(view->NormalRangeData()->GetCenterObject()->activeSelf());

  view->CancelSelectPlayer();
  // The cancel resets the preview type at once, but the parent object is hidden only by the
  // ActUpdate that follows.
  EXPECT_EQ(view->PickUpViewType(), PlayerRangeView::RangeViewType::None);
  view->ActUpdate();
  EXPECT_FALSE(view->RangeObjects()->activeSelf());
  view->Destroy();
}

}  // namespace
