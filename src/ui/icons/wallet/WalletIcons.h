#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class cIconKeysData;
class cReward;
class cShopData;
class cWalletManager;
namespace ServerData {
struct ItemData;
}

// The player's possessions as icon keys and back: a pair, reward, item record or resource id to
// its key; held wallets and items as key lists; experience split into items. A pair or id whose
// name must be a decimal number and is not gives none (logged).
class WalletIcons {
 public:
  using IconDataPtr = std::shared_ptr<cIconKeysData>;

  static IconDataPtr CreateIconData(const cWalletManager& wallets, std::string_view category, std::string_view name);
  static IconDataPtr CreateIconData(const cWalletManager& wallets, const cReward& reward);
  static IconDataPtr CreateIconData(const cWalletManager& wallets, const ServerData::ItemData& item);
  static IconDataPtr CreateIconData(const cWalletManager& wallets, std::string_view rid);
  static std::string CreateRid(const cIconKeysData* iconData);
  static std::vector<std::pair<IconDataPtr, int64_t>> CreateRewardIconFromShopData(
      const cWalletManager& wallets, const std::shared_ptr<const cShopData>& shopData, int64_t purchaseValue);
  static std::vector<IconDataPtr> GetPossessWalletData(const cWalletManager& wallets);
  static std::vector<IconDataPtr> GetPossessItemData(const cWalletManager& wallets);
  static std::vector<IconDataPtr> GetPossessSubSkillRecipe(const cWalletManager& wallets);
  // Experience items (highest sort priority first) whose counts make up exp; the remainder is dropped.
  static std::vector<std::pair<IconDataPtr, int>> GetExpToExpItem(const cWalletManager& wallets, int64_t exp);
};
