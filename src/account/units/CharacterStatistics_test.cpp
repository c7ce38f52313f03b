/*
 * Tests the battle counters of a CharacterStatistics record. Plain counts go up, reset and stop at
 * INT_MAX; ability and talent records are created on first request and found again afterwards. The
 * larger part covers ExistenceCounter, which ties an outside int to a record: the record's
 * ExistenceTime reads as its own count plus the ints of the counters attached to it. Detaching,
 * moving or destroying a counter adds its int to the record it leaves.
 */
#include "account/units/CharacterStatistics.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

namespace {

TEST(CharacterStatisticsTest, StartsEmptyAndCounts) {
  CharacterStatistics s;
  EXPECT_EQ(s.SortieCount, 0);
  s.IncrementEvacuationCount();
  s.IncrementEvacuationCount();
  s.IncrementDeathCount();
  // Two evacuations and one death: RelocateCount is the sum of both counters.
  EXPECT_EQ(s.RelocateCount(), 3);
  s.IncrementDestroyCount();
  s.IncrementAttackCount();
  s.IncrementExistenceTime();
  s.ResetDestroyCount();
  s.ResetAttackCount();
  s.ResetExistenceTime();
  EXPECT_EQ(s.DestroyCount + s.AttackCount + s.ExistenceTime(), 0);
}

TEST(CharacterStatisticsTest, SumsSaturateInsteadOfWrapping) {
  CharacterStatistics s;
  s.AddGivenDamage(INT_MAX);
  // A wrapped sum would turn negative here; the total has to stay at INT_MAX.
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
  // Made before the copy, so that the check at the end can tell a kept record from one replaced by
  // an equal one.
  auto ability = dst.GetOrCreateAbilityStatistics(eAbilitySlotType::Job, 0, 0);
  dst.CopyFrom(src);
  EXPECT_EQ(dst.SortieCount, 2);
  EXPECT_EQ(dst.TakenHealing, 7);
  EXPECT_EQ(dst.IndomitableCount, 1);
  ASSERT_EQ(dst.GetAbilityStatistics().size(), 1u);
  EXPECT_EQ(dst.GetAbilityStatistics()[0], ability);
}

// Counted ticks read as if each had been added to the record at once, through every change of
// the record and of the counters.
TEST(CharacterStatisticsTest, ExistenceCountersReadAsIfCountedIntoTheRecord) {
  auto record = std::make_shared<CharacterStatistics>();
  auto other = std::make_shared<CharacterStatistics>();
  record->IncrementExistenceTime();
  // Starts at a stale 7 to show that Attach zeroes the int: a leftover value must not count as
  // time.
  int first = 7;
  int second = 0;
  CharacterStatistics::ExistenceCounter a;
  CharacterStatistics::ExistenceCounter b;
  a.Attach(record, &first);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(a.Statistics(), record);
  first = 4;
  b.Attach(record, &second);
  second = 2;
  // 1 counted in the record itself, 4 through first and 2 through second.
  EXPECT_EQ(record->ExistenceTime(), 7);

  // A copy has the time as it read, and no counter of its own.
  const CharacterStatistics copy(*record);
  // first is now 14, so the record reads 1 + 14 + 2 = 17 while the copy stays at 7.
  first += 10;
  EXPECT_EQ(copy.ExistenceTime(), 7);
  EXPECT_EQ(record->ExistenceTime(), 17);

  // Copied into, the record starts its counters again.
  other->IncrementExistenceTime();
  record->CopyFrom(*other);
  EXPECT_EQ(record->ExistenceTime(), 1);
  EXPECT_EQ(first + second, 0);
  first = 3;
  other->CopyFrom(*record);
  EXPECT_EQ(other->ExistenceTime(), 4);
  // Copying a record onto itself must keep the time: its own 1 and the 3 pending in first become a
  // plain 4, and first starts again from 0. That is why setting first to 1 below leads to 5.
  record->CopyFrom(*record);
  EXPECT_EQ(record->ExistenceTime(), 4);
  first = 1;

  // Moved to another record, a counter leaves its count behind.
  a.Attach(other, &first);
  // The 4 held plus the 1 that the counter had pending when it left.
  EXPECT_EQ(record->ExistenceTime(), 5);
  first = 6;
  // other already held 4 from the copy, and the moved counter adds its 6.
  EXPECT_EQ(other->ExistenceTime(), 10);

  record->ResetExistenceTime();
  EXPECT_EQ(record->ExistenceTime(), 0);
  second = 2;
  b.Detach();
  EXPECT_EQ(b.Statistics(), nullptr);
  // Written after Detach, so the record keeps the 2 it was left with.
  second = 50;
  EXPECT_EQ(record->ExistenceTime(), 2);

  // Attaching to nothing detaches.
  a.Attach(nullptr, &first);
  EXPECT_EQ(other->ExistenceTime(), 10);
  EXPECT_EQ(a.Statistics(), nullptr);
}

TEST(CharacterStatisticsTest, ExistenceCountersLeaveTheirCountAtTheirEnd) {
  auto record = std::make_shared<CharacterStatistics>();
  int counts[3] = {};
  {
    CharacterStatistics::ExistenceCounter counters[3];
    for (int i = 0; i < 3; ++i) counters[i].Attach(record, &counts[i]);
    for (int i = 0; i < 3; ++i) counts[i] = i + 1;
    // The one in the middle leaves first: the others stay linked.
    counters[1].Detach();
    // The counts are now 11 and 13, with 2 left behind by the middle counter: 26 in all.
    counts[0] += 10;
    counts[2] += 10;
    EXPECT_EQ(record->ExistenceTime(), 26);
  }
  // The counters ended with the block above, so the ints no longer reach the record.
  for (int& count : counts) count = 100;
  EXPECT_EQ(record->ExistenceTime(), 26);
}

TEST(CharacterStatisticsTest, ExistenceCountersSaturateWithTheRecord) {
  auto record = std::make_shared<CharacterStatistics>();
  int count = 0;
  CharacterStatistics::ExistenceCounter counter;
  counter.Attach(record, &count);
  count = INT_MAX;
  // The sum is already past the range while the counter is attached: INT_MAX pending plus 1 in the
  // record.
  record->IncrementExistenceTime();
  EXPECT_EQ(record->ExistenceTime(), INT_MAX);
  counter.Detach();
  record->IncrementExistenceTime();
  EXPECT_EQ(record->ExistenceTime(), INT_MAX);
}

TEST(CharacterStatisticsTest, AbilityRecordsAreFoundAgainByTheirTriple) {
  CharacterStatistics s;
  // An undefined slot gets null and leaves no record behind.
  EXPECT_EQ(s.GetOrCreateAbilityStatistics(eAbilitySlotType::Undefined, 3, 0), nullptr);
  EXPECT_TRUE(s.GetAbilityStatistics().empty());
  auto a = s.GetOrCreateAbilityStatistics(eAbilitySlotType::BasePassive, 1, 0);
  EXPECT_EQ(s.GetOrCreateAbilityStatistics(eAbilitySlotType::BasePassive, 1, 0), a);
  // One differing part of the triple, here the last, is enough for a record of its own.
  EXPECT_NE(s.GetOrCreateAbilityStatistics(eAbilitySlotType::BasePassive, 1, 2), a);
  EXPECT_NE(s.GetOrCreateAbilityStatistics(eAbilitySlotType::Job, 1, 0), a);
  EXPECT_EQ(s.GetAbilityStatistics().size(), 3u);

  auto t = a->GetOrCreateTalentStatistics(2);
  t->IncrementActivateCount();
  EXPECT_EQ(a->GetOrCreateTalentStatistics(2)->ActivateCount, 1);
  EXPECT_EQ(a->GetTalentStatistics().size(), 1u);
}

TEST(CharacterStatisticsTest, RecordsMadeWhereDroppedOnesWereStartEmpty) {
  // An enemy's records go with its death and the next spawn's take their blocks: none may carry
  // the counts of the one before.
  for (int round = 0; round < 3; ++round) {
    CharacterStatistics s;
    auto a = s.GetOrCreateAbilityStatistics(eAbilitySlotType::BasePassive, 1, 0);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->GetTalentStatistics().empty()) << round;
    auto t = a->GetOrCreateTalentStatistics(0);
    EXPECT_EQ(t->ActivateCount, 0) << round;
    t->IncrementActivateCount();
    // The same talent index under another ability has to give a different record.
    EXPECT_NE(s.GetOrCreateAbilityStatistics(eAbilitySlotType::BasePassive, 2, 0)->GetOrCreateTalentStatistics(0), t);
  }
}

}  // namespace
