/*
 * Holds one product's purchase count and lets it expire locally. Setting or reading the count runs
 * ResetPurchaseCount, which measures the master row's trigger against LastPurchasedAt, so even a
 * read can change the state.
 */
#include "account/states/shop/ShopItemState.h"

#include "account/states/shop/LimitReset.h"
#include "foundation/clock/ClientTime.h"
#include "masterdata/shop/ShopDataBase.h"

ShopItemState::ShopItemState(int itemId, int count, std::optional<engine::DateTime> lastPurchasedAt)
    : ItemId(itemId), LastPurchasedAt(lastPurchasedAt), purchasedCount(count) {}

bool ShopItemState::IsInPeriod() const {
  const engine::DateTime now = ClientTime::Now();
  if (StartAt && now < *StartAt) return false;
  if (EndAt && *EndAt <= now) return false;
  return true;
}

const cShopData* ShopItemState::ShopData() const { return ShopDataBase::Instance()->GetData(ItemId); }

void ShopItemState::SetPurchaseCount(int count) {
  // LastPurchasedAt has to be up to date before this call, because the new count is checked
  // against it at once.
  purchasedCount = count;
  ResetPurchaseCount();
}

int ShopItemState::GetPurchaseCount() {
  ResetPurchaseCount();
  return purchasedCount;
}

void ShopItemState::ResetPurchaseCount() {
  const cShopData* row = ShopData();
  if (row == nullptr || purchasedCount < 1 || row->LimitResetTrigger.empty() || !LastPurchasedAt) return;
  if (LimitReset::HasPassed(row->LimitResetTrigger, row->DayOfWeekForReset, row->DayOfMonthForReset, row->DateTimeForReset,
                            *LastPurchasedAt))
    purchasedCount = 0;
}

bool ShopItemState::IsPruchaseCount() {
  const cShopData* row = ShopData();
  if (row == nullptr) return false;
  // A buylimit of 0 means no limit; with 3, counts up to 2 may still buy. Both sides are widened
  // to 64 bits so that signedness cannot distort the comparison.
  return row->buylimit == 0 || static_cast<int64_t>(GetPurchaseCount()) < static_cast<int64_t>(row->buylimit);
}

bool ShopItemState::IsMathHotfixId(int shopId) const {
  const cShopData* row = ShopData();
  return row != nullptr && row->IsMathHotfixId(shopId);
}
