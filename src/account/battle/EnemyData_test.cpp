/*
 * Checks which status buffs an enemy takes and what they do to its stats. Each test loads the unit
 * tables, fills an enemy row by hand, builds an EnemyData from it and applies a made-up ability
 * through PlayerPartyBuff::ApplyStatusBuff. The results are read through the public getters, so
 * the constructor's scaling, the choice of buffs by range and timing, and the arithmetic are
 * tested together.
 */
#include "account/battle/EnemyData.h"

#include <gtest/gtest.h>

#include <memory>

#include "account/battle/AbilityBuffTestSupport.h"
#include "battle/talents/abilities/Ability.h"
#include "battle/talents/party/PlayerPartyBuff.h"

namespace {

using account_test::ParamTalent;
using TalentDefine::RangeType;
using TalentDefine::TriggerTiming;

TEST(EnemyDataTest, TrainingStatusBuffsTakeTheEnemyAndAllRangesOfTheStatusTiming) {
  account_test::UnitTablesWorld tables;
  ASSERT_TRUE(tables.Load());
  cEnemyData row;
  row.id = 301;
  row.life = 1000;
  row.power = 200;
  row.attackRange = 120;
  // Revision 100 leaves the row's numbers as they are, so the expected values below come from the
  // buffs alone.
  EnemyData enemy(std::make_shared<const cEnemyData>(row), 100);

  cAbilityData drill = account_test::AbilityRow(970, "Drill", "");
  // The amounts of the buffs that must be ignored, 400, 800 and 1600, differ so much that a
  // wrongly taken one can be told from the life it leaves.
  drill.talentList = {ParamTalent(eBuffType::LifeActualPlus, 10, TriggerTiming::Status, RangeType::EnemyAll),
                      ParamTalent(eBuffType::LifeRatePlus, 50, TriggerTiming::Status, RangeType::All),
                      ParamTalent(eBuffType::PowerActualPlus, 5, TriggerTiming::Status, RangeType::All),
                      ParamTalent(eBuffType::AttackRangeActualPlus, 30, TriggerTiming::Status, RangeType::EnemyAll),
                      // friends', the owner's and another timing's buffs leave the enemy alone
                      ParamTalent(eBuffType::LifeActualPlus, 400, TriggerTiming::Status, RangeType::FriendAll),
                      ParamTalent(eBuffType::LifeActualPlus, 800, TriggerTiming::Status, RangeType::Owner),
                      ParamTalent(eBuffType::LifeActualPlus, 1600, TriggerTiming::Organize, RangeType::EnemyAll)};
  PlayerPartyBuff::ApplyStatusBuff(enemy, Ability(drill));
  // The rate works on the base before the flat part is added: 1500 + 10 = 1510. Adding first would
  // give 1515.
  EXPECT_EQ(enemy.Life(), 1000 * 150 / 100 + 10);
  EXPECT_EQ(enemy.Power(), 205);
  EXPECT_EQ(enemy.AttackRange(), 150);
}

// An enemy reads its row's stats scaled by the status revision; its status buffs change the power
// and defences, never the criticals.
TEST(EnemyDataTest, EachStatReadsAndBuffsAsTheEnemyKindDoes) {
  account_test::UnitTablesWorld tables;
  ASSERT_TRUE(tables.Load());
  cEnemyData row;
  row.id = 302;
  row.power = 200;
  row.defense = 100;
  row.magicDefense = 50;
  // Revision 150 turns 200, 100 and 50 into 300, 150 and 75, the values expected before the buffs.
  EnemyData enemy(std::make_shared<const cEnemyData>(row), 150);
  // Each case gives a name, getter, buff type, amount, and the value before and after. The four
  // critical rows have equal values on both sides, and their starting numbers do not come from the
  // enemy row.
  const std::vector<account_test::StatBuffCase> cases = {
      {"Power", &CharacterDataBase::Power, eBuffType::PowerActualPlus, 5, 300, 305},
      {"Defense", &CharacterDataBase::Defense, eBuffType::DefenseActualPlus, 7, 150, 157},
      {"MagicDefense", &CharacterDataBase::MagicDefense, eBuffType::MagicResistActualPlus, 9, 75, 84},
      {"Critical", &CharacterDataBase::Critical, eBuffType::CriticalActualPlus, 20, 0, 0},
      {"CriticalMax", &CharacterDataBase::CriticalMax, eBuffType::CriticalMaxPlus, 10, 50, 50},
      {"CriticalRate", &CharacterDataBase::CriticalRate, eBuffType::CriticalDamageActualPlus, 30, 150, 150},
      {"CriticalRateMax", &CharacterDataBase::CriticalRateMax, eBuffType::CriticalDamageMaxPlus, 40, 300, 300},
  };
  // This has to run before the ability is applied, since the buffs overwrite the stats in place.
  for (const auto& c : cases) EXPECT_EQ((enemy.*c.stat)(), c.before) << c.name;
  cAbilityData drill = account_test::AbilityRow(971, "Drill", "");
  // All the buffs go into one ability, so one that lands in a wrong stat also breaks that stat's
  // case.
  drill.talentList = account_test::StatBuffTalents(cases, RangeType::EnemyAll);
  PlayerPartyBuff::ApplyStatusBuff(enemy, Ability(drill));
  for (const auto& c : cases) EXPECT_EQ((enemy.*c.stat)(), c.after) << c.name;
}

}  // namespace
