/*
 * Declares the state that joins product states, favour states and the list of seen products. The
 * three Update methods fill it from server records, and the other methods look up, change or judge
 * what is held. Many queries are not const, because reading a count may reset it and the first
 * look at the seen list loads it.
 */
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "account/states/shop/ShopFavorState.h"
#include "account/states/shop/ShopItemState.h"
#include "server/records/SyncData.h"
#include "server/records/player/ShopRows.h"

class cShopData;

// The mirror's record of the shop: purchase counts per product (reset locally at their
// boundary), sales periods, special favours and the products the player has seen.
class ShopState {
 public:
  void UpdateByLimitCounters(const std::vector<pav::api::LimitCounter>& limitCounters);
  void UpdateByPeriods(const std::vector<pav::api::PeriodInfo>& periods);
  void UpdateBySpecialFavors(const std::vector<pav::api::SpecialFavorData>& specialFavors);

  void SetPurchasedCount(int itemId, int count, std::optional<engine::DateTime> lastPurchasedAt);
  // Null when no state is held for the product. The pointer leads to the held state itself, so
  // changes through it take effect here.
  ShopItemState* GetItemState(int itemId);
  std::vector<ShopItemState*> GetHotfixIdItemStates(int itemId);
  int GetPurchasedCount(int itemId);

  std::optional<engine::DateTime> GetStartAt(int itemId);
  std::optional<engine::DateTime> GetEndtAt(int itemId);
  void SetStartAt(int itemId, std::optional<engine::DateTime> startAt);
  void SetEndtAt(int itemId, std::optional<engine::DateTime> endAt);
  bool IsInPeriod(int itemId, bool whenNotExitst);
  bool IsLimitedItemEnable();
  // Ids of products that have a start or end, are within it and are not bought up to their limit.
  std::vector<int> GetLimitedItemList();
  ShopItemState* FindTimeLimitedItemOfClosestEnd();
  bool AnyShopTabItem(int tabId);

  ShopSpecialFavorState* GetSpecialFavorState(int no);
  ShopSpecialFavorState& GetOrCreateSpecialFavorState(int no);
  bool CanReceiveSpecialFavor() const;

  // Loaded from the local save on first use; a damaged save reads as nothing seen (logged).
  const std::vector<int>& ShopViewLogIds();
  void SetShopViewLogIds(std::vector<int> ids);
  void SaveShopViewLog(const std::vector<const cShopData*>& shopDataList);
  bool ExistsNotViewLog(const std::vector<const cShopData*>& shopDataList);
  bool ExistsNotViewShopData();
  bool ExistsNotViewShopDataInTab(int tabId);
  bool ExistsNotViewShopDataInWindowType(int type);

  const std::deque<ShopItemState>& ItemStates() const { return itemStates; }
  const std::deque<ShopSpecialFavorState>& SpecialFavorStates() const { return m_specialFavorStates; }

 private:
  ShopItemState& GetOrCreateItemState(int itemId);

  // Appending to a deque leaves references and pointers to its elements valid, which the pointers
  // handed out above depend on. A vector could move its elements when it grows.
  std::deque<ShopItemState> itemStates;
  // No value means not loaded yet; an empty list means loaded with nothing seen.
  std::optional<std::vector<int>> m_shopViewLogIds;
  std::deque<ShopSpecialFavorState> m_specialFavorStates;
};
