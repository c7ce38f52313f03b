/*
 * Answers the icon questions for one equipment piece from a shared, read-only record. Background
 * and frame both go through GetRarity, which starts from RarityId, while name, text and limit are
 * read from the record itself and become empty or 0 without one.
 */
#pragma once

#include <memory>

#include "account/possessions/EquipmentData.h"
#include "masterdata/unit/RarityTable.h"
#include "ui/icons/data/cIconKeysData.h"

// An equipment piece as an icon. Two keys are the same only over the very same record.
class cIconKeysDataEquip : public cIconKeysData {
 public:
  cIconKeysDataEquip(eIconType iconType, std::shared_ptr<const EquipmentData> equip)
      : cIconKeysData(iconType), EquipData(std::move(equip)) {}

  std::shared_ptr<const EquipmentData> EquipData;

  Rarity GetRarity() const;
  std::string BackPath() const override { return GetRarity().GetItemBackPath(); }
  std::string IconPath() const override { return EquipData != nullptr ? EquipData->GetIconPath() : ""; }
  std::string FramePath() const override { return GetRarity().GetItemRarityFramePath(); }
  std::string EffectPath() const override { return ""; }
  std::string IconName() const override { return EquipData != nullptr ? EquipData->Name() : ""; }
  int RarityId() const override { return EquipData != nullptr ? EquipData->Rarity() : 0; }
  std::string GetIconName() const override { return IconName(); }
  std::int64_t GetPossNum() const override;
  std::int64_t GetMaxPossNum() const override { return EquipData != nullptr ? EquipData->MaxValue() : 0; }
  std::string GetText() const override { return EquipData != nullptr ? EquipData->Text() : ""; }
  bool Equals(const cIconKeysData* data) const override {
    // The cast gives null for a null argument or another key type, and both count as unequal.
    // Pointers are compared, not ids, so two keys without a record are equal.
    const auto* other = dynamic_cast<const cIconKeysDataEquip*>(data);
    return other != nullptr && other->EquipData == EquipData;
  }
  // The key is the same for every sort type, so it cannot order two pieces.
  SortKey GetComparison(eSortType) const override { return SortKey{std::int64_t{0}}; }
  using cIconKeysData::GetComparison;
};
