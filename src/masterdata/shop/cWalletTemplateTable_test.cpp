/*
 * Checks the wallet and item lookups on small tables built in memory, and the JSON reading on one
 * short row. The cases fix the rules callers depend on: the first duplicate wins, a miss gives
 * nullptr, and absent fields keep their defaults.
 */
#include "masterdata/shop/cWalletTemplateTable.h"

#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "engine/json/Record.h"

namespace {

// Sets only the fields the lookups compare, plus an id that tells which row was found.
cWalletTemplate Wallet(int id, std::string category, std::string name, std::string rarity = "", int classSystem = 0) {
  cWalletTemplate row;
  row.id = id;
  row.category = std::move(category);
  row.name = std::move(name);
  row.unit_rarity = std::move(rarity);
  row.class_system_id = classSystem;
  return row;
}

TEST(WalletTemplateTable, ResourceIdNeedsCategoryAndName) {
  cWalletTemplateTable wallets;
  // Both rows share one resource id, so only the order in the table decides between them.
  wallets.table = {Wallet(1, "c", "n"), Wallet(2, "c", "n")};
  EXPECT_EQ(wallets.table[0].GetRid(), "wallet.c.n");
  ASSERT_NE(wallets.GetData("wallet.c.n"), nullptr);
  EXPECT_EQ(wallets.GetData("wallet.c.n")->id, 1);  // the earlier of two
  EXPECT_EQ(wallets.GetData("c", "n")->id, 1);
  EXPECT_EQ(wallets.GetData("wallet.c"), nullptr);
}

TEST(WalletTemplateTable, UnitSuitedTemplateByRarityAndClassSystem) {
  cWalletTemplateTable wallets;
  wallets.table = {Wallet(1, "orb", "a", "R", 2), Wallet(2, "orb", "b", "SR", 2), Wallet(3, "orb", "c", "??", 2)};
  const auto rarityId = [](std::string_view name) { return name == "R" ? 3 : name == "SR" ? 4 : 0; };
  EXPECT_EQ(wallets.GetData(4, 2, rarityId)->id, 2);
  EXPECT_EQ(wallets.GetData(4, 1, rarityId), nullptr);
  EXPECT_EQ(wallets.GetData(0, 2, rarityId)->id, 3);  // an unknown rarity name matches rarity id 0 only
}

TEST(WalletTemplateTable, ReadsRowsWithTheirDefaults) {
  const auto table = engine::json::ReadAs<cWalletTemplateTable>(
      engine::json::Json::parse(R"({"table":[{"id":5,"category":"item","name":"x","sale_price":12345678901}]})"));
  ASSERT_EQ(table.table.size(), 1u);
  EXPECT_EQ(table.table[0].sale_price, 12345678901LL);
  EXPECT_EQ(table.table[0].expire_at, "9999/12/31 23:59:59");
}

TEST(ItemTemplateTable, ItemIdIsCaseSensitive) {
  cItemTemplateTable items;
  // The values follow the declaration order of the fields, so a field inserted in the struct
  // shifts them.
  items.table = {{"item.potion", "Potion", 1, 99, 10, true, "", 0}};
  EXPECT_NE(items.GetData("item.potion"), nullptr);
  EXPECT_EQ(items.GetData("item.Potion"), nullptr);
}

}  // namespace
