#include "masterdata/unit/cItemUnitAwakeTable.h"

#include "masterdata/DataBaseManager.h"
#include "masterdata/shop/cShopDataTable.h"

const cShopData* cItemUnitAwake::GetShopData() const {
  using pav::database::DataBaseManager;
  const auto manager = DataBaseManager::Instance();
  if (manager == nullptr) return nullptr;
  // The manager's cache owns the table; rows stay valid until the cache is cleared.
  const auto shops = manager->LoadFromCache<cShopDataTable>(DataBaseManager::FILE_NAME_SHOP);
  return shops != nullptr ? shops->GetData(shop_id) : nullptr;
}
