#pragma once

#include "masterdata/tables/IMasterDataPlayer.h"

// The master rows' view of the account: possessions from the wallet manager, stamina and level,
// shop, gacha and story states and skins from the account mirror (UserData), events and term
// templates from the master data. The questions the client keeps no record for (unit class
// history) answer as for a player who has none.
class AccountMasterDataPlayer : public IMasterDataPlayer {
 public:
  int64_t PossessionCount(std::string_view category, std::string_view name, bool ignoreExpireAt) const override;
  int64_t PossessionCap(std::string_view category, std::string_view name) const override;
  std::string PossessionDisplayName(std::string_view category, std::string_view name) const override;
  int Stamina() const override;
  int StaminaCap() const override;
  int PlayerLevel() const override;
  int PlayerLevelCap() const override;
  int64_t NextLevelExp(int level) const override;

  int64_t ShopPurchaseCount(int shopId) const override;
  std::optional<engine::DateTime> ShopSalesStartAt(int shopId) const override;
  std::optional<engine::DateTime> ShopSalesEndAt(int shopId) const override;

  std::optional<int64_t> GachaDrawCount(std::string_view gachaId) const override;

  bool IsStoryAlreadyRead(int storyCategory, int storyRowId) const override;
  std::optional<int64_t> EveryonesKillMaxKillCount() const override;
  // From the event list of the master data.
  std::optional<int> EventIdOfTableId(int tableId) const override;
  // From the term templates of the master data.
  std::optional<bool> IsInTermTemplate(std::string_view termId) const override;
};
