#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "server/records/client/player/PlayerTeamSlot.h"

class UnitBasisData;

// One deck slot: the unit's inventory id (0 = empty) and its per-deck settings.
class DeckSlotData {
 public:
  static constexpr int kAttachAbilityCount = 4;

  // An empty slot: id 0, auto skill on, skill 0, four sub-skill ids of 0.
  DeckSlotData();
  // A missing sub-skill list becomes four 0s.
  DeckSlotData(int id, bool autoSkill, int skillIndex, std::optional<std::vector<int>> attachAbilityIds = std::nullopt);
  explicit DeckSlotData(const ServerData::PlayerTeamSlot::Slot& slot);
  // The slot of a possessed unit: its id, auto skill on, its own skill choice and sub-skills.
  explicit DeckSlotData(const UnitBasisData& unit);

  // The slot of the possessed unit with that id, or (invId, auto on, skill 0, four 0s) when the
  // player holds none.
  static std::shared_ptr<DeckSlotData> CreateWithInvId(int invId);
  static std::shared_ptr<DeckSlotData> CreateEmpty() { return std::make_shared<DeckSlotData>(); }

  bool IsEmpty() const { return Id == 0; }
  void SetAutoSkill(bool enabled) { AutoSkill = enabled; }
  void SetSkillIndex(int index) { SkillIndex = index; }
  // Ignored for an index outside the list.
  void SetAttachAbility(int index, int id);

  int Id = 0;
  bool AutoSkill = true;
  int SkillIndex = 0;
  std::vector<int> AttachAbilityIds;
};
