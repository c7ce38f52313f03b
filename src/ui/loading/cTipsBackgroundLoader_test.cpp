/*
 * Follows tips backgrounds from table rows through the period filter to a loaded picture. Build
 * pins the clock, preloads the rows and initialises the database. Tests then move the clock to
 * change which rows count, without building again, because the period is checked on each query.
 * The loading test serves its pictures from a bundle built in memory.
 */
#include "ui/loading/cTipsBackgroundLoader.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/core/GameObject.h"
#include "foundation/resources/AssetBundleLoadExecuter.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/tables/MasterDataPlayerFake.h"
#include "ui/loading/TipsLoadingImageDataBase.h"

namespace {

class TipsBackgroundTest : public ::testing::Test {
 protected:
  void Build(std::vector<cTipsLoadingImageData> rows) {
    masterdata_test::SetGameNow(engine::DateTime(2024, 5, 10, 12, 0, 0));
    cTipsLoadingImageTable table;
    table.table = std::move(rows);
    w.source->AddTable(std::string(pav::database::DataBaseManager::FILE_NAME_TIPS_LOADING_IMAGE_DATA), table);
    ASSERT_TRUE(w.Run(w.manager->Preload()));
    // Has to follow the preload, since Init takes its copy from the cache.
    TipsLoadingImageDataBase::Instance()->Init();
  }
  static cTipsLoadingImageData Row(int id, std::string start, std::string end) {
    cTipsLoadingImageData row;
    row.id = id;
    // Id 1 gives Tips/Bg/bg_1.png, which matches the asset bg_1.png in the bundle for Tips/Bg.
    row.image_path = "Tips/Bg/bg_" + std::to_string(id) + ".png";
    row.start_at = std::move(start);
    row.end_at = std::move(end);
    return row;
  }
  masterdata_test::MasterDataWorld w;
};

TEST_F(TipsBackgroundTest, OnlyRowsInPeriodInTableOrderInOneRefilledList) {
  // At noon row 2 has just ended and is out, row 3 has just started and is in, and row 4 waits for
  // June.
  Build({Row(1, "", ""), Row(2, "", "2024/05/10 12:00:00"), Row(3, "2024/05/10 12:00:00", ""),
         Row(4, "2024/06/01 00:00:00", "")});
  const auto& list = TipsLoadingImageDataBase::Instance()->GetEnablePeriodData();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->id, 1);
  EXPECT_EQ(list[1]->id, 3);
  // By July rows 1, 3 and 4 are in period. The reference taken earlier sees all three, because the
  // second query refills the same list.
  masterdata_test::SetGameNow(engine::DateTime(2024, 7, 1, 0, 0, 0));
  const auto& again = TipsLoadingImageDataBase::Instance()->GetEnablePeriodData();
  EXPECT_EQ(&again, &list) << "the same list object";
  EXPECT_EQ(list.size(), 3u);
}

TEST_F(TipsBackgroundTest, NoRowInPeriodStartsNoLoad) {
  Build({Row(1, "", "2024/05/01 00:00:00")});
  // With nothing in period the call returns before it asks for a resource loader, so this test
  // creates none.
  EXPECT_FALSE(cTipsBackgroundLoader::Instance()->LoadBackground().IsRunning());
  EXPECT_EQ(cTipsBackgroundLoader::Instance()->SaveIndex(), -1);
}

// The pictures sit in a loaded bundle, so each load arrives and is saved.
TEST_F(TipsBackgroundTest, OneBackgroundIsAlwaysChosenAndTwoAlternate) {
  engine::GameObject::Create("GeneralResourceLoader")->AddComponent<GeneralResourceLoader>();
  engine::BundleBuilder builder(AssetBundleLoadExecuter::GetAssetBundleFileName("Tips/Bg"));
  std::string error;
  ASSERT_TRUE(builder.AddAsset("bg_1.png", R"({"width": 8, "height": 8})", &error)) << error;
  ASSERT_TRUE(builder.AddAsset("bg_2.png", R"({"width": 8, "height": 8})", &error)) << error;
  auto bytes = builder.Build(&error);
  ASSERT_TRUE(bytes) << error;
  ASSERT_NE(engine::AssetBundle::LoadFromMemory(*bytes), nullptr);

  const auto& backgrounds = cTipsBackgroundLoader::Instance();
  const auto showings = [&](int count) {
    std::vector<int> chosen;
    for (int i = 0; i < count; ++i) {
      backgrounds->LoadBackground();
      // The index is saved when the load arrives, and the next pick is compared with it, so each
      // load must finish first.
      EXPECT_TRUE(w.world.StepUntil([&] { return !GeneralResourceLoader::Instance()->IsLoading(); }, 200));
      EXPECT_NE(backgrounds->SaveSprite(), nullptr);
      chosen.push_back(backgrounds->SaveIndex());
    }
    return chosen;
  };

  // Row 2 ended on 1 May, so the list has one entry and index 0 has to repeat.
  Build({Row(1, "", ""), Row(2, "", "2024/05/01 00:00:00")});
  EXPECT_EQ(showings(3), (std::vector<int>{0, 0, 0}));

  // Only the clock moves; calling Build again would pin it back to May.
  masterdata_test::SetGameNow(engine::DateTime(2024, 4, 1, 0, 0, 0));  // both in period now
  const std::vector<int> chosen = showings(6);
  // With two rows, a draw equal to the saved index moves to the other one: (0 + 1) % 2 is 1.
  for (size_t i = 1; i < chosen.size(); ++i) EXPECT_NE(chosen[i], chosen[i - 1]) << "showing " << i;
}

}  // namespace
