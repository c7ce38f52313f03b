#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/core/Singleton.h"
#include "masterdata/shop/cShopDataTable.h"

// The shop's product and tab tables and the queries the shop screens make. Products that are not
// meant for this build are dropped at Init. Every list is computed when called (clock, purchase
// counters and sales periods as they are then): call again to see a purchase.
class ShopDataBase : public Singleton<ShopDataBase> {
 public:
  using Category = cShopData::Category;

  void Init();

  const cShopData* GetData(int key) const;
  std::vector<const cShopData*> GetShopData() const;
  // Rows that take the purchase count the server reports for this product id.
  std::vector<const cShopData*> GetHotFixIdShopData(int shopDataId) const;
  std::vector<const cShopData*> GetTabShopData(int tabId) const;
  const cShopTab* GetShopTabData(int tabId) const;
  std::vector<const cShopData*> GetTabTermShopData(int tabId) const;
  std::vector<const cShopTab*> GetTypeShopTabData(int type) const;
  // Products priced in the currency of a resource id "kind.category.name"; none for fewer parts.
  std::vector<const cShopData*> WherePriceRid(std::string_view rid) const;
  // The steps of a group by rank (ties in input order); all products when `rows` is none.
  std::vector<const cShopData*> WhereStepupGroupData(std::string_view stepupGroupId,
                                                     const std::optional<std::vector<const cShopData*>>& rows) const;
  // One step per step-up group (the one to buy next, or the last when all are sold out), then
  // available before sold out and priority descending; stable.
  std::vector<const cShopData*> ExceptStepupShopData(const std::vector<const cShopData*>& rows) const;

  // Replaces the tables as Init would (platform filter included); for tests and reloads.
  void SetTables(std::shared_ptr<const cShopDataTable> shops, std::shared_ptr<const cShopTabTable> tabs);

 private:
  std::shared_ptr<const cShopDataTable> m_ShopDataTable;
  std::shared_ptr<const cShopTabTable> m_shopTabTable;
};
