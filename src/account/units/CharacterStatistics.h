#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "account/units/talents/AbilityStatistics.h"
#include "account/units/talents/eAbilitySlotType.h"

// What a character did in the current battle. It hangs on the character's data: a unit's lives for
// the whole battle, so the counts span every deployment of the unit; an enemy's goes with the enemy
// unless a master can bring it back. Damage and healing sums
// saturate at the int range instead of overflowing.
class CharacterStatistics {
 public:
  // Existence ticks a holder counts in a place of its own, which the record adds in whenever it is
  // read: a holder counting every tick writes its own lines, not the record's. Tied to one record
  // at a time; detaching (or its end) adds its count into the record for good.
  class ExistenceCounter {
   public:
    ExistenceCounter() = default;
    ExistenceCounter(const ExistenceCounter&) = delete;
    ExistenceCounter& operator=(const ExistenceCounter&) = delete;
    ~ExistenceCounter() { Detach(); }

    // Detaches, then counts *count (set to 0 now) into the record, if any. The count must outlive
    // the counter or its detaching.
    void Attach(std::shared_ptr<CharacterStatistics> statistics, int* count);
    void Detach();
    const std::shared_ptr<CharacterStatistics>& Statistics() const { return m_statistics; }

   private:
    friend class CharacterStatistics;
    std::shared_ptr<CharacterStatistics> m_statistics;
    int* m_count = nullptr;
    ExistenceCounter* m_next = nullptr;
    ExistenceCounter** m_link = nullptr;
  };

  CharacterStatistics() = default;
  // A copy has the counts as they read, and keeps its own counters (which start again from 0).
  CharacterStatistics(const CharacterStatistics& other);
  CharacterStatistics& operator=(const CharacterStatistics& other);

  void IncrementSortieCount() { Inc(SortieCount); }
  void IncrementDestroyCount() { Inc(DestroyCount); }
  void IncrementEvacuationCount() { Inc(EvacuationCount); }
  void IncrementDeathCount() { Inc(DeathCount); }
  void IncrementRevivalCount() { Inc(RevivalCount); }
  void IncrementAttackCount() { Inc(AttackCount); }
  void IncrementSkillCount() { Inc(SkillCount); }
  void IncrementClassActionCount() { Inc(ClassActionCount); }
  void IncrementExistenceTime() { Inc(m_existenceTime); }
  void IncrementIndomitableCount() { Inc(IndomitableCount); }

  void ResetDestroyCount() { DestroyCount = 0; }
  void ResetAttackCount() { AttackCount = 0; }
  void ResetExistenceTime();

  // With what the attached counters hold.
  int ExistenceTime() const {
    int time = m_existenceTime;
    for (const ExistenceCounter* counter = m_counters; counter != nullptr; counter = counter->m_next)
      time = Sum(time, *counter->m_count);
    return time;
  }

  void AddGivenDamage(int damage) { Add(GivenDamage, damage); }
  void AddTakenDamage(int damage) { Add(TakenDamage, damage); }
  void AddGivenHealing(int healing) { Add(GivenHealing, healing); }
  void AddTakenHealing(int healing) { Add(TakenHealing, healing); }

  // Times the character left the field by retreat or death.
  int RelocateCount() const { return Sum(EvacuationCount, DeathCount); }

  // Copies the thirteen counters SortieCount .. TakenHealing (the existence time as it reads);
  // IndomitableCount and the ability records stay, and the attached counters start again from 0.
  void CopyFrom(const CharacterStatistics& src);

  // None for Undefined; else the record of that triple, appended on first request.
  std::shared_ptr<AbilityStatistics> GetOrCreateAbilityStatistics(eAbilitySlotType slotType, int slotId, int slotSubId);
  const std::vector<std::shared_ptr<AbilityStatistics>>& GetAbilityStatistics() const { return m_abilityStatistics; }

  int SortieCount = 0;
  int DestroyCount = 0;
  int EvacuationCount = 0;
  int DeathCount = 0;
  int RevivalCount = 0;
  int AttackCount = 0;
  int SkillCount = 0;
  int ClassActionCount = 0;
  int GivenDamage = 0;
  int TakenDamage = 0;
  int GivenHealing = 0;
  int TakenHealing = 0;
  int IndomitableCount = 0;

 private:
  // Inline: every object counts its existence time on every tick.
  static int Sum(int a, int b) {
    const int64_t wide = static_cast<int64_t>(a) + b;
    return static_cast<int>(std::clamp<int64_t>(wide, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  }
  static void Inc(int& counter) { counter = Sum(counter, 1); }
  static void Add(int& counter, int value) { counter = Sum(counter, value); }

  // Clears what the attached counters hold.
  void ClearCounters();

  std::vector<std::shared_ptr<AbilityStatistics>> m_abilityStatistics;
  // Without what the counters hold; they hold this record, so it outlives them.
  int m_existenceTime = 0;
  ExistenceCounter* m_counters = nullptr;
};
