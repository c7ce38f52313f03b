/*
 * Runs the table manager against a scripted asset source and checks what its cache holds
 * afterwards. Tests edit the source's asset and folder maps to make loads succeed, fail or change,
 * and read its request list to see whether a load took place. Coroutines are either run to their
 * end through the world's Run, or started with CoroutineRunner and stepped by hand where the
 * timing matters. Results are then read back through LoadFromCache for single tables and
 * LoadFromCacheSet for card folders.
 */
#include "masterdata/DataBaseManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/Property.h"
#include "masterdata/battle/cEnemyData.h"
#include "masterdata/messages/cMessageDataTable.h"
#include "masterdata/sort/cSortConfigTable.h"
#include "masterdata/unit/cUnitCard.h"

namespace {

using masterdata_test::MakeAsset;
using masterdata_test::MasterDataWorld;
using pav::database::DataBaseManager;

// Reads any table asset, whatever its type.
struct AnyTable {
  std::vector<int> table;
};
ENGINE_JSON_FIELDS(AnyTable, table)

cMessageDataTable Messages(std::string text) {
  // Builds a table with a single row, so a test can recognise the table by the text of row 0.
  cMessageDataTable t;
  t.table.push_back({eMessage::GAME_TITLE, "", std::move(text)});
  return t;
}

// Works for any default-constructible card type with an id; the other fields keep their defaults,
// because the folder tests compare only ids and types.
template <class Card>
Card CardOf(int id) {
  Card card;
  card.id = id;
  return card;
}

class DataBaseManagerTest : public ::testing::Test {
 protected:
  // Supplies the three tables loaded before the title plus sort_config.asset, which only the full
  // preload brings in. That extra table lets a test tell the two preloads apart.
  void SetUp() override {
    w.source->AddTable("property_sheet.asset", Property{});
    w.source->AddTable("message_data.asset", Messages("Lanes"));
    w.source->AddTable("game_start_loading_image.asset", AnyTable{});
    w.source->AddTable("sort_config.asset", cSortConfigTable{});
  }

  // Reading through AnyTable lets one helper probe names whose tables differ in type. A false
  // result covers both a name that was never loaded and one whose load failed, since each reads as
  // null.
  bool Cached(const std::string& name) const { return w.manager->LoadFromCache<AnyTable>(name) != nullptr; }

  MasterDataWorld w;
};

TEST_F(DataBaseManagerTest, NameListsHoldTheCatalogueInOrder) {
  const auto& before = w.manager->PreloadDataNameListBeforeTitle();
  EXPECT_EQ(before,
            (std::vector<std::string>{"property_sheet.asset", "message_data.asset", "game_start_loading_image.asset"}));
  const auto& all = w.manager->PreloadDataNameList();
  // Index 49 and index 84 are two of the before-title tables, so the full list contains them as
  // well. With 133 entries the last index is 132; inserting a name ahead of these positions shifts
  // them and fails the test.
  ASSERT_EQ(all.size(), 133u);
  EXPECT_EQ(all.front(), "wallet_template.asset");
  EXPECT_EQ(all[49], "message_data.asset");
  EXPECT_EQ(all[84], "property_sheet.asset");
  EXPECT_EQ(all.back(), "possession_ability_data.asset");
}

TEST_F(DataBaseManagerTest, LoadFromCacheBeforeAnyPreloadIsNone) {
  EXPECT_EQ(w.manager->LoadFromCache<Property>("property_sheet.asset"), nullptr);
}

TEST_F(DataBaseManagerTest, PreloadBeforeTitleAfterPreloadLeavesOnlyItsThreeTables) {
  w.source->folders["MdF_Output/UnitCard"] = {MakeAsset("u1", CardOf<cUnitCard>(1))};
  ASSERT_TRUE(w.Run(w.manager->Preload()));
  // These two checks prove that the full preload really cached a table and a folder card. Without
  // them the absence checks further down would pass even if nothing had ever been loaded.
  ASSERT_TRUE(Cached("sort_config.asset"));
  ASSERT_EQ(w.manager->LoadFromCacheSet<cUnitCard>("UnitCard").size(), 1u);

  ASSERT_TRUE(w.Run(w.manager->PreloadBeforeTitle()));
  EXPECT_TRUE(Cached("property_sheet.asset"));
  EXPECT_TRUE(Cached("message_data.asset"));
  EXPECT_TRUE(Cached("game_start_loading_image.asset"));
  EXPECT_FALSE(Cached("sort_config.asset"));
  EXPECT_TRUE(w.manager->LoadFromCacheSet<cUnitCard>("UnitCard").empty());
  // Failures that the full preload may have recorded must not carry over: the list describes the
  // latest preload only.
  EXPECT_TRUE(w.manager->GetFailedDataNames().empty());
}

TEST_F(DataBaseManagerTest, FailingAssetIsCachedAsNoneAndThePreloadGoesOn) {
  // The source keys its assets by the full DataPath, not by the bare table name, so the erase has
  // to build the same path to make this load fail.
  w.source->assets.erase(DataBaseManager::DataPath("message_data.asset"));
  ASSERT_TRUE(w.Run(w.manager->PreloadBeforeTitle()));
  EXPECT_EQ(w.manager->LoadFromCache<cMessageDataTable>("message_data.asset"), nullptr);
  // This name comes after message_data.asset in the before-title list, so finding it cached shows
  // that the failure did not stop the loop.
  EXPECT_TRUE(Cached("game_start_loading_image.asset"));
  // The failed list holds the bare name, not the path used to request the asset.
  EXPECT_EQ(w.manager->GetFailedDataNames(), std::vector<std::string>{"message_data.asset"});
  EXPECT_TRUE(w.world.HasLog(engine::LogType::Error, "message_data.asset"));
}

TEST_F(DataBaseManagerTest, AssetOfAnotherTypeReadsAsNone) {
  ASSERT_TRUE(w.Run(w.manager->PreloadBeforeTitle()));
  // The entry exists but holds a Property, so null here means a type mismatch and not a missing
  // table. The next line reads the same entry with its own type to prove it.
  EXPECT_EQ(w.manager->LoadFromCache<cMessageDataTable>("property_sheet.asset"), nullptr);
  EXPECT_NE(w.manager->LoadFromCache<Property>("property_sheet.asset"), nullptr);
}

TEST_F(DataBaseManagerTest, PreloadReplacesAnEntryAnOnDemandLoadWrote) {
  // The on-demand load finishes first; the preload then stores its own asset under the name.
  auto early = w.source->assets[DataBaseManager::DataPath("game_start_loading_image.asset")];
  // The callback may be null; the load then serves only to fill the cache.
  auto asyncRunner = CoroutineRunner::Run(w.manager->LoadAsync<AnyTable>("game_start_loading_image.asset", nullptr));
  auto preloadRunner = CoroutineRunner::Run(w.manager->PreloadBeforeTitle());
  // The on-demand load must be finished before the asset is swapped, while the preload has not yet
  // fetched this name, the last of its three. Only then can the new asset come from the preload
  // alone.
  ASSERT_TRUE(w.world.StepUntil([&] { return !asyncRunner->IsRunning(); }));
  auto later = MakeAsset("game_start_loading_image.asset", AnyTable{{7}});
  w.source->assets[DataBaseManager::DataPath("game_start_loading_image.asset")] = later;
  ASSERT_TRUE(w.world.StepUntil([&] { return !preloadRunner->IsRunning(); }));

  auto cached = w.manager->LoadFromCache<AnyTable>("game_start_loading_image.asset");
  ASSERT_NE(cached, nullptr);
  // The asset from SetUp has an empty table, so the value 7 identifies the swapped one and shows
  // that the preload overwrote the entry instead of keeping it.
  EXPECT_EQ(cached->table, std::vector<int>{7});
  EXPECT_TRUE(w.manager->GetFailedDataNames().empty());
}

TEST_F(DataBaseManagerTest, LoadAsyncOfACachedTableCallsBackOnItsFirstStepWithoutLoading) {
  ASSERT_TRUE(w.Run(w.manager->PreloadBeforeTitle()));
  // Snapshot of the request count; an unchanged count at the end proves that the cached table was
  // served without touching the source.
  const size_t loads = w.source->requested.size();
  std::shared_ptr<const cMessageDataTable> got;
  bool called = false;
  // The world is not stepped after this call, so the callback must fire during the first step that
  // Run itself performs.
  auto runner = CoroutineRunner::Run(
      w.manager->LoadAsync<cMessageDataTable>("message_data.asset", [&](std::shared_ptr<const cMessageDataTable> t) {
        called = true;
        got = std::move(t);
      }));
  EXPECT_TRUE(called);
  // Compares pointers: the callback receives the very object held in the cache, not an equal copy.
  EXPECT_EQ(got, w.manager->LoadFromCache<cMessageDataTable>("message_data.asset"));
  EXPECT_EQ(w.source->requested.size(), loads);
}

TEST_F(DataBaseManagerTest, LoadAsyncOfAFailedEntryLoadsAgainAndReplacesIt) {
  auto kept = w.source->assets[DataBaseManager::DataPath("message_data.asset")];
  w.source->assets.erase(DataBaseManager::DataPath("message_data.asset"));
  ASSERT_TRUE(w.Run(w.manager->PreloadBeforeTitle()));
  // Puts the asset back after the failed preload. The cache still has an entry for the name, but
  // with no table in it, and LoadAsync must treat that as a miss and ask the source again.
  w.source->assets[DataBaseManager::DataPath("message_data.asset")] = kept;

  std::shared_ptr<const cMessageDataTable> got;
  ASSERT_TRUE(w.Run(w.manager->LoadAsync<cMessageDataTable>(
      "message_data.asset", [&](std::shared_ptr<const cMessageDataTable> t) { got = std::move(t); })));
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got, w.manager->LoadFromCache<cMessageDataTable>("message_data.asset"));
}

TEST_F(DataBaseManagerTest, LoadAsyncOfAnOnDemandTableCachesIt) {
  // No preload runs in this test, so LoadAsync alone must be what puts the table in the cache.
  w.source->AddTable("gacha_step.asset", AnyTable{{3}});
  std::shared_ptr<const AnyTable> got;
  ASSERT_TRUE(w.Run(
      w.manager->LoadAsync<AnyTable>("gacha_step.asset", [&](std::shared_ptr<const AnyTable> t) { got = std::move(t); })));
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->table, std::vector<int>{3});
  EXPECT_TRUE(Cached("gacha_step.asset"));
}

TEST_F(DataBaseManagerTest, LoadAsyncWithAnEmptyNameCallsBackWithNoneAtOnce) {
  bool called = false;
  // Starts non-null, so the later null check shows that the callback really passed none. No frame
  // is stepped and no request may reach the source.
  std::shared_ptr<const AnyTable> got = std::make_shared<AnyTable>();
  auto runner = CoroutineRunner::Run(w.manager->LoadAsync<AnyTable>("", [&](std::shared_ptr<const AnyTable> t) {
    called = true;
    got = std::move(t);
  }));
  EXPECT_TRUE(called);
  EXPECT_EQ(got, nullptr);
  EXPECT_TRUE(w.source->requested.empty());
}

TEST_F(DataBaseManagerTest, FolderSetsKeepRepeatedIdsAndSkipWhatIsNotACard) {
  // Two cards share id 5 and the third asset is an enemy, not a unit card. The expected size of 2
  // shows that ids are not merged and that the enemy is dropped while the folder is loaded.
  w.source->folders["MdF_Output/UnitCard"] = {MakeAsset("a", CardOf<cUnitCard>(5)), MakeAsset("b", CardOf<cUnitCard>(5)),
                                              MakeAsset("c", CardOf<cEnemyData>(9))};
  w.source->folders["MdF_Output/EnemyData"] = {MakeAsset("e", CardOf<cEnemyData>(9))};
  ASSERT_TRUE(w.Run(w.manager->Preload()));

  auto units = w.manager->LoadFromCacheSet<cUnitCard>("UnitCard");
  ASSERT_EQ(units.size(), 2u);
  EXPECT_EQ(units[0].first, 5);
  EXPECT_EQ(units[1].first, 5);
  EXPECT_NE(units[0].second, nullptr);
  // BomCard is a known key whose folder has no assets here, so it simply gives an empty list.
  EXPECT_TRUE(w.manager->LoadFromCacheSet<cUnitCard>("BomCard").empty());
  auto enemies = w.manager->LoadFromCacheSet<cEnemyData>("EnemyData");
  ASSERT_EQ(enemies.size(), 1u);
  EXPECT_EQ(enemies[0].first, 9);
  // Read as the wrong card type, the pair stays with no card.
  auto wrong = w.manager->LoadFromCacheSet<cUnitCard>("EnemyData");
  ASSERT_EQ(wrong.size(), 1u);
  EXPECT_EQ(wrong[0].second, nullptr);
}

TEST_F(DataBaseManagerTest, LoadFromCacheSetGivesANewListEachCall) {
  w.source->folders["MdF_Output/BomCard"] = {MakeAsset("a", CardOf<cUnitCard>(1))};
  ASSERT_TRUE(w.Run(w.manager->Preload()));
  auto first = w.manager->LoadFromCacheSet<cUnitCard>("BomCard");
  // Empties only the caller's list; the second call must still return the card, so callers may
  // change what they receive.
  first.clear();
  EXPECT_EQ(w.manager->LoadFromCacheSet<cUnitCard>("BomCard").size(), 1u);
}

TEST_F(DataBaseManagerTest, UnknownFolderKeyIsLoggedAndEmpty) {
  // Unlike a known but empty folder, an unrecognised key also logs an error that names it.
  EXPECT_TRUE(w.manager->LoadFromCacheSet<cUnitCard>("Cards").empty());
  EXPECT_TRUE(w.world.HasLog(engine::LogType::Error, "Cards"));
}

TEST_F(DataBaseManagerTest, ClearKeepsReferencesTakenEarlier) {
  ASSERT_TRUE(w.Run(w.manager->PreloadBeforeTitle()));
  auto table = w.manager->LoadFromCache<cMessageDataTable>("message_data.asset");
  w.manager->Clear();
  EXPECT_EQ(w.manager->LoadFromCache<cMessageDataTable>("message_data.asset"), nullptr);
  // Clear drops the cache's own reference, while the shared pointer taken before it keeps the
  // table alive and its rows readable.
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->table.at(0).message, "Lanes");
}

TEST_F(DataBaseManagerTest, DestroyingTheManagerDuringAPreloadEndsItQuietly) {
  auto runner = CoroutineRunner::Run(w.manager->Preload());
  // A few frames let the preload get under way, so that the manager is destroyed in the middle of
  // it. The runner must then reach its end without the manager.
  w.world.Step(3);
  engine::Destroy(w.host.get());
  ASSERT_TRUE(w.world.StepUntil([&] { return !runner->IsRunning(); }));
  EXPECT_EQ(DataBaseManager::Instance(), nullptr);
}

}  // namespace
