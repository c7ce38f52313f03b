#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "account/units/UniqueWeaponBasisData.h"
#include "account/units/eDrawIllust.h"
#include "account/units/talents/SkillBasisData.h"
#include "masterdata/equipment/EquipmentBasisData.h"
#include "server/records/client/player/PlayerUnit.h"

class DeckSlotData;

// The client form of one owned unit (or of a unit that stands in for one: a friend's rental
// unit, a map-placed unit, a preview), built from the server's unit record.
class UnitBasisData {
 public:
  static constexpr int kSkillCount = 3;

  // A placeholder built from an empty server record.
  UnitBasisData();
  explicit UnitBasisData(const ServerData::PlayerUnit& record);

  // A copy with its own Skills, Equipments and AttachAbilityIds; AwakeAbilityIds and
  // UniqueWeapons stay shared with this object.
  std::shared_ptr<UnitBasisData> Clone() const;
  ServerData::PlayerUnit GetOriginCloneData() const { return m_originData.Clone(); }
  // A new unit from a copy of the server record with the slot's skill choice and sub-skills.
  std::shared_ptr<UnitBasisData> DeckOverrideClone(const DeckSlotData& slotData) const;
  static std::shared_ptr<UnitBasisData> DeckOverrideClone(const UnitBasisData& unit, const DeckSlotData& slotData) {
    return unit.DeckOverrideClone(slotData);
  }
  // A Clone with the three experience totals raised (for enhancement previews).
  std::shared_ptr<UnitBasisData> SimulateReinforce(int64_t addLevelExp, int64_t addSkillExp, int64_t addCostExp) const;

  UnitBasisData& SetIsAddBattleMember(bool flag) {
    IsAddBattleMember = flag;
    return *this;
  }
  UnitBasisData& SetIsGenerated(bool flag) {
    IsGenerated = flag;
    return *this;
  }
  void SetIsFriendUnit(bool flag) { m_isFriendUnit = flag; }
  bool GetIsFriendUnit() const { return m_isFriendUnit; }

  bool IsEquippedSlot(int slot) const;
  // The equipped unique weapon, none while UniqueWeaponIndex is negative or out of range.
  std::optional<UniqueWeaponBasisData> UniqueWeapon() const;

  int InvId = 0;
  int CharaId = 0;
  int64_t LevelExp = 0;
  int64_t CostLevelExp = 0;
  int64_t SkillLevelExp = 0;
  std::array<SkillBasisData, kSkillCount> Skills{};
  int ActiveSkillIndex = 0;
  int ActiveRentalUnitSkillIndex = 0;
  int AbilityLevel = 0;
  int Rank = 0;
  int MaxAwakingCost = 0;
  int UseAwakingCost = 0;
  CharacterType::DrawIllust PictureDrawIllust = CharacterType::DrawIllust::Normal;
  CharacterType::DrawIllust SdCharaDrawIllust = CharacterType::DrawIllust::Normal;
  CharacterType::DrawIllust IconDrawIllust = CharacterType::DrawIllust::Normal;
  bool IsAddBattleMember = false;
  bool IsGenerated = false;
  std::vector<EquipmentBasisData> Equipments;
  std::vector<int> AttachAbilityIds;
  std::shared_ptr<std::vector<int>> AwakeAbilityIds = std::make_shared<std::vector<int>>();
  int SkinId = 0;
  std::shared_ptr<std::vector<UniqueWeaponBasisData>> UniqueWeapons = std::make_shared<std::vector<UniqueWeaponBasisData>>();
  int UniqueWeaponIndex = -1;

 private:
  void Init(const ServerData::PlayerUnit& record, bool isFriendUnit);

  bool m_isFriendUnit = false;
  ServerData::PlayerUnit m_originData;
};
