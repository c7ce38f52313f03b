/*
 * Builds a small set of master tables in memory and the server records that tests feed to the
 * managers. Constructing PossessionsWorld only registers the tables with the source; Load then
 * runs the preload and creates the wallet manager. Initialising the managers is left to each test.
 * Expected values in the tests depend on the numbers here, so changing a row means checking them
 * too.
 */
#pragma once

// Test helpers: a world whose table manager holds wallet, item and equipment templates, with a
// wallet manager in it.

#include <string>

#include "account/possessions/cWalletManager.h"
#include "engine/core/GameObject.h"
#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/equipment/cEquipmentCostExpTable.h"
#include "masterdata/equipment/cEquipmentRankPatternTable.h"
#include "masterdata/equipment/cEquipmentTable.h"
#include "masterdata/messages/cMessageDataTable.h"

namespace possessions_test {

// The shown name differs from the plain name, so a test can tell which of the two a result used.
inline cWalletTemplate Wallet(int id, std::string category, std::string name, int cap,
                              std::string expireAt = std::string(cWalletTemplate::DefaultExpireAt)) {
  cWalletTemplate t;
  t.id = id;
  t.category = std::move(category);
  t.name = std::move(name);
  t.wallet_name = t.name + " shown";
  t.val_cap = cap;
  t.expire_at = std::move(expireAt);
  return t;
}

// The shown name is built from the id, again to keep the two distinguishable.
inline cItemTemplate Item(std::string id, int cap) {
  cItemTemplate t;
  t.item_id = std::move(id);
  t.display_name = t.item_id + " shown";
  t.val_cap = cap;
  return t;
}

// Wallets: point.gold, point.free_coin, point.paid_coin (caps 100 and 200), point.stone,
// ticket.gacha_a without an expiry date, ticket.old that expired in 2000; items item.a, item.b.
// Equipment 12 (item.equip.12, rarity 1, max level 3, life 100..400), experience table of rarity 1
// [0, 100, 300].
class PossessionsWorld {
 public:
  PossessionsWorld() {
    auto& src = *w.source;
    cWalletTemplateTable wallets;
    // Expiry differs on purpose: the points take the template's default, one ticket has none and
    // one lies in the past.
    wallets.table = {Wallet(1, "point", "gold", 999999),     Wallet(2, "point", "free_coin", 100),
                     Wallet(3, "point", "paid_coin", 200),   Wallet(4, "point", "stone", 300),
                     Wallet(5, "ticket", "gacha_a", 50, ""), Wallet(6, "ticket", "old", 50, "2000/01/01 00:00:00")};
    src.AddTable("wallet_template.asset", wallets);
    cItemTemplateTable items;
    items.table = {Item("item.a", 10), Item("item.b", 20)};
    src.AddTable("item_template.asset", items);
    cEquipmentTable equipment;
    cEquipment e;
    e.id = 12;
    e.name = "Blade";
    e.rarity = 1;
    e.item_id = "item.equip.12";
    e.max_level = 3;
    // Only life and power get a range here; the remaining stats keep the row's defaults.
    e.min_life = 100;
    e.max_life = 400;
    e.min_power = 10;
    e.max_power = 40;
    e.val_cap = 5;
    e.smelting_count_1 = 7;
    equipment.table.push_back(e);
    // A copy of the first piece, so both share name, stats and cap, and differences in results
    // come from the rarity.
    cEquipment f = e;
    f.id = 13;
    f.item_id = "item.equip.13";
    f.rarity = 9;  // no experience row
    equipment.table.push_back(f);
    src.AddTable("equipment.asset", equipment);
    cEquipmentCostExpTable exp;
    exp.table.resize(1);
    exp.table[0].rarity = 1;
    // Entry n is the total experience at which level n + 1 starts: 0 for level 1, 100 for level 2
    // and 300 for level 3.
    exp.table[0].expTable = {0, 100, 300};
    src.AddTable("equipment_cost_exp_table.asset", exp);
    cEquipmentRankPatternTable patterns;
    patterns.table.resize(1);
    // The only pattern row; other ids, such as 5, find nothing.
    patterns.table[0].id = 4;
    src.AddTable("equipment_pattern.asset", patterns);
    cMessageDataTable messages;
    messages.table = {{eMessage::UNIT_HP_TITLE, "", "HP"},
                      {eMessage::UNIT_ATTACK_TITLE, "", "ATK"},
                      {eMessage::UNIT_DEFENSE_TITLE, "", "DEF"},
                      {eMessage::UNIT_MAGICRESIST_TITLE, "", "MR"}};
    src.AddTable("message_data.asset", messages);
  }

  // Loads the tables and makes a wallet manager; false when the load did not finish.
  bool Load() {
    // The wallet manager is created only after the tables have finished loading.
    if (!w.Run(w.manager->Preload())) return false;
    host = engine::GameObject::Create("Wallet");
    wallet = host->AddComponent<cWalletManager>();
    return wallet != nullptr;
  }

  // Members are destroyed in reverse order, so the wallet and host references are released before
  // the world they were created in.
  masterdata_test::MasterDataWorld w;
  engine::Ref<engine::GameObject> host;
  engine::Ref<cWalletManager> wallet;
};

// Builds a wallet count in the form the server sends, with the other fields at their defaults.
inline ServerData::PlayerWallet WalletRecord(std::string rid, int64_t count) {
  ServerData::PlayerWallet r;
  r.rid = std::move(rid);
  r.count = count;
  return r;
}

// The same for an item, whose id goes into rid.
inline ServerData::PlayerItem ItemRecord(std::string rid, int64_t count) {
  ServerData::PlayerItem r;
  r.rid = std::move(rid);
  r.count = count;
  return r;
}

}  // namespace possessions_test
