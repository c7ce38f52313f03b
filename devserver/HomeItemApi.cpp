/*
 * Answers one account's loot box openings, reminder list and check-off, and suspended-stage query,
 * and fills accounts with sample rows. The constructor registers the four handlers as routes; each
 * takes the request and the account's document and returns a sealed reply. The two that just read
 * fall back to empty values when the document lacks their data, while CheckOff and OpenLootBox
 * change the document in place and then save it. OpenLootBox makes its checks before its first
 * wallet change, so a refused opening leaves the document as it was.
 */
#include "devserver/HomeItemApi.h"

#include <string_view>
#include <utility>
#include <vector>

#include "devserver/AccountRoutes.h"
#include "devserver/GameAccountApi.h"

namespace devserver {

namespace {

using Json = nlohmann::ordered_json;

// A wallet that is absent or whose val is not an integer counts as 0, so a box the account never
// had is refused as not enough instead of failing.
std::int64_t HomeItemHeld(Json& doc, const std::string& category, const std::string& name) {
  const Json* wallet = WalletOf(doc, category, name);
  return wallet != nullptr && wallet->contains("val") && (*wallet)["val"].is_number_integer()
             ? (*wallet)["val"].get<std::int64_t>()
             : 0;
}

}  // namespace

HomeItemApi::HomeItemApi(ApiHost& api, AccountStore& store, std::string accountId)
    : HomeItemApi(api, store, std::move(accountId), std::random_device{}()) {}

HomeItemApi::HomeItemApi(ApiHost& api, AccountStore& store, std::string accountId, std::uint32_t seed)
    : store_(store), accountId_(std::move(accountId)), random_(seed) {
  // The routes keep this and the address of mutex_, so the object must outlive the host's use of
  // them.
  AddAccountRoutes(api, {&store_, accountId_, &mutex_, {}, {}},
                   {{"POST", "gacha/lootbox/open", AnsweredBy(this, &HomeItemApi::OpenLootBox)},
                    // The road's host has no board game of its own: the day-change road's session query is
                    // answered from the account's board-game state, as the board game's API answers it.
                    {"POST", "sugoroku/session/query", AnsweredBy(this, &HomeItemApi::SessionQuery)},
                    {"POST", "reminder/flag/list", AnsweredBy(this, &HomeItemApi::Reminders)},
                    {"PUT", "reminder/flag/checkoff", AnsweredBy(this, &HomeItemApi::CheckOff)}});
}

Json HomeItemApi::SampleLootBoxTables() {
  // The weights add up to 10, so on average free_coin comes in 5 of 10 draws, 3000 gold in 4 and
  // 500 gold in 1; the same rid may stand in several rows.
  return Json{
      {"wallet.lootbox.normal_box", Json::array({Json{{"rid", "wallet.money.free_coin"}, {"count", 50}, {"weight", 5}},
                                                 Json{{"rid", "wallet.point.gold"}, {"count", 3000}, {"weight", 4}},
                                                 Json{{"rid", "wallet.point.gold"}, {"count", 500}, {"weight", 1}}})}};
}

void HomeItemApi::AddSampleRows(Json& account, std::int64_t) {
  // A missing list, or a value that is not a list, becomes an empty one; rows already there stay,
  // so a second call adds the samples again.
  for (const char* list : {"wallets", "items", "flag_reminders"}) {
    if (!account.contains(list) || !account[list].is_array()) account[list] = Json::array();
  }
  account["wallets"].push_back({{"category", "lootbox"}, {"name", "normal_box"}, {"val", 3}});
  account["wallets"].push_back({{"category", "ticket"}, {"name", "gacha_sample"}, {"val", 2}});
  account["wallets"].push_back({{"category", "sel_ticket"}, {"name", "pick_sample"}, {"val", 1}});
  account["items"].push_back({{"id", "item.equip.9181"}, {"val", 1}});
  account["items"].push_back({{"id", "item.equip_shard_sample"}, {"val", 4}});
  account["flag_reminders"].push_back({{"group", 3}, {"id", 8801}, {"expire", 0}});
  // Unlike the lists, the tables are replaced whole.
  account["lootbox_tables"] = SampleLootBoxTables();
}

void HomeItemApi::AddExpiringLots(Json& account, std::int64_t now) {
  constexpr std::int64_t kDay = 86400;
  if (!account.contains("vcr_records") || !account["vcr_records"].is_array()) account["vcr_records"] = Json::array();
  // With now at 1000000 the lots expire at 1259200 and 827200, one still ahead and one already
  // past.
  account["vcr_records"].push_back({{"balance", 120}, {"expire", now + 3 * kDay}});
  account["vcr_records"].push_back({{"balance", 80}, {"expire", now - 2 * kDay}});
}

ApiReply HomeItemApi::SessionQuery(const Json&, Json& doc) {
  const Json state = doc.value("sugoroku", Json::object());
  // value() throws on anything but an object, so state and session are checked before they are
  // read, and a malformed one reads as no session or no cleared stages.
  const Json session = state.is_object() ? state.value("session", Json::object()) : Json::object();
  const Json cleared = state.is_object() ? state.value("cleared", Json::array()) : Json::array();
  return SealedOk(Json{{"stage_id", session.is_object() ? session.value("stage_id", 0) : 0},
                       {"stage_list", cleared.is_array() ? cleared : Json::array()}});
}

ApiReply HomeItemApi::Reminders(const Json&, Json& doc) {
  const Json reminders = doc.value("flag_reminders", Json::array());
  return SealedOk(Json{{"flag_reminders", reminders.is_array() ? reminders : Json::array()}});
}

ApiReply HomeItemApi::CheckOff(const Json& request, Json& doc) {
  if (!request.contains("group") || !request["group"].is_number_integer() || !request.contains("id") ||
      !request["id"].is_number_integer()) {
    return SealedBadRequest("group and id must be integers");
  }
  if (doc.contains("flag_reminders") && !doc["flag_reminders"].is_array())
    return SealedBadRequest("the account's flag_reminders is not a list");
  if (!doc.contains("flag_reminders")) return SealedNotFound("no such reminder");
  // This refers into doc, so the erase below changes what Save writes.
  Json& reminders = doc["flag_reminders"];
  bool found = false;
  for (auto it = reminders.begin(); it != reminders.end(); ++it) {
    if (it->is_object() && it->value("group", -1) == request["group"].get<int>() &&
        it->value("id", -1) == request["id"].get<int>()) {
      // Erasing invalidates the iterator, so the loop must stop here; of two equal reminders the
      // later one stays.
      reminders.erase(it);
      found = true;
      break;
    }
  }
  if (!found) return SealedNotFound("no such reminder");
  std::string error;
  if (!store_.Save(accountId_, doc, &error)) return SealedBadRequest("the account cannot be saved: " + error);
  return SealedOk(Json::object());
}

ApiReply HomeItemApi::OpenLootBox(const Json& request, Json& doc) {
  const std::string rid = request.value("resource_id", std::string());
  std::string boxCategory;
  std::string boxName;
  if (!WalletRidParts(rid, boxCategory, boxName) || boxCategory != "lootbox")
    return SealedBadRequest("resource_id is not a loot box");
  if (!request.contains("exec_num") || !request["exec_num"].is_number_integer())
    return SealedBadRequest("exec_num is not a number");
  const std::int64_t execNum = request["exec_num"].get<std::int64_t>();
  // A negative count would turn the debit below into a credit.
  if (execNum < 1) return SealedBadRequest("exec_num is below 1");
  const Json tables = doc.value("lootbox_tables", Json::object());
  if (!tables.is_object() || !tables.contains(rid) || !tables[rid].is_array()) return SealedNotFound("no such loot box");
  std::vector<Json> pool;
  std::int64_t total = 0;
  for (const Json& prize : tables[rid]) {
    std::string category;
    std::string name;
    // Just wallet prizes with a positive weight and count enter the pool, because each draw is
    // credited to a wallet. This also keeps total at 1 or more whenever the pool is not empty,
    // which the distribution's range needs.
    if (!prize.is_object() || !WalletRidParts(prize.value("rid", std::string()), category, name)) continue;
    if (prize.value("weight", std::int64_t{0}) <= 0 || prize.value("count", std::int64_t{0}) <= 0) continue;
    pool.push_back(prize);
    total += prize.value("weight", std::int64_t{0});
  }
  if (pool.empty()) return SealedBadRequest("the loot box has no prize");
  if (HomeItemHeld(doc, boxCategory, boxName) < execNum) return SealedRejection(422, "NOT_ENOUGH_ITEM");

  ChangedWallets changed;
  CreditWallet(doc, boxCategory, boxName, -execNum, changed);
  Json mainPrizes = Json::array();
  std::uniform_int_distribution<std::int64_t> pick(0, total - 1);
  for (std::int64_t i = 0; i < execNum; ++i) {
    // Each prize owns as many rolls as its weight. With weights 5, 4 and 1, a roll of 7 becomes 2
    // after the first and -2 after the second, so the second is drawn; rolls 0 to 4 take the first
    // and 9 the third.
    std::int64_t roll = pick(random_);
    const Json* drawn = &pool.back();
    for (const Json& prize : pool) {
      roll -= prize.value("weight", std::int64_t{0});
      if (roll < 0) {
        drawn = &prize;
        break;
      }
    }
    std::string category;
    std::string name;
    WalletRidParts(drawn->value("rid", std::string()), category, name);
    const std::int64_t count = drawn->value("count", std::int64_t{0});
    // The reported val is the wallet's amount after this credit, so from zero gold, draws of 500
    // and then 3000 report 500 and 3500.
    const Json& wallet = CreditWallet(doc, category, name, count, changed);
    mainPrizes.push_back(Json{{"no", static_cast<int>(i) + 1},
                              {"prize", DeliveredResource(drawn->value("rid", std::string()), wallet["val"], count)},
                              {"prize_unit_ant", nullptr}});
  }
  return SavedWithWalletSync(store_, accountId_, doc,
                             Json{{"main_prizes", mainPrizes},
                                  {"extra_prizes", Json::array()},
                                  {"rnd_extra_prizes", Json::array()},
                                  {"actual_exec_num", execNum},
                                  {"stamp_prizes", Json::array()}},
                             changed);
}

}  // namespace devserver
