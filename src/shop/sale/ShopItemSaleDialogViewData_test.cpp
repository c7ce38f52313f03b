/*
 * Checks which possessions Create puts in which tab, with their counts and prices. The test writes
 * master tables, loads them, then sets the holdings and compares short text forms of the results.
 */
#include "shop/sale/ShopItemSaleDialogViewData.h"

#include <gtest/gtest.h>

#include "account/possessions/icons/PossessionIconsTestSupport.h"

namespace {

using pav::ui::shop::ShopItemSaleDialogViewData;
using Tab = ShopItemSaleDialogViewData::Tab;

// Folds an item into one string, such as "item.mat.1x7@20" for 7 held at a price of 20, so that
// one comparison covers id, count, price and order.
std::vector<std::string> SaleIds(const ShopItemSaleDialogViewData& data, Tab tab) {
  std::vector<std::string> ids;
  for (const auto& item : data.GetItems(tab))
    ids.push_back(item->ResourceId + "x" + std::to_string(item->Count) + "@" + std::to_string(item->Price));
  return ids;
}

// A salable ticket beside unsalable gold; an awakening item, a material, an unsalable item and one
// not held; equipment 12, held twice.
TEST(ShopItemSaleViewDataTest, EachTabTakesItsHeldSalableGoodsWithTheirPrices) {
  possession_icons_test::PossessionIconsWorld world;
  auto& src = *world.tables.w.source;
  cWalletTemplateTable wallets;
  wallets.table = {possessions_test::Wallet(1, "point", "gold", 999999), possessions_test::Wallet(2, "ticket", "old", 99)};
  // Only the ticket at index 1 becomes salable; the gold at index 0 is held too, but must not
  // appear.
  wallets.table[1].salable = true;
  wallets.table[1].sale_price = 100;
  src.AddTable("wallet_template.asset", wallets);
  cItemTemplateTable items;
  items.table = {possessions_test::Item("item.spapp.1", 9), possessions_test::Item("item.mat.1", 99),
                 possessions_test::Item("item.keep", 9), possessions_test::Item("item.mat.none", 9)};
  // Index 2, "item.keep", is left out. The prices follow the index: 10, 20 and 40.
  for (int i : {0, 1, 3}) {
    items.table[static_cast<size_t>(i)].salable = true;
    items.table[static_cast<size_t>(i)].sale_price = 10 * (i + 1);
  }
  src.AddTable("item_template.asset", items);
  // The tables have to be in the source before this load, and the holdings below refer to their
  // rows.
  ASSERT_TRUE(world.Load());
  world.wallet->UpdateWalletData(
      {possessions_test::WalletRecord("wallet.point.gold", 50), possessions_test::WalletRecord("wallet.ticket.old", 3)});
  world.wallet->UpdateItemData({possessions_test::ItemRecord("item.spapp.1", 2),
                                possessions_test::ItemRecord("item.mat.1", 7), possessions_test::ItemRecord("item.keep", 4),
                                possessions_test::ItemRecord("item.mat.none", 0)});
  ServerData::PlayerEquipment equip;
  equip.equipmentId = "item.equip.12";
  equip.count = 2;
  EquipmentManager::Instance()->SetEquipData({equip});

  const ShopItemSaleDialogViewData data = ShopItemSaleDialogViewData::Create();
  // The ticket comes first because wallets are read before items. Gold is missing although 50 are
  // held.
  EXPECT_EQ(SaleIds(data, Tab::Item), (std::vector<std::string>{"wallet.ticket.oldx3@100", "item.spapp.1x2@10"}));
  // Just one material remains: "item.keep" is held but not salable, and "item.mat.none" is salable
  // but held zero times.
  EXPECT_EQ(SaleIds(data, Tab::Material), (std::vector<std::string>{"item.mat.1x7@20"}));
  // Two pieces of the same equipment make one entry with a count of 2, not two entries.
  ASSERT_EQ(data.GetItems(Tab::Equipment).size(), 1u);
  EXPECT_EQ(data.GetItems(Tab::Equipment)[0]->ResourceId, "item.equip.12");
  EXPECT_EQ(data.GetItems(Tab::Equipment)[0]->Count, 2);
  EXPECT_EQ(data.GetItems(Tab::Equipment)[0]->IconData->IconType(), eIconType::PossEquip);
  EXPECT_TRUE(data.GetItems(Tab::None).empty());
  EXPECT_TRUE(ShopItemSaleDialogViewData::IsUnitAwakeItem("item.spapp.1"));
  // This id shares the start of the prefix but ends before it is complete.
  EXPECT_FALSE(ShopItemSaleDialogViewData::IsUnitAwakeItem("item.sp"));
}

}  // namespace
