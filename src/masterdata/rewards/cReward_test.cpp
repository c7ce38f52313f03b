/*
 * Pins down how a reward's category and name are interpreted, how first-clear drop rates are
 * chosen, and how reward tables are read from JSON. The first tests build rewards directly from a
 * category, a name and a count; the last one goes through the JSON reader and the shared table
 * base. Name comparisons and id forms are checked as exact strings, so a change in spelling or
 * case handling shows up here.
 */
#include "server/records/rewards/cReward.h"

#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "engine/json/Record.h"
#include "masterdata/rewards/cProbabilityReward.h"
#include "masterdata/rewards/cRewardTableBase.h"

namespace {

// The category must be "item" for a skin reward; the same name under "unit" gives false and zeros.
// Card and skin are parsed separately from the last dot-separated part: "x_3" gives card 0 but
// still skin 3, and a bare "unit_skin" is a skin with both numbers 0.
TEST(RewardSkin, ReadsCardAndSkinFromTheLastPart) {
  struct Case {
    const char* category;
    const char* name;
    bool skin;
    int card;
    int skinId;
  };
  const Case cases[] = {
      {"item", "unit_skin.105_3", true, 105, 3},
      {"item", "item.unit_skin.105_3", true, 105, 3},
      {"unit", "unit_skin.105_3", false, 0, 0},
      {"item", "unit_skin.105", true, 105, 0},  // no second piece: 0, nothing read past the end
      {"item", "unit_skin.x_3", true, 0, 3},
      {"item", "unit_skin", true, 0, 0},
      {"item", "stamina", false, 0, 0},
  };
  for (const auto& c : cases) {
    const cReward r(c.category, c.name, 1);
    EXPECT_EQ(r.IsUnitSkin(), c.skin) << c.name;
    EXPECT_EQ(r.UnitSkinUnitCardId(), c.card) << c.name;
    EXPECT_EQ(r.UnitSkinSkinId(), c.skinId) << c.name;
  }
}

// Upper and lower case count as different, in categories as well as names.
TEST(RewardTests, CompareExactly) {
  EXPECT_TRUE(cReward("wallet", "stamina", 1).IsStamina());
  EXPECT_FALSE(cReward("wallet", "Stamina", 1).IsStamina());
  EXPECT_TRUE(cReward("point", "pexp", 1).IsPlayerExp());
  EXPECT_TRUE(cReward("instant", "x", 1).IsInstant());
  EXPECT_FALSE(cReward("Instant", "x", 1).IsInstant());
  EXPECT_TRUE(cReward("spap", "x", 1).IsAwakePoint());
  EXPECT_TRUE(cReward("item", "gem", 1).IsCategoryItemMuch("item", "gem"));
  EXPECT_FALSE(cReward("item", "gem", 1).IsCategoryItemMuch("item", "Gem"));
}

// The id is not always category plus name: "equip" gains an "item." prefix, "wallet" appears
// twice, a name that already starts with its category is not prefixed again, and an empty name
// leaves no trailing dot.
TEST(RewardRid, FollowsTheWalletShortForm) {
  EXPECT_EQ(cReward("point", "gold", 1).GetRid(), "point.gold");
  EXPECT_EQ(cReward("item", "item.a.b", 1).GetRid(), "item.a.b");
  EXPECT_EQ(cReward("equip", "12", 1).GetRid(), "item.equip.12");
  EXPECT_EQ(cReward("unit", "123", 1).GetRid(), "unit.123");
  EXPECT_EQ(cReward("wallet", "x", 1).GetRid(), "wallet.wallet.x");
  EXPECT_EQ(cReward("unit", "", 1).GetRid(), "unit");
  EXPECT_TRUE(cReward("unit", "123", 1).IsSame("unit.123"));
  EXPECT_FALSE(cReward("unit", "123", 1).IsSame("unit.1234"));
}

// A first rate of 0 falls back to the plain 20, while 100 replaces it on the first clear only. 99
// is just below the promised threshold.
TEST(ProbabilityReward, FirstClearRate) {
  const cProbabilityReward plain("item", "a", 1, 20, 0);
  EXPECT_EQ(plain.GetProbability(true), 20);
  EXPECT_FALSE(plain.IsFirstProbTarget());
  const cProbabilityReward promised("item", "a", 1, 20, 100);
  EXPECT_EQ(promised.GetProbability(true), 100);
  EXPECT_EQ(promised.GetProbability(false), 20);
  EXPECT_TRUE(promised.IsFirstPromised());
  EXPECT_FALSE(cProbabilityReward("item", "a", 1, 20, 99).IsFirstPromised());
}

TEST(RewardTables, ReadFromMasterRowsInStoredOrder) {
  // The count of 5000000000 does not fit in 32 bits, so it shows that counts are read as 64-bit
  // values. The second row omits both rates, which stay at their default 0.
  const auto json = engine::json::Json::parse(R"({"m_rewards": [
      {"m_walletCategory": "item", "m_walletName": "a", "m_count": 5000000000, "m_probability": 30,
       "m_firstProbability": 100},
      {"m_walletCategory": "unit", "m_walletName": "7", "m_count": 1}]})");
  cDropRewardTable drops;
  engine::json::Read(json, drops);
  const cRewardTableBase<cProbabilityReward>& base = drops;
  ASSERT_EQ(base.Rewards().size(), 2u);
  EXPECT_EQ(base.Rewards()[0].Count(), 5000000000LL);
  EXPECT_EQ(base.Rewards()[0].Probability(), 30);
  EXPECT_TRUE(base.Rewards()[0].IsFirstPromised());
  EXPECT_EQ(base.Rewards()[1].Name(), "7");
  EXPECT_EQ(base.Rewards()[1].Probability(), 0);

  // The same JSON also reads into a table of plain rewards; the extra rate keys do not stop the
  // read.
  cRewardTable plain;
  engine::json::Read(json, plain);
  ASSERT_EQ(plain.Rewards().size(), 2u);
  EXPECT_EQ(plain.Rewards()[0].Category(), "item");
}

}  // namespace
