#include "account/battle/GameDataBuilders.h"

#include <gtest/gtest.h>

#include "account/units/AccountTestSupport.h"
#include "account/units/UnitTablesTestSupport.h"

namespace {

class BuildersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cTokenDataTable tokens;
    cTokenData copy;
    copy.id = 1;
    copy.summonIndex = -1;
    cTokenData summon;
    summon.id = 2;
    summon.summonIndex = 104;
    tokens.table = {copy, summon};
    tables.w.source->AddTable("token_data.asset", tokens);
    BomDataTable boms;
    TokenBomData bom;
    bom.id = 9;
    bom.summonIndex = 201;
    bom.recoverCost = 10;
    boms.table = {bom};
    tables.w.source->AddTable("bom_data.asset", boms);
    ASSERT_TRUE(tables.Load());
  }
  account_test::UnitTablesWorld tables;
};

TEST_F(BuildersTest, OwnedUnitUsesItsSkillChoiceAndTheSlotOnlyOutsideRental) {
  auto record = account_test::Unit(5, 101);
  record.skillLevels = {1, 1, 1};
  record.skillIndex = 2;
  record.rentalSkillIndex = 1;
  record.attachAbilityIds = {7, 0, 0, 0};
  record.skinId = 0;
  const UnitBasisData unit(record);
  DeckSlotData slot;
  slot.Id = 5;
  slot.SkillIndex = 0;
  slot.AttachAbilityIds = {8};
  const auto own = GameDataBuilders::CreatePlayerData(&unit, false);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->SubSkillSlots(), (std::vector<int>{7, 0, 0, 0}));
  const auto slotted = GameDataBuilders::CreatePlayerData(&unit, false, &slot);
  EXPECT_EQ(slotted->SubSkillSlots(), std::vector<int>{8});
  const auto rental = GameDataBuilders::CreatePlayerData(&unit, true, &slot);
  EXPECT_EQ(rental->SubSkillSlots(), (std::vector<int>{7, 0, 0, 0}));
  DeckSlotData empty;
  EXPECT_EQ(GameDataBuilders::CreatePlayerData(&unit, false, &empty)->SubSkillSlots(), (std::vector<int>{7, 0, 0, 0}));
  EXPECT_EQ(GameDataBuilders::CreatePlayerData(nullptr, false), nullptr);
}

TEST_F(BuildersTest, CardBuildsAndMissingRows) {
  const auto unit = GameDataBuilders::CreatePlayerData(101);
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(unit->Level(), 1);
  EXPECT_EQ(unit->ClassId(), 100);
  EXPECT_EQ(GameDataBuilders::CreatePlayerData(999), nullptr);
  EXPECT_EQ(GameDataBuilders::CreateRankPlayerData(101, 2)->ClassId(), 102);
  EXPECT_EQ(GameDataBuilders::CreateRankPlayerData(101, 5), nullptr);
  EXPECT_TRUE(GameDataBuilders::CreatePlayerDataFromTalent(101)->IsGenerated);
}

TEST_F(BuildersTest, MaximumPreviewTakesTheLastClassStep) {
  const auto preview = GameDataBuilders::CreateMaxLevelPlayerData(101);
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->Rank(), 2);
  EXPECT_EQ(preview->GetAwakeAbility(), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(GameDataBuilders::CreateMaxLevelPlayerData(104)->Rank(), 0);
}

TEST_F(BuildersTest, TokensCopyTheirOwnerOrNeedNone) {
  EXPECT_EQ(GameDataBuilders::CreateTokenData(1, nullptr), nullptr);
  EXPECT_FALSE(tables.w.world.HasLog(engine::LogType::Error, "Token Data not found"));
  EXPECT_EQ(GameDataBuilders::CreateTokenData(77, nullptr), nullptr);
  EXPECT_TRUE(tables.w.world.HasLog(engine::LogType::Error, "Token Data not found. id:77"));
  const auto owner = GameDataBuilders::CreateRankPlayerData(101, 1);
  owner->SetOverrideResourceId(7001);
  const auto copy = GameDataBuilders::CreateTokenData(1, owner.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Id(), 101);
  EXPECT_EQ(copy->Rank(), 1);
  EXPECT_EQ(copy->ResourceId(), 7001);
  EXPECT_EQ(copy->Level(), owner->Level());
  const auto summon = GameDataBuilders::CreateTokenData(2, nullptr);
  ASSERT_NE(summon, nullptr);
  EXPECT_EQ(summon->Id(), 104);
}

TEST_F(BuildersTest, BomsNeedABomRowNamingTheirCard) {
  const auto bom = GameDataBuilders::CreateBomData(201);
  ASSERT_NE(bom, nullptr);
  EXPECT_EQ(bom->RecoverCost(), 10);
  EXPECT_FALSE(bom->SupportsRecover());  // an unowned card has no inventory id
  EXPECT_EQ(bom->Level(), bom->Owner()->Level());
  EXPECT_EQ(GameDataBuilders::CreateBomData(999), nullptr);
}

TEST_F(BuildersTest, EnemiesAndClassSteps) {
  EXPECT_NE(GameDataBuilders::CreateEnemyData(301, 100), nullptr);
  EXPECT_EQ(GameDataBuilders::CreateEnemyData(302, 100), nullptr);
  EXPECT_EQ(GameDataBuilders::GetUnitRank(101, 40), 1);     // the first rank row reaches it
  EXPECT_EQ(GameDataBuilders::GetUnitRank(101, 10000), 0);  // above every step
}

}  // namespace
