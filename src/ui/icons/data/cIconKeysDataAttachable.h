/*
 * Shows an ability record as an icon, with background and frame both derived from its rarity. The
 * constructor chosen decides how much the key knows: an attach-ability record fills both pointers,
 * a plain ability record only the general one.
 */
#pragma once

#include <memory>

#include "masterdata/talents/cAttachAbilityDataTable.h"
#include "masterdata/unit/RarityTable.h"
#include "ui/icons/data/cIconKeysData.h"

// An attachable ability (sub-skill) as an icon. Two keys are the same only over the very same
// ability record; a key made from an attach-ability record also knows its rarity and token.
class cIconKeysDataAttachable : public cIconKeysData {
 public:
  // Members initialize in declaration order, so AbilityData copies the pointer before
  // m_attachAbility moves it away. Declaring them the other way round would leave AbilityData
  // null.
  cIconKeysDataAttachable(eIconType iconType, std::shared_ptr<const cAttachAbilityData> ability)
      : cIconKeysData(iconType), AbilityData(ability), m_attachAbility(std::move(ability)) {}
  cIconKeysDataAttachable(eIconType iconType, std::shared_ptr<const cAbilityData> ability)
      : cIconKeysData(iconType), AbilityData(std::move(ability)) {}

  std::shared_ptr<const cAbilityData> AbilityData;

  Rarity GetRarity() const;
  std::string BackPath() const override { return GetRarity().GetItemBackPath(); }
  std::string IconPath() const override;
  std::string FramePath() const override { return GetRarity().GetItemRarityFramePath(); }
  std::string EffectPath() const override { return ""; }
  std::string IconName() const override { return AbilityData != nullptr ? AbilityData->name : ""; }
  // Read from the attach-ability record, unlike GetRarity(), which uses AbilityData. A key over a
  // plain ability therefore returns 0 here even when its frame shows a higher rarity.
  int RarityId() const override { return m_attachAbility != nullptr ? m_attachAbility->rarity : 0; }
  std::string GetIconName() const override { return IconName(); }
  std::int64_t GetPossNum() const override;
  std::int64_t GetTotalPossNum() const override;
  std::int64_t GetMaxPossNum() const override { return 999; }
  std::string GetText() const override { return AbilityData != nullptr ? AbilityData->text : ""; }
  bool Equals(const cIconKeysData* data) const override {
    const auto* other = dynamic_cast<const cIconKeysDataAttachable*>(data);
    return other != nullptr && other->AbilityData == AbilityData;
  }
  // The constant key gives these icons no order among themselves. The using-declaration keeps the
  // base overload with a search context visible, which this override would otherwise hide.
  SortKey GetComparison(eSortType) const override { return SortKey{std::int64_t{0}}; }
  using cIconKeysData::GetComparison;
  bool CanNpcStatusView() const override { return m_attachAbility != nullptr && m_attachAbility->CanStatusView(); }
  const std::shared_ptr<const cAttachAbilityData>& AttachAbility() const { return m_attachAbility; }

 private:
  // Null for a key made from a plain ability record.
  std::shared_ptr<const cAttachAbilityData> m_attachAbility;
};
