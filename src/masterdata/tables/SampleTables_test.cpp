// The sample rows under data/sample/assets/MdF_Output/Data read as their tables without field errors and answer the
// rules the screens rely on.
#include <gtest/gtest.h>
#include "engine/testing/SourceRoot.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/ScriptableAsset.h"
#include "engine/json/Json.h"
#include "engine/testing/World.h"
#include "foundation/core/cTargetPlatformExpand.h"
#include "masterdata/battle/BomDataTable.h"
#include "masterdata/equipment/cEquipmentTable.h"
#include "masterdata/event/training/cSubSkillRecipeTable.h"
#include "masterdata/gacha/GachaDataBase.h"
#include "masterdata/missions/cLoginBonusTable.h"
#include "masterdata/missions/cMissionDataTable.h"
#include "masterdata/shop/cPaymentDataTable.h"
#include "masterdata/shop/cShopDataTable.h"
#include "masterdata/shop/cWalletTemplateTable.h"
#include "masterdata/tables/MasterDataPlayerFake.h"
#include "masterdata/tables/cTextTables.h"
#include "masterdata/talents/cAbilityDataTable.h"
#include "masterdata/talents/cSkillDataTable.h"
#include "masterdata/unit/cUnitCard.h"

namespace {

namespace fs = std::filesystem;

// Reads one sample file as a table of type T. A file that is missing, isn't JSON or lacks the type
// or data key fails the test and gives null, so callers assert on the pointer before using it.
// Field errors fail the test too, but whatever table was read is still returned.
template <class T>
std::shared_ptr<const T> Sample(const std::string& name, const std::string& folder = "Data") {
  const fs::path path = engine::testing::SourceRoot() / "data/sample/assets/MdF_Output" / folder / name;
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  const auto doc = engine::json::Json::parse(text.str(), nullptr, false);
  if (doc.is_discarded() || !doc.contains("type") || !doc.contains("data")) {
    ADD_FAILURE() << name << " is not an asset";
    return nullptr;
  }
  const engine::ScriptableAsset asset(name, doc["type"].get<std::string>(), doc["data"]);
  std::vector<std::string> errors;
  auto table = asset.As<T>(&errors);
  // Only the first field error is printed; others may follow once it is mended.
  EXPECT_TRUE(errors.empty()) << name << ": " << (errors.empty() ? "" : errors.front());
  return table;
}

// Gives each test a fresh world, a fresh account fake and a clock fixed at noon on 10 May 2024
// Japan time, so the answers don't depend on the day the tests run. The world is declared before
// the player and is therefore constructed before the fake is bound and the clock is set; keep that
// order.
class SampleTablesTest : public ::testing::Test {
 protected:
  SampleTablesTest() : player(masterdata_test::MasterDataPlayerFake::Install()) {
    masterdata_test::SetGameNow(engine::DateTime(2024, 5, 10, 12, 0, 0));
  }
  engine::testing::World world;
  std::shared_ptr<masterdata_test::MasterDataPlayerFake> player;
};

TEST_F(SampleTablesTest, ShopRowsForThisBuild) {
  const auto shop = Sample<cShopDataTable>("shop_data.asset");
  ASSERT_NE(shop, nullptr);
  std::vector<int> offered;
  for (const auto& row : shop->table) {
    // Keeps the rows meant for the platform of this build. The expected list is in table order, so
    // moving a row in the sample file changes it as well.
    if (cTargetPlatformExpand::IsTargetEnvironment(row.targetPlatform)) offered.push_back(row.id);
  }
  // 9101-9103 are the choices of the sample select box, 7250 the dungeon-attack key exchange, 9811
  // buys track 2 of the sample bonus pass, 7103 is the stone pack paid with platform points.
  EXPECT_EQ(offered, (std::vector<int>{101, 102, 9101, 9102, 9103, 7250, 9811, 7103}));
  EXPECT_TRUE(shop->GetData(9101)->IsMatchPrice("selectbox", "box_sample"));
  const cShopData* stamina = shop->GetData(101);
  ASSERT_NE(stamina, nullptr);
  EXPECT_TRUE(stamina->IsStamina());
  // The fake's stamina cap starts at 0, which would leave no room to fill, so the test sets one.
  player->staminaCap = 100;
  player->stamina = 0;
  player->purchases[101] = 1;
  EXPECT_EQ(stamina->CanPurchaseNum(1000, stamina->price), 2);  // stamina room of 100 fits two of 50
  EXPECT_TRUE(shop->GetData(102)->IsInTerm());
  // Row 103 is not in the offered list above but is still found: GetData does not filter by
  // platform, only the loop does.
  EXPECT_TRUE(shop->GetData(103)->IsPlatformPayment());
  const auto tabs = Sample<cShopTabTable>("shop_tab.asset");
  ASSERT_NE(tabs, nullptr);
  EXPECT_TRUE(tabs->GetData(2)->IsTermData());
  const auto payments = Sample<cPaymentDataTable>("payment_data.asset");
  ASSERT_NE(payments, nullptr);
  // The product id is passed as text, and the category "shop" goes with it.
  EXPECT_EQ(payments->GetSkuId("shop", "103"), "pav.stone.120.zuv");
  EXPECT_EQ(payments->GetSkuId("shop", "7103"), "pav.stone.7103.zuv");
}

TEST_F(SampleTablesTest, GachaRowsAndSteps) {
  // Only the enclosure, step and prize tables matter here; the other four are passed as null.
  GachaDataBase::Instance()->SetTables(Sample<cGachaEnclosureDataTable>("gacha_data.asset"),
                                       Sample<cGachaStepupDataTable>("gacha_step.asset"), nullptr,
                                       Sample<cGachaPrizeDataTable>("gacha_prize_data.asset"), nullptr, nullptr, nullptr);
  const auto* step = GachaDataBase::Instance()->GetEnclosure("gacha.step.s1");
  ASSERT_NE(step, nullptr);
  // The cost follows the account's draw count, which is asked for at each call. The same row
  // therefore costs 150 with 0 draws and 300 after 2, without being fetched again.
  player->gachaDraws["gacha.step.s1"] = 0;
  EXPECT_EQ(step->CostNum(), 150);
  player->gachaDraws["gacha.step.s1"] = 2;
  EXPECT_EQ(step->CostNum(), 300);
  // Still at 2 draws, so the button and the music are also those answered at that count.
  EXPECT_EQ(step->GetButtonPath(), "GachaEnclosure/Common/LastButton.prefab");
  EXPECT_EQ(step->GetBgm(), 6);
  EXPECT_EQ(GachaDataBase::Instance()->GetPickupUnitIds("prize.1"), std::vector<int>{10001});
}

TEST_F(SampleTablesTest, OtherSampleTablesRead) {
  // One or two known rows are enough for each table here, as Sample already reports field errors
  // for the whole file.
  const auto wallets = Sample<cWalletTemplateTable>("wallet_template.asset");
  ASSERT_NE(wallets, nullptr);
  EXPECT_NE(wallets->GetData("wallet.coin.stone"), nullptr);
  const auto items = Sample<cItemTemplateTable>("item_template.asset");
  ASSERT_NE(items, nullptr);
  EXPECT_NE(items->GetData("item.stamina_potion"), nullptr);
  const auto missions = Sample<cMissionDataTable>("mission_data.asset");
  ASSERT_NE(missions, nullptr);
  EXPECT_EQ(missions->GetData(1)->CounterFullName(), "2.quest_clear");
  EXPECT_EQ(missions->GetData(2)->Count(), 1);
  const auto sheets = Sample<cLoginBonusTable>("login_bonus.asset");
  const auto cells = Sample<cLoginBonusCellTable>("login_bonus_cell.asset");
  ASSERT_NE(sheets, nullptr);
  ASSERT_NE(cells, nullptr);
  // The sheet names its cells through table_id. This checks that the two sample files fit
  // together, and guards the access to dayData below.
  ASSERT_NE(cells->GetCellList(sheets->GetData(1)->table_id), nullptr);
  EXPECT_EQ(cells->GetCellList(sheets->GetData(1)->table_id)->dayData.size(), 7u);
  const auto help = Sample<cHelpWindowDataTable>("help_window_data.asset");
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->GetRecords("deck").size(), 2u);
  const auto movies = Sample<cMovieLinkDataTable>("movie_link.asset");
  ASSERT_NE(movies, nullptr);
  EXPECT_TRUE(movies->GetData(1)->GetPostDate().has_value());
  const auto banners = Sample<cBannerDataTable>("banner_data.asset");
  ASSERT_NE(banners, nullptr);
  EXPECT_EQ(banners->GetData(1)->transition, TransitionCategory::OpenUrl);
}

// The item sale's equipment tab and the support-unit reinforce dialogs have rows to show: a sellable
// priced piece, and a support unit whose skill and passive each have a recipe for every level below
// their maximum.
TEST_F(SampleTablesTest, EquipmentToSellAndASupportUnitToReinforce) {
  const auto equipment = Sample<cEquipmentTable>("equipment.asset");
  ASSERT_NE(equipment, nullptr);
  const cEquipment* sword = equipment->GetData("item.equip.901");
  ASSERT_NE(sword, nullptr);
  EXPECT_TRUE(sword->salable);
  EXPECT_GT(sword->sale_price, 0);

  // The card is an asset of its own in the BomCard folder, not a row of a table in Data.
  const auto card = Sample<cUnitCard>("bom_card_20002.asset", "BomCard");
  const auto boms = Sample<BomDataTable>("bom_data.asset");
  const auto skills = Sample<cSkillDataTable>("skill_data.asset");
  const auto skillRecipes = Sample<cSkillRecipeTable>("recipe_skill.asset");
  const auto abilities = Sample<cAbilityDataTable>("ability_data.asset");
  const auto abilityRecipes = Sample<cSkillRecipeTable>("recipe_ability.asset");
  // All six are needed from here on, so a single missing file ends the test before a null pointer
  // is used.
  ASSERT_TRUE(card && boms && skills && skillRecipes && abilities && abilityRecipes);
  // The card's id must also have a row in the bom table.
  ASSERT_NE(boms->GetBomData(card->id), nullptr);
  const cSkillData* skill = skills->GetData(card->skillId1);
  ASSERT_NE(skill, nullptr);
  // The top level has nothing left to reinforce, so the loop stops one short: with a maximum of 3
  // it asks for levels 1 and 2. With a maximum of 1 it would check nothing.
  for (int level = 1; level < skill->maxLevel; ++level) {
    const PecipeSet* set = skillRecipes->GetData(skill->recipeId, level);
    ASSERT_NE(set, nullptr) << "skill level " << level;
    EXPECT_FALSE(set->recipe.empty());
  }
  // Needed before front(), which has undefined behaviour on an empty list.
  ASSERT_FALSE(card->ability.empty());
  const cAbilityData* passive = abilities->GetData(card->ability.front());
  ASSERT_NE(passive, nullptr);
  // The passive's levels are written out as 1 and 2 instead of being taken from its maximum,
  // unlike the skill's above.
  EXPECT_NE(abilityRecipes->GetData(passive->recipeId, 1), nullptr);
  EXPECT_NE(abilityRecipes->GetData(passive->recipeId, 2), nullptr);
}

}  // namespace
