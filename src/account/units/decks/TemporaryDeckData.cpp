/*
 * Layers per-unit slot settings, keyed by unit inventory id, over a deck that is being edited. A
 * lookup tries the deck's own slots first and then the overlay, and attaching a unit moves its
 * overlay slot object into the deck.
 */
#include "account/units/decks/TemporaryDeckData.h"

#include <algorithm>

#include "account/mirror/UserData.h"

std::shared_ptr<DeckSlotData> TemporaryDeckData::GetDeckSlotByUnitInvId(int invId) {
  if (auto own = DeckData::GetDeckSlotByUnitInvId(invId)) return own;
  return GetOrCreateTemporaryDeckSlotByUnitInvId(invId);
}

std::shared_ptr<DeckSlotData> TemporaryDeckData::GetOrCreateTemporaryDeckSlotByUnitInvId(int invId) {
  if (invId == 0) return nullptr;
  // Creates a null entry for a new id, filled just below; id 0 must be turned away first.
  auto& slot = m_temporarySlots[invId];
  if (!slot) slot = DeckSlotData::CreateWithInvId(invId);
  return slot;
}

std::shared_ptr<DeckSlotData> TemporaryDeckData::GetTemporaryDeckSlotByUnitInvId(int invId) const {
  const auto it = m_temporarySlots.find(invId);
  return it == m_temporarySlots.end() ? nullptr : it->second;
}

void TemporaryDeckData::AttachSlot(int slotIndex, int invId) {
  if (!InRange(slotIndex)) return;
  if (auto overlay = GetTemporaryDeckSlotByUnitInvId(invId)) {
    // Deck and overlay now share one object, so settings made before joining carry over.
    m_slots[static_cast<size_t>(slotIndex)] = overlay;
    return;
  }
  DeckData::AttachSlot(slotIndex, invId);
}

void TemporaryDeckData::DetachSlot(int slotIndex) {
  if (!InRange(slotIndex)) return;
  // Reads the unit id before the base class detaches the unit.
  m_temporarySlots.erase(m_slots[static_cast<size_t>(slotIndex)]->Id);
  DeckData::DetachSlot(slotIndex);
}

int64_t TemporaryDeckData::GetAttachAbilityPossessCountDiff(int abilityId) {
  if (abilityId == 0) return 0;
  int64_t diff = DeckData::GetAttachAbilityPossessCountDiff(abilityId);
  const auto& user = UserData::Instance();
  for (const auto& [invId, slot] : m_temporarySlots) {
    if (!slot || slot->IsEmpty()) continue;
    const auto unit = user->GetPossUnitFromInvId(slot->Id);
    if (!unit) continue;
    const auto b = std::count(slot->AttachAbilityIds.begin(), slot->AttachAbilityIds.end(), abilityId);
    const auto a = std::count(unit->AttachAbilityIds.begin(), unit->AttachAbilityIds.end(), abilityId);
    // Only copies beyond the unit's own count: two in the slot against one on the unit lowers diff
    // by 1.
    if (a < b) diff -= (b - a);
  }
  return diff;
}
