#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"
#include "ui/filters/IAttachAbilitySortData.h"
#include "ui/filters/ISortData.h"
#include "ui/icons/data/cIconKeysData.h"
#include "ui/lists/IRecycleScrollNode.h"

class cAttachAbilityData;

namespace pav::ui::shop {

// The held goods the item-sale dialog can sell, per tab.
class ShopItemSaleDialogViewData {
 public:
  enum class Tab : int { None = 0, Item = 1, Material = 2, Equipment = 3, SubSkill = 4 };

  class Item {
   public:
    Item(cIconKeysDataPtr iconData, const cAttachAbilityData* abilityData, std::string resourceId, std::int64_t count,
         std::int64_t price)
        : IconData(std::move(iconData)),
          AbilityData(abilityData),
          ResourceId(std::move(resourceId)),
          Count(count),
          Price(price) {}

    const cIconKeysDataPtr IconData;
    // The master row of a sub-skill; none for the other goods.
    const cAttachAbilityData* const AbilityData;
    const std::string ResourceId;
    const std::int64_t Count;
    const std::int64_t Price;
  };
  using ItemPtr = std::shared_ptr<const Item>;

  // Reads the account's possessions as they are now.
  static ShopItemSaleDialogViewData Create();
  static bool IsUnitAwakeItem(std::string_view itemId);

  // An empty list for None or an unknown tab.
  std::span<const ItemPtr> GetItems(Tab tab) const;
  // Lets a caller fill the lists (the dialog's tests and Create).
  std::vector<ItemPtr>& Items(Tab tab) { return m_items[static_cast<size_t>(static_cast<int>(tab) - 1)]; }

 private:
  std::array<std::vector<ItemPtr>, 4> m_items;
};

// One row of the current tab: the list node and the sort data of the search engine.
class ShopItemSaleDialogIconNode : public IRecycleScrollNode, public ISortData, public IAttachAbilitySortData {
 public:
  ShopItemSaleDialogIconNode(ShopItemSaleDialogViewData::ItemPtr item, int index);

  engine::Vector2 GetNodeSize() const override { return m_nodeSize; }
  int GetLineSize() const override { return 1; }
  bool IsExclude() const override { return false; }
  SortKey GetComparison(eSortType sortType, const ISearchContext* searchContext) const override;
  int Rarity() const;
  const cAttachAbilityData* AttachAbilityRow() const override { return Item != nullptr ? Item->AbilityData : nullptr; }

  const ShopItemSaleDialogViewData::ItemPtr Item;
  const int Index;
  int SelectedIndex = -1;
  int SaleCount = 1;

 private:
  engine::Vector2 m_nodeSize;
};
using ShopItemSaleDialogIconNodePtr = std::shared_ptr<ShopItemSaleDialogIconNode>;

}  // namespace pav::ui::shop
