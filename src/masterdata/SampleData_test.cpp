// The sample master data under data/sample builds into bundles and reads as the program's tables.
#include <gtest/gtest.h>
#include "engine/testing/SourceRoot.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleBuilder.h"
#include "masterdata/ExtraDefine.h"
#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/Property.h"
#include "masterdata/battle/BomDataTable.h"
#include "masterdata/battle/cBomLevelBuffDataTable.h"
#include "masterdata/battle/cEnemyData.h"
#include "masterdata/event/training/cSubSkillRecipeTable.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/missions/cCampaignTables.h"
#include "masterdata/sort/cSortConfigTable.h"
#include "masterdata/unit/AttributeDataTable.h"
#include "masterdata/unit/cJobDataTable.h"
#include "masterdata/unit/cUnitCard.h"
#include "masterdata/unit/cUnitSkinTable.h"

#include <set>

namespace {

namespace fs = std::filesystem;

// Resolves against the source root, so the tests do not depend on the directory they are started
// from.
fs::path RepoPath(const std::string& relative) { return engine::testing::SourceRoot() / relative; }

// Serves master data from bundles in memory: the bundle of an asset path is its top and last folder.
class BundleSource : public cMasterDataSource {
 public:
  // Keyed by folder path, the same text that remains when the file name is cut off an asset path.
  std::map<std::string, std::shared_ptr<engine::AssetBundle>> bundles;

  // Splits the path at its last slash: "a/b/c.asset" asks the bundle "a/b" for "c.asset". An
  // unknown bundle and an unknown asset end alike, with a null asset handed to the callback.
  engine::Routine LoadAsset(std::string path, Callback callback) override {
    // Waits a frame before answering, so the callback never runs within the first step of the
    // routine.
    co_yield nullptr;
    const size_t slash = path.rfind('/');
    auto it = bundles.find(path.substr(0, slash));
    std::shared_ptr<engine::ScriptableAsset> asset;
    if (it != bundles.end() && it->second->Contains(path.substr(slash + 1))) {
      asset = it->second->LoadAsset<engine::ScriptableAsset>(path.substr(slash + 1));
    }
    if (callback) callback(asset);
  }
  // Calls back once per asset of the folder's bundle, or once with null when there is no such
  // bundle. A bundle without assets would cause no call at all.
  engine::Routine LoadAssetAll(std::string folder, Callback callback) override {
    co_yield nullptr;
    auto it = bundles.find(folder);
    if (it == bundles.end()) {
      if (callback) callback(nullptr);
      // Leaves before the loop, which would otherwise read through the end iterator.
      co_return;
    }
    for (auto& asset : it->second->LoadAllAssets<engine::ScriptableAsset>()) {
      if (callback) callback(asset);
    }
  }
};

// Builds the real sample folder into bundles for each test and serves those, so the tests cover
// the build, the bundle format and the table parsing together.
class SampleDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::BundleFolderOptions options;
    options.input = RepoPath("data/sample/assets");
    // The output goes under the test world's data directory, which keeps built files out of the
    // sample folder.
    options.output = w.world.dataDir() / "bundles";
    options.version = "110";
    const auto built = engine::BuildBundleFolder(options);
    // Prints only the first build error, and guards against an empty error list before taking it.
    ASSERT_TRUE(built.ok) << (built.errors.empty() ? "" : built.errors.front());
    auto source = std::make_shared<BundleSource>();
    for (const auto& bundle : built.bundles) {
      std::ifstream in(bundle.file, std::ios::binary);
      // The extra parentheses around the first iterator keep this from being parsed as a function
      // declaration.
      std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      auto loaded = engine::AssetBundle::LoadFromMemory(bytes);
      ASSERT_NE(loaded, nullptr) << bundle.key;
      // The builder's key has to equal the folder part of the asset paths, because BundleSource
      // looks bundles up by it.
      source->bundles[bundle.key] = loaded;
    }
    // Replaces the memory source that the MasterDataWorld constructor installed. It has to happen
    // before a test runs a preload, or the tables would be sought in the empty memory source.
    pav::database::DataBaseManager::SetSource(source);
  }
  masterdata_test::MasterDataWorld w;
};

// Reads one constant of each kind, so a list that fails to parse shows up by its kind.
TEST_F(SampleDataTest, BeforeTitleTablesLoadAndRead) {
  ASSERT_TRUE(w.Run(w.manager->PreloadBeforeTitle()));
  EXPECT_TRUE(w.manager->GetFailedDataNames().empty());
  EXPECT_EQ(cMessageExpand::GetMessage(eMessage::GAME_TITLE).message(), "Lanes of Valor");
  // The arguments fill the placeholders in order: 2 goes to the hours and 5 to the minutes.
  EXPECT_EQ(cMessageExpand::GetMessage(eMessage::COMMON_REMAIN_HOUR, {2, 5}).message(), "2 h 5 min left");
  EXPECT_EQ(ExtraDefine::GetDefineData(ExtraDefine::Int::Game_General_DailyResetHour), 5);
  EXPECT_EQ(ExtraDefine::GetDefineData(ExtraDefine::IntArray::Game_PlayerInitial_StartingUnits),
            (std::vector<int>{10001, 10002}));
  EXPECT_FLOAT_EQ(ExtraDefine::GetDefineData(ExtraDefine::Float::App_GameApi_Timeout), 20.f);
  EXPECT_EQ(ExtraDefine::GetDefineData(ExtraDefine::String::Game_General_Timezone), "Asia/Tokyo");
}

// A popup whose message is missing from the table opens empty and the player cannot tell why it
// stopped: the possession-cap warning after a huge quest reward, for one.
TEST_F(SampleDataTest, TheResultScreensPopupsHaveTheirTexts) {
  ASSERT_TRUE(w.Run(w.manager->PreloadBeforeTitle()));
  // Checks only that the texts are not empty, so their wording may change freely. The key's number
  // is printed because the loop would otherwise not show which message failed.
  for (eMessage key : {eMessage::MAX_ITEM_MESSAGE, eMessage::COMMON_BUTTON_OK, eMessage::COMMON_CLOSE}) {
    EXPECT_FALSE(cMessageExpand::GetMessage(key).message().empty()) << static_cast<int>(key);
  }
}

// Uses the full preload, which also fills the card folders that are read as sets.
TEST_F(SampleDataTest, PreloadFillsTablesAndCardFolders) {
  ASSERT_TRUE(w.Run(w.manager->Preload()));
  auto sort = w.manager->LoadFromCache<cSortConfigTable>("sort_config.asset");
  ASSERT_NE(sort, nullptr);
  // Ties the enum to the data: the value of NEAR_DEFAULT, 1, must exist as an id in the table. The
  // next line reads the same entry by its plain number.
  ASSERT_NE(sort->GetData(static_cast<int>(ExtraDefine::AttackSortConfig::NEAR_DEFAULT)), nullptr);
  EXPECT_EQ(sort->GetData(1)->data.at(0).type, eSortConfigType::ObjectDistance);
  auto bomLevel = w.manager->LoadFromCache<cBomLevelBuffDataTable>("bom_lv_buff_data.asset");
  ASSERT_NE(bomLevel, nullptr);
  EXPECT_EQ(bomLevel->GetLastActiveAbilityId(35), 5002);
  // The two battle cards, the three of the sample account's units and the next class step of 1003.
  EXPECT_EQ(w.manager->LoadFromCacheSet<cUnitCard>("UnitCard").size(), 6u);
  // The battle's support unit and the sample account's.
  EXPECT_EQ(w.manager->LoadFromCacheSet<cUnitCard>("BomCard").size(), 2u);
  // Stops the test unless there is exactly one entry, since the next line indexes the first
  // without a check.
  ASSERT_EQ(w.manager->LoadFromCacheSet<cEnemyData>("EnemyData").size(), 1u);
  EXPECT_EQ(w.manager->LoadFromCacheSet<cEnemyData>("EnemyData")[0].first, 30001);
  // The sample holds every table the preload reads (empty ones where the road needs no row), so
  // none is reported missing.
  std::size_t missing = 0;
  // Counts listed tables that have no file in the sample folder, independently of what the loader
  // reports.
  for (const auto& name : w.manager->PreloadDataNameList()) {
    if (!fs::exists(RepoPath("data/sample/assets/MdF_Output/Data") / std::string(name))) ++missing;
  }
  EXPECT_EQ(missing, 0u);
  // The loader's failures must match the files counted on disk. With none missing, a failure here
  // means that a file exists but did not load.
  EXPECT_EQ(w.manager->GetFailedDataNames().size(), missing);
}

TEST_F(SampleDataTest, UnitTablesAndCardsRead) {
  ASSERT_TRUE(w.Run(w.manager->Preload()));
  const auto units = w.manager->LoadFromCacheSet<cUnitCard>("UnitCard");
  ASSERT_EQ(units.size(), 6u);
  const auto jobs = w.manager->LoadFromCache<cJobDataTable>("job_data.asset");
  ASSERT_NE(jobs, nullptr);
  // Follows the reference from each card to its class, so a card naming a class that the job table
  // lacks is reported with the card's id.
  for (const auto& [id, card] : units) {
    ASSERT_NE(card, nullptr) << id;
    EXPECT_NE(jobs->GetData(card->classId), nullptr) << "class of card " << id;
  }
  const auto boms = w.manager->LoadFromCache<BomDataTable>("bom_data.asset");
  ASSERT_NE(boms, nullptr);
  ASSERT_NE(boms->GetBomData(20001), nullptr);
  const auto skins = w.manager->LoadFromCache<cUnitSkinTable>("unit_skin_data.asset");
  ASSERT_NE(skins, nullptr);
  EXPECT_EQ(skins->GetSingleUnitAllSkinData(10001).size(), 2u);
  const auto attrs = w.manager->LoadFromCache<AttributeDataTable>("attr_list.asset");
  ASSERT_NE(attrs, nullptr);
  // The check has a direction: attribute 1 attacks and attribute 2 defends.
  EXPECT_EQ(attrs->GetData(1)->CheckAttackAdvantage(*attrs->GetData(2)), CharacterType::AttributeResult::Advantage);
  const auto enemies = w.manager->LoadFromCacheSet<cEnemyData>("EnemyData");
  ASSERT_EQ(enemies.size(), 1u);
  // Entries of a set are pairs of id and table, so the data is in the second member.
  EXPECT_EQ(enemies[0].second->earnCost, 2);
}

}  // namespace

// The sample everyone's-kill event: thresholds of all three kinds, two episodes, its two quests,
// and the synthesis recipe whose first material the sample account has attached.
TEST_F(SampleDataTest, TheEveryonesKillEventAndTheSynthesisRecipeRead) {
  // The event tables come with the full preload, so each one below is taken from the cache and
  // checked for null before use.
  ASSERT_TRUE(w.Run(w.manager->Preload()));
  const auto rewards = w.manager->LoadFromCache<cEveryonesKillEventRewardTable>("everyones_killevent_reward.asset");
  ASSERT_NE(rewards, nullptr);
  const auto* group = rewards->GetData(72);
  ASSERT_NE(group, nullptr);
  // A set drops repeats, so a size of 3 means three different reward kinds, however many rows the
  // group has.
  std::set<eEveryonesKillEventRewardType> kinds;
  for (const auto& row : group->rewardData) kinds.insert(row.reward_kind);
  EXPECT_EQ(kinds.size(), 3u);
  const auto episodes = w.manager->LoadFromCache<cEveryonesKillEventEpisodeTable>("everyones_killevent_episode.asset");
  ASSERT_NE(episodes, nullptr);
  ASSERT_NE(episodes->GetData(71), nullptr);
  EXPECT_EQ(episodes->GetData(71)->episodeData.size(), 2u);
  const auto events = w.manager->LoadFromCache<cEveryonesKillEventDataTable>("everyones_killevent_data.asset");
  ASSERT_NE(events, nullptr);
  // Only the presence of the event is checked here, not its contents.
  ASSERT_NE(events->GetData(7001), nullptr);
  const auto recipes = w.manager->LoadFromCache<cSubSkillRecipeTable>("subskill_recipe_data.asset");
  ASSERT_NE(recipes, nullptr);
  ASSERT_NE(recipes->GetData(801), nullptr);
  // Access through at() makes a recipe without materials fail with an exception instead of reading
  // past the end.
  EXPECT_EQ(recipes->GetData(801)->materials.at(0).id, 501);
}
