#include "account/battle/PlayerData.h"

#include <gtest/gtest.h>

#include "account/battle/AbilityParamBuffs.h"
#include "account/possessions/EquipmentManager.h"
#include "account/units/UnitTablesTestSupport.h"

namespace {

using DI = CharacterType::DrawIllust;

class PlayerDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cJobDataTable jobs;
    for (int id : {100, 101, 102, 200}) {
      cJobData j;
      j.id = id;
      j.cost = 10;
      j.minLife = 1000;
      j.maxLife = 2000;
      j.attackRange = id == 200 ? -1 : 150;
      j.attackSpeed = 5;
      j.blockNum = 2;
      jobs.table.push_back(j);
    }
    tables.w.source->AddTable("job_data.asset", jobs);
    cEquipmentTable equipment;
    cEquipment e;
    e.id = 12;
    e.item_id = "item.equip.12";
    e.max_level = 1;
    e.min_life = 50;
    e.max_life = 50;
    equipment.table.push_back(e);
    tables.w.source->AddTable("equipment.asset", equipment);
    ASSERT_TRUE(tables.Load());
    EquipmentManager::Instance()->Init();
  }

  std::shared_ptr<PlayerData> Make(int cardId, int rank = 0, bool setup = true, std::vector<EquipmentBasisData>* equip = nullptr) {
    auto base = *GameDataFactory::Instance()->GetPlayerUnitCard(cardId);
    base.life = 110;
    base.cost = 3;
    auto card = std::make_shared<const cUnitCard>(base);
    const cJobData* job = GameDataFactory::Instance()->GetJobData(base.classId, rank);
    return std::make_shared<PlayerData>(card, job ? std::optional<cJobData>(*job) : std::nullopt, 0, 0, 1, rank, 0, 0,
                                        equip, nullptr, nullptr, DI::Normal, DI::Normal, DI::Normal, nullptr, std::nullopt,
                                        false, false, setup);
  }

  account_test::UnitTablesWorld tables;
};

TEST_F(PlayerDataTest, LifeFollowsTheClassRangeAtTheLevelRate) {
  struct Case {
    int level;
    int life;
  };
  // t = (level - 1) / 50: level 1 is the minimum, level 50 stops short of the maximum.
  for (const Case& c : {Case{1, 1100}, Case{26, 1650}, Case{50, 2178}}) {
    auto unit = Make(101, 0, false);
    unit->SetLevel(c.level);
    unit->SetMaxLevel(50);
    unit->Setup();
    EXPECT_EQ(unit->Life(), c.life) << c.level;
  }
}

TEST_F(PlayerDataTest, CostNeverGoesBelowZero) {
  auto unit = Make(101);
  EXPECT_EQ(unit->Cost(), 13);
  unit->ChangeCost = -100;
  EXPECT_EQ(unit->Cost(), 0);
  unit->ChangeCost = 5;
  EXPECT_EQ(unit->Cost(), 18);
}

TEST_F(PlayerDataTest, DeployRulesOfAPlainUnit) {
  auto unit = Make(101);
  EXPECT_EQ(unit->Standby(), 0);
  EXPECT_EQ(unit->Stock(), 1);
  EXPECT_EQ(unit->SortieCount(), 1);
  EXPECT_TRUE(unit->WithinSimultaneous());
  EXPECT_TRUE(unit->AcceptUnitLvBuff());
  EXPECT_TRUE(unit->ReduceAndCheckExhaustTheStock());
  unit->IsGenerated = true;
  EXPECT_FALSE(unit->AcceptUnitLvBuff());
  EXPECT_EQ(unit->ObjectType(), eBattleObjectType::Player);
  EXPECT_EQ(unit->AttackSpeed(), 105);
  EXPECT_EQ(unit->BlockNum(), 2);
}

TEST_F(PlayerDataTest, NegativeAttackRangeDrawsTheBlockRangeOrReceiveRange) {
  auto unit = Make(104);  // class 200, attack range -1
  EXPECT_EQ(unit->drawRange(), unit->BlockRange());
  EXPECT_EQ(unit->DrawRange(), unit->ReceiveRange());
  EXPECT_EQ(Make(101)->DrawRange(), 150);
}

TEST_F(PlayerDataTest, WithoutAClassRowEveryStatStaysZero) {
  auto base = *GameDataFactory::Instance()->GetPlayerUnitCard(101);
  auto unit = std::make_shared<PlayerData>(std::make_shared<const cUnitCard>(base), std::nullopt, 0, 0, 1, 0, 0, 0,
                                           nullptr, nullptr, nullptr, DI::Normal, DI::Normal, DI::Normal, nullptr,
                                           std::nullopt, false, false);
  EXPECT_EQ(unit->Life(), 0);
  EXPECT_EQ(unit->Cost(), 0);
  EXPECT_EQ(unit->ClassId(), 0);
}

TEST_F(PlayerDataTest, EquipmentAddsAfterThePercentageBuffs) {
  AbilityParamBuffs::Entry tribe;
  tribe.abilityId = 900;  // the Human tribe's ability
  tribe.timing = AbilityParamBuffs::Timing_Status;
  tribe.range = AbilityParamBuffs::Range_Owner;
  tribe.buff = {BuffParamData::BuffTarget::Life, BuffParamData::BuffType::Rate, true};
  tribe.params.Param = 10;
  AbilityParamBuffs::Instance()->Register(tribe);
  std::vector<EquipmentBasisData> equip(4);
  equip[0].Id = "item.equip.12";
  equip[2].Id = "item.equip.missing";
  auto unit = Make(101, 0, true, &equip);  // level 1: life 1100
  EXPECT_TRUE(unit->Equipment()[0].has_value());
  EXPECT_FALSE(unit->Equipment()[2].has_value());
  EXPECT_EQ(unit->Life(), 1100 * 110 / 100 + 50);
}

TEST_F(PlayerDataTest, TextsAndPoints) {
  auto unit = Make(101);
  EXPECT_EQ(unit->FullName(), "【】card101");
  EXPECT_FALSE(unit->IsMaxAwakePoint());
  EXPECT_FALSE(unit->IsClassChanged());
  EXPECT_FALSE(unit->IsMaxClassChange());
  EXPECT_TRUE(Make(101, 2)->IsMaxClassChange());
  EXPECT_EQ(unit->UniqueWeaponId(), 0);
  EXPECT_EQ(unit->UniqueWeaponLevel(), 0);
  unit->SetLevel(unit->MaxLevel());
  EXPECT_TRUE(unit->IsLevelMax());
}

}  // namespace
