/*
 * Defines three icon keys over item records. The recipe key extends the plain item key with a
 * recipe id and its own picture, while the EX-skill key repeats the same interface without
 * deriving from it, so casts to the item key do not find it. In each, background and frame follow
 * from GetRarity, which rests on RarityId.
 */
#pragma once

#include "account/possessions/cWalletData.h"
#include "ui/icons/data/cIconKeysData.h"
#include "masterdata/unit/RarityTable.h"

// An item as an icon, over a held item record.
class cIconKeysDataItem : public cIconKeysData {
 public:
  cIconKeysDataItem(eIconType iconType, cItemDataPtr item) : cIconKeysData(iconType), ItemData(std::move(item)) {}

  cItemDataPtr ItemData;

  // Works from the virtual RarityId, so a derived class that overrides the id changes background
  // and frame too.
  Rarity GetRarity() const;
  std::string BackPath() const override { return GetRarity().GetItemBackPath(); }
  std::string IconPath() const override;
  std::string FramePath() const override { return GetRarity().GetItemRarityFramePath(); }
  std::string EffectPath() const override { return ""; }
  std::string IconName() const override;
  int RarityId() const override;
  std::string GetIconName() const override { return IconName(); }
  std::int64_t GetPossNum() const override;
  std::int64_t GetMaxPossNum() const override;
  std::string GetText() const override;
  bool Equals(const cIconKeysData* data) const override;
  // A constant key for every sort type, so items cannot be ordered by it.
  SortKey GetComparison(eSortType) const override { return SortKey{std::int64_t{0}}; }
  using cIconKeysData::GetComparison;

 protected:
  // Gives an empty id without an item, so callers need no null check of their own.
  const std::string& ItemId() const;
};

// A sub-skill recipe item; its recipe id is read from the item id (0 when it cannot be).
class cIconKeysDataSubSkillRecipe : public cIconKeysDataItem {
 public:
  cIconKeysDataSubSkillRecipe(eIconType iconType, cItemDataPtr item);

  int RecipeId() const { return m_recipeId; }
  // The picture follows from the rarity, not from the item id as in the base class.
  std::string IconPath() const override { return GetRarity().GetSubSkillRecipeIconPath(); }
  bool Equals(const cIconKeysData* data) const override;

 private:
  // Set only in the constructor. Assigning another ItemData later does not refresh it.
  int m_recipeId = 0;
};

// An EX-skill key item. It equals an item key of the same item, never another EX-skill key.
class cIconKeysDataExSkillKey : public cIconKeysData {
 public:
  cIconKeysDataExSkillKey(eIconType iconType, cItemDataPtr item) : cIconKeysData(iconType), ItemData(std::move(item)) {}

  cItemDataPtr ItemData;

  Rarity GetRarity() const;
  std::string BackPath() const override { return GetRarity().GetItemBackPath(); }
  // One fixed picture, so only background and frame can tell these icons apart by rarity.
  std::string IconPath() const override { return "Icon/Wallet/ex_skill_key.png"; }
  std::string FramePath() const override { return GetRarity().GetItemRarityFramePath(); }
  std::string EffectPath() const override { return ""; }
  std::string IconName() const override;
  int RarityId() const override;
  std::string GetIconName() const override { return IconName(); }
  std::int64_t GetPossNum() const override;
  std::int64_t GetMaxPossNum() const override;
  std::string GetText() const override;
  bool Equals(const cIconKeysData* data) const override;
  SortKey GetComparison(eSortType) const override { return SortKey{std::int64_t{0}}; }
  using cIconKeysData::GetComparison;
};
