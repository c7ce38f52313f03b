#pragma once

#include "account/possessions/cWalletData.h"
#include "masterdata/unit/RarityTable.h"
#include "ui/icons/data/cIconKeysData.h"

// A wallet (currency, point, ticket, potion, material...) as an icon, over a wallet record.
class cIconKeysDataWallet : public cIconKeysData {
 public:
  cIconKeysDataWallet(eIconType iconType, cWalletDataPtr wallet) : cIconKeysData(iconType), WalletData(std::move(wallet)) {}

  cWalletDataPtr WalletData;

  Rarity GetRarity() const;
  std::string BackPath() const override { return GetRarity().GetItemBackPath(); }
  std::string IconPath() const override;
  std::string FramePath() const override { return GetRarity().GetItemRarityFramePath(); }
  std::string EffectPath() const override { return ""; }
  std::string IconName() const override;
  int RarityId() const override { return WalletData != nullptr ? WalletData->Data.rarity : 0; }
  std::string GetIconName() const override { return WalletData != nullptr ? WalletData->Data.wallet_name : ""; }
  std::int64_t GetPossNum() const override;
  std::int64_t GetMaxPossNum() const override;
  std::string GetText() const override { return WalletData != nullptr ? WalletData->Text() : ""; }
  // Remembers the present held count (the argument is not used).
  void SetNumAtInit(std::int64_t) override { m_initCount = GetPossNum(); }
  std::int64_t GetNumAtInit() const override { return m_initCount; }
  bool Equals(const cIconKeysData* data) const override;
  SortKey GetComparison(eSortType) const override { return SortKey{std::int64_t{0}}; }
  using cIconKeysData::GetComparison;
  bool IsInstantWallet() const override { return WalletData != nullptr && WalletData->IsInstant(); }

  // The share of the stamina one use restores, as shown; the stamina it restores.
  std::string GetPostionEffText() const;
  std::int64_t EfficacyValue() const;

 private:
  bool IsStoneLike() const;
  // Held amounts are 64-bit.
  std::int64_t m_initCount = 0;
};
