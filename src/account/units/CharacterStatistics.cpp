/*
 * Keeps a character's battle counts and the list of counters attached to them. Attached counters
 * form an intrusive linked list headed in the record; reads add their ticks, and detaching folds
 * the ticks in for good.
 */
#include "account/units/CharacterStatistics.h"

#include <utility>

#include "engine/core/SpareBlocks.h"

void CharacterStatistics::ExistenceCounter::Attach(std::shared_ptr<CharacterStatistics> statistics, int* count) {
  // The by-value argument keeps the new record alive even if this drops its last other owner. With
  // a null argument the counter simply stays detached.
  Detach();
  if (statistics == nullptr || count == nullptr) return;
  m_statistics = std::move(statistics);
  m_count = count;
  *m_count = 0;
  m_next = m_statistics->m_counters;
  // m_link is the address of whichever pointer leads to this counter, the head or a neighbour's
  // m_next, so Detach can unlink without walking the list.
  if (m_next != nullptr) m_next->m_link = &m_next;
  m_link = &m_statistics->m_counters;
  *m_link = this;
}

void CharacterStatistics::ExistenceCounter::Detach() {
  if (m_statistics == nullptr) return;
  m_statistics->m_existenceTime = Sum(m_statistics->m_existenceTime, *m_count);
  *m_count = 0;
  *m_link = m_next;
  if (m_next != nullptr) m_next->m_link = m_link;
  m_next = nullptr;
  m_link = nullptr;
  m_count = nullptr;
  // Released last: m_link may point into the record, which this can destroy.
  m_statistics.reset();
}

CharacterStatistics::CharacterStatistics(const CharacterStatistics& other) { *this = other; }

CharacterStatistics& CharacterStatistics::operator=(const CharacterStatistics& other) {
  CopyFrom(other);
  IndomitableCount = other.IndomitableCount;
  // Copies the pointers, so both records share the same ability statistics.
  m_abilityStatistics = other.m_abilityStatistics;
  return *this;
}

void CharacterStatistics::ClearCounters() {
  for (ExistenceCounter* counter = m_counters; counter != nullptr; counter = counter->m_next) *counter->m_count = 0;
}

void CharacterStatistics::ResetExistenceTime() {
  m_existenceTime = 0;
  ClearCounters();
}

void CharacterStatistics::CopyFrom(const CharacterStatistics& src) {
  SortieCount = src.SortieCount;
  DestroyCount = src.DestroyCount;
  EvacuationCount = src.EvacuationCount;
  DeathCount = src.DeathCount;
  RevivalCount = src.RevivalCount;
  AttackCount = src.AttackCount;
  SkillCount = src.SkillCount;
  ClassActionCount = src.ClassActionCount;
  // Read before the counters are cleared: the source may be this record.
  const int existenceTime = src.ExistenceTime();
  ClearCounters();
  // With 5 stored and 3 in a counter, a self-copy stores 8 and the counter restarts at 0.
  m_existenceTime = existenceTime;
  GivenDamage = src.GivenDamage;
  TakenDamage = src.TakenDamage;
  GivenHealing = src.GivenHealing;
  TakenHealing = src.TakenHealing;
}

std::shared_ptr<AbilityStatistics> CharacterStatistics::GetOrCreateAbilityStatistics(eAbilitySlotType slotType, int slotId,
                                                                                     int slotSubId) {
  if (slotType == eAbilitySlotType::Undefined) return nullptr;
  for (const auto& a : m_abilityStatistics)
    if (a->Slot == slotType && a->SlotId == slotId && a->SlotSubId == slotSubId) return a;
  // A character's abilities are asked for one after another at its set-up: room for a few at once.
  if (m_abilityStatistics.empty()) m_abilityStatistics.reserve(4);
  m_abilityStatistics.push_back(engine::MakeSpareShared<AbilityStatistics>(slotType, slotId, slotSubId));
  return m_abilityStatistics.back();
}
