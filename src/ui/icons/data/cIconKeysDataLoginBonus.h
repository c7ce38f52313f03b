#pragma once

#include <memory>
#include <string>

#include "masterdata/shop/cShopDataTable.h"
#include "ui/icons/data/cIconKeysData.h"

// A login-bonus reward (the unlock of a sheet) as an icon. Its sheet id is read from the resource
// id, which must keep its head "loginbonus.unlock." (0 when it cannot be read).
class cIconKeysDataLoginBonus : public cIconKeysData {
 public:
  cIconKeysDataLoginBonus(eIconType iconType, std::string resourceId);

  std::string ResourceId;
  int SheetId() const { return m_sheetId; }
  // The shop row that sells the unlock item; its name is then shown.
  void SetShopData(std::shared_ptr<const cShopData> shopData) { m_shopData = std::move(shopData); }
  std::string GetIconText() const;

  std::string BackPath() const override { return "Icon/Icon_Item/Icon_Item_Frame_bg_C1.png"; }
  std::string IconPath() const override { return "Icon/Wallet/loginbonus.unlock.png"; }
  std::string FramePath() const override { return "Icon/Icon_Item/Icon_Item_Frame_C1.png"; }
  std::string EffectPath() const override { return ""; }
  std::string IconName() const override { return GetIconText(); }
  int RarityId() const override { return 0; }
  std::string GetIconName() const override { return GetIconText(); }
  std::int64_t GetPossNum() const override { return 0; }
  std::int64_t GetMaxPossNum() const override { return 999; }
  std::string GetText() const override { return GetIconText(); }
  bool Equals(const cIconKeysData* data) const override {
    const auto* other = dynamic_cast<const cIconKeysDataLoginBonus*>(data);
    return other != nullptr && other->ResourceId == ResourceId;
  }
  SortKey GetComparison(eSortType) const override { return SortKey{std::int64_t{0}}; }
  using cIconKeysData::GetComparison;

 private:
  int m_sheetId = 0;
  std::shared_ptr<const cShopData> m_shopData;
};
