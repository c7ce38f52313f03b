/*
 * Builds a small world of in-memory tables for tests that need wallets, items, equipment and units
 * together. The constructor fills the asset source, and Load then reads it and starts the
 * equipment manager and the wallet manager in that order. Tests must call Load and see it succeed
 * before they touch the wallet, and a table changed after that call is no longer part of what Load
 * read.
 */
#pragma once

// Test helpers: unit tables plus wallet, item, equipment, gear-rarity, attribute and property
// tables, the factory, the equipment manager and a wallet manager.

#include <gtest/gtest.h>

#include "account/possessions/EquipmentManager.h"
#include "account/possessions/PossessionsTestSupport.h"
#include "account/possessions/cWalletManager.h"
#include "account/units/UnitTablesTestSupport.h"
#include "masterdata/Property.h"
#include "masterdata/battle/BomDataTable.h"

namespace possession_icons_test {

// Wallets point.gold (sort 5), point.stone, unit_exp r_all/sr_all/ssr_all worth 100/1000/10000
// (sort 1/2/3); items item.a (cap 10), item.sskill_rcp.4, item.exskill_key.1, item.unit_skin.601_2;
// equipment 12; gear rarities C1 (1) and SSR1 (2); attributes 1 and 2; unit rarity 1 with exp 100,
// bonus 10, skill 5, cost 7; cards 601 (attribute 1) and 602 (attribute 2); attribute bonus 150 %,
// gold 3 per experience point.
class PossessionIconsWorld {
 public:
  PossessionIconsWorld() {
    using possessions_test::Item;
    using possessions_test::Wallet;
    // A reference into the source owned by tables, so what is added below is in place when Load
    // runs.
    auto& src = *tables.w.source;
    cWalletTemplateTable wallets;
    wallets.table = {Wallet(1, "point", "gold", 999999), Wallet(2, "point", "stone", 300)};
    wallets.table[0].sort_priority = 5;
    // Ids run on from 10 to 12, clear of the 1 and 2 used by the point wallets above.
    int id = 10;
    for (auto [name, exp, sort] : std::vector<std::tuple<std::string, uint32_t, int>>{
             {"r_all", 100, 1}, {"sr_all", 1000, 2}, {"ssr_all", 10000, 3}}) {
      cWalletTemplate t = Wallet(id++, "unit_exp", name, 9999);
      t.exp_point = exp;
      t.sort_priority = sort;
      wallets.table.push_back(t);
    }
    src.AddTable("wallet_template.asset", wallets);
    cItemTemplateTable items;
    items.table = {Item("item.a", 10), Item("item.sskill_rcp.4", 9), Item("item.exskill_key.1", 9),
                   Item("item.unit_skin.601_2", 1)};
    items.table[0].sort_priority = 2;
    src.AddTable("item_template.asset", items);
    cEquipmentTable equipment;
    cEquipment e;
    e.id = 12;
    // The number at the end of the item id repeats the numeric id, so a lookup by "12" and one by
    // "item.equip.12" lead to the same row.
    e.item_id = "item.equip.12";
    e.name = "Blade";
    e.max_level = 1;
    e.val_cap = 5;
    equipment.table.push_back(e);
    src.AddTable("equipment.asset", equipment);
    ::RarityTable gear;
    gear.table = {account_test::RarityRow(1, "C1", 1), account_test::RarityRow(2, "SSR1", 1)};
    src.AddTable("gear_rarity.asset", gear);
    ::RarityTable units;
    // The same table type serves gear and units; the asset name alone keeps the two apart.
    units.table = {account_test::RarityRow(1, "R", 50)};
    units.table[0].exp = 100;
    units.table[0].expBonus = 10;
    units.table[0].skillLevelExp = 5;
    units.table[0].costDownExp = 7;
    src.AddTable("unit_rarity.asset", units);
    AttributeDataTable attributes;
    attributes.m_table.resize(2);
    attributes.m_table[0].m_id = 1;
    attributes.m_table[1].m_id = 2;
    src.AddTable("attr_list.asset", attributes);
    Property property;
    property.m_propertyInt = {{ExtraDefine::Int::Game_PlayerProp_ReinforceAttributeBonus, 150},
                              {ExtraDefine::Int::Game_PlayerProp_ReinforceUnitGold, 3}};
    src.AddTable("property_sheet.asset", property);
    BomDataTable boms;
    TokenBomData bom;
    bom.id = 9;
    // This number has to match a card in the unit tables, or the bom would have no card to take
    // its data from.
    bom.summonIndex = 201;  // the bom card of the unit tables
    boms.table = {bom};
    src.AddTable("bom_data.asset", boms);
    // Cards are separate assets in a folder, not rows of one table. Their elements 1 and 2 match
    // the attribute ids added above.
    for (auto [card, element] : std::vector<std::pair<int, int>>{{601, 1}, {602, 2}}) {
      cUnitCard c = account_test::Card(card, 100, 0, 1);
      c.element = element;
      src.folders[pav::database::DataBaseManager::FolderPath("UnitCard")].push_back(
          masterdata_test::MakeAsset("c" + std::to_string(card), c));
    }
  }

  // The equipment manager is dereferenced unchecked, so it has to exist once tables.Load() has
  // succeeded. A false result may leave wallet null.
  bool Load() {
    if (!tables.Load()) return false;
    EquipmentManager::Instance()->Init();
    host = engine::GameObject::Create("Wallet");
    wallet = host->AddComponent<cWalletManager>();
    if (wallet == nullptr) return false;
    wallet->Init();
    return true;
  }

  // Declared first and so destroyed last: the two references below are released while the world
  // they refer to still exists.
  account_test::UnitTablesWorld tables;
  engine::Ref<engine::GameObject> host;
  engine::Ref<cWalletManager> wallet;
};

}  // namespace possession_icons_test
