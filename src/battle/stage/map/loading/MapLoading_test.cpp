/*
 * Runs whole map loads through MapManager on packs made up in memory, and checks the resulting
 * size, coordinates, data sources and failure results. A test registers maps with AddMap and
 * quests with SetQuests, then either calls Load or builds the bundles itself and runs the load
 * routine on md. The second way lets one set of bundles serve several managers. The last two tests
 * need no packs and check the size table and the name helpers directly.
 */
#include <gtest/gtest.h>

#include "battle/scene/camera/BattleSizeChangeManager.h"
#include "battle/stage/map/MapTestSupport.h"
#include "battle/stage/map/layout/MapLayoutController.h"
#include "battle/stage/map/loading/MapData.h"
#include "battle/stage/waves/MapStageEntryController.h"

namespace {

using map_test::MapWorld;

class MapLoadingTest : public MapWorld {};

// One world unit of ground art is 100 map units. Art of 10 x 6 would give 1000 x 600 and is raised
// to 1280 x 720, while 24 x 9 gives 2400 x 900 unchanged.
TEST_F(MapLoadingTest, TheGroundArtDecidesTheMapSizeWithTheCanvasAsFloor) {
  struct Case {
    float width, height;
    int expectedW, expectedH;
  };
  const Case cases[] = {{10.f, 6.f, 1280, 720}, {24.f, 9.f, 2400, 900}, {20.f, 10.f, 2000, 1000}};
  // Quest, map, stage and layout share one number per case, so no case can read another's files.
  int questId = 1;
  std::vector<cQuestData> rows;
  for (const Case& c : cases) {
    AddMap(questId, questId, questId, c.width, c.height);
    rows.push_back(QuestRow(questId, questId));
    ++questId;
  }
  SetQuests(rows);
  BuildBundles();
  for (int i = 0; i < 3; ++i) {
    // A new manager for each case, so a size left from the previous map cannot make the check
    // pass.
    auto map = std::make_shared<MapManager>();
    ASSERT_TRUE(md.Run(map->LoadData(Quest(i + 1))));
    ASSERT_TRUE(map->IsLoaded()) << i;
    EXPECT_EQ(map->GetMapSize(),
              (engine::Vector2{static_cast<float>(cases[i].expectedW), static_cast<float>(cases[i].expectedH)}))
        << i;
  }
}

// The 20 x 10 art makes a map of 2000 x 1000. Positions become x / 100 - 10 and 5 - y / 100, so
// (1000, 500) lands on the origin and (2000, 1000) on (10, -5).
TEST_F(MapLoadingTest, PositionsAreConvertedWithTheLoadedMapSize) {
  AddMap(
      1, 1, 1, 20.f, 10.f, 2, "[]",
      R"([{"m_routeId":1,"m_omenPos":{"x":2000,"y":1000},"m_points":[{"m_pos":{"x":0,"y":0}},{"m_pos":{"x":1000,"y":500}}]}])");
  SetQuests({QuestRow(1, 1)});
  auto map = Load(1);
  ASSERT_TRUE(map->IsLoaded()) << Logs();
  const cMapRouteData* route = map->GetEnemyRoute(1);
  ASSERT_NE(route, nullptr);
  EXPECT_EQ(route->Points()[0].Pos(), (engine::Vector2{-10.f, 5.f}));
  EXPECT_EQ(route->Points()[1].Pos(), (engine::Vector2{0.f, 0.f}));
  EXPECT_EQ(route->OmenPos(), (engine::Vector2{10.f, -5.f}));
  const auto& location = map->GetLayoutController()->MapLocationData();
  ASSERT_EQ(location->CorePos().size(), 1u);
  // By the same conversion this core stands at (80, 360) in map units: 80 / 100 - 10 = -9.2 and 5
  // - 360 / 100 = 1.4. The division is not exact in floats, hence the tolerance.
  EXPECT_NEAR(location->CorePos()[0].x, -9.2f, 1e-5f);
  EXPECT_NEAR(location->CorePos()[0].y, 1.4f, 1e-5f);
  // The camera starts at the authored start view, converted: (0, 0) is the top-left corner.
  EXPECT_EQ(map->GetStartViewPoint(), (engine::Vector2{-10.f, 5.f}));
}

TEST_F(MapLoadingTest, EntriesComeFromTheMapIdAndAdditionsFromTheStoredStageId) {
  // Map 7's stage record names stage 5: entries of pack 7, additions of pack 5.
  AddMap(7, 5, 3, 12.8f, 7.2f, 2, R"([{"m_entryId":70,"m_autoBoot":true}])", "[]", "[]",
         R"([{"m_deployId":9,"m_enabled":true}])");
  // Quest 1 plays map 7 with layout 3. The ids all differ, so a load that mixes them up finds no
  // file or the wrong one.
  SetQuests({QuestRow(1, 7)});
  auto map = Load(1);
  ASSERT_TRUE(map->IsLoaded());
  EXPECT_EQ(map->GetMapData()->stageId(), 5);
  EXPECT_NE(map->GetEntryController()->GetTemplate(70), nullptr);
  EXPECT_EQ(map->GetLayoutController()->MapObjectAddData()->StageId(), 5);
  ASSERT_NE(map->GetLayoutController()->MapObjectAddData()->GetAdd1(9), nullptr);
  EXPECT_EQ(map->GetLayoutController()->MapPointAddData()->StageId(), 5);
}

TEST_F(MapLoadingTest, AMissingFileStopsTheLoadWithALoggedError) {
  // Map k (stage k, layout k) lacks the k-th file.
  const std::pair<const char*, const char*> missing[] = {
      {"MapStage/mapStage_", "stage_"},       {"MapLayout/mapLayout_", "layout_"},  {"MapGround/mapGround_", "ground_"},
      {"MapLayout/mapLayout_", "locations_"}, {"MapLayout/mapLayout_", "objects_"}, {"MapLayout/mapLayout_", "routes_"},
      {"MapStage/mapStage_", "objadds_"},     {"MapStage/mapStage_", "pntadds_"},   {"MapStage/mapStage_", "entries_"},
  };
  std::vector<cQuestData> rows;
  std::vector<std::string> files;
  for (int k = 1; k <= 9; ++k) {
    AddMap(k, k, k, 12.8f, 7.2f);
    // The table is indexed from 0 and the maps from 1. Both pack and file name end in the map's
    // own number.
    const auto& [pack, file] = missing[k - 1];
    const std::string id = std::to_string(k);
    // The ground is a prefab; the other eight files are record assets.
    files.push_back(file + id + (std::string(file) == "ground_" ? ".prefab" : ".asset"));
    // Only this one file goes; the rest of the pack stays, so the failure can be tied to it.
    packs[pack + id].erase(files.back());
    rows.push_back(QuestRow(k, k));
  }
  SetQuests(rows);
  BuildBundles();
  for (int k = 1; k <= 9; ++k) {
    // Drops the messages of the previous map, so the match below can only come from this load.
    engine::Debug::ClearCaptured();
    auto map = std::make_shared<MapManager>();
    // A missing file is no fault of the routine: it still runs to its end, and the failure shows
    // in IsLoaded.
    ASSERT_TRUE(md.Run(map->LoadData(Quest(k))));
    const std::string& file = files[static_cast<std::size_t>(k - 1)];
    EXPECT_FALSE(map->IsLoaded()) << file;
    EXPECT_TRUE(Logged(file + " is missing")) << file << "\n" << Logs();
    // Nothing is built from a map that did not load.
    ASSERT_TRUE(md.Run(map->CreateObjectData(nullptr, nullptr, nullptr, false)));
    EXPECT_EQ(map->MapRoot(), nullptr) << file;
  }
}

// Map 1 exists in the bundles, so it is the absent quest alone that stops the load. The getters
// must then answer with their defaults, -1 for the music priority and 0 for the core life.
TEST_F(MapLoadingTest, WithoutAQuestNothingLoads) {
  AddMap(1, 1, 1, 12.8f, 7.2f);
  BuildBundles();
  auto map = std::make_shared<MapManager>();
  ASSERT_TRUE(md.Run(map->BeforeLoadData(std::nullopt)));
  EXPECT_FALSE(map->IsLoaded());
  EXPECT_EQ(map->GetMapData(), nullptr);
  EXPECT_EQ(map->GetLayoutController(), nullptr);
  EXPECT_EQ(map->GetEntryController(), nullptr);
  EXPECT_EQ(map->GetCoreLife(), 0);
  EXPECT_EQ(map->GetBgmPrio(), -1);
  EXPECT_FALSE(map->IsInMapAreaPos({0.f, 0.f, 0.f}, 0.f));
}

TEST_F(MapLoadingTest, TheSizeClassSetsTheBattleSizeRate) {
  // The last argument is the size class; 1 is the small map, whose rate is 1.35.
  AddMap(1, 1, 1, 12.8f, 7.2f, 1);
  SetQuests({QuestRow(1, 1)});
  auto map = Load(1);
  ASSERT_TRUE(map->IsLoaded());
  // The rate is read from BattleSizeChangeManager, not from the map, so this checks that loading
  // passes it on.
  EXPECT_FLOAT_EQ(BattleSizeChangeManager::GetSizeRate(), 1.35f);
  EXPECT_EQ(map->GetMapSizeText(), "S");
}

TEST(MapCreateElementTest, SizeTable) {
  using S = MapCreateElement::MapSize;
  struct Row {
    S size;
    const char* text;
    float zoom, rate;
    bool enableZoom;
  };
  // None and Max share the neutral values. Middle and Large differ only in their text and in Large
  // allowing zoom.
  const Row rows[] = {{S::None, "", 1.f, 1.f, false},
                      {S::Small, "S", 0.8f, 1.35f, false},
                      {S::Middle, "M", 0.533f, 1.f, false},
                      {S::Large, "L", 0.533f, 1.f, true},
                      {S::Max, "", 1.f, 1.f, false}};
  for (const Row& r : rows) {
    EXPECT_EQ(MapCreateElement::GetText(r.size), r.text);
    EXPECT_FLOAT_EQ(MapCreateElement::GetZoomExpansionLimitRate(r.size), r.zoom);
    EXPECT_FLOAT_EQ(MapCreateElement::GetBattleSizeRate(r.size), r.rate);
    EXPECT_EQ(MapCreateElement::IsEnableZoom(r.size), r.enableZoom);
  }
}

// A record file gets the id and ".asset"; a pack name gets the id only.
TEST(MapAssetLoadTest, FileNamesReplaceTheIdPlaceholder) {
  EXPECT_EQ(MapAssetLoad::FileName(12, "locations_{0}"), "locations_12.asset");
  EXPECT_EQ(MapManager::GetMapStagePackName(7), "MapStage/mapStage_7");
}

}  // namespace
