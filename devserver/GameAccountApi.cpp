/*
 * This code answers the account's game requests, reading from and writing to one JSON document per
 * account. The constructor ties each route to a handler, which gets the parsed request and the
 * document; handlers that change the document save it through the store before they answer
 * success. The helpers outside the unnamed namespace build answers, find and credit wallets and
 * write the sync block, so other route classes can share them. The quest run in progress is not
 * part of the document: it lives in members, where quest/start opens it and quest/end closes it.
 */
#include "devserver/GameAccountApi.h"

#include "devserver/AccountRoutes.h"
#include "devserver/EveryonesKillApi.h"
#include "devserver/QuestRewards.h"
#include "devserver/StaminaApi.h"

#include <algorithm>
#include <string_view>
#include <tuple>
#include <utility>

#include <chrono>
#include <nlohmann/json.hpp>

#include "devserver/UserTextWords.h"

namespace devserver {

namespace {

using Json = nlohmann::ordered_json;

// The one place where answers of this file are put together: the other helpers, for success and
// refusal alike, end here, so each answer carries the sealed mark.
ApiReply Sealed(int status, const Json& body) { return ApiReply{status, body.dump(), ApiSeal::Sealed, {}}; }

// The key order status, timesync, data is kept in the output, because ordered_json writes keys in
// the order they were inserted.
ApiReply Ok(const Json& data) {
  const auto now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  return Sealed(200, Json{{"status", {{"code", 0}, {"message", ""}}}, {"timesync", now}, {"data", data}});
}

// A 200 of an endpoint whose answer has no data record.
ApiReply OkWithoutData() {
  const auto now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  return Sealed(200, Json{{"status", {{"code", 0}, {"message", ""}}}, {"timesync", now}});
}

// The reason is given twice, as the status message and as the one entry of data.errors.
ApiReply BadRequest(const std::string& why) {
  return Sealed(400, Json{{"status", {{"code", 1}, {"message", why}}}, {"data", {{"errors", Json::array({why})}}}});
}

// A missing or wrongly typed list reads as empty, so a reader answers an account without that list
// with no rows and not with an error. The result is a copy; changes to it reach the document only
// when written back.
Json ListOf(const Json& document, const char* name) {
  if (document.contains(name) && document[name].is_array()) return document[name];
  return Json::array();
}

// One page from offset; the token names the next offset, empty at the end.
Json Page(const Json& list, std::size_t offset, std::size_t perView, const char* tokenFirst) {
  Json items = Json::array();
  // An offset past the end gives an empty page with an empty token, since the loop does not run.
  // With 250 rows and 100 per page the tokens are "100", "200" and then the empty one.
  const std::size_t end = std::min(list.size(), offset + perView);
  for (std::size_t i = offset; i < end; ++i) items.push_back(list[i]);
  const std::string token = end < list.size() ? std::to_string(end) : "";
  // tokenFirst decides only which key is written first; ordered_json would otherwise always keep
  // one order. The std::string is needed because == on two char pointers compares addresses and
  // not text.
  if (std::string(tokenFirst) == "token") return Json{{"sequence_token", token}, {"items", items}};
  return Json{{"items", items}, {"sequence_token", token}};
}

// Gives no value for a token that is missing, empty or not plain digits, and the caller turns that
// into a 400. A continue request therefore never falls back to the first page.
std::optional<std::size_t> OffsetOf(const Json& request) {
  if (!request.contains("sequence_token") || !request["sequence_token"].is_string()) return std::nullopt;
  const std::string token = request["sequence_token"];
  // Nine digits at most keep the number below one billion, so std::stoul cannot overflow and, with
  // digits only, cannot throw.
  if (token.empty() || token.size() > 9 || token.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(std::stoul(token));
}

// "<offset>:<range>" of the counter and period lists.
std::optional<std::pair<std::size_t, std::string>> RangeTokenOf(const Json& request) {
  if (!request.contains("sequence_token") || !request["sequence_token"].is_string()) return std::nullopt;
  const std::string token = request["sequence_token"];
  const std::size_t colon = token.find(':');
  // The colon must follow one to nine characters, the same limit as for a plain offset.
  // "100:daily" gives the pair 100 and "daily"; ":daily" and "100" are refused.
  if (colon == std::string::npos || colon == 0 || colon > 9) return std::nullopt;
  const std::string offset = token.substr(0, colon);
  const std::string range = token.substr(colon + 1);
  if (offset.find_first_not_of("0123456789") != std::string::npos || range.empty() ||
      range.find_first_not_of("abcdefghijklmnopqrstuvwxyz_") != std::string::npos)
    return std::nullopt;
  return std::make_pair(static_cast<std::size_t>(std::stoul(offset)), range);
}

// A size that is missing, not an integer or outside 1 to 1000 is replaced by 100 and not refused,
// so 0 and 5000 both give pages of 100.
std::size_t PerViewOf(const Json& request) {
  const int perView =
      request.contains("per_view") && request["per_view"].is_number_integer() ? request["per_view"].get<int>() : 0;
  return perView > 0 && perView <= 1000 ? static_cast<std::size_t>(perView) : 100;
}

std::int64_t NowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Serves both the first-page route and its continue route. The token is read only for the latter,
// so one sent to the first-page route has no effect.
ApiReply PagedList(const Json& request, Json& doc, const char* docKey, const char* tokenFirst, bool continued) {
  std::size_t offset = 0;
  if (continued) {
    auto parsed = OffsetOf(request);
    if (!parsed) return BadRequest("unknown sequence token");
    offset = *parsed;
  }
  return Ok(Page(ListOf(doc, docKey), offset, PerViewOf(request), tokenFirst));
}

// Rows of the ranges asked for; the token carries the next offset and the range.
ApiReply RangedList(const Json& request, Json& doc, const char* docKey, bool continued) {
  std::size_t from = 0;
  std::string range;
  // On a continue request the range comes from the token and range_names is not looked at; on a
  // first request exactly one name is required.
  if (continued) {
    auto parsed = RangeTokenOf(request);
    if (!parsed) return BadRequest("unknown sequence token");
    std::tie(from, range) = *parsed;
  } else {
    const Json names = request.value("range_names", Json::array());
    if (!names.is_array() || names.size() != 1 || !names[0].is_string()) return BadRequest("one range name expected");
    range = names[0].get<std::string>();
  }
  // Rows are filtered before they are paged, so the offset counts rows of this range and not of
  // the whole list. Paging first would give short pages and offsets that mean something else.
  Json rows = Json::array();
  for (const auto& row : ListOf(doc, docKey)) {
    if (row.value("range", std::string()) == range) rows.push_back(row);
  }
  Json page = Page(rows, from, PerViewOf(request), "items");
  // The range is added only while more rows follow: "100" becomes "100:daily". The last page keeps
  // its empty token, which marks the end.
  if (!page["sequence_token"].get<std::string>().empty())
    page["sequence_token"] = page["sequence_token"].get<std::string>() + ":" + range;
  return Ok(page);
}

ApiReply RentalUnits(const Json&, Json& doc) {
  // format_ver is put in first and the stored slots are laid over it, so a stored format_ver
  // replaces the 1 and an account without slots still answers a complete record.
  Json slots = Json{{"format_ver", 1}};
  const Json stored = doc.value("rental_units", Json::object());
  if (stored.is_object()) slots.update(stored);
  return Ok(Json{{"rental_units", slots}});
}

ApiReply PremiumBenefits(const Json&, Json& doc) {
  const Json stored = doc.value("zuv_premium", Json::object());
  // A stored record is answered whole, but only if it is an object with is_obtained; otherwise the
  // account counts as having no premium.
  return Ok(stored.is_object() && stored.contains("is_obtained") ? stored : Json{{"is_obtained", false}});
}

// The records of the stamp cards asked for, by the card id they name.
ApiReply StampRecords(const Json& request, Json& doc) {
  const Json ids = request.value("stamp_ids", Json::array());
  if (!ids.is_array()) return BadRequest("stamp_ids is not a list");
  Json rows = Json::array();
  for (const auto& row : ListOf(doc, "gacha_stamp_records")) {
    for (const auto& id : ids) {
      // The request names cards by number while the records hold the id as text, so 3 is matched
      // as "3". The break keeps a record from being listed twice when its id is asked for twice.
      // The rows come in document order, not in the order asked.
      if (id.is_number_integer() && row.value("id", std::string()) == std::to_string(id.get<long long>())) {
        rows.push_back(row);
        break;
      }
    }
  }
  return Ok(Json{{"gacha_stamp_records", rows}});
}

ApiReply MainInbox(const Json& request, Json& doc) {
  if (request.value("inbox_name", std::string()) != "main") return BadRequest("only the main box is kept");
  return Ok(Page(ListOf(doc, "presents"), 0, PerViewOf(request), "items"));
}

// The stored documents among the names asked for, in the order asked; unknown names are left out.
ApiReply PrefsList(const Json& request, Json& doc) {
  const Json names = request.value("prefs_names", Json::array());
  if (!names.is_array()) return BadRequest("prefs_names is not a list");
  const Json stored = doc.value("prefs", Json::object());
  Json list = Json::array();
  for (const auto& name : names) {
    if (!name.is_string() || !stored.is_object() || !stored.contains(name.get<std::string>())) continue;
    const Json& payload = stored[name.get<std::string>()];
    // PrefsSet stores each payload as text, so an entry of another type is left out like an
    // unknown name.
    if (!payload.is_string()) continue;
    list.push_back(Json{{"prefs_name", name}, {"owner_domain", "player"}, {"owner_id", "@me"}, {"payload", payload}});
  }
  return Ok(Json{{"prefs_list", list}});
}

}  // namespace

// These two give other source files the answers of the unnamed namespace, which they cannot call
// directly.
ApiReply SealedOk(const nlohmann::ordered_json& data) { return Ok(data); }
ApiReply SealedBadRequest(const std::string& why) { return BadRequest(why); }

// Splits a resource id into category and name: "wallet.point.gold" gives "point" and "gold". Only
// the first dot after the head divides, so later dots stay in the name. On false the two outputs
// are left as they were.
bool WalletRidParts(const std::string& rid, std::string& category, std::string& name) {
  constexpr std::string_view head = "wallet.";
  if (rid.rfind(head, 0) != 0) return false;
  const auto dot = rid.find('.', head.size());
  // Refuses an id without a second dot, with nothing before it, or with nothing after it, so a
  // true result always means two non-empty parts.
  if (dot == std::string::npos || dot == head.size() || dot + 1 >= rid.size()) return false;
  category = rid.substr(head.size(), dot - head.size());
  name = rid.substr(dot + 1);
  return true;
}

// For requests that are well formed but not allowed by the rules. The reason goes into
// data.rejected_reason, where SealedBadRequest would fill data.errors.
ApiReply SealedRejection(int status, const std::string& reason) {
  return Sealed(status, Json{{"status", {{"code", 1}, {"message", reason}}}, {"data", {{"rejected_reason", reason}}}});
}

ApiReply SealedNotFound(const std::string& why) { return Sealed(404, Json{{"status", {{"code", 1}, {"message", why}}}}); }

ApiReply SealedOkWithSync(const Json& data, const Json& sync) {
  Json body{{"status", {{"code", 0}, {"message", ""}}}};
  // The sync key is left out when nothing changed, so callers can pass an empty object. It is
  // added here, before timesync and data, because insertion order is output order.
  if (!sync.empty()) body["sync"] = sync;
  body["timesync"] =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  body["data"] = data;
  return Sealed(200, body);
}

// Names the owner of synced rows, as in "player@P1". Without a player record the part after the @
// is empty.
std::string PlayerScope(const Json& doc) {
  const Json player = doc.value("player", Json::object());
  return "player@" + (player.is_object() ? player.value("player_code", std::string()) : std::string());
}

// The pointer leads into the document itself, so writing through it changes the account. It holds
// only until the wallets array grows, since push_back can move the entries; look the wallet up
// again after adding one.
Json* WalletOf(Json& doc, const std::string& category, const std::string& name) {
  if (!doc.contains("wallets") || !doc["wallets"].is_array()) return nullptr;
  for (auto& w : doc["wallets"]) {
    if (w.is_object() && w.value("category", "") == category && w.value("name", "") == name) return &w;
  }
  return nullptr;
}

// Adds count to the wallet and creates it at 0 first if there is none. A missing "wallets" becomes
// an array through push_back, but a value of another type makes it throw, so callers make sure of
// the list beforehand. The returned reference is good until another wallet is added.
Json& CreditWallet(Json& doc, const std::string& category, const std::string& name, std::int64_t count,
                   ChangedWallets& changed) {
  Json* wallet = WalletOf(doc, category, name);
  if (wallet == nullptr) {
    doc["wallets"].push_back(Json{{"category", category}, {"name", name}, {"val", 0}});
    wallet = &doc["wallets"].back();
  }
  (*wallet)["val"] = wallet->value("val", std::int64_t{0}) + count;
  // Each wallet is noted once however often it is credited, so the sync block gets one row for it.
  if (std::find(changed.begin(), changed.end(), std::make_pair(category, name)) == changed.end()) {
    changed.emplace_back(category, name);
  }
  return *wallet;
}

// val is the total after the credit and inc the amount added: 5 medals on top of 10 give val 15
// and inc 5.
Json DeliveredResource(const std::string& rid, const Json& val, std::int64_t inc) {
  return Json{{"rid", rid}, {"val", val}, {"inc", inc}, {"inbox", 0}, {"over", 0}, {"derived", Json::array()},
              {"debug", ""}};
}

std::optional<Json> CreditWalletReward(Json& doc, const Json& reward, ChangedWallets& changed) {
  const std::string category = reward.value("category", std::string());
  const std::string name = reward.value("name", std::string());
  const std::int64_t count = reward.value("count", std::int64_t{0});
  // An incomplete reward or one of zero or less credits nothing and marks no wallet as changed;
  // the caller sees that from the empty result.
  if (category.empty() || name.empty() || count <= 0) return std::nullopt;
  const Json& wallet = CreditWallet(doc, category, name, count, changed);
  return DeliveredResource("wallet." + category + "." + name, wallet["val"], count);
}

// Call this after the last credit: the rows take their values from the document now, so one
// written earlier would show an amount already out of date. With no changed wallet the sync object
// is left alone.
void AddWalletSync(Json& doc, const ChangedWallets& changed, Json& sync) {
  if (changed.empty()) return;
  Json rows = Json::array();
  for (const auto& [category, name] : changed) {
    const Json* wallet = WalletOf(doc, category, name);
    rows.push_back(Json{{"category", category},
                        {"name", name},
                        {"val", wallet != nullptr ? (*wallet)["val"] : Json(0)},
                        {"revision", 0},
                        {"created_at", 0}});
  }
  sync["wallet"] = Json::array({Json{{"scope", PlayerScope(doc)}, {"data", rows}}});
}

// The last step of a handler that credited wallets. The document is saved first, and a failed save
// answers an error without data or sync, so the client is not told of credits that were not
// stored.
ApiReply SavedWithWalletSync(AccountStore& store, const std::string& accountId, Json& doc, const Json& data,
                             const ChangedWallets& changed) {
  std::string error;
  if (!store.Save(accountId, doc, &error)) return BadRequest("the account cannot be saved: " + error);
  Json sync = Json::object();
  AddWalletSync(doc, changed, sync);
  return SealedOkWithSync(data, sync);
}

std::optional<ApiReply> MakeAccountLists(Json& doc, std::initializer_list<const char*> names) {
  // All names are checked before the second loop creates the missing ones, so a refusal leaves the
  // document untouched.
  for (const char* name : names) {
    if (doc.contains(name) && !doc[name].is_array())
      return BadRequest(std::string("the account's ") + name + " is not a list");
  }
  for (const char* name : names) {
    if (!doc.contains(name)) doc[name] = Json::array();
  }
  return std::nullopt;
}

GameAccountApi::GameAccountApi(ApiHost& api, AccountStore& store, std::string accountId)
    : store_(store), accountId_(std::move(accountId)) {
  // Lists kept in the document, answered as they stand.
  auto listed = [](const char* answerKey, const char* docKey) {
    // The lambdas keep the char pointers and not the text, so the names passed to these helpers
    // must outlive the routes, as string literals do.
    return [answerKey, docKey](const Json&, Json& doc) { return Ok(Json{{answerKey, ListOf(doc, docKey)}}); };
  };
  // Paged lists: the first page, or the page the request's token names.
  auto paged = [](const char* docKey, const char* tokenFirst, bool continued) {
    return [docKey, tokenFirst, continued](const Json& request, Json& doc) {
      return PagedList(request, doc, docKey, tokenFirst, continued);
    };
  };
  auto ranged = [](const char* docKey, bool continued) {
    return [docKey, continued](const Json& request, Json& doc) { return RangedList(request, doc, docKey, continued); };
  };
  // An answer that does not depend on the account.
  auto fixed = [](Json data) { return [data](const Json&, Json&) { return Ok(data); }; };
  // The routes get the same mutex under which FinishedRuns and StoredLogs read their counters.
  // Routes tied to a member through AnsweredBy use this object's run state or store; the others
  // need only the request and the document.
  AddAccountRoutes(
      api, {&store_, accountId_, &mutex_, {}, {}},
      {{"POST", "player/get", AnsweredBy(this, &GameAccountApi::PlayerGet)},
       {"POST", "unit/all", listed("units", "units")},
       {"POST", "bom/all", listed("boms", "boms")},
       {"POST", "composition/list", listed("compositions", "compositions")},
       {"POST", "wallet/all", listed("wallets", "wallets")},
       {"POST", "story/list", paged("stories", "token", false)},
       {"POST", "story/list/continue", paged("stories", "token", true)},
       {"POST", "item/list", paged("items", "items", false)},
       {"POST", "item/list/continue", paged("items", "items", true)},
       {"POST", "quest/record/list", paged("quests", "items", false)},
       {"POST", "quest/record/list/continue", paged("quests", "items", true)},
       {"POST", "quest/start", AnsweredBy(this, &GameAccountApi::QuestStart)},
       {"POST", "quest/end", AnsweredBy(this, &GameAccountApi::QuestEnd)},
       {"POST", "quest/cycle_exec", AnsweredBy(this, &GameAccountApi::CycleExec)},
       {"POST", "social/rental_units", RentalUnits},
       {"POST", "skin/all", listed("skins", "skins")},
       {"POST", "limit/list/seq_start", ranged("limits", false)},
       {"POST", "limit/list/seq_continue", ranged("limits", true)},
       {"POST", "period/list/seq_start", ranged("periods", false)},
       {"POST", "period/list/seq_continue", ranged("periods", true)},
       {"POST", "prefs/list", PrefsList},
       {"POST", "prefs/set", AnsweredBy(this, &GameAccountApi::PrefsSet)},
       {"POST", "vip/zuv_premium/benefits", PremiumBenefits},
       {"POST", "gacha/list", listed("gacha_ids", "gacha_ids")},
       {"POST", "gacha/stamp_record/list", StampRecords},
       {"POST", "social/follow/list", paged("follows", "items", false)},
       {"POST", "social/follow/list/continue", paged("follows", "items", true)},
       {"POST", "social/user_text/update", AnsweredBy(this, &GameAccountApi::UserTextUpdate)},
       {"POST", "sales/sp_favor/list", listed("record_list", "special_favors")},
       // The home entry: no area is closed, the visit is only taken, the present box and the
       // follower list come from the account.
       {"POST", "maintenance/micro/check", fixed(Json{{"micro_maintenance_list", Json::array()}})},
       {"POST", "inbox/list/seq_start", MainInbox},
       {"POST", "social/follower/list", paged("followers", "items", false)},
       {"POST", "social/follower/list/continue", paged("followers", "items", true)},
       // The day-change process of the home entry: nothing to resume, no missions or flags (the
       // login bonus is stamped by the story API).
       {"POST", "payment/voucher/remainings", fixed(Json{{"voucher_list", Json::array()}})},
       {"POST", "mission/list/category", fixed(Json{{"record_list", Json::array()}, {"counter_list", Json::array()}})},
       {"POST", "reminder/flag/list", fixed(Json{{"flag_reminders", Json::array()}})},
       // The paid-coin lots ({balance, expire}) as the document keeps them.
       {"POST", "purchase/vcr/record/list", paged("vcr_records", "items", false)},
       {"POST", "purchase/vcr/record/list/continue", paged("vcr_records", "items", true)},
       // The battle-log upload is one of the endpoints sent with PUT.
       {"PUT", "battle_log/put", AnsweredBy(this, &GameAccountApi::BattleLogPut)},
       {"PUT", "player/home/visit", [](const Json&, Json&) { return OkWithoutData(); }}});
}

int GameAccountApi::FinishedRuns() const {
  std::lock_guard lock(mutex_);
  return finished_;
}

int GameAccountApi::StoredLogs() const {
  std::lock_guard lock(mutex_);
  return logs_;
}

std::optional<ApiReply> GameAccountApi::Recovered(Json& doc, std::int64_t now) {
  // The gauge recovered while nobody asked.
  std::string error;
  // Saves only when Recover reports a change, so a plain read does not write the store each time.
  // An empty result means that the caller can go on.
  if (QuestRewards::Recover(doc, now) && !store_.Save(accountId_, doc, &error))
    return BadRequest("the account cannot be saved: " + error);
  return std::nullopt;
}

ApiReply GameAccountApi::PlayerGet(const Json&, Json& doc) {
  // Recovery comes first so that the modules answered below show the gauge as it is now.
  if (auto refused = Recovered(doc, NowSeconds())) return *refused;
  // In the order the answer record declares: player, player_text, modules.
  Json data{{"player", doc.value("player", Json::object())}};
  // player_text and votes are left out when the account has none, whereas player and modules are
  // always present, as empty objects if need be.
  if (doc.contains("player_text") && doc["player_text"].is_object()) data["player_text"] = doc["player_text"];
  data["modules"] = doc.value("modules", Json::object());
  // The popular-vote round summaries, when the account has a campaign.
  if (doc.contains("votes") && doc["votes"].is_array()) data["votes"] = doc["votes"];
  return Ok(data);
}

ApiReply GameAccountApi::QuestStart(const Json& request, Json& doc) {
  const std::int64_t now = NowSeconds();
  // The gauge is brought up to date before the cost is checked, so stamina regained since the last
  // request counts towards this start.
  if (auto refused = Recovered(doc, now)) return *refused;
  if (!request.contains("quest_id") || !request["quest_id"].is_number_integer()) return BadRequest("no quest_id");
  const int quest = request["quest_id"].get<int>();
  // A quest whose stamina cost the document names ("quest_stamina": id -> cost) takes it up front.
  const Json costs = doc.value("quest_stamina", Json::object());
  // Costs are looked up by the quest id as text, so quest 101 is found under "101". A quest
  // without an entry gives null, which is no integer, and starts without a charge.
  const Json cost = costs.is_object() ? costs.value(std::to_string(quest), Json()) : Json();
  Json sync = Json::object();
  if (cost.is_number_integer() && cost.get<std::int64_t>() > 0) {
    Json* module = StaminaModuleOf(doc);
    // The amount before payment is kept here because it is needed twice: to see whether the gauge
    // was full and to work out the rest. With 25 held and a cost of 10, 15 remain.
    const std::int64_t amount =
        module != nullptr && (*module)["amount"].is_number_integer() ? (*module)["amount"].get<std::int64_t>() : 0;
    if (module == nullptr || amount < cost.get<std::int64_t>()) {
      return SealedRejection(422, "NOT_ENOUGH_COST");
    }
    // A full gauge starts recovering from now on.
    if (amount >= module->value("capacity", std::int64_t{0})) (*module)["latest_recovered_at"] = now;
    (*module)["amount"] = amount - cost.get<std::int64_t>();
    std::string error;
    // The charge is stored before the run is opened, so a failed save leaves the run state as it
    // was.
    if (!store_.Save(accountId_, doc, &error)) return BadRequest("the account cannot be saved: " + error);
    sync["module_prop"] = Json::array({Json{{"scope", PlayerScope(doc)}, {"data", {{"stamina", Json::array({*module})}}}}});
  }
  // Only one run is open at a time: a second start replaces the first, whose txid quest/end then
  // no longer accepts. The counter gives each start a new txid, beginning with "tx-1".
  openQuest_ = quest;
  openTxid_ = "tx-" + std::to_string(++runs_);
  return SealedOkWithSync(Json{{"txid", openTxid_},
                               {"prepaid_costs", Json::array()},
                               {"postpaid_costs", Json::array()},
                               {"drop_list", Json::array()},
                               {"sub_skill_list", Json::array()}},
                          sync);
}

ApiReply GameAccountApi::QuestEnd(const Json& request, Json& doc) {
  // The same end of the run just finished (a retry whose first answer was lost) gets that answer again.
  if (openTxid_.empty() && !lastEndTxid_.empty() && request.value("txid", std::string()) == lastEndTxid_) return lastEnd_;
  // The test for an empty openTxid_ matters because a request without a txid reads as empty text
  // and would otherwise match when no run is open.
  if (openTxid_.empty() || request.value("txid", std::string()) != openTxid_) return BadRequest("no such run");
  const std::string result = request.value("result", std::string());
  // Only the exact text "COMPLETE" is passed on as a win. Finish and RecordRun both work on the
  // document in memory, so the one save below stores rewards and score together.
  QuestRewards::Credit credit = QuestRewards::Finish(doc, openQuest_, result == "COMPLETE", PlayerScope(doc));
  const Json statement = request.value("statement", Json::object());
  EveryonesKillApi::RecordRun(doc, openQuest_, statement.is_object() ? statement.value("ec_score", std::int64_t{0}) : 0);
  std::string error;
  if (!store_.Save(accountId_, doc, &error)) return BadRequest("the account cannot be saved: " + error);
  const int quest = openQuest_;
  // The run is closed only after the save has succeeded. If it failed, the txid is still open and
  // the client can send the same end again.
  lastEndTxid_ = openTxid_;
  openTxid_.clear();
  ++finished_;
  // The answer is kept whole for a retry. finished_ has been raised by now, so the first run is
  // given "team-1".
  lastEnd_ = SealedOkWithSync(Json{{"quest_id", quest},
                                   {"result", result},
                                   {"postpaid_costs", Json::array()},
                                   {"report", credit.report},
                                   {"team_log_key", "team-" + std::to_string(finished_)}},
                              credit.sync);
  return lastEnd_;
}

ApiReply GameAccountApi::BattleLogPut(const Json& request, Json&) {
  if (!request.contains("log_data") || !request["log_data"].is_string()) return BadRequest("no log_data");
  // The log text is only checked for being there; the request adds one to the counter, which also
  // numbers the file name, and the document is not changed.
  ++logs_;
  return Ok(Json{{"log_file_name", "log-" + std::to_string(logs_)}});
}

// Works out several runs of a won quest at once, without opening one. The checks come before the
// first change, so a refusal leaves the account as it was. Three runs at a cost of 10 take 3
// tickets and 30 stamina and add 300 gold.
ApiReply GameAccountApi::CycleExec(const Json& request, Json& doc) {
  if (!request.contains("quest_id") || !request["quest_id"].is_number_integer()) return BadRequest("no quest_id");
  if (!request.contains("num_of_exec") || !request["num_of_exec"].is_number_integer()) return BadRequest("no num_of_exec");
  const int quest = request["quest_id"].get<int>();
  const std::int64_t runs = request["num_of_exec"].get<std::int64_t>();
  auto refuse = [](const char* reason) { return SealedRejection(422, reason); };
  if (runs < 1) return refuse("INVALID_STATEMENT");
  // The limit of 100 also keeps the products below small and makes the later cast of runs to int
  // exact.
  if (runs > 100) return refuse("TOO_LARGE_NUM_OF_CYCLE_EXEC");
  // Only a quest won before may be skipped.
  Json quests = ListOf(doc, "quests");
  Json* record = nullptr;
  for (auto& q : quests) {
    if (q.value("quest_id", 0) == quest) record = &q;
  }
  if (record == nullptr || record->value("wins", 0) < 1) return refuse("NOT_QUALIFIED");
  // One ticket a run, and the quest's stamina cost ("quest_stamina": id -> cost) a run.
  Json* tickets = WalletOf(doc, "ticket", "quest_skip");
  // A missing wallet counts as 0 tickets. As runs is at least 1, such an account is refused below,
  // so tickets is not null once the costs have been accepted.
  const std::int64_t held =
      tickets != nullptr && (*tickets)["val"].is_number_integer() ? (*tickets)["val"].get<std::int64_t>() : 0;
  const Json costs = doc.value("quest_stamina", Json::object());
  const Json cost = costs.is_object() ? costs.value(std::to_string(quest), Json()) : Json();
  const std::int64_t stamina = cost.is_number_integer() ? cost.get<std::int64_t>() * runs : 0;
  Json* module = StaminaModuleOf(doc);
  const std::int64_t amount =
      module != nullptr && (*module)["amount"].is_number_integer() ? (*module)["amount"].get<std::int64_t>() : 0;
  // Stamina is compared only when the quest costs some. A missing module counts as 0, so it is
  // refused here and the deduction below always has a module to write to.
  if (held < runs || (stamina > 0 && amount < stamina)) return refuse("NOT_ENOUGH_COST");

  (*tickets)["val"] = held - runs;
  if (stamina > 0) (*module)["amount"] = amount - stamina;
  Json* gold = WalletOf(doc, "point", "gold");
  if (gold == nullptr) {
    if (!doc.contains("wallets") || !doc["wallets"].is_array()) doc["wallets"] = Json::array();
    doc["wallets"].push_back(Json{{"category", "point"}, {"name", "gold"}, {"val", 0}, {"revision", 0}, {"created_at", 0}});
    gold = &doc["wallets"].back();
    // Adding the gold wallet can move the entries of the array, so the ticket pointer found
    // earlier may no longer hold and is looked up again.
    tickets = WalletOf(doc, "ticket", "quest_skip");
  }
  const std::int64_t goldHeld = (*gold)["val"].is_number_integer() ? (*gold)["val"].get<std::int64_t>() : 0;
  (*gold)["val"] = goldHeld + 100 * runs;
  (*record)["tries"] = record->value("tries", 0) + runs;
  (*record)["wins"] = record->value("wins", 0) + runs;
  // Writes back the copy with the raised tries and wins; without this the save below would lose
  // them.
  doc["quests"] = quests;
  std::string error;
  if (!store_.Save(accountId_, doc, &error)) return BadRequest("the account cannot be saved: " + error);

  // Built after the changes, so both wallets are sent with their new totals, while the costs list
  // carries the amounts spent.
  Json sync{{"wallet", Json::array({Json{{"scope", PlayerScope(doc)}, {"data", Json::array({*tickets, *gold})}}})}};
  Json spent = Json::array({Json{{"rid", "wallet.ticket.quest_skip"}, {"val", runs}}});
  if (stamina > 0) {
    sync["module_prop"] = Json::array({Json{{"scope", PlayerScope(doc)}, {"data", {{"stamina", Json::array({*module})}}}}});
    spent.push_back(Json{{"rid", "module.stamina.basic"}, {"val", stamina}});
  }
  // The report repeats the figures per run: 3 runs give 30 rank_exp, 60 unit_exp, 3 unit_pt and
  // 300 gold. Of these only the gold is credited here, so its factor of 100 must stay equal to the
  // one used on the wallet.
  const int n = static_cast<int>(runs);
  return SealedOkWithSync(
      Json{{"quest_id", quest},
           {"num_of_exec", n},
           {"costs", spent},
           {"report",
            {{"regular_rewards", {{"rank_exp", 10 * n}, {"unit_exp", 20 * n}, {"unit_pt", n}, {"gold", 100 * n}}},
             {"clear_rewards", Json::array()},
             {"loot_rewards", Json::array()},
             {"skip_rewards", Json::array()},
             {"sub_skill_rewards", Json::array()}}}},
      sync);
}

ApiReply GameAccountApi::PrefsSet(const Json& request, Json& doc) {
  const std::string name = request.value("prefs_name", std::string());
  // The limits here and on the payload count bytes and not characters: up to 64 for the name and
  // 65536 for the payload.
  if (name.empty() || name.size() > 64) return BadRequest("no prefs_name");
  if (!request.contains("payload") || !request["payload"].is_string()) return BadRequest("no payload");
  const std::string payload = request["payload"].get<std::string>();
  if (payload.size() > 64 * 1024) return BadRequest("the payload is too long");
  // With false as the last argument a parse error gives a discarded value and no exception, so
  // broken text is answered with a 400. Valid JSON that is not an object, such as a list, is
  // refused as well.
  const Json parsed = Json::parse(payload, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) return BadRequest("CONTENTS_JSON_PARSE_ERROR");
  if (!doc.contains("prefs") || !doc["prefs"].is_object()) doc["prefs"] = Json::object();
  // Kept as the text that was sent, so a read gives back the document as it was written.
  doc["prefs"][name] = payload;
  std::string error;
  if (!store_.Save(accountId_, doc, &error)) return BadRequest("the account cannot be saved: " + error);
  return Ok(Json{{"prefs", {{"prefs_name", name}, {"owner_domain", "player"}, {"owner_id", "@me"}, {"payload", payload}}}});
}

ApiReply GameAccountApi::UserTextUpdate(const Json& request, Json& doc) {
  const std::string key = request.value("key", std::string());
  // Only these two keys are let through, so the choice between "name" and "bio" further down needs
  // no third case.
  if (key != "player.name" && key != "player.bio") return BadRequest("unknown text key");
  if (!request.contains("text") || !request["text"].is_string()) return BadRequest("no text");
  const std::string text = request["text"].get<std::string>();
  if (text.size() > 1024) return BadRequest("the text is too long");
  // Only the name is held against the word list; a bio is limited by its length of 1024 bytes
  // alone.
  if (key == "player.name" && UserTextWords::Refuses(text)) return BadRequest("the name holds a forbidden word");
  // Both fields are created together, so after a first change to one of them the other is there as
  // empty text.
  if (!doc.contains("player_text") || !doc["player_text"].is_object()) doc["player_text"] = Json{{"name", ""}, {"bio", ""}};
  doc["player_text"][key == "player.name" ? "name" : "bio"] = text;
  std::string error;
  if (!store_.Save(accountId_, doc, &error)) return BadRequest("the account cannot be saved: " + error);
  return OkWithoutData();
}

}  // namespace devserver
