#include "battle/hud/grasp/CharacterGraspIcon.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/hud/cost/SortieCostManager.h"
#include "battle/scene/system/GameSystem.h"
#include "battle/hud/points/SummonPointsTestSupport.h"
#include "battle/hud/tutorial/TutorialMessageWindow.h"
#include "battle/scene/tutorial/GameTutorialManager.h"
#include "engine/input/Input.h"
#include "engine/testing/World.h"
#include "foundation/core/Global.h"
#include "ui/icons/data/cIconKeysDataPlayer.h"

namespace {

// Without a main camera a screen point is its world point; the figure stands 0.2 above it.
class CharacterGraspIconTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tables.loaded);
    players_test::PlayersWorld::Budget(100, 10);
    grasp = engine::GameObject::Create("Grasp")->AddComponent<CharacterGraspIcon>();
    grasp->Setup();
  }
  void TearDown() override {
    if (engine::Input::touchCount() > 0) Release();
  }
  std::shared_ptr<SummonPoint> AddPoint(float x, float y, eSummonPointType type = eSummonPointType::Near) {
    auto point = std::make_shared<SummonPoint>(type, engine::Vector3{x, y, 0.f});
    point->m_id = next++;
    table.push_back(point);
    points_test::Install(table);  // in the order added
    return point;
  }
  // A bar icon of a new standby entry of the unit.
  engine::Ref<PlayerIcon> Icon(const std::shared_ptr<PlayerData>& data) {
    PlayerManager::Instance()->AddStandbyPlayer(data);
    const auto entry = PlayerManager::Instance()->StandbyPlayerController.GetStandbyData(data.get());
    auto icon = engine::GameObject::Create("Icon")->AddComponent<PlayerIcon>();
    icon->Setup(std::make_shared<cIconKeysDataPlayer>(eIconType::Player, entry));
    return icon;
  }
  // Puts the finger down (or moves it) so that the figure stands at (x, y).
  void FingerAt(float x, float y) {
    if (engine::Input::touchCount() == 0) {
      engine::Input::BeginTouch(0, {x, y - 0.2f});
    } else {
      engine::Input::MoveTouch(0, {x, y - 0.2f});
    }
    engine::Input::Advance();
  }
  void Release() {
    engine::Input::EndTouch(0);
    engine::Input::Advance();
  }
  void StartDrag(const engine::Ref<PlayerIcon>& icon, float x, float y) {
    FingerAt(x, y);
    grasp->SetData(icon->InvId(), icon.get());
  }

  engine::testing::World world;
  players_test::PlayersWorld tables;
  std::vector<std::shared_ptr<SummonPoint>> table;
  engine::Ref<CharacterGraspIcon> grasp;
  int next = 1;
};

TEST_F(CharacterGraspIconTest, TheLaterOfTwoNearPointsSnapsAndHalfAUnitStillSnaps) {
  const auto first = AddPoint(1.f, 0.f);
  const auto second = AddPoint(1.3f, 0.f);
  const auto edge = AddPoint(5.f, 0.f);
  struct Case {
    float x;
    std::shared_ptr<SummonPoint> snapped;
  };
  const Case cases[] = {{1.2f, second}, {0.7f, first}, {5.5f, edge}, {4.5f, edge}, {5.51f, nullptr}, {3.f, nullptr}};
  StartDrag(Icon(players_test::PlayersWorld::Unit()), 0.f, 0.f);
  for (const Case& c : cases) {
    FingerAt(c.x, 0.f);
    grasp->ActUpdate();
    EXPECT_EQ(grasp->SelectSummonPoint(), c.snapped) << c.x;
    EXPECT_EQ(grasp->IsEnableRange(), c.snapped != nullptr) << c.x;
    if (c.snapped != nullptr) {
      EXPECT_FLOAT_EQ(grasp->transform()->localPosition().x, c.snapped->GetPosition().x);
    }
  }
}

TEST_F(CharacterGraspIconTest, PointsThatTakeTheUnitAreHighlightedDuringTheDrag) {
  const auto near = AddPoint(1.f, 0.f, eSummonPointType::Near);
  const auto none = AddPoint(3.f, 0.f, eSummonPointType::None);
  StartDrag(Icon(players_test::PlayersWorld::Unit()), 8.f, 8.f);
  EXPECT_TRUE(near->IsPickUp());
  EXPECT_FALSE(none->IsPickUp());
  FingerAt(3.f, 0.f);
  grasp->ActUpdate();
  EXPECT_EQ(grasp->SelectSummonPoint(), nullptr);  // near enough, but the point refuses the unit
}

TEST_F(CharacterGraspIconTest, ReleaseOnASnappedPointDeploysThroughTheCommandLayer) {
  const auto point = AddPoint(1.f, 0.f);
  const auto unit = players_test::PlayersWorld::Unit({.cost = 5});
  int ended = 0;
  grasp->EndGraspIconAction = [&] { ++ended; };
  StartDrag(Icon(unit), 1.1f, 0.f);
  Release();
  grasp->ActUpdate();
  EXPECT_TRUE(point->IsSummoned());
  EXPECT_EQ(SortieCostManager::Instance()->GetPoint(), 95);
  EXPECT_EQ(grasp->LastClearReason(), CharacterGraspIcon::ReasonReleased);
  EXPECT_FALSE(grasp->gameObject()->activeSelf());
  EXPECT_EQ(ended, 1);
}

TEST_F(CharacterGraspIconTest, ReleaseAwayFromAnyPointDeploysNothing) {
  const auto point = AddPoint(1.f, 0.f);
  StartDrag(Icon(players_test::PlayersWorld::Unit()), 4.f, 0.f);
  Release();
  grasp->ActUpdate();
  EXPECT_FALSE(point->IsSummoned());
  EXPECT_EQ(SortieCostManager::Instance()->GetPoint(), 100);
  EXPECT_FALSE(grasp->IsDragging());
}

TEST_F(CharacterGraspIconTest, PauseEndsTheDragAsAForcedCancel) {
  const auto point = AddPoint(1.f, 0.f);
  StartDrag(Icon(players_test::PlayersWorld::Unit()), 1.f, 0.f);
  Global::SetTimeScale(0.f);
  grasp->ActUpdate();
  Global::ResetTimeScale();
  EXPECT_EQ(grasp->LastClearReason(), CharacterGraspIcon::ReasonForcedCancel);
  Release();
  grasp->ActUpdate();
  EXPECT_FALSE(point->IsSummoned());
}

TEST_F(CharacterGraspIconTest, WhileTheTutorialAwaitsADeploymentAPausedClockKeepsTheDrag) {
  const auto point = AddPoint(1.f, 0.f);
  auto windowObject = engine::GameObject::Create("TutorialMessageWindow");
  windowObject->SetActive(false);
  auto window = windowObject->AddComponent<TutorialMessageWindow>();
  window->PlayQueue(TutorialMessageWindow::PlayArgs("deploy", 0, std::nullopt, nullptr, nullptr, false,
                                                    std::string(TutorialMessageWindow::SummonUnitEvent)));
  world.Step(3);
  ASSERT_TRUE(window->IsWaitEvent(TutorialMessageWindow::SummonUnitEvent));
  GameTutorialManager::Instance()->SetupMessageWindow(window);
  StartDrag(Icon(players_test::PlayersWorld::Unit()), 1.f, 0.f);
  Global::SetTimeScale(0.f);
  grasp->ActUpdate();
  Global::ResetTimeScale();
  EXPECT_TRUE(grasp->IsDragging());
  Release();
  grasp->ActUpdate();
  EXPECT_TRUE(point->IsSummoned());
  GameTutorialManager::Instance()->Clear();
}

TEST_F(CharacterGraspIconTest, ADragWhoseEntryIsNotReadyStandsStill) {
  AddPoint(1.f, 0.f);
  const auto icon = Icon(players_test::PlayersWorld::Unit({.cost = 5}));
  StartDrag(icon, 1.f, 0.f);
  SortieCostManager::Instance()->SetPoint(2);
  FingerAt(6.f, 0.f);
  grasp->ActUpdate();
  EXPECT_FLOAT_EQ(grasp->transform()->localPosition().x, 1.f);
  EXPECT_TRUE(grasp->IsDragging());
  SortieCostManager::Instance()->SetPoint(5);
  grasp->ActUpdate();
  EXPECT_FLOAT_EQ(grasp->transform()->localPosition().x, 6.f);
}

TEST_F(CharacterGraspIconTest, MoveOnlyDragSnapsOnlyOntoHighlightedPointsAndKeepsTheFigure) {
  const auto reachable = AddPoint(1.f, 0.f);
  const auto other = AddPoint(3.f, 0.f);
  reachable->PickUp(true);
  std::vector<std::shared_ptr<SummonPoint>> snaps;
  std::shared_ptr<SummonPoint> chosen;
  grasp->GraspingCharacterFunc = [] { return true; };
  grasp->StartSnapSummonPointAction = [&](const std::shared_ptr<SummonPoint>& p) { snaps.push_back(p); };
  grasp->EndGraspCharacterAction = [&](const std::shared_ptr<SummonPoint>& p) { chosen = p; };
  FingerAt(3.f, 0.f);
  grasp->SetData(players_test::PlayersWorld::Unit(), true);
  EXPECT_EQ(grasp->SelectSummonPoint(), nullptr);
  EXPECT_FALSE(other->IsPickUp());  // highlights are left as the route search set them
  FingerAt(1.2f, 0.f);
  grasp->ActUpdate();
  EXPECT_EQ(grasp->SelectSummonPoint(), reachable);
  EXPECT_EQ(snaps, (std::vector<std::shared_ptr<SummonPoint>>{reachable}));
  Release();
  grasp->ActUpdate();
  EXPECT_EQ(chosen, reachable);
  EXPECT_TRUE(grasp->gameObject()->activeSelf());
  EXPECT_TRUE(reachable->IsPickUp());
}

TEST_F(CharacterGraspIconTest, MoveOnlyDragEndsWhenTheUnitMayNoLongerMove) {
  bool mayMove = true;
  grasp->GraspingCharacterFunc = [&] { return mayMove; };
  FingerAt(1.f, 0.f);
  grasp->SetData(players_test::PlayersWorld::Unit(), true);
  EXPECT_TRUE(grasp->IsDragging());
  mayMove = false;
  grasp->ActUpdate();
  EXPECT_EQ(grasp->LastClearReason(), CharacterGraspIcon::ReasonCannotMove);
  EXPECT_FALSE(grasp->IsDragging());
}

// A field token with that time dragged onto a point with nothing in range, then released.
class FieldTokenGraspTest : public CharacterGraspIconTest {
 protected:
  void DragAndRelease(int time, bool placeable) {
    const auto point = AddPoint(2.f, 0.f);
    const auto icon = Icon(players_test::PlayersWorld::Token(TokenData::Category::Field, 1, 0, 4, time));
    ASSERT_TRUE(icon->IsSummonPossible());
    StartDrag(icon, 2.f, 0.f);
    EXPECT_EQ(grasp->SelectSummonPoint(), nullptr);  // a field token snaps onto no point
    EXPECT_FALSE(point->IsPickUp());
    EXPECT_EQ(grasp->IsEnableRange(), placeable);
    Release();
    grasp->ActUpdate();
    EXPECT_FALSE(point->IsSummoned());
    EXPECT_EQ(SortieCostManager::Instance()->GetPoint(), placeable ? 96 : 100);
  }
};

TEST_F(FieldTokenGraspTest, WithoutATargetOrATimeItCannotBePlaced) { DragAndRelease(0, false); }

TEST_F(FieldTokenGraspTest, WithATimeItIsPlacedWhereTheFingerHoldsIt) { DragAndRelease(-1, true); }

TEST_F(CharacterGraspIconTest, ADraggedTokenWhoseOwnerIsLostEndsTheDrag) {
  const auto token = players_test::PlayersWorld::Token(TokenData::Category::Summon);
  const auto other = players_test::PlayersWorld::Token(TokenData::Category::Summon);
  StartDrag(Icon(token), 1.f, 0.f);
  PlayerManager::Instance()->LostCallTokenOwner(other);
  EXPECT_TRUE(grasp->IsDragging());
  PlayerManager::Instance()->LostCallTokenOwner(token);
  EXPECT_FALSE(grasp->IsDragging());
  EXPECT_EQ(grasp->LastClearReason(), CharacterGraspIcon::ReasonOwnerLost);
}

}  // namespace
