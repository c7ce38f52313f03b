/*
 * Describes a shop entry by two strings alone, with no record behind it. They are joined with an
 * underscore for both name and picture, while the remaining paths are empty and the counts are
 * constants.
 */
#pragma once

#include <string>

#include "ui/icons/data/cIconKeysData.h"

// A shop entry as an icon, by its category and item name.
class cIconKeysDataShop : public cIconKeysData {
 public:
  cIconKeysDataShop(eIconType iconType, std::string category, std::string itemName)
      : cIconKeysData(iconType), Category(std::move(category)), ItemName(std::move(itemName)) {}

  std::string Category;
  std::string ItemName;

  std::string BackPath() const override { return ""; }
  // "" (logged) when the joined name is not a plain file name.
  std::string IconPath() const override;
  std::string FramePath() const override { return ""; }
  std::string EffectPath() const override { return ""; }
  // Both parts are required: "a" and "b" give "a_b", but "a" with an empty item name gives "" and
  // not "a_".
  std::string IconName() const override { return Category.empty() || ItemName.empty() ? "" : Category + "_" + ItemName; }
  int RarityId() const override { return 0; }
  std::string GetIconName() const override { return ""; }
  std::int64_t GetPossNum() const override { return 0; }
  std::int64_t GetMaxPossNum() const override { return 1; }
  std::string GetText() const override { return ""; }
  bool Equals(const cIconKeysData* data) const override {
    const auto* other = dynamic_cast<const cIconKeysDataShop*>(data);
    // The parts are compared separately, because joined names can coincide: "a_b" with "c" and "a"
    // with "b_c" both read "a_b_c".
    return other != nullptr && other->Category == Category && other->ItemName == ItemName;
  }
  SortKey GetComparison(eSortType) const override { return SortKey{std::int64_t{0}}; }
  using cIconKeysData::GetComparison;
};
