/*
 * Builds slots from plain values, a server record or a possessed unit. CreateWithInvId looks the
 * id up in UserData at the time of the call and copies the unit's choices, so later changes to the
 * unit do not reach the slot.
 */
#include "account/units/decks/DeckSlotData.h"

#include "account/mirror/UserData.h"
#include "account/units/UnitBasisData.h"

DeckSlotData::DeckSlotData() : AttachAbilityIds(kAttachAbilityCount, 0) {}

DeckSlotData::DeckSlotData(int id, bool autoSkill, int skillIndex, std::optional<std::vector<int>> attachAbilityIds)
    : Id(id),
      AutoSkill(autoSkill),
      SkillIndex(skillIndex),
      AttachAbilityIds(attachAbilityIds ? std::move(*attachAbilityIds) : std::vector<int>(kAttachAbilityCount, 0)) {}

// The sub-skill list is copied at the record's own length, which need not be kAttachAbilityCount.
DeckSlotData::DeckSlotData(const ServerData::PlayerTeamSlot::Slot& slot)
    : Id(slot.Id()),
      AutoSkill(slot.AutoSkill()),
      SkillIndex(slot.SkillIndex()),
      AttachAbilityIds(slot.AttachAbilityIds().begin(), slot.AttachAbilityIds().end()) {}

DeckSlotData::DeckSlotData(const UnitBasisData& unit)
    : Id(unit.InvId), AutoSkill(true), SkillIndex(unit.ActiveSkillIndex), AttachAbilityIds(unit.AttachAbilityIds) {}

std::shared_ptr<DeckSlotData> DeckSlotData::CreateWithInvId(int invId) {
  if (auto unit = UserData::Instance()->GetPossUnitFromInvId(invId)) return std::make_shared<DeckSlotData>(*unit);
  return std::make_shared<DeckSlotData>(invId, true, 0);
}

void DeckSlotData::SetAttachAbility(int index, int id) {
  // Tested against the list's actual size, since a list passed in may be shorter or longer than
  // four.
  if (index < 0 || static_cast<size_t>(index) >= AttachAbilityIds.size()) return;
  AttachAbilityIds[static_cast<size_t>(index)] = id;
}
