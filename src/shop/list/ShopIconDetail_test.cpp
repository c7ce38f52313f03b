#include "shop/list/ShopIconDetail.h"

#include <gtest/gtest.h>

#include "account/battle/GameDataBuilders.h"
#include "engine/assets/AsyncOperation.h"
#include "engine/assets/Resources.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/ui/Canvas.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "masterdata/battle/BomDataTable.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/input/InputManager.h"
#include "ui/pages/UiPageTemplateTypes.h"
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
    engine::Resources::SetRoot(uipages_test::ResourceRoot());
    if (!engine::PlayerLoop::HasSystem("assets.operations")) {
      engine::PlayerLoop::AddSystem(engine::LoopPhase::PreUpdate, "assets.operations",
                                    [] { engine::AssetOperations::Update(); });
    }
    RegisterUiPageTemplateTypes();
    RegisterBomTemplateTypes();
    engine::GameObject::Create("CanvasCoverManager")->AddComponent<CanvasCoverManager>();
    auto pages = engine::GameObject::Create("WindowPageManager")->AddComponent<WindowPageManager>();
    engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
    auto main = engine::GameObject::Create("UICanvasMain")->AddComponent<engine::Canvas>();
    pages->SetPageParent(WindowPageManager::ParentType::Main, main->transform());
    pages->SetPageParent(WindowPageManager::ParentType::UnitDetail, main->transform());
  }

  growth_test::GrowthWorld growth;
};

TEST_F(ShopIconDetailTest, ASupportUnitIconOpensTheSupportUnitWindowOnceWithItsData) {
  auto data = GameDataBuilders::CreateBomData(205);
  ASSERT_NE(data, nullptr);
  auto icon = std::make_shared<cIconKeysDataUnit>(eIconType::UnitList, data, 205);
  ASSERT_TRUE(icon->IsBomUnitIcon());
  const auto before = engine::FindObjectsOfType<HomeWindowPageBomDetail>().size();
  ShopIconDetail::Options options;
  options.ignoreIfDetailOpen = true;
  // A second tap before the first window is there is dropped, as the list rows ask.
  ShopIconDetail::Open(icon, options);
  ShopIconDetail::Open(icon, options);
  growth.Step(60);
  auto windows = engine::FindObjectsOfType<HomeWindowPageBomDetail>();
  ASSERT_EQ(windows.size(), before + 1);
  EXPECT_EQ(windows.back()->BasePlayerData(), data);
  EXPECT_TRUE(engine::FindObjectsOfType<HomeWindowPageUnitDetailRework>().empty())
      << "a support unit never goes to the unit detail window";
}

}  // namespace
