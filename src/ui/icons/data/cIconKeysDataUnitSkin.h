#pragma once

#include <memory>
#include <utility>

#include "account/possessions/cWalletData.h"
#include "ui/icons/data/cIconKeysData.h"

class CharacterDataBase;
class PlayerData;

// A unit skin item as an icon, showing the unit in that skin.
class cIconKeysDataUnitSkin : public cIconKeysData {
 public:
  cIconKeysDataUnitSkin(eIconType iconType, cItemDataPtr skinItem);

  int SkinId = 0;
  std::shared_ptr<CharacterDataBase> UnitData;
  cItemDataPtr ItemData;

  // (unit card id, skin id) of an id like "item.unit_skin.123_2"; (0, 0) for any other form.
  static std::pair<int, int> GetUnitIdAndSkinId(std::string_view itemId);
  // The unit of that card in that skin, as a non-rental unit built from a bare server record.
  static std::shared_ptr<PlayerData> GetPlayerData(int unitId, int skinId);

  std::string BackPath() const override;
  std::string IconPath() const override;
  std::string FramePath() const override;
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
