#pragma once

#include <string>

#include "masterdata/unit/RarityTable.h"
#include "ui/icons/data/cIconKeysData.h"

// A bonus-pass reward as an icon; its name and text come from the bonus-pass tables.
class cIconKeysDataBonusPass : public cIconKeysData {
 public:
  cIconKeysDataBonusPass(eIconType iconType, std::string walletName);

  ::Rarity Rarity;

  std::string BackPath() const override { return Rarity.GetItemBackPath(); }
  std::string IconPath() const override;
  std::string FramePath() const override { return Rarity.GetItemRarityFramePath(); }
  std::string EffectPath() const override { return ""; }
  std::string IconName() const override { return m_itemName; }
  int RarityId() const override { return 0; }
  bool HasPossCountConcept() const override { return false; }
  std::string GetIconName() const override { return m_itemName; }
  std::int64_t GetPossNum() const override { return 0; }
  std::int64_t GetMaxPossNum() const override { return 2147483647; }
  std::string GetText() const override { return m_itemText; }
  // Also equal to a wallet key of the category "bonus_pass" with the same name.
  bool Equals(const cIconKeysData* data) const override;
  SortKey GetComparison(eSortType) const override { return SortKey{std::int64_t{0}}; }
  using cIconKeysData::GetComparison;
  const std::string& WalletName() const { return m_walletName; }

 private:
  std::string m_walletName;
  std::string m_itemName;
  std::string m_itemText;
};
