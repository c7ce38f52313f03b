#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "account/units/talents/AbilityStatistics.h"
#include "account/units/talents/eAbilitySlotType.h"

// What a character did in the current battle. It hangs on the character's data, which lives for
// the whole battle, so the counts span every deployment of the unit. Damage and healing sums
// saturate at the int range instead of overflowing.
class CharacterStatistics {
 public:
  void IncrementSortieCount() { Inc(SortieCount); }
  void IncrementDestroyCount() { Inc(DestroyCount); }
  void IncrementEvacuationCount() { Inc(EvacuationCount); }
  void IncrementDeathCount() { Inc(DeathCount); }
  void IncrementRevivalCount() { Inc(RevivalCount); }
  void IncrementAttackCount() { Inc(AttackCount); }
  void IncrementSkillCount() { Inc(SkillCount); }
  void IncrementClassActionCount() { Inc(ClassActionCount); }
  void IncrementExistenceTime() { Inc(ExistenceTime); }
  void IncrementIndomitableCount() { Inc(IndomitableCount); }

  void ResetDestroyCount() { DestroyCount = 0; }
  void ResetAttackCount() { AttackCount = 0; }
  void ResetExistenceTime() { ExistenceTime = 0; }

  void AddGivenDamage(int damage) { Add(GivenDamage, damage); }
  void AddTakenDamage(int damage) { Add(TakenDamage, damage); }
  void AddGivenHealing(int healing) { Add(GivenHealing, healing); }
  void AddTakenHealing(int healing) { Add(TakenHealing, healing); }

  // Times the character left the field by retreat or death.
  int RelocateCount() const { return Sum(EvacuationCount, DeathCount); }

  // Copies the thirteen counters SortieCount .. TakenHealing; IndomitableCount and the ability
  // records stay.
  void CopyFrom(const CharacterStatistics& src);

  // None for Undefined; else the record of that triple, appended on first request.
  std::shared_ptr<AbilityStatistics> GetOrCreateAbilityStatistics(eAbilitySlotType slotType, int slotId,
                                                                  int slotSubId);
  const std::vector<std::shared_ptr<AbilityStatistics>>& GetAbilityStatistics() const { return m_abilityStatistics; }

  int SortieCount = 0;
  int DestroyCount = 0;
  int EvacuationCount = 0;
  int DeathCount = 0;
  int RevivalCount = 0;
  int AttackCount = 0;
  int SkillCount = 0;
  int ClassActionCount = 0;
  int ExistenceTime = 0;
  int GivenDamage = 0;
  int TakenDamage = 0;
  int GivenHealing = 0;
  int TakenHealing = 0;
  int IndomitableCount = 0;

 private:
  // Inline: every object counts its existence time on every tick.
  static int Sum(int a, int b) {
    const int64_t wide = static_cast<int64_t>(a) + b;
    return static_cast<int>(
        std::clamp<int64_t>(wide, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  }
  static void Inc(int& counter) { counter = Sum(counter, 1); }
  static void Add(int& counter, int value) { counter = Sum(counter, value); }

  std::vector<std::shared_ptr<AbilityStatistics>> m_abilityStatistics;
};
