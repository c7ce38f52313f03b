#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "account/units/talents/TalentStatistics.h"
#include "account/units/talents/eAbilitySlotType.h"

// The talent counts of one ability of a character, found again by (slot, id, sub id) so that
// abilities made anew for a later deployment continue the same counts.
class AbilityStatistics {
 public:
  AbilityStatistics(eAbilitySlotType slot, int slotId, int slotSubId) : Slot(slot), SlotId(slotId), SlotSubId(slotSubId) {}

  // The first record of that talent index, or a new one appended.
  std::shared_ptr<TalentStatistics> GetOrCreateTalentStatistics(int talentIndex);
  // Room for this many records in all, made before they are asked for one by one.
  void ReserveTalentStatistics(std::size_t count) { m_talentStatistics.reserve(count); }
  const std::vector<std::shared_ptr<TalentStatistics>>& GetTalentStatistics() const { return m_talentStatistics; }

  eAbilitySlotType Slot = eAbilitySlotType::Undefined;
  int SlotId = 0;
  int SlotSubId = 0;

 private:
  std::vector<std::shared_ptr<TalentStatistics>> m_talentStatistics;
};
