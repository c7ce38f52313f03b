/*
 * Checks the feeding totals against the tables loaded by the test world. The fixture helpers wrap
 * cards and wallet items as materials, and the expected sums are worked out from the table values.
 * The last test also fills the user's unit data, because the prediction looks up a held unit
 * there.
 */
#include "ui/icons/data/UnitFeedingTotals.h"

#include <gtest/gtest.h>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/possessions/icons/PossessionIconsTestSupport.h"
#include "account/units/AccountTestSupport.h"
#include "account/units/UnitCommonDataManager.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/icons/data/cIconKeysDataWallet.h"
#include "ui/icons/wallet/WalletIcons.h"

namespace {

using FeedMaterial = UnitFeedingTotals::MaterialData;

class FeedingTotalsTest : public ::testing::Test {
 protected:
  // A failed load is fatal here, so the test body does not run against absent tables.
  void SetUp() override { ASSERT_TRUE(world.Load()); }

  static FeedMaterial UnitMaterial(int cardId, int level) {
    auto unit = GameDataBuilders::CreatePlayerData(cardId);
    if (unit != nullptr) unit->SetLevel(level);
    // With Num at 3, the expected unit totals would come out threefold if units were counted by
    // number.
    return {std::make_shared<cIconKeysDataUnit>(eIconType::Unit, unit, cardId), 3};
  }
  FeedMaterial ExpItem(int64_t num) const { return {WalletIcons::CreateIconData(*world.wallet, "unit_exp", "sr_all"), num}; }

  const UnitCommonDataManager& Growth() { return *UnitCommonDataManager::Instance(); }
  possession_icons_test::PossessionIconsWorld world;
};

TEST_F(FeedingTotalsTest, AUnitMaterialGivesItsRarityExperienceByLevelOnce) {
  ASSERT_NE(UnitMaterial(601, 1).Item, nullptr);
  EXPECT_EQ(UnitFeedingTotals::GetReinforceExp(Growth(), {UnitMaterial(601, 1)}, false), 100);
  // Level 10 is nine steps above level 1, each worth 10, so the total is 190.
  EXPECT_EQ(UnitFeedingTotals::GetReinforceExp(Growth(), {UnitMaterial(601, 10)}, false), 100 + 9 * 10);
  // Skill and cost sums take one value per unit from its rarity row; the differing levels play no
  // part.
  EXPECT_EQ(UnitFeedingTotals::GetReinforceSkillExp(Growth(), {UnitMaterial(601, 10), UnitMaterial(602, 1)}), 10);
  EXPECT_EQ(UnitFeedingTotals::GetReinforceCostExp(Growth(), {UnitMaterial(601, 10), UnitMaterial(602, 1)}), 14);
}

TEST_F(FeedingTotalsTest, TheAttributeBonusNeedsAMatchingAttribute) {
  const std::vector<FeedMaterial> materials = {UnitMaterial(601, 1), UnitMaterial(602, 1)};
  // Card 601 matches attribute 1 and card 602 matches attribute 2, so exactly one of the two rises
  // from 100 to 150 in each call.
  EXPECT_EQ(UnitFeedingTotals::GetReinforceExp(Growth(), materials, true, 1), 150 + 100);
  EXPECT_EQ(UnitFeedingTotals::GetReinforceExp(Growth(), materials, true, 2), 100 + 150);
  // The flag alone changes nothing when no attribute id is passed.
  EXPECT_EQ(UnitFeedingTotals::GetReinforceExp(Growth(), materials, true), 200);
  EXPECT_EQ(UnitFeedingTotals::GetReinforceExp(Growth(), materials, false, 1), 200);
}

TEST_F(FeedingTotalsTest, ExperienceItemsCountByNumberAndAddNoSkillOrCost) {
  // Five items at 1000 each; neither the flag nor the attribute id affects them.
  EXPECT_EQ(UnitFeedingTotals::GetReinforceExp(Growth(), {ExpItem(5)}, true, 1), 5000);
  EXPECT_EQ(UnitFeedingTotals::GetReinforceSkillExp(Growth(), {ExpItem(5)}), 0);
  EXPECT_EQ(UnitFeedingTotals::GetReinforceCostExp(Growth(), {ExpItem(5)}), 0);
  // A material with a null item is skipped, whatever its number.
  EXPECT_EQ(UnitFeedingTotals::GetReinforceExp(Growth(), {FeedMaterial{nullptr, 4}}, true), 0);
}

TEST_F(FeedingTotalsTest, GoldUsesTheExperienceWithoutBonus) {
  // Unit 100 plus two items at 1000 is 2100 experience, and at 3 gold per point that costs 6300.
  EXPECT_EQ(UnitFeedingTotals::GetReinforceGold(Growth(), {UnitMaterial(601, 1), ExpItem(2)}), (100 + 2000) * 3);
  EXPECT_EQ(UnitFeedingTotals::GetReinforceGold(Growth(), {}), 0);
}

TEST_F(FeedingTotalsTest, ThePredictedUnitRisesByTheTotals) {
  const auto& user = UserData::Instance();
  ServerData::PlayerUnit fed = account_test::Unit(7, 601);
  user->SetUnitData({fed});
  const auto now = GameDataBuilders::CreatePossUnitFromInvId(7);
  ASSERT_NE(now, nullptr);
  // An empty list gives three zero totals, so this pins the simulation's starting point before
  // anything is fed.
  const auto same = UnitFeedingTotals::CreatePredictUnitData(Growth(), 7, {});
  ASSERT_NE(same, nullptr);
  EXPECT_EQ(same->Level(), now->Level());
  EXPECT_EQ(same->LevelExp(), now->LevelExp());
  const auto fedMore = UnitFeedingTotals::CreatePredictUnitData(Growth(), 7, {UnitMaterial(601, 1)});
  ASSERT_NE(fedMore, nullptr);
  EXPECT_EQ(fedMore->LevelExp(), now->LevelExp() + 150);  // same attribute: bonus
  // Inventory id 99 was not set above, so the lookup fails and no prediction is built.
  EXPECT_EQ(UnitFeedingTotals::CreatePredictUnitData(Growth(), 99, {}), nullptr);
}

}  // namespace
