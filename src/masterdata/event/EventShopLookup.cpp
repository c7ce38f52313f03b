/*
 * Reads shop tabs and products out of the table manager's cache and filters the products by tab,
 * target platform and term. GetTabTermShopData narrows the result of GetTabShopData, so the
 * platform check applies there too. Without a manager or a loaded table the answers are null or
 * empty.
 */
#include "masterdata/event/EventShopLookup.h"

#include "foundation/core/cTargetPlatformExpand.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/shop/cShopDataTable.h"

using pav::database::DataBaseManager;

const cShopTab* EventShopLookup::GetShopTabData(int tabId) {
  const auto manager = DataBaseManager::Instance();
  if (manager == nullptr) return nullptr;
  const auto tabs = manager->LoadFromCache<cShopTabTable>(DataBaseManager::FILE_NAME_SHOP_TAB);
  // The cache keeps the table alive while the manager lives.
  return tabs ? tabs->GetData(tabId) : nullptr;
}

std::vector<const cShopData*> EventShopLookup::GetTabShopData(int tabId) {
  std::vector<const cShopData*> out;
  const auto manager = DataBaseManager::Instance();
  if (manager == nullptr) return out;
  const auto shop = manager->LoadFromCache<cShopDataTable>(DataBaseManager::FILE_NAME_SHOP);
  if (shop == nullptr) return out;
  for (const auto& row : shop->table) {
    if (row.tab_category == tabId && cTargetPlatformExpand::IsTargetEnvironment(row.targetPlatform)) {
      // The pointer aims into the cached table, which must outlive the returned list.
      out.push_back(&row);
    }
  }
  return out;
}

std::vector<const cShopData*> EventShopLookup::GetTabTermShopData(int tabId) {
  std::vector<const cShopData*> out;
  for (const cShopData* row : GetTabShopData(tabId)) {
    if (row->IsInTerm()) out.push_back(row);
  }
  return out;
}
