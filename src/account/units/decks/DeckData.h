#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "account/units/decks/DeckSlotData.h"

// One deck: a fixed number of unit slots, one bom, the bom's static-buff switch, a number and a
// name, with the editing rules of the deck screens. Slot objects may be shared with other decks
// (a working copy hands its objects back).
class DeckData {
 public:
  static constexpr int MaxSlots = 12;
  static constexpr std::string_view DefaultDeckName = "チーム{0}";

  DeckData(int deckNum, std::string deckName, int slotCount);
  DeckData(int deckNum, int slotCount);
  DeckData(const DeckData& other);
  DeckData& operator=(const DeckData&) = delete;
  virtual ~DeckData() = default;

  static std::string FormatDefaultName(int deckNum);

  virtual bool IsTemporary() const { return false; }

  int DeckNum() const { return m_deckNum; }
  const std::string& DeckName() const { return m_deckName; }
  bool NewFlag() const { return m_newFlag; }
  int SlotCount() const { return static_cast<int>(m_slots.size()); }
  bool IsMainGameFormation() const { return m_deckNum >= 0; }
  bool EnableBomStaticBuff() const { return m_enableBomStaticBuff; }
  int GetBom() const { return m_bom; }

  // An empty name becomes the default name.
  void SetDeckName(std::string deckName);
  void SetBom(int bom) { m_bom = bom; }
  void SetEnableBomStaticBuff(bool enable) { m_enableBomStaticBuff = enable; }
  void SetDefaultName() { m_deckName = FormatDefaultName(m_deckNum); }

  int GetSlot(int slot) const;
  std::vector<int> GetSlots() const;
  std::shared_ptr<DeckSlotData> GetDeckSlot(int slot) const;
  const std::vector<std::shared_ptr<DeckSlotData>>& GetDeckSlots() const { return m_slots; }
  // None for id 0 or a unit not in the deck.
  virtual std::shared_ptr<DeckSlotData> GetDeckSlotByUnitInvId(int invId);
  int IndexOfUnitInvId(int invId) const;
  bool Contains(int invId) const;
  bool ContainsUnitCard(int unitCard) const;
  bool IsEmpty() const;
  bool IsMaxFormation() const;
  void SetAutoSkill(int slot, bool isOn);

  // Choosing the unit a slot already holds (or 0 while a slot is empty) empties the slot;
  // otherwise the unit goes there. Gaps close afterwards.
  void SetSlot(int slotIndex, int invId);
  // Removes the unit when it is in the deck, else adds it after the last unit; false (and no
  // change) when it is missing and the deck is full.
  bool SwitchSlot(int target);
  void SetSlots(const std::vector<int>* unitIds);
  void SetSlots(const std::vector<int>& unitIds) { SetSlots(&unitIds); }
  void SetSlots(const std::vector<std::shared_ptr<DeckSlotData>>& slots);
  void ClearSlots();
  void ResetDeck();
  void RemoveInvIds(const std::vector<int>* invIds);
  // Takes the other deck's bom, copies of its slots and its static-buff flag.
  void CopySlotsFrom(const DeckData& other);

  // The average level of the deck's possessed units; 0 without any.
  int GetAvgLevel() const;

  int GetAttachAbilityUseCount(int abilityId) const;
  virtual int64_t GetAttachAbilityPossessCountDiff(int abilityId);
  // Removes attached sub-skills beyond what the player holds; true when something changed.
  bool Sanitize();
  bool SanitizeAttachAbility() { return Sanitize(); }
  void ForceRemoveAttachAbility(int abilityId, int64_t removeCount);

 protected:
  virtual void AttachSlot(int slotIndex, int invId);
  virtual void DetachSlot(int slotIndex);
  bool InRange(int slot) const { return slot >= 0 && slot < SlotCount(); }
  void CloseGaps();

  std::string m_deckName;
  int m_deckNum = 0;
  std::vector<std::shared_ptr<DeckSlotData>> m_slots;
  int m_bom = 0;
  bool m_newFlag = true;
  bool m_enableBomStaticBuff = true;
};
