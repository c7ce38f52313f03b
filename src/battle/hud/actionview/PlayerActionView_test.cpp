/*
 * Drives the action view through its button handlers, with a real unit, linked points and the
 * popup pages behind it. The fixture deploys one unit at the first of four points; the tests
 * select it, press buttons and compare points, callbacks and button states. Retreats and moves are
 * queued in GameRecorder, so their effects are checked after ActionViewNextTickStart. Dialog tests
 * also call Settle, because a popup opens and closes over several frames. The last test covers the
 * layout at the map edges.
 */
#include "battle/hud/actionview/PlayerActionView.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "battle/scene/tutorial/GameTutorialManager.h"
#include "battle/stage/map/manager/MapManager.h"
#include "battle/stage/points/SummonPointsTestSupport.h"
#include "battle/stage/relocation/CharacterMovement.h"
#include "battle/stage/replay/GameRecorder.h"
#include "ui/pages/UiPagesTestSupport.h"
#include "ui/pages/WindowPopupPage.h"

namespace {

// The player's commands are queued: the battle's next tick carries them out at its start.
void ActionViewNextTickStart() {
  // Runs the commands that wait in the recorder. Without this call an accepted retreat or move has
  // not changed the points yet.
  GameRecorder::Instance()->Action();
  GameRecorder::Instance()->EndTick();
}

using players_test::PlayersWorld;
using uipages_test::PageWorld;

// The page, cover and input managers of the popups, in the unit tables' world (a second test
// world would reset the tables).
struct PopupHost {
  // Kept so that the tests can look up the open popup and wait for page changes.
  engine::Ref<WindowPageManager> pages;

  PopupHost() {
    engine::Resources::SetRoot(uipages_test::ResourceRoot());
    // The host is built again for each test while the player loop may still have the system, so it
    // is added only when absent.
    if (!engine::PlayerLoop::HasSystem("assets.operations")) {
      engine::PlayerLoop::AddSystem(engine::LoopPhase::PreUpdate, "assets.operations",
                                    [] { engine::AssetOperations::Update(); });
    }
    RegisterUiPageTemplateTypes();
    engine::GameObject::Create("CanvasCoverManager")->AddComponent<CanvasCoverManager>();
    pages = engine::GameObject::Create("WindowPageManager")->AddComponent<WindowPageManager>();
    engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
    auto main = engine::GameObject::Create("UICanvasMain")->AddComponent<engine::Canvas>();
    // Both parents are the same canvas, so a popup has somewhere to go whichever of the two it
    // asks for.
    pages->SetPageParent(WindowPageManager::ParentType::Main, main->transform());
    pages->SetPageParent(WindowPageManager::ParentType::TopPopup, main->transform());
    using A = WindowPageAdjunctBase;
    // The panel behind the popups is registered before a test opens one.
    pages->SetAdjunctObjects({{A::PanelBack, false, cPageTemplateLoader::Preload("UI/Common/Adjunct_PanelBack.prefab")}});
  }
};

class PlayerActionViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // An ASSERT ends SetUp here if the unit tables did not load, since the deployment below
    // depends on them.
    ASSERT_TRUE(units.loaded);
    GameRecorder::Instance()->Start();
    auto root = engine::GameObject::Create("PlayerActionView");
    // The meter shares the view's object and is added first, so it is already there when the view
    // is set up.
    root->AddComponent<PlayerInfoSkillMeter>();
    view = root->AddComponent<PlayerActionView>();
    auto button = [&](const char* name) {
      return engine::GameObject::Create(name, root->transform())->AddComponent<engine::Button>();
    };
    view->m_SkillButton = button("SkillButton");
    view->m_EvacuateButton = button("EvacuateButton");
    view->m_MoveButton = button("MoveButton");
    view->m_ClassActionButton = button("ClassActionButton");
    view->m_SkillDisableObject = engine::GameObject::Create("SkillDisable", root->transform());
    view->m_SkillMeterObject = engine::GameObject::Create("SkillMeter", root->transform());
    // Only the move and cancel callbacks are counted; the skill and class action ones stay null
    // because no test here presses those buttons.
    view->Setup(
        nullptr, nullptr, [this] { ++moveDowns; }, [this] { ++cancels; }, nullptr, nullptr);
    // Enough points for the deployment at the end of SetUp. Tests that compare exact amounts set
    // the budget again.
    PlayersWorld::Budget(100, 10);
    // Home point 1, then 2 and 3 one and two steps away; 4 is not linked.
    for (int id = 1; id <= 4; ++id) points.push_back(points_test::Point(id, eSummonPointType::Near, static_cast<float>(id)));
    manager = points_test::Install(points);
    // The links form the chain 1-2-3. Point 4 gets none, which lets a test show that nearness
    // alone does not make a point a target.
    manager->AddEdgePoint(1, 2, true);
    manager->AddEdgePoint(2, 3, true);
    unit = PlayersWorld::Deploy(PlayersWorld::Unit({.moveCost = 3}), points[0]);
    ASSERT_NE(unit, nullptr);
  }
  // These singletons outlive the fixture, so units, points and recorded commands would otherwise
  // reach the next test.
  void TearDown() override {
    GameRecorder::Instance()->Stop();
    PlayerManager::Instance()->Clear();
    GameSystem::Instance()->SetSummonPointManager(nullptr);
    GameTutorialManager::Instance()->Clear();
  }

  engine::Ref<WindowPopupPage> Popup() { return host.pages->FindPageType<WindowPopupPage>(); }
  // Until the popup has opened or closed.
  void Settle() {
    // The first steps give a requested page time to start; the idle condition below could
    // otherwise hold before anything has begun. The limit of 200 keeps a stuck page from hanging
    // the test.
    World().Step(3);
    World().StepUntil([&] { return !host.pages->IsPlayingPage() && !host.pages->IsAnyOpenStandBy(); }, 200);
    World().Step(2);
  }
  engine::testing::World& World() { return units.tables.w.world; }
  int Points() const { return SortieCostManager::Instance()->GetPoint(); }
  // The point that many steps from the home point.
  std::shared_ptr<SummonPoint> Target(int depth) { return points[static_cast<std::size_t>(depth)]; }

  // Members are built in this order. The unit world has to exist before the host creates its pages
  // and managers in it.
  PlayersWorld units;
  PopupHost host;
  std::vector<std::shared_ptr<SummonPoint>> points;
  std::shared_ptr<SummonPointManager> manager;
  engine::Ref<PlayerActionView> view;
  engine::Ref<Player> unit;
  int cancels = 0;
  int moveDowns = 0;
};

// Presses retreat twice before the popup has had a frame to appear, so the view's own flag has to
// stop the second press. A second dialog would leave a popup after Yes, and a second command would
// make the record list longer than one.
TEST_F(PlayerActionViewTest, ASecondRetreatPressWhileTheDialogIsUpIsIgnoredAndYesRefundsOnce) {
  view->SelectPlayer(unit.get());
  const int before = Points();
  // Read while the unit is still deployed, and compared with the gain after the tick.
  const int refund = unit->GetEvacuateCost();
  view->OnEvacuateButton();
  view->OnEvacuateButton();
  EXPECT_TRUE(GameSystem::Instance()->IsSuspended());
  Settle();
  auto popup = Popup();
  ASSERT_TRUE(popup);
  EXPECT_TRUE(view->IsEvacuateDialogOpen());
  ASSERT_TRUE(PageWorld::Press(*popup, "Window/YesButton"));
  Settle();
  EXPECT_FALSE(Popup()) << "only one dialog was opened";
  EXPECT_FALSE(GameSystem::Instance()->IsSuspended());
  EXPECT_EQ(Points(), before) << "not before the next tick";
  ActionViewNextTickStart();
  EXPECT_EQ(Points(), before + refund);
  EXPECT_TRUE(unit->IsDeleteStandby());
  EXPECT_EQ(cancels, 1);
  ASSERT_EQ(GameRecorder::Instance()->RecordDataList().size(), 1u);  // one retreat
  EXPECT_EQ(GameRecorder::Instance()->RecordDataList()[0]->m_type, eUserRecordType::Evacuate);
}

// The dialog can outlive the unit's stay on the field. Yes must then close it, resume the battle
// and drop the selection without queuing a refund.
TEST_F(PlayerActionViewTest, ARetreatOfAUnitThatLeftWhileTheDialogWasUpRefundsNothing) {
  view->SelectPlayer(unit.get());
  view->OnEvacuateButton();
  Settle();
  auto popup = Popup();
  ASSERT_TRUE(popup);
  unit->Evacuate(false);  // retreated by other means meanwhile
  // Taken after the direct retreat, so whatever that call did to the points is not counted against
  // the dialog.
  const int before = Points();
  ASSERT_TRUE(PageWorld::Press(*popup, "Window/YesButton"));
  Settle();
  ActionViewNextTickStart();
  EXPECT_EQ(Points(), before);
  EXPECT_FALSE(GameSystem::Instance()->IsSuspended());
  EXPECT_EQ(cancels, 1);
}

// No ends the selection as Yes does, hence the one cancel call, but the tick that follows finds no
// retreat to carry out.
TEST_F(PlayerActionViewTest, NoOnTheRetreatDialogResumesAndDropsTheSelection) {
  view->SelectPlayer(unit.get());
  const int before = Points();
  view->OnEvacuateButton();
  Settle();
  auto popup = Popup();
  ASSERT_TRUE(popup);
  ASSERT_TRUE(PageWorld::Press(*popup, "Window/NoButton"));
  Settle();
  ActionViewNextTickStart();
  EXPECT_EQ(Points(), before);
  EXPECT_FALSE(GameSystem::Instance()->IsSuspended());
  EXPECT_FALSE(unit->IsDeleteStandby());
  EXPECT_EQ(cancels, 1);
  EXPECT_FALSE(view->IsEvacuateDialogOpen());
}

// Each refused case breaks one condition and leaves the others met, so a failure points to the
// check that is missing. With a move cost of 3 and 3 points, one step is accepted and leaves 0,
// while two steps cost more than the pool holds and leave 3.
TEST_F(PlayerActionViewTest, AMoveTargetMustBeFreeHighlightedAndAffordable) {
  struct Case {
    const char* name;
    int depth;
    bool occupied;
    bool highlighted;
    bool moves;
  };
  // The move comes last: the unit then walks its route.
  const Case cases[] = {
      {"depth 2 beyond the points", 2, false, true, false},
      {"occupied", 1, true, true, false},
      {"not highlighted", 1, false, false, false},
      {"depth 1 within the points", 1, false, true, true},
  };
  ASSERT_EQ(unit->MoveCost(), 3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto target = Target(c.depth);
    engine::Ref<Player> other;
    if (c.occupied) {
      // A unit that stands on the target; the deployment spends points, so they are set after.
      PlayersWorld::Budget(100, 10);
      other = PlayersWorld::Deploy(PlayersWorld::Unit(), target);
      ASSERT_NE(other, nullptr);
    }
    // Set for each case, after the other unit's deployment, so the pool holds exactly one step's
    // cost.
    PlayersWorld::Budget(unit->MoveCost(), 10);
    view->SelectPlayer(unit.get());
    view->OnMoveButton();
    // The highlight is removed after the button press, because OnMoveButton is what puts it on the
    // reachable points.
    if (!c.highlighted) target->PickUp(false);
    std::vector<bool> answers;
    view->SelectSummonPoint(target, [&](bool noUnit) { answers.push_back(noUnit); });
    // False in all four cases, refused ones included: the answer says that a movable unit was
    // there, and the check after the tick shows whether it moved.
    EXPECT_EQ(answers, std::vector<bool>{false});
    ActionViewNextTickStart();
    EXPECT_EQ(target->SummonCharacter() == unit, c.moves);
    EXPECT_EQ(Points(), c.moves ? 0 : unit->MoveCost());
    // Selection and highlights are dropped so that the next case starts from a fresh press of the
    // move button.
    view->CancelSelectPlayer();
    CharacterMovement::DropoffMovePoint();
    if (other != nullptr) {
      // The point and the unit refer to each other, so both sides are cleared. Otherwise depth 1
      // would still be occupied in the later cases.
      target->SetSummonCharacter(nullptr);
      other->SetSummonPoint(nullptr);
    }
  }
}

// Covers both overloads: the first call has no selection to use, and the second is handed a unit
// that is already retreating.
TEST_F(PlayerActionViewTest, ATapOnAPointWithoutAMovableUnitReportsTrue) {
  std::vector<bool> answers;
  view->SelectSummonPoint(Target(1), [&](bool noUnit) { answers.push_back(noUnit); });
  unit->Evacuate(false);  // a retreating unit may not move
  view->SelectSummonPoint(unit.get(), Target(1), [&](bool noUnit) { answers.push_back(noUnit); });
  EXPECT_EQ(answers, (std::vector<bool>{true, true}));
}

// A ban disables its own button and leaves the other alone. IsMoveable stays true under a move
// ban, so it tells about the unit and not about the button.
TEST_F(PlayerActionViewTest, TheTutorialBansKeepTheMoveAndRetreatButtonsDisabled) {
  struct Case {
    bool moveBan;
    bool evacuateBan;
  };
  for (const Case& c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
    GameTutorialManager::Instance()->IsMoveBan = c.moveBan;
    GameTutorialManager::Instance()->IsEvacuateBan = c.evacuateBan;
    // Makes the following SelectPlayer a new selection, since the unit is the same in each round.
    view->CancelSelectPlayer();
    view->SelectPlayer(unit.get());
    EXPECT_TRUE(view->IsMoveable());
    EXPECT_EQ(view->m_MoveButton->interactable(), !c.moveBan) << c.moveBan;
    EXPECT_EQ(view->m_EvacuateButton->interactable(), !c.evacuateBan) << c.evacuateBan;
  }
}

// Follows the move stage from press to loss of the unit. Hiding the view must not drop the
// selection, since the target is still to be chosen, but the loss must.
TEST_F(PlayerActionViewTest, TheMoveButtonHighlightsTargetsHidesTheViewAndTheLostUnitIsDropped) {
  auto target = Target(1);
  view->SelectPlayer(unit.get());
  EXPECT_TRUE(view->gameObject()->activeSelf());
  view->OnMoveButton();
  EXPECT_TRUE(view->IsSelectMovePoint());
  EXPECT_TRUE(target->IsPickUp());
  EXPECT_TRUE(Target(2)->IsPickUp());
  EXPECT_FALSE(points[3]->IsPickUp()) << "not linked";
  EXPECT_FALSE(view->gameObject()->activeSelf());
  EXPECT_EQ(moveDowns, 1);
  EXPECT_EQ(view->SelectedPlayer(), unit.get());

  unit->ActStartLost();
  EXPECT_FALSE(view->IsSelectEnable());
  // An update after the loss must not bring the hidden view back.
  view->ActUpdate();
  EXPECT_FALSE(view->gameObject()->activeSelf());
}

}  // namespace

namespace {

TEST_F(PlayerActionViewTest, ButtonsStayAtLeastAFifthOfAUnitInsideTheMapEdges) {
  // The default map is 1280 x 720 map pixels: the edges lie at x 6.4 and y 3.6.
  GameSystem::Instance()->SetMapManager(std::make_shared<MapManager>());
  struct Case {
    const char* name;
    engine::Ref<engine::Button> button;
    engine::Vector3 local;
    engine::Vector3 expected;  // world position after the layout
  };
  const Case cases[] = {
      {"0.1 inside the right edge", view->m_SkillButton, {0.3f, 0.f, 0.f}, {6.2f, 0.f, 0.f}},
      {"1 inside the right edge", view->m_MoveButton, {-0.6f, 0.f, 0.f}, {5.4f, 0.f, 0.f}},
      {"beyond the top edge", view->m_EvacuateButton, {0.f, 4.f, 0.f}, {6.f, 3.4f, 0.f}},
  };
  // Placed before the first selection, so that these offsets are the ones the view keeps as its
  // template places.
  for (const Case& c : cases) c.button->transform()->SetLocalPosition(c.local);
  unit->SetPosition({6.f, 0.f, 0.f}, false);
  view->SelectPlayer(unit.get());
  view->ActUpdate();
  for (const Case& c : cases) {
    const engine::Vector3 p = c.button->transform()->position();
    EXPECT_NEAR(p.x, c.expected.x, 1e-4f) << c.name;
    EXPECT_NEAR(p.y, c.expected.y, 1e-4f) << c.name;
  }
  // Selecting the same unit again lays nothing out; another selection starts from the template places.
  view->m_SkillButton->transform()->SetLocalPosition({-3.f, 0.f, 0.f});
  view->SelectPlayer(unit.get());
  view->ActUpdate();
  EXPECT_NEAR(view->m_SkillButton->transform()->position().x, 3.f, 1e-4f);
  // After the cancel the offset 0.3 is restored in place of -3, and the edge limit gives 6.2
  // again.
  view->CancelSelectPlayer();
  view->SelectPlayer(unit.get());
  view->ActUpdate();
  EXPECT_NEAR(view->m_SkillButton->transform()->position().x, 6.2f, 1e-4f);
  // TearDown does not clear the map manager, so the test does it here.
  GameSystem::Instance()->SetMapManager(nullptr);
}

}  // namespace
