/*
 * Edits one deck by replacing, removing and compacting slot objects while the slot count set at
 * construction stays fixed. Slot pointers are never null: an empty slot is an object with id 0,
 * and the methods dereference slots on that basis. SetSlot and SwitchSlot work through the virtual
 * AttachSlot and DetachSlot, which a derived deck can override, and then close gaps; the bulk
 * setters write the slots directly and leave gaps as given. Sanitize compares attached abilities
 * with the counts in AbilityDataBase and strips the excess.
 */
#include "account/units/decks/DeckData.h"

#include <algorithm>

#include "account/mirror/UserData.h"
#include "account/states/units/DeckDataUtil.h"
#include "account/units/talents/AbilityDataBase.h"
#include "engine/text/Format.h"

namespace {

std::vector<std::shared_ptr<DeckSlotData>> EmptySlots(int count) {
  std::vector<std::shared_ptr<DeckSlotData>> slots;
  // Each empty slot is an object of its own, so editing one does not show in another.
  for (int i = 0; i < std::max(count, 0); ++i) slots.push_back(DeckSlotData::CreateEmpty());
  return slots;
}

}  // namespace

DeckData::DeckData(int deckNum, std::string deckName, int slotCount) : m_deckNum(deckNum), m_slots(EmptySlots(slotCount)) {
  // Runs after m_deckNum is set, because an empty name is formatted from the number: deck 3
  // becomes チーム3.
  SetDeckName(std::move(deckName));
}

DeckData::DeckData(int deckNum, int slotCount) : DeckData(deckNum, std::string(), slotCount) {}

DeckData::DeckData(const DeckData& other)
    : m_deckName(other.m_deckName),
      m_deckNum(other.m_deckNum),
      m_bom(other.m_bom),
      m_newFlag(other.m_newFlag),
      m_enableBomStaticBuff(other.m_enableBomStaticBuff) {
  // The slots are cloned, so editing the copy's slots leaves the other deck alone.
  for (const auto& s : other.m_slots) m_slots.push_back(std::make_shared<DeckSlotData>(*s));
}

std::string DeckData::FormatDefaultName(int deckNum) { return engine::text::Format(DefaultDeckName, deckNum); }

void DeckData::SetDeckName(std::string deckName) {
  m_deckName = deckName.empty() ? FormatDefaultName(m_deckNum) : std::move(deckName);
}

int DeckData::GetSlot(int slot) const { return InRange(slot) ? m_slots[static_cast<size_t>(slot)]->Id : 0; }

std::vector<int> DeckData::GetSlots() const {
  std::vector<int> ids;
  for (const auto& s : m_slots) ids.push_back(s->Id);
  return ids;
}

std::shared_ptr<DeckSlotData> DeckData::GetDeckSlot(int slot) const {
  return InRange(slot) ? m_slots[static_cast<size_t>(slot)] : nullptr;
}

std::shared_ptr<DeckSlotData> DeckData::GetDeckSlotByUnitInvId(int invId) {
  // Empty slots also have id 0, so without this check the first of them would be returned.
  if (invId == 0) return nullptr;
  for (const auto& s : m_slots)
    if (s->Id == invId) return s;
  return nullptr;
}

// Unlike Contains, this also matches empty slots when asked for 0, and SetSlot relies on that.
int DeckData::IndexOfUnitInvId(int invId) const {
  for (int i = 0; i < SlotCount(); ++i)
    if (m_slots[static_cast<size_t>(i)]->Id == invId) return i;
  return -1;
}

bool DeckData::Contains(int invId) const {
  return std::any_of(m_slots.begin(), m_slots.end(), [&](const auto& s) { return !s->IsEmpty() && s->Id == invId; });
}

bool DeckData::ContainsUnitCard(int unitCard) const {
  const auto& user = UserData::Instance();
  for (const auto& s : m_slots) {
    const auto unit = user->GetPossUnitFromInvId(s->Id);
    // An empty slot or a unit the player does not hold counts as card 0, which never matches.
    const int card = unit ? unit->CharaId : 0;
    if (card != 0 && card == unitCard) return true;
  }
  return false;
}

bool DeckData::IsEmpty() const {
  return std::all_of(m_slots.begin(), m_slots.end(), [](const auto& s) { return s->IsEmpty(); });
}

bool DeckData::IsMaxFormation() const {
  return std::none_of(m_slots.begin(), m_slots.end(), [](const auto& s) { return s->IsEmpty(); });
}

void DeckData::SetAutoSkill(int slot, bool isOn) {
  if (InRange(slot)) m_slots[static_cast<size_t>(slot)]->SetAutoSkill(isOn);
}

// Moves empty slots to the end and keeps the units' order: {A, 0, B} becomes {A, B, 0}. After a
// removal i stays, because the next slot has shifted into its place, and limit shrinks so that the
// empty slots appended at the end are not visited again; otherwise the loop would not end.
void DeckData::CloseGaps() {
  size_t limit = m_slots.size();
  size_t i = 0;
  while (i < limit) {
    if (m_slots[i]->IsEmpty()) {
      m_slots.erase(m_slots.begin() + static_cast<std::ptrdiff_t>(i));
      m_slots.push_back(DeckSlotData::CreateEmpty());
      --limit;
    } else {
      ++i;
    }
  }
}

void DeckData::SetSlot(int slotIndex, int invId) {
  if (!InRange(slotIndex)) return;
  if (IndexOfUnitInvId(invId) >= 0)
    DetachSlot(slotIndex);
  else
    AttachSlot(slotIndex, std::max(invId, 0));
  CloseGaps();
}

bool DeckData::SwitchSlot(int target) {
  int lastEmpty = -1;
  bool found = false;
  for (int i = 0; i < SlotCount(); ++i) {
    const auto& s = m_slots[static_cast<size_t>(i)];
    // The last empty slot is remembered so that a new unit lands behind the others: with {A, C} in
    // twelve slots, E goes to index 11 and CloseGaps brings it to index 2.
    if (s->IsEmpty()) lastEmpty = i;
    if (s->Id == target) {
      DetachSlot(i);
      found = true;
      break;
    }
  }
  if (!found) {
    if (lastEmpty < 0) return false;
    AttachSlot(lastEmpty, std::max(target, 0));
  }
  CloseGaps();
  return true;
}

// Ids beyond the slot count are dropped, missing ones leave empty slots, and a null list empties
// the deck.
void DeckData::SetSlots(const std::vector<int>* unitIds) {
  for (int i = 0; i < SlotCount(); ++i) {
    const auto k = static_cast<size_t>(i);
    m_slots[k] = unitIds && k < unitIds->size() ? DeckSlotData::CreateWithInvId((*unitIds)[k]) : DeckSlotData::CreateEmpty();
  }
}

void DeckData::SetSlots(const std::vector<std::shared_ptr<DeckSlotData>>& slots) {
  for (int i = 0; i < SlotCount(); ++i) {
    const auto k = static_cast<size_t>(i);
    // Takes over the given object itself, not a copy; a null entry becomes an empty slot to keep
    // the pointers non-null.
    m_slots[k] = k < slots.size() && slots[k] ? slots[k] : DeckSlotData::CreateEmpty();
  }
}

void DeckData::ClearSlots() {
  for (auto& s : m_slots) s = DeckSlotData::CreateEmpty();
}

// The name, the number and the new flag stay as they are.
void DeckData::ResetDeck() {
  ClearSlots();
  m_bom = 0;
  m_enableBomStaticBuff = true;
}

// Keeps the slots whose id is not listed, in order, and pads back to the old count: {A, B, C, D}
// without B and D becomes {A, C, 0, ...}.
void DeckData::RemoveInvIds(const std::vector<int>* invIds) {
  if (!invIds || invIds->empty()) return;
  std::vector<std::shared_ptr<DeckSlotData>> kept;
  for (const auto& s : m_slots)
    if (std::find(invIds->begin(), invIds->end(), s->Id) == invIds->end()) kept.push_back(s);
  while (kept.size() < m_slots.size()) kept.push_back(DeckSlotData::CreateEmpty());
  m_slots = std::move(kept);
}

void DeckData::CopySlotsFrom(const DeckData& other) {
  m_bom = other.m_bom;
  m_enableBomStaticBuff = other.m_enableBomStaticBuff;
  // Cloned first, since SetSlots would share the other deck's objects.
  std::vector<std::shared_ptr<DeckSlotData>> copies;
  for (const auto& s : other.m_slots) copies.push_back(std::make_shared<DeckSlotData>(*s));
  SetSlots(copies);
}

int DeckData::GetAttachAbilityUseCount(int abilityId) const {
  if (abilityId == 0) return 0;
  int count = 0;
  // Counts occurrences, not slots, so an ability attached twice to one unit counts as 2.
  for (const auto& s : m_slots)
    if (!s->IsEmpty())
      count += static_cast<int>(std::count(s->AttachAbilityIds.begin(), s->AttachAbilityIds.end(), abilityId));
  return count;
}

int64_t DeckData::GetAttachAbilityPossessCountDiff(int abilityId) {
  if (abilityId == 0) return 0;
  return AbilityDataBase::Instance()->GetUseCount(abilityId) - GetAttachAbilityUseCount(abilityId);
}

bool DeckData::Sanitize() {
  // Distinct ids are gathered before any removal, as the removals write into the lists being read
  // here.
  std::vector<int> seen;
  for (const auto& s : m_slots)
    for (int id : s->AttachAbilityIds)
      if (id != 0 && std::find(seen.begin(), seen.end(), id) == seen.end()) seen.push_back(id);
  const auto& abilities = AbilityDataBase::Instance();
  bool changed = false;
  for (int id : seen) {
    const int64_t used = GetAttachAbilityUseCount(id);
    const int64_t held = abilities->GetPossessCount(id);
    const int64_t inUnits = abilities->GetUseCount(id);
    // The allowance is the possessed count plus the use count. With 1 held, 0 in units and 3 used,
    // the result is -2, so two attachments are removed.
    if (held + inUnits - used < 0) {
      ForceRemoveAttachAbility(id, used - held - inUnits);
      changed = true;
    }
  }
  return changed;
}

void DeckData::ForceRemoveAttachAbility(int abilityId, int64_t removeCount) {
  if (removeCount < 1) return;
  // Goes from the last slot to the first, and from the last entry within each, so the earliest
  // attachments survive. An entry is set to 0 and not erased, which keeps the other entries at
  // their index.
  for (auto slot = m_slots.rbegin(); slot != m_slots.rend() && removeCount > 0; ++slot) {
    if ((*slot)->IsEmpty()) continue;
    auto& ids = (*slot)->AttachAbilityIds;
    for (auto it = ids.rbegin(); it != ids.rend() && removeCount > 0; ++it) {
      if (*it != abilityId) continue;
      *it = 0;
      --removeCount;
    }
  }
}

void DeckData::AttachSlot(int slotIndex, int invId) {
  if (InRange(slotIndex)) m_slots[static_cast<size_t>(slotIndex)] = DeckSlotData::CreateWithInvId(invId);
}

// Puts in a new object instead of clearing the old one, so another holder of the old slot sees no
// change.
void DeckData::DetachSlot(int slotIndex) {
  if (InRange(slotIndex)) m_slots[static_cast<size_t>(slotIndex)] = DeckSlotData::CreateEmpty();
}

int DeckData::GetAvgLevel() const { return DeckDataUtil::GetAvgLevel(*this); }
