/*
 * Presents a shared, read-only weapon record as an icon and fixes the icon type in the
 * constructor. Without a record the name and picture path are empty and the owned count is 0.
 */
#pragma once

#include <memory>

#include "masterdata/event/training/UniqueWeaponDataBase.h"
#include "ui/icons/data/cIconKeysData.h"

// A unit's unique weapon as an icon; always shown as a unique-weapon icon.
class cIconKeysDataUniqueWeapon : public cIconKeysData {
 public:
  explicit cIconKeysDataUniqueWeapon(std::shared_ptr<const ::UniqueWeaponData> weapon)
      : cIconKeysData(eIconType::UniqueWeapon), UniqueWeaponData(std::move(weapon)) {}

  // The field has the same name as its type and hides it inside the class, so the type needs the
  // leading "::".
  std::shared_ptr<const ::UniqueWeaponData> UniqueWeaponData;

  std::string BackPath() const override;
  std::string IconPath() const override;
  std::string FramePath() const override;
  std::string EffectPath() const override { return ""; }
  std::string IconName() const override { return UniqueWeaponData != nullptr ? UniqueWeaponData->Name : ""; }
  int RarityId() const override { return 0; }
  std::string GetIconName() const override { return IconName(); }
  // Ownership is a flag, so the count is 1 or 0, in line with the limit of 1.
  std::int64_t GetPossNum() const override { return UniqueWeaponData != nullptr && UniqueWeaponData->IsOwned ? 1 : 0; }
  std::int64_t GetMaxPossNum() const override { return 1; }
  std::string GetText() const override { return ""; }
  bool Equals(const cIconKeysData* data) const override {
    const auto* other = dynamic_cast<const cIconKeysDataUniqueWeapon*>(data);
    // Ids are compared, so separate records of one weapon match. A key without a record equals
    // nothing, not even itself.
    return other != nullptr && other->UniqueWeaponData != nullptr && UniqueWeaponData != nullptr &&
           other->UniqueWeaponData->Id == UniqueWeaponData->Id;
  }
  SortKey GetComparison(eSortType) const override { return SortKey{std::int64_t{0}}; }
  using cIconKeysData::GetComparison;
};
