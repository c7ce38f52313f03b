#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "account/states/units/UserExSkillData.h"

class DeckSlotData;
class PlayerData;
class UnitBasisData;
class UserData;

// Questions about the EX skills of the player's units (the alternative skills of a unit card,
// unlocked one by one, of which a deck slot uses one) and their key items, whose ids read
// "item.exskill_key.<card id>-<slot number from 1>".
class UserExSkill {
 public:
  static constexpr std::string_view KeyItemHead = "item.exskill_key.";

  // userData is not owned and outlives this object.
  explicit UserExSkill(const UserData& userData) : m_userData(&userData) {}

  // False without the unit; else whether more than one of its skills is unlocked.
  bool CanChangeExSkill(int unitInvId) const;
  // False without the unit, or (logged) for a skill index outside the card's skills; else true
  // unless the chosen skill's row forbids automatic use. The slot's choice counts when a slot
  // is given, else the unit's own.
  bool IsAutoSkillEnabled(int unitInvId, const DeckSlotData* slotData) const;
  // The next unlocked skill after the current one, cycling; the current one when no other is
  // unlocked. Without the unit (logged) the current index is answered.
  int GetNextExSkillIndex(int unitInvId, const DeckSlotData* slotData) const;
  // (unit card id, slot number); none for another form or a part that is not a decimal number.
  static std::optional<std::pair<int, int>> GetUnitIdAndSlotNumberFromExSkillKeyItemName(std::string_view itemName);
  // Whether the key still opens something: true for a card the player does not own, false for a
  // slot beyond the unit's skills, else whether that skill is still locked.
  bool IsAvailableExSkillKeyItem(std::string_view itemName) const;
  bool HasUnitOfExSkillKeyItem(std::string_view itemName) const;
  // None for an index beyond the card's skills, a skill id of 0 or a skill without a row.
  std::optional<UserExSkillData> GetUserExSkillData(int skillIndex, const PlayerData& playerData) const;

 private:
  const UserData* m_userData;
};
