#include "account/units/CharacterStatistics.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(CharacterStatisticsTest, StartsEmptyAndCounts) {
  CharacterStatistics s;
  EXPECT_EQ(s.SortieCount, 0);
  s.IncrementEvacuationCount();
  s.IncrementEvacuationCount();
  s.IncrementDeathCount();
  EXPECT_EQ(s.RelocateCount(), 3);
  s.IncrementDestroyCount();
  s.IncrementAttackCount();
  s.IncrementExistenceTime();
  s.ResetDestroyCount();
  s.ResetAttackCount();
  s.ResetExistenceTime();
  EXPECT_EQ(s.DestroyCount + s.AttackCount + s.ExistenceTime, 0);
}

TEST(CharacterStatisticsTest, SumsSaturateInsteadOfWrapping) {
  CharacterStatistics s;
  s.AddGivenDamage(INT_MAX);
  s.AddGivenDamage(10);
  EXPECT_EQ(s.GivenDamage, INT_MAX);
}

TEST(CharacterStatisticsTest, CopyFromKeepsIndomitableCountAndAbilities) {
  CharacterStatistics src;
  src.SortieCount = 2;
  src.TakenHealing = 7;
  src.IndomitableCount = 5;
  CharacterStatistics dst;
  dst.IndomitableCount = 1;
  auto ability = dst.GetOrCreateAbilityStatistics(eAbilitySlotType::Job, 0, 0);
  dst.CopyFrom(src);
  EXPECT_EQ(dst.SortieCount, 2);
  EXPECT_EQ(dst.TakenHealing, 7);
  EXPECT_EQ(dst.IndomitableCount, 1);
  ASSERT_EQ(dst.GetAbilityStatistics().size(), 1u);
  EXPECT_EQ(dst.GetAbilityStatistics()[0], ability);
}

TEST(CharacterStatisticsTest, AbilityRecordsAreFoundAgainByTheirTriple) {
  CharacterStatistics s;
  EXPECT_EQ(s.GetOrCreateAbilityStatistics(eAbilitySlotType::Undefined, 3, 0), nullptr);
  EXPECT_TRUE(s.GetAbilityStatistics().empty());
  auto a = s.GetOrCreateAbilityStatistics(eAbilitySlotType::BasePassive, 1, 0);
  EXPECT_EQ(s.GetOrCreateAbilityStatistics(eAbilitySlotType::BasePassive, 1, 0), a);
  EXPECT_NE(s.GetOrCreateAbilityStatistics(eAbilitySlotType::BasePassive, 1, 2), a);
  EXPECT_NE(s.GetOrCreateAbilityStatistics(eAbilitySlotType::Job, 1, 0), a);
  EXPECT_EQ(s.GetAbilityStatistics().size(), 3u);

  auto t = a->GetOrCreateTalentStatistics(2);
  t->IncrementActivateCount();
  EXPECT_EQ(a->GetOrCreateTalentStatistics(2)->ActivateCount, 1);
  EXPECT_EQ(a->GetTalentStatistics().size(), 1u);
}

}  // namespace
