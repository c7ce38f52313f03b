/*
 * Chooses the products to promote and shows them on a fixed row of icons. Reflesh rebuilds the
 * list and cuts it to the icon count, so position i means the same product in the list, on the
 * icon and in SelectIcon.
 */
#include "shop/top/ShopMainPickUp.h"

#include <algorithm>

#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "masterdata/shop/ShopDataBase.h"
#include "ui/icons/wallet/WalletIcons.h"

std::vector<const cShopData*> ShopMainPickUp::PickUpCandidates() {
  std::vector<const cShopData*> out;
  auto user = UserData::Instance();
  for (const cShopData* row : ShopDataBase::Instance()->GetShopData()) {
    if (row == nullptr || row->tab_category <= 0 || !row->IsInTerm() || row->IsOutOfStock()) continue;
    // Sales-period products also need a running period in the user's shop state; without user data
    // they are left out while ordinary products stay.
    if (row->IsSalesPeriodData() && (user == nullptr || !user->ShopState.IsInPeriod(row->id, false))) continue;
    out.push_back(row);
  }
  // Without a start a product counts as the earliest, without an end as the latest.
  std::stable_sort(out.begin(), out.end(), [](const cShopData* a, const cShopData* b) {
    // Higher priority first, then the later start, then the sooner end. The id settles remaining
    // ties.
    if (a->pickup_priority != b->pickup_priority) return a->pickup_priority > b->pickup_priority;
    const auto aStart = a->StartAt().value_or(engine::DateTime::MinValue);
    const auto bStart = b->StartAt().value_or(engine::DateTime::MinValue);
    if (aStart != bStart) return aStart > bStart;
    const auto aEnd = a->EndAt().value_or(engine::DateTime::MaxValue);
    const auto bEnd = b->EndAt().value_or(engine::DateTime::MaxValue);
    if (aEnd != bEnd) return aEnd < bEnd;
    return a->id < b->id;
  });
  return out;
}

void ShopMainPickUp::Reflesh() {
  shopData = PickUpCandidates();
  if (shopData.size() > icons.size()) shopData.resize(icons.size());
  auto wallets = cWalletManager::Instance();
  for (std::size_t i = 0; i < icons.size(); ++i) {
    const auto& icon = icons[i];
    if (icon == nullptr) continue;
    // With two products and four icons, the last two icons are hidden.
    const bool shown = i < shopData.size();
    icon->gameObject()->SetActive(shown);
    if (!shown || wallets == nullptr) continue;
    icon->Setup(WalletIcons::CreateIconData(*wallets, shopData[i]->iconWalletCategory, shopData[i]->iconWalletName));
  }
}

void ShopMainPickUp::SelectIcon(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= shopData.size() || shopData[index] == nullptr) return;
  if (OnIconClick) OnIconClick(*shopData[index]);
}
