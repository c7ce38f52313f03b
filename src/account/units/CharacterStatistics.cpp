#include "account/units/CharacterStatistics.h"

void CharacterStatistics::CopyFrom(const CharacterStatistics& src) {
  SortieCount = src.SortieCount;
  DestroyCount = src.DestroyCount;
  EvacuationCount = src.EvacuationCount;
  DeathCount = src.DeathCount;
  RevivalCount = src.RevivalCount;
  AttackCount = src.AttackCount;
  SkillCount = src.SkillCount;
  ClassActionCount = src.ClassActionCount;
  ExistenceTime = src.ExistenceTime;
  GivenDamage = src.GivenDamage;
  TakenDamage = src.TakenDamage;
  GivenHealing = src.GivenHealing;
  TakenHealing = src.TakenHealing;
}

std::shared_ptr<AbilityStatistics> CharacterStatistics::GetOrCreateAbilityStatistics(eAbilitySlotType slotType,
                                                                                     int slotId, int slotSubId) {
  if (slotType == eAbilitySlotType::Undefined) return nullptr;
  for (const auto& a : m_abilityStatistics)
    if (a->Slot == slotType && a->SlotId == slotId && a->SlotSubId == slotSubId) return a;
  // A character's abilities are asked for one after another at its set-up: room for a few at once.
  if (m_abilityStatistics.empty()) m_abilityStatistics.reserve(4);
  m_abilityStatistics.push_back(std::make_shared<AbilityStatistics>(slotType, slotId, slotSubId));
  return m_abilityStatistics.back();
}
