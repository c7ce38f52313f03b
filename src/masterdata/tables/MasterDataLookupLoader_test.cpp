/*
 * Runs both batches of the loader against a test world and then asks the lookups for rows. The
 * first test reads sample files from the source tree, the second builds small tables in code, and
 * both put them into the table manager's cache before calling the loader. The lookups are
 * singletons, so the checks reach the same objects the loader has just filled.
 */
#include "masterdata/tables/MasterDataLookupLoader.h"
#include "engine/testing/SourceRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/json/Json.h"
#include "masterdata/boardgame/SugorokuDataBase.h"
#include "masterdata/event/BingoDataBase.h"
#include "masterdata/event/BonusPassDataBase.h"
#include "masterdata/event/EveryonesKillEventDataBase.h"
#include "masterdata/shop/PaymentDataRepository.h"
#include "masterdata/shop/ShopDataBase.h"
#include "masterdata/tables/AnnounceImageDataBase.h"
#include "masterdata/tables/GalleryDataBase.h"
#include "masterdata/tables/HelpWindowDataBase.h"
#include "masterdata/tables/LookupTestSupport.h"
#include "masterdata/tables/MovieLinkDataBase.h"
#include "masterdata/tables/TutorialDataBase.h"

namespace {

namespace fs = std::filesystem;
using pav::database::DataBaseManager;

// Serves a sample table file and loads it into the cache as the preload would.
template <class T>
bool CacheSample(masterdata_test::MasterDataWorld& w, std::string_view name) {
  const fs::path path = engine::testing::SourceRoot() / "data/sample/assets/MdF_Output/Data" / std::string(name);
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  // Parsing with exceptions switched off gives a discarded document for bad JSON. A file that
  // can't be opened leaves the text empty, which is discarded too, so both cases end in false and
  // stop the test at its ASSERT.
  const auto doc = engine::json::Json::parse(text.str(), nullptr, false);
  if (doc.is_discarded() || !doc.contains("type") || !doc.contains("data")) return false;
  // The source is keyed by the full data path, while the load below is asked for by the bare table
  // name.
  w.source->assets[DataBaseManager::DataPath(name)] =
      std::make_shared<engine::ScriptableAsset>(std::string(name), doc["type"].get<std::string>(), doc["data"]);
  return w.Run(w.manager->LoadAsync<T>(std::string(name), nullptr));
}

TEST(MasterDataLookupLoaderTest, TheFirstGroupReadsTheSampleTables) {
  masterdata_test::MasterDataWorld w;
  ASSERT_TRUE(CacheSample<cHelpWindowDataTable>(w, DataBaseManager::FILE_NAME_HELP_WINDOW_DATA));
  ASSERT_TRUE(CacheSample<cShopDataTable>(w, DataBaseManager::FILE_NAME_SHOP));
  ASSERT_TRUE(CacheSample<cShopTabTable>(w, DataBaseManager::FILE_NAME_SHOP_TAB));
  ASSERT_TRUE(CacheSample<cPaymentDataTable>(w, DataBaseManager::FILE_NAME_PAYMENT_DATA));
  ASSERT_TRUE(CacheSample<cMovieLinkDataTable>(w, DataBaseManager::FILE_NAME_MOVIE_LINK_DATA));
  // Drops whatever the caching logged, so that the count below covers the loader's Inits alone.
  engine::Debug::ClearCaptured();
  MasterDataLookupLoader::InitBeforeUserData();
  // The sample has no gallery, announcement or tutorial rows yet: three logged lines, no failure.
  EXPECT_EQ(masterdata_test::ErrorCount(), 3);
  EXPECT_NE(ShopDataBase::Instance()->GetData(101), nullptr);
  EXPECT_EQ(ShopDataBase::Instance()->GetData(103), nullptr);  // another store's product
  EXPECT_NE(ShopDataBase::Instance()->GetShopTabData(1), nullptr);
  // The loop below would pass on an empty list without checking a row, so the list must hold
  // something first.
  ASSERT_NE(PaymentDataRepository::Instance()->GetWholePaymentData().size(), 0u);
  for (const auto* row : PaymentDataRepository::Instance()->GetWholePaymentData()) EXPECT_TRUE(row->IsPlatformPayment());
  EXPECT_FALSE(MovieLinkDataBase::Instance()->GetIdList().empty());
  EXPECT_FALSE(HelpWindowDataBase::Instance()->Table() == nullptr);
  EXPECT_TRUE(GalleryDataBase::Instance()->GetIdList().empty());
  EXPECT_TRUE(AnnounceImageDataBase::Instance()->GetVisibleDatas().empty());
  EXPECT_EQ(TutorialDataBase::Instance()->GetMessageData(1), nullptr);
}

TEST(MasterDataLookupLoaderTest, TheSecondGroupInitialisesTheCampaignLookups) {
  masterdata_test::MasterDataWorld w;
  // Each table gets one row, and the ids 4, 6, 8 and 3 all differ. A lookup that is left out of
  // the batch, or reads another table, therefore can't find its own id.
  cBingoTable bingo;
  bingo.table.resize(1);
  bingo.table[0].id = 4;
  cSugorokuTable stages;
  stages.table.resize(1);
  stages.table[0].stage_id = 6;
  cBonusPassTable passes;
  passes.table.resize(1);
  passes.table[0].id = 8;
  cEveryonesKillEventDataTable raids;
  raids.table.resize(1);
  raids.table[0].dataId = 3;
  ASSERT_TRUE(masterdata_test::CacheTable(w, DataBaseManager::FILE_NAME_BINGO_DATA, bingo));
  ASSERT_TRUE(masterdata_test::CacheTable(w, DataBaseManager::FILE_NAME_SUGOROKU_DATA, stages));
  ASSERT_TRUE(masterdata_test::CacheTable(w, DataBaseManager::FILE_NAME_BONUS_PASS, passes));
  ASSERT_TRUE(masterdata_test::CacheTable(w, DataBaseManager::FILE_NAME_EVERYONES_KILLEVENT_DATA, raids));
  MasterDataLookupLoader::InitAfterGachaLoad();
  EXPECT_NE(BingoDataBase::Instance()->GetBingoData(4), nullptr);
  EXPECT_NE(SugorokuDataBase::Instance()->GetData(6), nullptr);
  EXPECT_NE(BonusPassDataBase::Instance()->Get(8), nullptr);
  // This lookup answers with an optional, not a pointer, hence the different check.
  EXPECT_TRUE(EveryonesKillEventDataBase::Instance()->GetData(3).has_value());
}

}  // namespace
