/*
 * Turns a server unit record into the client's fields and keeps a copy of the record beside them.
 * Both constructors go through Init. Clone and SimulateReinforce start from the current fields,
 * while DeckOverrideClone starts from the kept record, so field changes made after construction do
 * not reach a deck unit.
 */
#include "account/units/UnitBasisData.h"

#include "account/units/decks/DeckSlotData.h"

UnitBasisData::UnitBasisData() { Init(ServerData::PlayerUnit(), false); }

UnitBasisData::UnitBasisData(const ServerData::PlayerUnit& record) { Init(record, false); }

void UnitBasisData::Init(const ServerData::PlayerUnit& record, bool isFriendUnit) {
  m_originData = record;
  InvId = record.invId;
  CharaId = record.cardId;
  LevelExp = record.totalExp;
  CostLevelExp = record.costExp;
  SkillLevelExp = record.skillExp;
  // The two skill lists may be shorter than kSkillCount. A missing entry reads as level 0 or
  // locked, and entries past the third are ignored.
  for (int k = 0; k < kSkillCount; ++k) {
    const auto i = static_cast<size_t>(k);
    const int level = i < record.skillLevels.size() ? record.skillLevels[i] : 0;
    const bool unlocked = i < record.skillUnlocked.size() ? static_cast<bool>(record.skillUnlocked[i]) : false;
    Skills[i] = SkillBasisData(level, unlocked);
  }
  AbilityLevel = record.abilityLevel;
  ActiveSkillIndex = record.skillIndex;
  ActiveRentalUnitSkillIndex = record.rentalSkillIndex;
  Rank = record.evoRank;
  MaxAwakingCost = record.primePtAll;
  UseAwakingCost = record.primePtUsd;
  PictureDrawIllust = static_cast<CharacterType::DrawIllust>(record.pictureDrawIllust);
  SdCharaDrawIllust = static_cast<CharacterType::DrawIllust>(record.sdCharaDrawIllust);
  IconDrawIllust = static_cast<CharacterType::DrawIllust>(record.iconDrawIllust);
  m_isFriendUnit = isFriendUnit;
  Equipments.clear();
  // Adds one entry per record slot, empty ones included, so the index in Equipments stays the slot
  // number.
  for (const auto& e : record.equipment) Equipments.emplace_back(e.get());
  AttachAbilityIds = record.attachAbilityIds;
  AwakeAbilityIds = std::make_shared<std::vector<int>>(record.enableAwakingAbilityIds);
  SkinId = record.skinId;
  // The index is taken only together with a list. Without weapons it stays -1, even if the record
  // says 0.
  if (!record.uniqueWeapons.empty()) {
    auto weapons = std::make_shared<std::vector<UniqueWeaponBasisData>>();
    for (const auto& w : record.uniqueWeapons) weapons->emplace_back(w.id, w.level);
    UniqueWeapons = weapons;
    UniqueWeaponIndex = record.uniqueWeaponIndex;
  }
}

std::shared_ptr<UnitBasisData> UnitBasisData::Clone() const {
  // Every member is a value except the two shared lists, which the copy keeps sharing.
  return std::make_shared<UnitBasisData>(*this);
}

// The result is built anew, so IsAddBattleMember, IsGenerated and the friend flag are back at
// false and must be set again where needed.
std::shared_ptr<UnitBasisData> UnitBasisData::DeckOverrideClone(const DeckSlotData& slotData) const {
  ServerData::PlayerUnit record = m_originData.Clone();
  record.skillIndex = slotData.SkillIndex;
  record.attachAbilityIds = slotData.AttachAbilityIds;
  return std::make_shared<UnitBasisData>(record);
}

std::shared_ptr<UnitBasisData> UnitBasisData::SimulateReinforce(int64_t addLevelExp, int64_t addSkillExp,
                                                                int64_t addCostExp) const {
  auto copy = Clone();
  // Only the totals rise; the levels in Skills stay as they were.
  copy->LevelExp += addLevelExp;
  copy->SkillLevelExp += addSkillExp;
  copy->CostLevelExp += addCostExp;
  return copy;
}

bool UnitBasisData::IsEquippedSlot(int slot) const {
  if (slot < 0 || static_cast<size_t>(slot) >= Equipments.size()) return false;
  return Equipments[static_cast<size_t>(slot)].IsEquipped();
}

std::optional<UniqueWeaponBasisData> UnitBasisData::UniqueWeapon() const {
  // The list pointer is tested before its size is read. With one weapon, index 0 gives it and
  // index 1 gives none.
  if (UniqueWeaponIndex < 0 || !UniqueWeapons || static_cast<size_t>(UniqueWeaponIndex) >= UniqueWeapons->size())
    return std::nullopt;
  return (*UniqueWeapons)[static_cast<size_t>(UniqueWeaponIndex)];
}
