#pragma once

#include <optional>

#include "engine/time/DateTime.h"

class cShopData;

// The purchase count and sales period of one shop product as the server last told them.
class ShopItemState {
 public:
  ShopItemState(int itemId, int count, std::optional<engine::DateTime> lastPurchasedAt);

  int ItemId = 0;
  std::optional<engine::DateTime> LastPurchasedAt;
  std::optional<engine::DateTime> StartAt;
  std::optional<engine::DateTime> EndAt;

  bool IsTimeLimitedItem() const { return StartAt.has_value() || EndAt.has_value(); }
  // start <= now < end, a missing bound open.
  bool IsInPeriod() const;

  void SetPurchaseCount(int count);
  int GetPurchaseCount();
  // Zeroes the count once its reset boundary after the last purchase has passed.
  void ResetPurchaseCount();
  bool IsPruchaseCount();
  bool IsMathHotfixId(int shopId) const;
  const cShopData* ShopData() const;

 private:
  int purchasedCount = 0;
};
