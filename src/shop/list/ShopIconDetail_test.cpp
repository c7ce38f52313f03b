/*
 * Checks that tapping a support unit's icon opens the support-unit window once and hands it the
 * same data object. The fixture builds a small world holding card 205 and the page managers, and
 * the test steps that world until the window exists.
 */
#include "shop/list/ShopIconDetail.h"

#include <gtest/gtest.h>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/battle/TokenData.h"
#include "masterdata/battle/BomDataTable.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/pages/UiPagesTestSupport.h"
#include "ui/pages/WindowPageManager.h"
#include "unit/detail/HomeWindowPageUnitDetailRework.h"
#include "unit/growth/GrowthTestSupport.h"
#include "unit/support/BomTemplateTypes.h"
#include "unit/support/HomeWindowPageBomDetail.h"

namespace {

// Support unit card 205 in the tables, the shipped templates and the page manager.
class ShopIconDetailTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The card and the table go into the source before Load, which reads from it. The card, the
    // table row and its summon index use 205 so that the lookups meet.
    auto& src = *growth.world.tables.w.source;
    src.folders[pav::database::DataBaseManager::FolderPath("BomCard")].push_back(
        masterdata_test::MakeAsset("c205", account_test::Card(205, 200, 0, 1)));
    BomDataTable boms;
    TokenBomData bom;
    bom.id = 205;
    bom.summonIndex = 205;
    boms.table = {bom};
    src.AddTable("bom_data.asset", boms);
    ASSERT_TRUE(growth.Load());
    uipages_test::InstallPageManagers({WindowPageManager::ParentType::Main, WindowPageManager::ParentType::UnitDetail});
    RegisterBomTemplateTypes();
  }

  growth_test::GrowthWorld growth;
};

TEST_F(ShopIconDetailTest, ASupportUnitIconOpensTheSupportUnitWindowOnceWithItsData) {
  auto data = GameDataBuilders::CreateBomData(205);
  ASSERT_NE(data, nullptr);
  auto icon = std::make_shared<cIconKeysDataUnit>(eIconType::UnitList, data, 205);
  ASSERT_TRUE(icon->IsBomUnitIcon());
  // Counted beforehand so that the check below measures just the windows added by these taps.
  const auto before = engine::FindObjectsOfType<HomeWindowPageBomDetail>().size();
  ShopIconDetail::Options options;
  options.ignoreIfDetailOpen = true;
  // A second tap before the first window is there is dropped, as the list rows ask.
  ShopIconDetail::Open(icon, options);
  // No step runs between the two calls, so the second arrives before the window exists. That is
  // the case the ignore option has to cover.
  ShopIconDetail::Open(icon, options);
  growth.Step(60);
  auto windows = engine::FindObjectsOfType<HomeWindowPageBomDetail>();
  ASSERT_EQ(windows.size(), before + 1);
  // Compares pointers, so a window that built its own copy of the data would fail.
  EXPECT_EQ(windows.back()->BasePlayerData(), data);
  EXPECT_TRUE(engine::FindObjectsOfType<HomeWindowPageUnitDetailRework>().empty())
      << "a support unit never goes to the unit detail window";
}

}  // namespace
