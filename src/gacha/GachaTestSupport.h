/*
 * Builds the tables and services that the gacha code reads, so that a test can run it on data made
 * in memory. Gacha and Group make table rows, and SetGachas installs them. GachaWorld's
 * constructor adds the wallet, item and message tables and binds the master data service; Load
 * then loads the tables and creates the wallet manager. Load must have returned true before Hold
 * is called, since Hold uses that manager. SetGachas and Own write to the shared GachaDataBase and
 * UserData instances, not to the GachaWorld object.
 */
#pragma once

// Test helpers of the gacha screens: a world with wallet templates, the gacha messages, the
// account view of master data, a wallet manager, and gacha tables a test fills.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "account/mirror/AccountMasterDataPlayer.h"
#include "account/mirror/UserData.h"
#include "account/possessions/PossessionsTestSupport.h"
#include "account/units/UnitTablesTestSupport.h"
#include "foundation/core/ServiceLocator.h"
#include "masterdata/gacha/GachaDataBase.h"
#include "masterdata/messages/cMessageDataTable.h"

namespace gacha_test {

// Leaves enclosure_id unset, because Group fills it in for the gachas it takes.
inline cGachaEnclosureData Gacha(std::string id, std::string costType, std::string costName, int cost) {
  cGachaEnclosureData g;
  g.id = std::move(id);
  g.cost_type = std::move(costType);
  g.cost_name = std::move(costName);
  g.cost_num = cost;
  g.draw = 1;
  return g;
}

inline cGachaEnclosureDataGroup Group(std::string key, std::vector<cGachaEnclosureData> gachas, int priority = 0) {
  cGachaEnclosureDataGroup g;
  g.enclosure_id = std::move(key);
  // Must run before gachas is moved away below. Group("a", {g1, g2}) gets the id of g1, while an
  // empty group falls back to its own key, "a".
  g.id = gachas.empty() ? g.enclosure_id : gachas.front().id;
  g.priority = priority;
  for (auto& gacha : gachas) gacha.enclosure_id = g.enclosure_id;
  g.enclosure = std::move(gachas);
  return g;
}

// Wallets point.free_coin, point.paid_coin, point.stone, point.gold and ticket.gacha_t, all
// with room for 99999; message rows whose texts show their arguments.
class GachaWorld {
 public:
  GachaWorld() {
    auto& src = *tables.w.source;
    cWalletTemplateTable wallets;
    int id = 1;
    for (auto [category, name] : {std::pair{"point", "free_coin"},
                                  {"point", "paid_coin"},
                                  {"point", "stone"},
                                  {"point", "gold"},
                                  {"ticket", "gacha_t"},
                                  {"ticket", "medal"}}) {
      // Ids run from 1 to 6 in list order, with ticket.medal last, so inserting a wallet in the
      // middle shifts the ids after it.
      wallets.table.push_back(possessions_test::Wallet(id++, category, name, 99999));
    }
    src.AddTable("wallet_template.asset", wallets);
    cItemTemplateTable items;
    src.AddTable("item_template.asset", items);
    cMessageDataTable messages;
    // The arguments can be read back from the text: GACHA_CONFIRM with Stone, 5 and 1 gives "Stone
    // 5 x1?".
    messages.table = {{eMessage::GACHA_CONFIRM, "", "{0} {1} x{2}?"},
                      {eMessage::GACHA_CONFIRM_FREE, "", "free x{0}?"},
                      {eMessage::GACHA_SHORTAGE, "", "short of {0} {1}"},
                      {eMessage::GACHA_STAMP_NAME, "", "stamp"},
                      {eMessage::TERM_IS_ALREADY_END, "", "over"},
                      {eMessage::GACHA_POSSESS_COUNT, "", "{0}/{1}"},
                      {eMessage::GACHA_GET_OMAKE, "", "omake"},
                      {eMessage::GET_REWARD_ITEM_TEXT, "", "got"},
                      {eMessage::GET_REWARD_PRESENT_ITEM_TEXT, "", "got into box"}};
    src.AddTable("message_data.asset", messages);
    ServiceLocator::Bind<IMasterDataPlayer>(std::make_shared<AccountMasterDataPlayer>());
  }

  // On false, wallet may still be null, so a test should stop there.
  bool Load() {
    if (!tables.Load()) return false;
    host = engine::GameObject::Create("Wallet");
    wallet = host->AddComponent<cWalletManager>();
    if (wallet == nullptr) return false;
    wallet->Init();
    return true;
  }

  // Sets one wallet; the others keep what they hold.
  void Hold(const std::string& category, const std::string& name, int64_t count) {
    held["wallet." + category + "." + name] = count;
    // Sends all wallets set so far, not just the changed one. After stone 5 and then gold 7, the
    // second call passes both records.
    std::vector<ServerData::PlayerWallet> records;
    for (const auto& [rid, value] : held) records.push_back(possessions_test::WalletRecord(rid, value));
    wallet->UpdateWalletData(records);
  }

  void SetGachas(std::vector<cGachaEnclosureDataGroup> groups, std::shared_ptr<cGachaExtraPrizeDataTable> extras = nullptr,
                 std::shared_ptr<cGachaPrizeDataTable> prizes = nullptr,
                 std::shared_ptr<cGachaStepupDataTable> steps = nullptr) {
    auto table = std::make_shared<cGachaEnclosureDataTable>();
    table->table = std::move(groups);
    // The order differs from this method's parameters: steps come second, prizes fourth and extras
    // fifth. Tables a test leaves out are passed as null.
    GachaDataBase::Instance()->SetTables(table, steps, nullptr, prizes, extras, nullptr, nullptr);
  }

  // Holds units of these cards with these awakening counts.
  void Own(const std::vector<std::pair<int, int>>& cardsAndAwakening) {
    // Unit ids count up from 1, so the same card may be listed twice and still gives two distinct
    // units.
    std::vector<ServerData::PlayerUnit> units;
    int invId = 1;
    for (auto [card, awakening] : cardsAndAwakening) {
      ServerData::PlayerUnit u;
      u.invId = invId++;
      u.cardId = card;
      u.primePtAll = awakening;
      units.push_back(u);
    }
    UserData::Instance()->SetUnitData(units);
  }

  engine::testing::World& world() { return tables.w.world; }

  // Declared before host and wallet, so it is destroyed after them.
  account_test::UnitTablesWorld tables;
  engine::Ref<engine::GameObject> host;
  engine::Ref<cWalletManager> wallet;
  std::map<std::string, int64_t> held;
};

}  // namespace gacha_test
