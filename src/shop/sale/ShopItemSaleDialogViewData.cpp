/*
 * Collects the account's salable goods into one list per tab and wraps single goods as list nodes.
 * Create reads three managers in turn, wallets and items, then equipment, then sub-skills, and
 * skips a manager that does not exist. Goods enter a list only when they are salable and held in a
 * positive number, and the count and price are fixed at that moment. The node side then supplies
 * the row size, the rarity and the sort keys that the lists and the search need.
 */
#include "shop/sale/ShopItemSaleDialogViewData.h"

#include <algorithm>

#include "account/possessions/EquipmentManager.h"
#include "account/possessions/cWalletManager.h"
#include "account/units/talents/AbilityDataBase.h"
#include "masterdata/talents/cAttachAbilityDataTable.h"
#include "ui/icons/data/cIconKeysDataEquip.h"
#include "ui/icons/data/cIconKeysDataItem.h"
#include "ui/icons/data/cIconKeysDataWallet.h"
#include "ui/icons/wallet/WalletIcons.h"

namespace pav::ui::shop {

namespace {

using Tab = ShopItemSaleDialogViewData::Tab;
using SaleItem = ShopItemSaleDialogViewData::Item;

// The constructor of the node picks between these two sizes by whether the goods have icon data;
// sub-skills have none and get the wide row.
constexpr engine::Vector2 SaleIconNodeSize{100.f, 100.f};
constexpr engine::Vector2 SaleSubSkillNodeSize{310.f, 90.f};

}  // namespace

// Tests the prefix alone: "item.spapp.1" passes, while "item.sp" is too short to match.
bool ShopItemSaleDialogViewData::IsUnitAwakeItem(std::string_view itemId) { return itemId.starts_with("item.spapp"); }

// The lists keep the order of the pushes, so in the Item tab wallets come before the awakening
// items.
ShopItemSaleDialogViewData ShopItemSaleDialogViewData::Create() {
  ShopItemSaleDialogViewData data;
  if (auto wallets = cWalletManager::Instance()) {
    for (const auto& icon : WalletIcons::GetPossessWalletData(*wallets)) {
      // The cast yields null for an icon of another kind, which is skipped together with icons
      // that have no master data.
      const auto* wallet = dynamic_cast<const cIconKeysDataWallet*>(icon.get());
      if (wallet == nullptr || wallet->WalletData == nullptr || !wallet->WalletData->Salable()) continue;
      const std::int64_t held = icon->GetPossNum();
      if (held <= 0) continue;
      data.Items(Tab::Item).push_back(
          std::make_shared<SaleItem>(icon, nullptr, wallet->WalletData->Rid(), held, wallet->WalletData->SalePrice()));
    }
    for (const auto& icon : WalletIcons::GetPossessItemData(*wallets)) {
      const auto* item = dynamic_cast<const cIconKeysDataItem*>(icon.get());
      if (item == nullptr || item->ItemData == nullptr || !item->ItemData->Salable()) continue;
      const std::int64_t held = icon->GetPossNum();
      if (held <= 0) continue;
      // Awakening items share the Item tab with the wallets, and the other items go to Material.
      const Tab tab = IsUnitAwakeItem(item->ItemData->Id()) ? Tab::Item : Tab::Material;
      data.Items(tab).push_back(
          std::make_shared<SaleItem>(icon, nullptr, item->ItemData->Id(), held, item->ItemData->SalePrice()));
    }
  }
  if (const auto& equipment = EquipmentManager::Instance()) {
    std::vector<std::string> keys = equipment->GetPossessKeys();
    // Sorting gives the tab a fixed order whatever order the keys arrive in. It compares text, so
    // a key ending in "12" comes before one ending in "9".
    std::sort(keys.begin(), keys.end());
    for (const std::string& itemId : keys) {
      if (equipment->GetPossessCount(itemId) <= 0) continue;
      std::optional<EquipmentData> piece = equipment->CreateData(itemId);
      if (!piece || !piece->Salable()) continue;
      auto icon = std::make_shared<cIconKeysDataEquip>(eIconType::PossEquip,
                                                       std::make_shared<const EquipmentData>(std::move(*piece)));
      const std::int64_t held = icon->GetPossNum();
      if (held <= 0) continue;
      // The id and price are taken out before the push below moves the icon away. As arguments of
      // that same call they could be read after the move, since argument order is unspecified.
      const std::string id = icon->EquipData->ItemId();
      const std::int64_t price = icon->EquipData->SalePrice();
      data.Items(Tab::Equipment).push_back(std::make_shared<SaleItem>(std::move(icon), nullptr, id, held, price));
    }
  }
  if (const auto& abilities = AbilityDataBase::Instance()) {
    for (int id : abilities->GetPossessAttachAbilityIds()) {
      const std::int64_t held = abilities->GetPossessCount(id);
      const cAttachAbilityData* row = abilities->GetAttachAbilityData(id);
      if (held <= 0 || row == nullptr || !row->salable) continue;
      // Sub-skills have no icon data but carry their master row by raw pointer, so the row must
      // outlive the item.
      data.Items(Tab::SubSkill)
          .push_back(std::make_shared<SaleItem>(nullptr, row, AbilityDataBase::GetRid(id), held, row->salePrice));
    }
  }
  return data;
}

std::span<const ShopItemSaleDialogViewData::ItemPtr> ShopItemSaleDialogViewData::GetItems(Tab tab) const {
  // Tab values start at 1 and the array at 0: Item maps to 0, SubSkill to 3, and None to -1, which
  // the check below turns into an empty span. The span points into this object, so it must not
  // outlive it or a change to the list.
  const int index = static_cast<int>(tab) - 1;
  if (index < 0 || index >= static_cast<int>(m_items.size())) return {};
  return m_items[static_cast<size_t>(index)];
}

// Members are initialised in the order of their declaration, so Item is set before m_nodeSize
// reads it. The unqualified name Item there is the member, not the moved-from parameter.
ShopItemSaleDialogIconNode::ShopItemSaleDialogIconNode(ShopItemSaleDialogViewData::ItemPtr item, int index)
    : Item(std::move(item)),
      Index(index),
      m_nodeSize(Item != nullptr && Item->IconData != nullptr ? SaleIconNodeSize : SaleSubSkillNodeSize) {}

int ShopItemSaleDialogIconNode::Rarity() const {
  if (Item == nullptr) return 0;
  if (Item->IconData != nullptr) return Item->IconData->RarityId();
  if (Item->AbilityData != nullptr) return Item->AbilityData->rarity;
  return 0;
}

SortKey ShopItemSaleDialogIconNode::GetComparison(eSortType sortType, const ISearchContext*) const {
  // Only sub-skills have sort keys here. Goods without an ability row all get the same key of
  // zero, so this key does not tell them apart.
  if (Item == nullptr || Item->AbilityData == nullptr) return SortKey{std::int64_t{0}};
  switch (sortType) {
    case eSortType::Rarity: return SortKey{std::int64_t{Item->AbilityData->rarity}};
    case eSortType::Name: return SortKey{Item->AbilityData->kana};
    case eSortType::PossCount: return SortKey{Item->Count};
    default: return SortKey{std::int64_t{0}};
  }
}

}  // namespace pav::ui::shop
