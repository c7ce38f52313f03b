#pragma once

#include <cstdint>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "devserver/AccountRoutes.h"
#include "devserver/AccountStore.h"
#include "devserver/ApiHost.h"

namespace devserver {

// The item page's loot boxes and the home's flagged reminders of one account (AES envelope,
// token required).
//   gacha/lootbox/open {source, resource_id, message_no, exec_num}: the box "wallet.lootbox.<name>"
//     is debited exec_num times (refused NOT_ENOUGH_ITEM when fewer are held) and each opening
//     draws one prize of the document's "lootbox_tables"[resource_id] = [{rid, count, weight}]
//     with this server's own generator; wallet prizes are credited, unit prizes join the units.
//   sugoroku/session/query: the suspended stage of the document's "sugoroku" state (0 without
//     one) and its cleared stages, for a host without the board game's API; one registered after
//     this answers in its place.
//   reminder/flag/list: the document's "flag_reminders" [{group, id, expire}].
//   reminder/flag/checkoff {group, id}: drops that reminder from the document's "flag_reminders"
//     (404 for one not listed).
class HomeItemApi {
 public:
  HomeItemApi(ApiHost& api, AccountStore& store, std::string accountId);
  HomeItemApi(ApiHost& api, AccountStore& store, std::string accountId, std::uint32_t seed);

  // The sample box "lootbox.normal_box": free stones or gold.
  static nlohmann::ordered_json SampleLootBoxTables();
  // Adds the item page's and the home entry's sample rows to an account: three loot boxes, a draw
  // ticket, a unit-select ticket, the sample blade and its shards, and the flagged enhance reward
  // of event 8801.
  static void AddSampleRows(nlohmann::ordered_json& account, std::int64_t now);
  // Paid lots expiring in three days and two days ago.
  static void AddExpiringLots(nlohmann::ordered_json& account, std::int64_t now);

 private:
  using Json = nlohmann::ordered_json;
  ApiReply SessionQuery(const Json& request, Json& doc);
  ApiReply Reminders(const Json& request, Json& doc);
  ApiReply CheckOff(const Json& request, Json& doc);
  ApiReply OpenLootBox(const Json& request, Json& doc);

  AccountStore& store_;
  std::string accountId_;
  std::mt19937 random_;
  std::mutex mutex_;
};

}  // namespace devserver
