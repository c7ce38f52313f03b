#pragma once

#include <memory>
#include <unordered_map>

#include "account/units/decks/DeckData.h"

// A working copy of a deck for editing screens. It also remembers the slot settings of units
// outside the deck, so a screen can change a unit's skill and sub-skills before it joins.
class TemporaryDeckData : public DeckData {
 public:
  explicit TemporaryDeckData(const DeckData& deckData) : DeckData(deckData) {}

  bool IsTemporary() const override { return true; }
  std::shared_ptr<DeckSlotData> GetDeckSlotByUnitInvId(int invId) override;
  int64_t GetAttachAbilityPossessCountDiff(int abilityId) override;

  // The overlay slot of a unit, created with CreateWithInvId on first request (none for id 0).
  std::shared_ptr<DeckSlotData> GetOrCreateTemporaryDeckSlotByUnitInvId(int invId);
  std::shared_ptr<DeckSlotData> GetTemporaryDeckSlotByUnitInvId(int invId) const;

 protected:
  void AttachSlot(int slotIndex, int invId) override;
  void DetachSlot(int slotIndex) override;

 private:
  std::unordered_map<int, std::shared_ptr<DeckSlotData>> m_temporarySlots;
};
