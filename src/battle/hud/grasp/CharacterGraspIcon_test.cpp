/*
 * Drives the grasp with a simulated finger and checks where the figure stands, what it snaps onto
 * and what a release leads to. A test installs its points, puts the finger down, starts a drag
 * with SetData, which already positions and snaps the figure, and then moves or lifts the finger,
 * calling ActUpdate to let the grasp see it. A deployment takes effect one step later still, when
 * the recorder's tick is run, so tests that expect or rule one out run that tick first. Touches,
 * the time scale, the tutorial and the resource cache are reached through statics or singletons,
 * so tests put back what they change there. Derived fixtures add field tokens, an enemy panel and
 * tokens with chosen abilities.
 */
#include "battle/hud/grasp/CharacterGraspIcon.h"

#include <gtest/gtest.h>

#include <vector>

#include "account/battle/CharacterResourceLoader.h"
#include "battle/core/cost/SortieCostManager.h"
#include "battle/core/system/GameSystem.h"
#include "battle/hud/bar/cIconKeysDataPlayer.h"
#include "battle/hud/target/TargetInfoZone.h"
#include "battle/scene/tutorial/GameTutorialManager.h"
#include "battle/scene/tutorial/TutorialMessageWindow.h"
#include "battle/stage/points/SummonPointsTestSupport.h"
#include "battle/stage/replay/GameRecorder.h"
#include "battle/talents/abilities/Ability.h"
#include "battle/talents/conditions/eTalentCondType.h"
#include "battle/units/BattleUnitsTestSupport.h"
#include "battle/units/enemies/CreateElementEnemyData.h"
#include "battle/units/enemies/EnemyManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "foundation/core/Global.h"
#include "foundation/draw/SkeletonDrawObject.h"
#include "foundation/draw/SpriteDrawObject.h"
#include "foundation/widgets/buttons/TutorialButtonCover.h"

namespace {

// The player's deploy is queued: the battle's next tick carries it out at its start.
void GraspNextTickStart() {
  // Action runs the queued command, so a point still free before this call is taken after it;
  // EndTick then closes that tick.
  GameRecorder::Instance()->Action();
  GameRecorder::Instance()->EndTick();
}

// Without a main camera a screen point is its world point; the figure stands 0.2 above it.
class CharacterGraspIconTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The units, tokens and costs used below come from these tables, so a test stops here when
    // they did not load.
    ASSERT_TRUE(tables.loaded);
    // The 100 is the point balance that later checks count down from, as in 100 - 5 = 95 after a
    // unit of cost 5 is deployed.
    players_test::PlayersWorld::Budget(100, 10);
    grasp = engine::GameObject::Create("Grasp")->AddComponent<CharacterGraspIcon>();
    grasp->Setup();
  }
  void TearDown() override {
    // Touch state is static, so a finger left down would make the next test's FingerAt move an old
    // touch instead of beginning one.
    if (engine::Input::touchCount() > 0) Release();
  }
  std::shared_ptr<SummonPoint> AddPoint(float x, float y, eSummonPointType type = eSummonPointType::Near) {
    auto point = std::make_shared<SummonPoint>(type, engine::Vector3{x, y, 0.f});
    // Ids run from 1 in the order the points are added, and the whole table is installed again
    // each time, so a point counts from the moment this returns. The order matters to the snapping
    // test, where the later of two near points is expected.
    point->m_id = next++;
    table.push_back(point);
    points_test::Install(table);  // in the order added
    return point;
  }
  // A bar icon of a new standby entry of the unit.
  engine::Ref<PlayerIcon> Icon(const std::shared_ptr<PlayerData>& data) {
    // The entry has to be on standby first, because the lookup on the next line finds it by the
    // data's address.
    PlayerManager::Instance()->AddStandbyPlayer(data);
    const auto entry = PlayerManager::Instance()->StandbyPlayerController.GetStandbyData(data.get());
    auto icon = engine::GameObject::Create("Icon")->AddComponent<PlayerIcon>();
    icon->Setup(std::make_shared<cIconKeysDataPlayer>(eIconType::Player, entry));
    return icon;
  }
  // Puts the finger down (or moves it) so that the figure stands at (x, y).
  void FingerAt(float x, float y) {
    // Subtracts the 0.2 lift so that callers can think in figure positions: FingerAt(1, 0) touches
    // (1, -0.2) and the figure stands at (1, 0). Advance makes the new touch state current, but
    // the grasp does not follow until SetData or ActUpdate runs.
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
  // Lets the grasp see the release, then lets the ended touch go, so the next finger is a new one.
  void ReleaseAndSettle() {
    // The first Advance, inside Release, shows the touch as ended, which ActUpdate must see to
    // finish the drag. The second drops it, so that touchCount is 0 and FingerAt begins a new
    // touch. Without it a following drag would try to move a finger that is already up.
    Release();
    grasp->ActUpdate();
    engine::Input::Advance();
  }
  void StartDrag(const engine::Ref<PlayerIcon>& icon, float x, float y) {
    // The finger goes down before SetData because SetData places and snaps the figure at once;
    // several tests check the snapped point without an ActUpdate in between.
    FingerAt(x, y);
    grasp->SetData(icon->InvId(), icon.get());
  }
  // The battle tutorial's message window waits for the taught deployment.
  void AwaitTaughtDeployment() {
    // An ASSERT in a helper leaves the helper, not the test, so the window is handed to the
    // tutorial manager only once it really waits for the event. A test that calls this ends with
    // GameTutorialManager::Clear, or the waiting window would stay with the singleton.
    auto windowObject = engine::GameObject::Create("TutorialMessageWindow");
    windowObject->SetActive(false);
    auto window = windowObject->AddComponent<TutorialMessageWindow>();
    window->PlayQueue(TutorialMessageWindow::PlayArgs("deploy", 0, std::nullopt, nullptr, nullptr, false,
                                                      std::string(TutorialMessageWindow::SummonUnitEvent)));
    world.Step(3);
    ASSERT_TRUE(window->IsWaitEvent(TutorialMessageWindow::SummonUnitEvent));
    GameTutorialManager::Instance()->SetupMessageWindow(window);
  }
  // A template the battle keeps in its object cache, so that markers and pointers can be made.
  static void CacheMarker(const std::string& path) {
    // A bare named object is enough, since the tests look only at whether a marker exists and is
    // active.
    std::string error;
    GameSystem::Instance()->SetCacheObject(path,
                                           engine::Template::ParseText("marker", path, R"({"name": "marker"})", &error));
  }
  // An enemy of a bare enemy row with that attack range, standing at x.
  static engine::Ref<Enemy> Foe(float x, int attackRange) {
    auto row = std::make_shared<cEnemyData>();
    row->attackRange = attackRange;
    auto data = std::make_shared<EnemyData>(row, 100);
    auto enemy = EnemyManager::Instance()->AddBattleObject(std::make_shared<CreateElementEnemyData>(
        data, std::vector<cMapPointData1>{}, false, 0, 0, false, 0, 0.f, 0, false, "", false, false,
        CreateElementEnemyData::InvalidSlaveMasterAppIndex, std::vector<int>{}));
    enemy->SetPosition({x, 0.f, 0.f}, false);
    // The range is set by hand because no status update runs in these tests; the row's value alone
    // would not have reached the range data yet.
    enemy->GetRangeData()->SetRange(attackRange);  // what the enemy's first status update gives
    return enemy;
  }

  // Members are built in this order and destroyed in reverse, so the world exists before the
  // tables are loaded and outlives the points and the grasp reference.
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
  // The reach is 0.5, the limit included. At 1.2 both first (0.2 away) and second (0.1) are in
  // reach and the later one is expected; at 0.7 second is 0.6 away, which leaves first. 5.5 and
  // 4.5 lie exactly 0.5 from edge and snap, 5.51 does not, and 3 is far from all three.
  const Case cases[] = {{1.2f, second}, {0.7f, first}, {5.5f, edge}, {4.5f, edge}, {5.51f, nullptr}, {3.f, nullptr}};
  StartDrag(Icon(players_test::PlayersWorld::Unit()), 0.f, 0.f);
  for (const Case& c : cases) {
    FingerAt(c.x, 0.f);
    grasp->ActUpdate();
    EXPECT_EQ(grasp->SelectSummonPoint(), c.snapped) << c.x;
    EXPECT_EQ(grasp->IsEnableRange(), c.snapped != nullptr) << c.x;
    if (c.snapped != nullptr) {
      // A snapped figure stands on the point itself, not where the finger holds it: at 5.5 the
      // grasp's x becomes 5.
      EXPECT_FLOAT_EQ(grasp->transform()->localPosition().x, c.snapped->GetPosition().x);
    }
  }
}

TEST_F(CharacterGraspIconTest, PointsThatTakeTheUnitAreHighlightedDuringTheDrag) {
  const auto near = AddPoint(1.f, 0.f, eSummonPointType::Near);
  const auto none = AddPoint(3.f, 0.f, eSummonPointType::None);
  // The figure starts far from both points, which shows that the highlight comes from the start of
  // the drag and does not depend on distance.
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
  // At 1.1 the figure is 0.1 from the point, so SetData has already snapped it and the release
  // needs no further move.
  StartDrag(Icon(unit), 1.1f, 0.f);
  Release();
  grasp->ActUpdate();
  EXPECT_FALSE(point->IsSummoned()) << "not before the next tick";
  GraspNextTickStart();
  EXPECT_TRUE(point->IsSummoned());
  // The cost is taken when the deployment is carried out: 100 - 5 = 95.
  EXPECT_EQ(SortieCostManager::Instance()->GetPoint(), 95);
  EXPECT_EQ(grasp->LastClearReason(), CharacterGraspIcon::ReasonReleased);
  EXPECT_FALSE(grasp->gameObject()->activeSelf());
  EXPECT_EQ(ended, 1);
}

TEST_F(CharacterGraspIconTest, ReleaseAwayFromAnyPointDeploysNothing) {
  const auto point = AddPoint(1.f, 0.f);
  // The figure is 3 away from the point, well outside the reach of 0.5.
  StartDrag(Icon(players_test::PlayersWorld::Unit()), 4.f, 0.f);
  Release();
  grasp->ActUpdate();
  // The tick is run although nothing is expected of it, since a wrongly queued deployment would
  // show only afterwards.
  GraspNextTickStart();
  EXPECT_FALSE(point->IsSummoned());
  EXPECT_EQ(SortieCostManager::Instance()->GetPoint(), 100);
  EXPECT_FALSE(grasp->IsDragging());
}

TEST_F(CharacterGraspIconTest, PauseEndsTheDragAsAForcedCancel) {
  const auto point = AddPoint(1.f, 0.f);
  StartDrag(Icon(players_test::PlayersWorld::Unit()), 1.f, 0.f);
  Global::SetTimeScale(0.f);
  grasp->ActUpdate();
  // The time scale is global, so it is restored before the rest of the test runs.
  Global::ResetTimeScale();
  EXPECT_EQ(grasp->LastClearReason(), CharacterGraspIcon::ReasonForcedCancel);
  // The finger was still on the snapped point when the drag was cancelled. Lifting it now must not
  // deploy, because the grasp no longer holds a unit.
  Release();
  grasp->ActUpdate();
  GraspNextTickStart();
  EXPECT_FALSE(point->IsSummoned());
}

TEST_F(CharacterGraspIconTest, WhileTheTutorialAwaitsADeploymentAPausedClockKeepsTheDrag) {
  const auto point = AddPoint(1.f, 0.f);
  // The window has to be waiting before the clock stops; this wait is what sets the case apart
  // from the forced cancel in the pause test.
  AwaitTaughtDeployment();
  StartDrag(Icon(players_test::PlayersWorld::Unit()), 1.f, 0.f);
  Global::SetTimeScale(0.f);
  grasp->ActUpdate();
  Global::ResetTimeScale();
  EXPECT_TRUE(grasp->IsDragging());
  Release();
  grasp->ActUpdate();
  GraspNextTickStart();
  EXPECT_TRUE(point->IsSummoned());
  GameTutorialManager::Instance()->Clear();
}

TEST_F(CharacterGraspIconTest, ADragWhoseEntryIsNotReadyStandsStill) {
  AddPoint(1.f, 0.f);
  const auto icon = Icon(players_test::PlayersWorld::Unit({.cost = 5}));
  StartDrag(icon, 1.f, 0.f);
  // With 2 points against a cost of 5 the entry is not ready, so the figure stays at 1 while the
  // finger goes to 6. The drag itself goes on, and the figure catches up on the first update after
  // the balance is enough.
  SortieCostManager::Instance()->SetPoint(2);
  FingerAt(6.f, 0.f);
  grasp->ActUpdate();
  EXPECT_FLOAT_EQ(grasp->transform()->localPosition().x, 1.f);
  EXPECT_TRUE(grasp->IsDragging());
  // A balance equal to the cost is already enough.
  SortieCostManager::Instance()->SetPoint(5);
  grasp->ActUpdate();
  EXPECT_FLOAT_EQ(grasp->transform()->localPosition().x, 6.f);
}

TEST_F(CharacterGraspIconTest, MoveOnlyDragSnapsOnlyOntoHighlightedPointsAndKeepsTheFigure) {
  const auto reachable = AddPoint(1.f, 0.f);
  const auto other = AddPoint(3.f, 0.f);
  // Takes the place of the route search, which marks the points that a deployed unit can reach. A
  // move-only drag reads these highlights, whereas a deploy drag sets them itself.
  reachable->PickUp(true);
  std::vector<std::shared_ptr<SummonPoint>> snaps;
  std::shared_ptr<SummonPoint> chosen;
  grasp->GraspingCharacterFunc = [] { return true; };
  grasp->StartSnapSummonPointAction = [&](const std::shared_ptr<SummonPoint>& p) { snaps.push_back(p); };
  grasp->EndGraspCharacterAction = [&](const std::shared_ptr<SummonPoint>& p) { chosen = p; };
  // The figure stands exactly on the other point, so only its missing highlight keeps it from
  // snapping.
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
  // The release hands the snapped point to the callback instead of queueing a deployment. The
  // grasp object and the highlights are left as they are, unlike after a deploy drag, which turns
  // the grasp object off.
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
  // The callback is asked again during the update, so a unit that loses its right to move drops
  // out of the hand while the finger is still down.
  mayMove = false;
  grasp->ActUpdate();
  EXPECT_EQ(grasp->LastClearReason(), CharacterGraspIcon::ReasonCannotMove);
  EXPECT_FALSE(grasp->IsDragging());
}

// A field token with that time dragged onto a point with nothing in range, then released.
class FieldTokenGraspTest : public CharacterGraspIconTest {
 protected:
  void DragAndRelease(int time, bool placeable) {
    // The point lies right under the figure, so the checks below show that a field token ignores
    // points rather than missing them.
    const auto point = AddPoint(2.f, 0.f);
    const auto icon = Icon(players_test::PlayersWorld::Token(TokenData::Category::Field, 1, 0, 4, time));
    ASSERT_TRUE(icon->IsSummonPossible());
    StartDrag(icon, 2.f, 0.f);
    EXPECT_EQ(grasp->SelectSummonPoint(), nullptr);  // a field token snaps onto no point
    EXPECT_FALSE(point->IsPickUp());
    EXPECT_EQ(grasp->IsEnableRange(), placeable);
    Release();
    grasp->ActUpdate();
    GraspNextTickStart();
    EXPECT_FALSE(point->IsSummoned());
    // A placed token costs 4, which leaves 100 - 4 = 96, and it takes no summon point either way.
    EXPECT_EQ(SortieCostManager::Instance()->GetPoint(), placeable ? 96 : 100);
  }
};

// Nothing is in range and the time is 0, so there is neither a target nor a time to justify
// placing it.
TEST_F(FieldTokenGraspTest, WithoutATargetOrATimeItCannotBePlaced) { DragAndRelease(0, false); }

TEST_F(FieldTokenGraspTest, WithATimeItIsPlacedWhereTheFingerHoldsIt) { DragAndRelease(-1, true); }

TEST_F(CharacterGraspIconTest, ADraggedTokenWhoseOwnerIsLostEndsTheDrag) {
  const auto token = players_test::PlayersWorld::Token(TokenData::Category::Summon);
  // Has the same category as the dragged token, so the match has to be on the token itself and not
  // on its kind.
  const auto other = players_test::PlayersWorld::Token(TokenData::Category::Summon);
  StartDrag(Icon(token), 1.f, 0.f);
  PlayerManager::Instance()->LostCallTokenOwner(other);
  EXPECT_TRUE(grasp->IsDragging());
  // The drag ends inside this call; no ActUpdate is needed for the loss to reach the grasp.
  PlayerManager::Instance()->LostCallTokenOwner(token);
  EXPECT_FALSE(grasp->IsDragging());
  EXPECT_EQ(grasp->LastClearReason(), CharacterGraspIcon::ReasonOwnerLost);
}

TEST_F(CharacterGraspIconTest, UnderTheTutorialCoverOnlyTheUncoveredPointSnaps) {
  engine::Screen::SetResolution(1280, 720);
  engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  auto canvas = engine::GameObject::Create("TutorialCover");
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::GraphicRaycaster>();
  // Without a main camera a world point is its screen point: the cover hides the point at (1, 1).
  auto cover = engine::GameObject::Create("Cover", canvas->transform());
  auto rect = cover->AddComponent<engine::RectTransform>();
  // With anchors and pivot at the lower left corner and a size of 3 by 3, the cover spans 0 to 3
  // on both axes. It therefore hides (1, 1) and leaves (10, 10) open.
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({0, 0});
  rect->SetPivot({0, 0});
  rect->SetSizeDelta({3, 3});
  rect->SetAnchoredPosition({0, 0});
  // The image gives the raycast something to hit; the canvas, raycaster and event system alone
  // would cover nothing.
  cover->AddComponent<engine::Image>();
  world.Step(1);
  const auto covered = AddPoint(1.f, 1.f);
  const auto open = AddPoint(10.f, 10.f);
  StartDrag(Icon(players_test::PlayersWorld::Unit()), 1.f, 1.f);
  EXPECT_EQ(grasp->SelectSummonPoint(), covered) << "no lesson: the cover plays no part";
  // From here on the lesson is waiting, so the same finger position that snapped a moment ago is
  // refused on the next update.
  AwaitTaughtDeployment();
  grasp->ActUpdate();
  EXPECT_EQ(grasp->SelectSummonPoint(), nullptr);
  EXPECT_FALSE(grasp->IsEnableRange());
  EXPECT_TRUE(covered->IsPickUp()) << "it still takes the unit";
  FingerAt(10.f, 10.f);
  grasp->ActUpdate();
  EXPECT_EQ(grasp->SelectSummonPoint(), open);
  GameTutorialManager::Instance()->Clear();
}

TEST_F(CharacterGraspIconTest, TheFigureOfARevivedUnitWearsItsChangedTailAndKeepsRealTime) {
  const auto revived = players_test::PlayersWorld::Unit();
  const auto fresh = players_test::PlayersWorld::Unit();
  // Has to be counted before the drag starts, since the figure gets its tail when it is created.
  revived->Statistics()->IncrementRevivalCount();
  auto art = battle_test::MakeSkeletonArt();
  // Both units are made the same way and find this one figure. The revived unit goes first, so a
  // changed tail left behind on the shared art would show up on the fresh one.
  CharacterResourceLoader::Instance()->AddCache(revived->ResourceId(), CharacterResourceLoader::Type::DrawObject,
                                                revived->SdCharaDrawIllust(),
                                                engine::Ref<engine::GameObject>(art->gameObject()));
  const auto tailOf = [&] {
    auto* skeleton = dynamic_cast<SkeletonDrawObject*>(grasp->CharacterObject().get());
    // Gives an empty name when the figure is not a skeleton, so the comparison fails instead of
    // the test crashing.
    return skeleton != nullptr ? skeleton->m_skeletonAnimation()->skeleton()->FindSlot("En_Tail")->attachment : "";
  };
  for (const auto& [data, tail] : {std::pair{revived, "En_Tail2"}, std::pair{fresh, "En_Tail1"}}) {
    StartDrag(Icon(data), 4.f, 0.f);
    ASSERT_TRUE(grasp->IsDragging());
    EXPECT_EQ(tailOf(), tail);
    auto* skeleton = dynamic_cast<SkeletonDrawObject*>(grasp->CharacterObject().get());
    ASSERT_NE(skeleton, nullptr);
    EXPECT_TRUE(skeleton->m_skeletonAnimation()->unscaledTime());
    // The figure faces the opposite way to the unit's data.
    EXPECT_EQ(grasp->CharacterObject()->IsLookAtRight(), !data->IsLookAtRight);
    // The battle switching its speed leaves the figure on real time.
    skeleton->SetUnscaledTime(false);
    grasp->AdjustCharacterSpeed();
    EXPECT_TRUE(skeleton->m_skeletonAnimation()->unscaledTime());
    // There is no point on the field, so the release deploys nothing, and the next round can begin
    // a new touch.
    ReleaseAndSettle();
  }
  // The cache is a singleton; a figure left in it could be found by a test that expects none to be
  // loaded.
  CharacterResourceLoader::Instance()->Clear();
}

TEST_F(CharacterGraspIconTest, BomsAndUnitsWithoutAFigureHangAsTheirTintedPicture) {
  const auto bom = players_test::PlayersWorld::Bom();
  // A bom keeps to its picture even when its figure is loaded.
  auto art = battle_test::MakeSkeletonArt();
  CharacterResourceLoader::Instance()->AddCache(bom->ResourceId(), CharacterResourceLoader::Type::DrawObject,
                                                bom->SdCharaDrawIllust(),
                                                engine::Ref<engine::GameObject>(art->gameObject()));
  grasp->GraspingCharacterFunc = [] { return true; };
  FingerAt(4.f, 0.f);
  grasp->SetData(bom, true);
  auto* picture = dynamic_cast<SpriteDrawObject*>(grasp->CharacterObject().get());
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->GetColor(), bom->ColorSetting());
  EXPECT_FALSE(picture->IsLookAtRight()) << "turned away from the unit's facing";
  // Emptied before the unit is picked up, so that the unit falls back to its picture for lack of a
  // figure and not, like the bom, in spite of one.
  CharacterResourceLoader::Instance()->Clear();
  // Starts a second drag without clearing the first; the new unit's picture takes the place of the
  // bom's. Passing false for facing right gives a picture that does face right, the mirror of the
  // case above.
  grasp->SetData(players_test::PlayersWorld::Unit(), false);
  EXPECT_NE(dynamic_cast<SpriteDrawObject*>(grasp->CharacterObject().get()), nullptr) << "no figure loaded";
  EXPECT_TRUE(grasp->CharacterObject()->IsLookAtRight());
  grasp->Clear(CharacterGraspIcon::ReasonForcedCancel, false);
  EXPECT_EQ(grasp->CharacterObject(), nullptr);
}

TEST_F(CharacterGraspIconTest, TheBomLessonLiftsItsCoverOnlyWhileTheBomIsInHand) {
  const std::shared_ptr<GameTutorialManager>& tutorial = GameTutorialManager::Instance();
  tutorial->Setup(engine::GameObject::Create("TutorialButtonCover")->AddComponent<TutorialButtonCover>());
  tutorial->SetStep(GameTutorialManager::Step::Quest_10005_BomAfter_Can);
  // The lesson begins with its cover up, so a drag that lowers it can be told from one that leaves
  // it alone.
  tutorial->GameButtonCover().SetActive(true);
  const auto bom = players_test::PlayersWorld::Bom();
  // A unit in hand leaves the cover alone.
  StartDrag(Icon(players_test::PlayersWorld::Unit()), 9.f, 0.f);
  EXPECT_TRUE(tutorial->GameButtonCover().IsActive());
  // Ends the unit's drag completely, so that the bom is picked up with a new touch.
  ReleaseAndSettle();
  const auto icon = Icon(bom);
  ASSERT_TRUE(icon->IsSummonPossible());
  StartDrag(icon, 9.f, 0.f);
  EXPECT_FALSE(tutorial->GameButtonCover().IsActive());
  Release();
  // The bom was released where it cannot be used, so the lesson is not finished and the cover has
  // to come back.
  grasp->ActUpdate();
  EXPECT_TRUE(tutorial->GameButtonCover().IsActive()) << "let go where it may not go";
  tutorial->Clear();
}

// The warning marker shows while the figure stands inside the selected enemy's range.
class EnemyRangeWarningTest : public CharacterGraspIconTest {
 protected:
  void SetUp() override {
    CharacterGraspIconTest::SetUp();
    // Setup makes the warning marker from the cached template, and the base SetUp has already run
    // it without one. The grasp is therefore destroyed and built again once the template is
    // cached.
    CacheMarker(CharacterGraspIcon::EnemyTargetPointerPath);
    engine::Destroy(grasp->gameObject());
    grasp = engine::GameObject::Create("Grasp")->AddComponent<CharacterGraspIcon>();
    grasp->Setup();
    auto root = engine::GameObject::Create("TargetInfoZone");
    zone = root->AddComponent<TargetInfoZone>();
    zone->m_Control = engine::GameObject::Create("Control", root->transform());
    zone->Setup();
    grasp->SetTargetInfoZone(zone);
  }
  // Needs the marker to exist; the test asserts that before the first call.
  bool Warned() const { return grasp->EnemyTargetPointer()->activeSelf(); }
  engine::Ref<TargetInfoZone> zone;
};

TEST_F(EnemyRangeWarningTest, OnlyInsideTheSelectedEnemysRange) {
  ASSERT_NE(grasp->EnemyTargetPointer(), nullptr);
  EXPECT_FALSE(grasp->EnemyTargetPointer()->activeSelf());
  const auto enemy = Foe(5.f, 100);
  StartDrag(Icon(players_test::PlayersWorld::Unit()), 5.5f, 0.f);
  EXPECT_FALSE(Warned()) << "no enemy selected";
  zone->SetSelectEnemy(enemy.get());
  // Makes sure the panel has taken over a usable range, so that the position checks below do not
  // pass or fail for lack of one.
  ASSERT_GE(zone->NormalRangeData()->Range(), 0);
  grasp->ActUpdate();
  EXPECT_TRUE(Warned());
  // The enemy stands at 5, so the figure goes from 0.5 away to 15 away, out of range, and then
  // back in.
  FingerAt(20.f, 0.f);
  grasp->ActUpdate();
  EXPECT_FALSE(Warned());
  FingerAt(5.5f, 0.f);
  grasp->ActUpdate();
  EXPECT_TRUE(Warned());
  // Ending the drag hides the marker even though the figure was last inside the range.
  grasp->Clear(CharacterGraspIcon::ReasonForcedCancel, false);
  EXPECT_FALSE(Warned());
  // An enchant token never stands in the enemy's way.
  StartDrag(Icon(players_test::PlayersWorld::Token(TokenData::Category::Enchant)), 5.5f, 0.f);
  EXPECT_FALSE(Warned());
}

// A field token that does not attack marks whom its abilities would act on, not the enemies.
class AbilityFieldTokenTest : public CharacterGraspIconTest {
 protected:
  // Returns a list that the test fills directly, so that the token's abilities do not depend on
  // table rows.
  class AbilityToken : public TokenData {
   public:
    using TokenData::TokenData;
    std::vector<std::shared_ptr<Ability>> GetAbilityList() const override { return abilities; }
    std::vector<std::shared_ptr<Ability>> abilities;
  };
  std::shared_ptr<AbilityToken> Token(std::vector<eTalentCondType> conditions) {
    cTokenData row;
    row.id = 57;
    row.category = TokenData::Category::Field;
    row.stock = 1;
    row.cost = 4;
    // With a time of 0 the token cannot be placed for its duration, so whether it may go down
    // rests on its abilities finding a target.
    row.time = 0;
    // Card and job are copied from the tables, so the token does not share them. Both lookups are
    // dereferenced unchecked and rely on unit 101 and job 100 being in the loaded tables.
    auto card = *GameDataFactory::Instance()->GetPlayerUnitCard(101);
    cJobData job = *GameDataFactory::Instance()->GetJobData(100, 0);
    auto token = std::make_shared<AbilityToken>(row, nullptr, std::make_shared<const cUnitCard>(card), job, 0, 1, 0, 1, 0,
                                                false, true);
    // Builds one ability per condition, with a single talent triggered by that condition. An empty
    // list gives a token without abilities.
    for (const eTalentCondType condition : conditions) {
      cAbilityData ability;
      ability.id = 900;
      cAbilityTalent talent;
      talent.talentId = 1;
      talent.AddParam({10});
      cAbilityTrigger trigger;
      trigger.type = static_cast<int>(condition);
      talent.activeData = {trigger};
      ability.talentList = {talent};
      token->abilities.push_back(std::make_shared<Ability>(ability));
    }
    return token;
  }
};

TEST_F(AbilityFieldTokenTest, ItIsPlacedOnlyOverWhatItsAbilitiesWouldActOn) {
  // Cached before the unit and the enemy are made, so that they can have the target pointers
  // checked below.
  CacheMarker(BattleObject::RangeTargetPath);
  const auto point = AddPoint(2.f, 0.f);
  const auto unit = players_test::PlayersWorld::Deploy(players_test::PlayersWorld::Unit({.cost = 1}), point);
  ASSERT_NE(unit, nullptr);
  const auto enemy = Foe(2.f, 100);
  struct Case {
    std::vector<eTalentCondType> conditions;
    bool placeable;
    bool unitMarked;
    bool enemyMarked;
  };
  // Unit and enemy both stand at x = 2, right under the token, so the condition alone decides.
  // Without abilities neither is marked and the token cannot be placed; a condition on player
  // units marks the unit, and one on enemies marks the enemy.
  const Case cases[] = {{{}, false, false, false},
                        {{eTalentCondType::IsPlayerUnit}, true, true, false},
                        {{eTalentCondType::IsEnemyUnit}, true, false, true}};
  for (const Case& c : cases) {
    const auto token = Token(c.conditions);
    // An attacking token would mark enemies by its attack, and the cases would no longer test the
    // abilities.
    ASSERT_FALSE(token->IsAttack());
    StartDrag(Icon(token), 2.f, 0.f);
    EXPECT_EQ(grasp->IsEnableRange(), c.placeable) << c.conditions.size();
    ASSERT_NE(unit->TargetPointer(), nullptr);
    ASSERT_NE(enemy->TargetPointer(), nullptr);
    EXPECT_EQ(unit->TargetPointer()->activeSelf(), c.unitMarked);
    EXPECT_EQ(enemy->TargetPointer()->activeSelf(), c.enemyMarked);
    // Ends the drag with the finger still down; the next case moves that same touch and starts
    // again with a new token.
    grasp->Clear(CharacterGraspIcon::ReasonForcedCancel, false);
  }
}

}  // namespace
