/*
 * Checks a quest's map from loading to the battle's ticks: timed entry talents, the settings and
 * scene objects made by the build, and what the build tells its view. LoadQuest registers a map
 * and a quest and loads them. A test then either drives the clock with At or runs CreateObjectData
 * and inspects the result. The view must be set before the build, which calls it at fixed steps.
 * Some tests use the real scene view with a camera, others a recording one or none.
 */
#include "battle/stage/map/manager/MapManager.h"

#include <gtest/gtest.h>

#include "battle/core/cores/CoreManager.h"
#include "battle/scene/camera/CameraAdjuster.h"
#include "battle/scene/camera/ScrollCamera.h"
#include "battle/scene/mapview/MapSceneView.h"
#include "battle/scene/warnings/OmenDataManager.h"
#include "battle/stage/map/MapTestSupport.h"
#include "battle/stage/map/layout/MapLayoutController.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "ui/input/InputTrigger.h"

namespace {

// Makes one talent per timing, all with talent id 0, so rows differ in their ticks and in which
// timings count as status talents.
cQuestTrainingData Entry(int id, int start, int duration, std::vector<int> timings) {
  cQuestTrainingData row;
  row.id = id;
  row.start = start;
  row.duration = duration;
  for (int timing : timings) {
    cAbilityTalent talent;
    talent.talentId = 0;
    talent.timing = timing;
    row.talentList.push_back(talent);
  }
  return row;
}

class MapManagerTest : public map_test::MapWorld {
 protected:
  // The default map of 12.8 by 7.2 units fills a 1280 by 720 screen at 100 pixels per unit. The
  // map and quest are registered first because Load reads them.
  std::shared_ptr<MapManager> LoadQuest(cQuestData row, std::vector<cQuestTrainingData> training = {}, float w = 12.8f,
                                        float h = 7.2f, int mapSize = 2) {
    AddMap(row.mapDataIndex, row.mapDataIndex, row.mapDataIndex, w, h, mapSize);
    SetQuests({row}, std::move(training));
    return Load(row.id);
  }
  // Takes an absolute tick, not a step: the clock is reset before it is moved. Ticks between two
  // calls are never run, so an event due in a gap has to be caught up by the next early step.
  void At(MapManager& map, int time) {
    GameSystem::Instance()->ResetGameTime();
    GameSystem::Instance()->CountupGameTime(time);
    map.EarlyAction();
  }
};

TEST_F(MapManagerTest, QuestEntryTalentsStartAndEndAtTheirTicks) {
  cQuestData row = QuestRow(1, 1);
  row.trainingIds = {5, 6, 7};
  // Row 6 has a status talent: it goes to the training status ability instead.
  auto map = LoadQuest(row, {Entry(5, -30, 60, {1}), Entry(6, 100, 0, {1, 23}), Entry(7, 100, 10, {1})});
  ASSERT_TRUE(map->IsLoaded());
  map->CreateQuestEntryEvents();
  ASSERT_EQ(map->StartEvents().size(), 3u);
  EXPECT_EQ(map->StartEvents()[0].time, -30);
  // Of row 6's two talents only the one with timing 1 stays in the start event.
  EXPECT_EQ(map->StartEvents()[1].talents.size(), 1u);
  // Three starts but two ends: row 6 has duration 0 and so gets no end event.
  ASSERT_EQ(map->EndEvents().size(), 2u);
  // A start before the battle counts as 0 for the end: row 5 ends at 0 + 60 = 60, not at -30 + 60
  // = 30. Row 7 ends at 100 + 10 = 110.
  EXPECT_EQ(map->EndEvents()[0].time, 60);
  EXPECT_EQ(map->EndEvents()[1].time, 110);
  ASSERT_NE(map->TrainingStatusAbility(), nullptr);
  // Non-status talents run at Manual timing.
  EXPECT_EQ(map->StartEvents()[0].talents[0]->Row().timing, static_cast<int>(TalentDefine::TriggerTiming::Manual));

  // The start-up pass at -1 registers the row that starts at -30.
  At(*map, -1);
  // The index counts the start events already run; -30 is past at tick -1, while the two at 100
  // still wait.
  EXPECT_EQ(map->StartEventIndex(), 1);
  EXPECT_EQ(map->ExecutorCount(), 1);
  At(*map, 59);
  // An end event fires on its own tick and not before: 59 leaves row 5 running, 60 ends it.
  EXPECT_EQ(map->EndEventIndex(), 0);
  At(*map, 60);
  EXPECT_EQ(map->EndEventIndex(), 1);
  // Both events of tick 100 run in one early step, each with its own executor.
  At(*map, 100);
  EXPECT_EQ(map->StartEventIndex(), 3);
  // Row 5 has ended by now, yet its executor still counts, which makes three and not two.
  EXPECT_EQ(map->ExecutorCount(), 3);
  EXPECT_TRUE(map->GetExtraPlayerIndexes().empty());
}

TEST_F(MapManagerTest, AQuestWithoutEntriesHasNoEntryEventsAndNoTimeLimitAtZero) {
  auto map = LoadQuest(QuestRow(1, 1));
  map->CreateQuestEntryEvents();
  EXPECT_TRUE(map->StartEvents().empty());
  EXPECT_TRUE(map->GetExtraPlayerIndexes().empty());
  EXPECT_EQ(map->TrainingStatusAbility(), nullptr);
  map->SetTimeLimit();
  // A time limit would register an executor of its own, so a count of 0 shows that none was made.
  EXPECT_EQ(map->ExecutorCount(), 0);
}

TEST_F(MapManagerTest, OnlyALargeMapZoomsOrScalesThePreview) {
  struct Case {
    float w, h;
    int size;
    std::optional<float> zoom;
  };
  // The zoom is the screen width over the map width, 12.8 / 25.6 = 0.5. The same map as size 2
  // (Middle) asks for none, and a Large map as wide as the screen gets 1, which is still a value.
  const Case cases[] = {{25.6f, 14.4f, 3, 0.5f}, {25.6f, 14.4f, 2, std::nullopt}, {12.8f, 7.2f, 3, 1.f}};
  int id = 1;
  for (const Case& c : cases) {
    auto map = LoadQuest(QuestRow(id, id), {}, c.w, c.h, c.size);
    ++id;
    ASSERT_TRUE(map->IsLoaded());
    EXPECT_EQ(map->GetBattleZoom(), c.zoom);
    ASSERT_TRUE(md.Run(map->CreateObjectData(nullptr, nullptr, nullptr, true)));
    // A preview scales the map root instead of moving a camera: 1280 / (25.6 * 100) = 0.5 for the
    // first case. The Middle map keeps 1 although it is just as wide.
    const float expected = c.zoom ? 1280.f / (c.w * 100.f) : 1.f;
    EXPECT_FLOAT_EQ(map->MapRoot()->transform()->localScale().x, expected);
  }
}

TEST_F(MapManagerTest, BuildingAppliesTheQuestsBattleSettings) {
  cQuestData row = QuestRow(1, 1);
  row.sortieCount = 7;
  row.coreLife = 4;
  auto map = LoadQuest(row);
  // Starts false, so a callback that is never called fails the test just as a null root does.
  bool shown = false;
  ASSERT_TRUE(md.Run(map->CreateObjectData(
      nullptr, [&](engine::Ref<engine::GameObject> root) { shown = root != nullptr; }, nullptr, false)));
  EXPECT_TRUE(shown);
  EXPECT_EQ(GameSystem::Instance()->SortieCount(), 7);
  EXPECT_EQ(GameSystem::Instance()->CoreLife(), 4);
  EXPECT_EQ(map->GetCoreLife(), 4);
  EXPECT_EQ(map->GetMapSizeType(), MapCreateElement::MapSize::Middle);
  EXPECT_EQ(map->GetLockMapScrollRange().y, oMapLocationData::kFar);
}

// The battle's main camera as the scene gives it, with the scroller on it.
engine::Ref<ScrollCamera> MakeMainCamera() {
  engine::Screen::SetResolution(1280, 720);
  auto obj = engine::GameObject::Create("Main Camera");
  obj->SetTag("MainCamera");
  // Half of 720 pixels at 100 per unit, so the unzoomed view is 7.2 units high.
  obj->AddComponent<engine::Camera>()->SetOrthographicSize(3.6f);
  obj->AddComponent<CameraAdjuster>();
  return obj->AddComponent<ScrollCamera>();
}

TEST_F(MapManagerTest, ABattleBuildSetsUpTheCameraTheCoresTheColliderAndTheWarnings) {
  auto scroll = MakeMainCamera();
  auto map = LoadQuest(QuestRow(1, 1), {}, 25.6f, 14.4f, 3);
  map->SetView(MapSceneView::For(nullptr));  // as the battle scene names it
  std::vector<engine::Ref<engine::GameObject>> cores;
  ASSERT_TRUE(md.Run(map->CreateObjectData(
      nullptr, nullptr, [&](engine::Ref<engine::GameObject> core) { cores.push_back(core); }, false)));
  // The core can arrive after the build routine has ended, so the world is stepped until the
  // callback has delivered it.
  ASSERT_TRUE(md.world.StepUntil([&] { return cores.size() == 1; }));

  EXPECT_TRUE(scroll->ShrinkFlag()) << "a Large map zooms";
  EXPECT_FALSE(scroll->Scrollable()) << "inactive until the battle's play starts";
  // Zoom(0.5) for 2560 x 1440, held at the widest size the camera allows.
  EXPECT_FLOAT_EQ(scroll->ScaleComponent()->NowScale(), 1.f / ScrollCamera::ZoomShrinkLimitRate);
  // Size is the inverse of scale: at scale 1 / r the camera shows 3.6 * r.
  EXPECT_FLOAT_EQ(scroll->GetCamera()->orthographicSize(), 3.6f * ScrollCamera::ZoomShrinkLimitRate);

  EXPECT_FLOAT_EQ(cores[0]->transform()->localPosition().x, -12.f);
  EXPECT_FLOAT_EQ(cores[0]->transform()->localPosition().y, 3.6f);
  // A distance of 0 at the core's own position shows that it is registered with the core manager,
  // not merely placed in the scene.
  EXPECT_EQ(CoreManager::Instance()->GetCoreDistance({-12.f, 3.6f, 0.f}), 0);
  // Being a child of the map root, the canvas follows the root's position and scale.
  EXPECT_EQ(CoreManager::Instance()->GetCoreCanvas()->parent(), map->MapRoot()->transform());

  const auto& coll = map->BackGroundColl();
  ASSERT_NE(coll, nullptr);
  EXPECT_EQ(coll->transform()->parent(), map->MapRoot()->transform());
  EXPECT_NE(coll->GetComponent<engine::BoxCollider2D>(), nullptr);
  // The collider comes from the map itself, the touch trigger from the view; a build without a
  // view has only the collider.
  EXPECT_NE(coll->GetComponent<InputTrigger>(), nullptr);
  EXPECT_FLOAT_EQ(coll->transform()->localScale().x, 25.6f);
  // The map knows only the base type, so the cast proves that the scene view supplied its own
  // warnings.
  EXPECT_NE(dynamic_cast<OmenDataManager*>(map->GetOmenDataManager()), nullptr);
  CoreManager::Instance()->Clear();
}

// The map tells its view, in the order of the build: the warnings, the background, the layout
// before the map's objects stand, the zoom after them.
TEST_F(MapManagerTest, TheMapTellsItsViewWhileItBuildsAndBuildsAloneWithoutOne) {
  struct Case {
    int size;
    bool simpleDraw;
    std::vector<std::string> told;
  };
  // The expected calls in order. The number in the layout entry is the map width in pixels, 25.6 *
  // 100 = 2560, and "zoom" appears in it only for a Large map. The separate zoom call needs a
  // Large map and a full build.
  const std::vector<Case> cases = {
      {3, false, {"warnings", "background", "layout zoom 2560", "zoom 0.5"}},
      {3, true, {"warnings", "background", "layout zoom 2560"}},  // a preview scales its root instead
      {2, false, {"warnings", "background", "layout 2560"}},
  };
  int id = 1;
  for (const Case& c : cases) {
    auto map = LoadQuest(QuestRow(id, id), {}, 25.6f, 14.4f, c.size);
    ++id;
    std::vector<std::string> told;
    // No real child count is -1, so a layout call that never came cannot pass for one.
    int childrenWhenLaidOut = -1;
    MapView view;
    view.makeOmenMarks = [&told]() -> std::unique_ptr<MapOmenMarks> {
      told.push_back("warnings");
      return std::make_unique<OmenDataManager>();
    };
    // The map pointer is captured by reference on purpose: the manager stores this callback, and a
    // copied shared pointer would make it own itself. The references are to locals of this loop
    // pass, so the callbacks must not run after it.
    view.onBackGround = [&told, &map](engine::GameObject& background) {
      told.push_back("background");
      // The background is already stored in the map and has its collider when the view hears of
      // it.
      EXPECT_EQ(&background, map->BackGroundColl().get());
      EXPECT_NE(background.GetComponent<engine::BoxCollider2D>(), nullptr);
    };
    view.onLayout = [&](const MapViewLayout& layout) {
      // Cuts the printed number to four characters, "2560.000000" to "2560"; the zoom below is cut
      // to three, "0.500000" to "0.5".
      told.push_back(std::string("layout ") + (layout.zoomEnabled ? "zoom " : "") +
                     std::to_string(layout.size.x).substr(0, 4));
      // The layout carries the same values as the map's own queries, which must therefore be
      // answerable before the map's objects exist.
      EXPECT_EQ(layout.lockScrollRange.y, map->GetLockMapScrollRange().y);
      EXPECT_EQ(layout.startViewPoint.x, map->GetStartViewPoint().x);
      EXPECT_FLOAT_EQ(layout.zoomExpansionLimitRate, map->GetZoomExpansionLimitRate());
      childrenWhenLaidOut = map->MapRoot()->transform()->childCount();
    };
    view.onBattleZoom = [&told](float zoom) { told.push_back("zoom " + std::to_string(zoom).substr(0, 3)); };
    map->SetView(std::move(view));
    ASSERT_TRUE(md.Run(map->CreateObjectData(nullptr, nullptr, nullptr, c.simpleDraw)));
    EXPECT_EQ(told, c.told) << c.size << " " << c.simpleDraw;
    // The single child is the background collider, made one step earlier.
    EXPECT_EQ(childrenWhenLaidOut, 1) << "the layout is told before the map's objects stand";
    EXPECT_GT(map->MapRoot()->transform()->childCount(), 1);
    EXPECT_NE(map->GetOmenDataManager(), nullptr);
  }

  // Without a view the map builds alone: a background that only hits, no camera, no warnings.
  auto scroll = MakeMainCamera();
  auto alone = LoadQuest(QuestRow(id, id), {}, 25.6f, 14.4f, 3);
  ASSERT_TRUE(md.Run(alone->CreateObjectData(nullptr, nullptr, nullptr, false)));
  ASSERT_NE(alone->BackGroundColl(), nullptr);
  EXPECT_NE(alone->BackGroundColl()->GetComponent<engine::BoxCollider2D>(), nullptr);
  EXPECT_EQ(alone->BackGroundColl()->GetComponent<InputTrigger>(), nullptr);
  EXPECT_FALSE(scroll->ShrinkFlag()) << "the camera was not set up";
  EXPECT_EQ(alone->GetOmenDataManager(), nullptr);
  CoreManager::Instance()->Clear();
}

TEST_F(MapManagerTest, AMiddleMapNeitherZoomsNorScrolls) {
  auto scroll = MakeMainCamera();
  // The same 25.6 by 14.4 map as in the zooming test; only the size type differs, so that type and
  // not the dimensions decides.
  auto map = LoadQuest(QuestRow(1, 1), {}, 25.6f, 14.4f, 2);
  map->SetView(MapSceneView::For(nullptr));
  ASSERT_TRUE(md.Run(map->CreateObjectData(nullptr, nullptr, nullptr, false)));
  EXPECT_FALSE(scroll->ShrinkFlag());
  EXPECT_FALSE(scroll->enabled());
  EXPECT_FLOAT_EQ(scroll->GetCamera()->orthographicSize(), 3.6f);
  // The scroller is disabled, so a request to move to x = 5 leaves the camera at 0.
  scroll->ChangeCameraPosition({5.f, 5.f, 0.f});
  EXPECT_FLOAT_EQ(scroll->CameraPosition().x, 0.f);
  CoreManager::Instance()->Clear();
}

}  // namespace
