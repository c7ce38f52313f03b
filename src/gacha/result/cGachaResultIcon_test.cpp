/*
 * Checks which motion objects the result cell makes, and under which parent, for a unit and for an
 * item prize. The fixture builds a bundle of small prefabs in memory and registers the asset
 * system that moves loads forward, so a test has to step the world before motions appear. A probe
 * subclass hands the cell its key and view and runs the set-up, and the tests then compare the
 * sorted names of the clones found under the view.
 */
#include "gacha/result/cGachaResultIcon.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/units/UnitTablesTestSupport.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/assets/Resources.h"
#include "engine/loop/PlayerLoop.h"
#include "foundation/resources/AssetBundleLoadExecuter.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "ui/icons/data/cIconKeysDataItem.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/icons/views/OtherIcons.h"
#include "ui/icons/views/UnitIcon.h"

namespace {

// Puts a key and its view in place as the cell's set-up does, then runs the result set-up.
class ResultIconProbe : public engine::Cloneable<ResultIconProbe, cGachaResultIcon> {
 public:
  // Key and view go in before DoSetup, and the view is filed under the key's own icon type, so the
  // two cannot disagree.
  void Show(std::shared_ptr<cIconKeysData> data, engine::Ref<SummonIcon> view) {
    m_data = data;
    m_iconObject[data->IconType()] = view;
    DoSetup();
  }
};

// Master data with rarities R, HR, SR and SSR; the result motions of every rarity in a bundle.
class GachaResultIconTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tables.Load());
    // The system is added only when the loop has none of that name, so the set-up of a later test
    // does not register a second one.
    if (!engine::PlayerLoop::HasSystem("assets.operations")) {
      engine::PlayerLoop::AddSystem(engine::LoopPhase::PreUpdate, "assets.operations",
                                    [] { engine::AssetOperations::Update(); });
    }
    engine::GameObject::Create("Loader")->AddComponent<GeneralResourceLoader>();
    // The file name comes from the loader's own naming function, so the bundle answers to the name
    // the loader works out for Motion/Gacha_D.
    engine::BundleBuilder builder(AssetBundleLoadExecuter::GetAssetBundleFileName("Motion/Gacha_D"));
    std::string error;
    // Four rarities with three parts make twelve prefabs, such as Gacha_D_SR_BgColor.prefab.
    for (const char* rarity : {"R", "HR", "SR", "SSR"}) {
      for (const char* part : {"Icon", "BgParticle", "BgColor"}) {
        const std::string name = std::string("Gacha_D_") + rarity + "_" + part;
        ASSERT_TRUE(builder.AddAsset(name + ".prefab", R"({"name": ")" + name + R"("})", &error)) << error;
      }
    }
    auto bytes = builder.Build(&error);
    ASSERT_TRUE(bytes) << error;
    bundle = engine::AssetBundle::LoadFromMemory(*bytes);
    icon = engine::GameObject::Create("Cell")->AddComponent<ResultIconProbe>();
  }

  // The names of the motions made, once all three are there.
  std::vector<std::string> Motions(const engine::Ref<SummonIcon>& view) {
    // Gives up after the limit of 60; the failure is not fatal, so the names made so far are still
    // returned and show up in the comparison.
    EXPECT_TRUE(tables.w.world.StepUntil([&] { return icon->Motions().size() == 3; }, 60));
    std::vector<std::string> names;
    for (const auto& m : icon->Motions()) {
      EXPECT_EQ(m->transform()->parent(), view->transform());
      std::string name = m->name();
      const std::string copy = "(Clone)";
      // Instances carry a suffix: the 21 characters of "Gacha_D_R_Icon(Clone)" are cut to the 14
      // of the prefab's name.
      if (name.size() > copy.size() && name.ends_with(copy)) name.resize(name.size() - copy.size());
      names.push_back(name);
    }
    // Sorted so that the order in which the loads finish does not matter; expected lists must be
    // in the order BgColor, BgParticle, Icon.
    std::sort(names.begin(), names.end());
    return names;
  }

  account_test::UnitTablesWorld tables;
  std::shared_ptr<engine::AssetBundle> bundle;
  engine::Ref<ResultIconProbe> icon;
};

TEST_F(GachaResultIconTest, AUnitShowsTheMotionsOfItsRarityUnderItsView) {
  auto unit = GameDataBuilders::CreatePlayerData(101);
  ASSERT_NE(unit, nullptr);
  // The rarity is read from the unit itself, so the expected names follow the master data of unit
  // 101.
  const std::string rarity = unit->RarityData().idName;
  ASSERT_FALSE(rarity.empty());
  auto view = engine::GameObject::Create("UnitIcon", icon->transform())->AddComponent<UnitIcon>();
  auto key = std::make_shared<cIconKeysDataUnit>(eIconType::Unit, unit, 101);
  view->SetData(key);
  icon->Show(key, view);
  EXPECT_EQ(Motions(view), (std::vector<std::string>{"Gacha_D_" + rarity + "_BgColor", "Gacha_D_" + rarity + "_BgParticle",
                                                     "Gacha_D_" + rarity + "_Icon"}));
}

TEST_F(GachaResultIconTest, OtherPrizesShowTheRMotionsAndANewSetUpReplacesTheOldOnes) {
  cItemTemplate t;
  t.item_id = "item.a";
  auto key = std::make_shared<cIconKeysDataItem>(eIconType::ViewerItem, std::make_shared<cItemData>(t, 0));
  auto view = engine::GameObject::Create("ItemIcon", icon->transform())->AddComponent<ItemIcon>();
  icon->Show(key, view);
  const std::vector<std::string> expected{"Gacha_D_R_BgColor", "Gacha_D_R_BgParticle", "Gacha_D_R_Icon"};
  EXPECT_EQ(Motions(view), expected);

  icon->Show(key, view);
  EXPECT_EQ(Motions(view), expected);
  // The children are counted on the view after two more steps, so that removed objects have gone.
  // A motion left from the first set-up would make the count higher than 3, even if the cell's own
  // list held three.
  tables.w.world.Step(2);
  EXPECT_EQ(view->transform()->childCount(), 3) << "the first set-up's motions are gone";
}

}  // namespace
