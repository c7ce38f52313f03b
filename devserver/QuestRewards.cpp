/*
 * Applies time and finished quest runs to an account document, which holds all the state; nothing
 * is kept between calls. Recover moves the stamina gauge forward by the intervals that have
 * passed. Finish updates the quest's record, pays the rewards of a win into the wallets, adds rank
 * experience and may raise the level and refill the gauge. It changes the document in place and
 * returns both a report of the rewards and the changed rows for the client.
 */
#include "devserver/QuestRewards.h"

#include <algorithm>

#include "devserver/GameAccountApi.h"
#include "devserver/StaminaApi.h"

namespace devserver {

namespace {

using Json = nlohmann::ordered_json;

// The last sample rank, 40, starts at 5 * 40 * 39 = 7800 experience with a ceiling of 50 + 2 * 39
// = 128.
constexpr int kSampleRanks = 40;

// Gives 0 for a missing field, a non-integer value or a non-object, so callers can test for a
// positive number without checking the shape first.
std::int64_t IntIn(const Json& object, const char* name) {
  return object.is_object() && object.contains(name) && object[name].is_number_integer() ? object[name].get<std::int64_t>()
                                                                                         : 0;
}

// Puts a level 1 row in place of a missing, empty or misshaped module list, so the result is never
// null. The pointer leads into doc and holds only while the containers around it keep their
// elements in place.
Json* ExperienceModuleOf(Json& doc) {
  if (!doc.contains("modules") || !doc["modules"].is_object()) doc["modules"] = Json::object();
  Json& modules = doc["modules"];
  if (!modules.contains("experience") || !modules["experience"].is_array() || modules["experience"].empty())
    modules["experience"] = Json::array({Json{{"section", "basic"}, {"exp", 0}, {"level", 1}}});
  return &modules["experience"][0];
}

// The rank an experience total reaches in the document's rank table (1 without a table).
int RankOf(const Json& doc, std::int64_t exp) {
  const Json ranks = doc.value("player_ranks", Json::array());
  int rank = 1;
  // The last row that fits wins, so the table must be in rising order: with starts 0, 10 and 30,
  // an experience of 20 gives rank 2.
  for (std::size_t i = 0; ranks.is_array() && i < ranks.size(); ++i)
    if (IntIn(ranks[i], "exp") <= exp) rank = static_cast<int>(i) + 1;
  return rank;
}

// Gives 0 when the table has no ceiling for the rank; Finish then leaves the gauge alone.
std::int64_t StaminaCapOf(const Json& doc, int rank) {
  const Json ranks = doc.value("player_ranks", Json::array());
  if (!ranks.is_array() || rank < 1 || rank > static_cast<int>(ranks.size())) return 0;
  return IntIn(ranks[static_cast<std::size_t>(rank) - 1], "stamina");
}

// Adds a row with 0 when the wallet has none. A later push_back may move the rows, so use the
// reference before the next call.
Json& WalletRow(Json& doc, const std::string& category, const std::string& name) {
  if (Json* found = WalletOf(doc, category, name)) return *found;
  if (!doc.contains("wallets") || !doc["wallets"].is_array()) doc["wallets"] = Json::array();
  doc["wallets"].push_back(Json{{"category", category}, {"name", name}, {"val", 0}});
  return doc["wallets"].back();
}

}  // namespace

Json QuestRewards::SampleRanks() {
  // Rank r starts at 5 r (r - 1) experience; its stamina ceiling is 50 + 2 (r - 1).
  Json ranks = Json::array();
  for (int r = 1; r <= kSampleRanks; ++r) ranks.push_back(Json{{"exp", 5 * r * (r - 1)}, {"stamina", 50 + 2 * (r - 1)}});
  return ranks;
}

Json QuestRewards::SampleRewards() {
  return Json::parse(R"({"1": {"rank_exp": 10, "unit_exp": 0, "gold": 100,
    "loot": [{"rid": "wallet.money.free_coin", "val": 300}],
    "first_clear": [{"rid": "wallet.money.free_coin", "val": 50}]}})");
}

bool QuestRewards::Recover(Json& doc, std::int64_t now) {
  Json* module = StaminaModuleOf(doc);
  if (module == nullptr) return false;
  const std::int64_t interval = IntIn(*module, "recover_interval");
  const std::int64_t each = IntIn(*module, "recover_val");
  const std::int64_t last = IntIn(*module, "latest_recovered_at");
  if (interval <= 0 || each <= 0 || last <= 0 || now <= last) return false;
  const std::int64_t steps = (now - last) / interval;
  if (steps == 0) return false;
  const std::int64_t amount = IntIn(*module, "amount");
  const std::int64_t capacity = IntIn(*module, "capacity");
  // The stamp moves by whole intervals only, so the remainder counts next time: 1000 to 1610 at an
  // interval of 300 gives 2 steps and a stamp of 1600. An amount above the capacity is left as it
  // is.
  if (amount < capacity) (*module)["amount"] = std::min(capacity, amount + steps * each);
  (*module)["latest_recovered_at"] = last + steps * interval;
  return true;
}

QuestRewards::Credit QuestRewards::Finish(Json& doc, int questId, bool won, const std::string& scope) {
  Credit credit;
  // A copy, which takes effect only when it is written back to doc below. Among rows with the same
  // quest id the last one is used.
  Json quests = doc.value("quests", Json::array());
  if (!quests.is_array()) quests = Json::array();
  Json* record = nullptr;
  for (auto& q : quests)
    if (IntIn(q, "quest_id") == questId) record = &q;
  if (record == nullptr) {
    quests.push_back(Json{{"quest_id", questId}, {"wins", 0}, {"tries", 0}});
    record = &quests.back();
  }
  // Must be worked out before wins goes up, or no win would count as the first.
  const bool firstClear = won && IntIn(*record, "wins") == 0;
  (*record)["tries"] = IntIn(*record, "tries") + 1;
  if (won) (*record)["wins"] = IntIn(*record, "wins") + 1;
  const Json recordRow = *record;
  doc["quests"] = quests;

  const Json all = doc.value("quest_rewards", Json::object());
  // A loss gets an empty object, so the amounts below read 0 and both order lists are empty.
  const Json rewards = won && all.is_object() ? all.value(std::to_string(questId), Json::object()) : Json::object();
  const std::int64_t rankExp = IntIn(rewards, "rank_exp");
  const std::int64_t gold = IntIn(rewards, "gold");
  credit.report = Json{
      {"regular_rewards", {{"rank_exp", rankExp}, {"unit_exp", IntIn(rewards, "unit_exp")}, {"unit_pt", 0}, {"gold", gold}}},
      {"initial_rewards", Json::array()},
      {"master_rewards", Json::array()},
      {"clear_rewards", Json::array()},
      {"loot_rewards", Json::array()},
      {"sub_skill_rewards", Json::array()}};

  // Wallets in the order first changed, each once.
  std::vector<std::pair<std::string, std::string>> changed;
  auto pay = [&](const std::string& category, const std::string& name, std::int64_t val) {
    if (val <= 0) return;
    Json& wallet = WalletRow(doc, category, name);
    wallet["val"] = IntIn(wallet, "val") + val;
    if (std::find(changed.begin(), changed.end(), std::make_pair(category, name)) == changed.end())
      changed.emplace_back(category, name);
  };
  pay("point", "gold", gold);
  auto orders = [&](const char* list, const char* reportList) {
    for (const auto& order : rewards.value(list, Json::array())) {
      std::string category;
      std::string name;
      const std::string rid = order.value("rid", std::string());
      // An order that pays nothing is kept out of the report as well.
      if (!WalletRidParts(rid, category, name) || IntIn(order, "val") <= 0) continue;
      pay(category, name, IntIn(order, "val"));
      credit.report[reportList].push_back(Json{{"rid", rid}, {"val", IntIn(order, "val")}});
    }
  };
  orders("loot", "loot_rewards");
  if (firstClear) orders("first_clear", "clear_rewards");

  Json modules = Json::object();
  if (rankExp > 0) {
    Json* experience = ExperienceModuleOf(doc);
    const int before = std::max<int>(1, static_cast<int>(IntIn(*experience, "level")));
    const std::int64_t exp = IntIn(*experience, "exp") + rankExp;
    // The level never falls, even without a rank table, where RankOf gives 1.
    const int after = std::max(before, RankOf(doc, exp));
    (*experience)["exp"] = exp;
    (*experience)["level"] = after;
    modules["experience"] = Json::array({*experience});
    Json* stamina = StaminaModuleOf(doc);
    const std::int64_t cap = StaminaCapOf(doc, after);
    // An amount already above the new ceiling is kept; a gauge of 45 out of 50 becomes 52 out of
    // 52 at rank 2.
    if (after > before && stamina != nullptr && cap > 0) {
      (*stamina)["capacity"] = cap;
      (*stamina)["amount"] = std::max(IntIn(*stamina, "amount"), cap);
      modules["stamina"] = Json::array({*stamina});
    }
  }

  Json walletRows = Json::array();
  for (const auto& [category, name] : changed) {
    // Read after all payments, so a wallet paid 300 and then 50 appears once with its final value.
    const Json& wallet = WalletRow(doc, category, name);
    walletRows.push_back(
        Json{{"category", category}, {"name", name}, {"val", wallet["val"]}, {"revision", 0}, {"created_at", 0}});
  }
  credit.sync = Json::object();
  if (!modules.empty()) credit.sync["module_prop"] = Json::array({Json{{"scope", scope}, {"data", modules}}});
  if (!walletRows.empty()) credit.sync["wallet"] = Json::array({Json{{"scope", scope}, {"data", walletRows}}});
  // Sent after a loss too, because the try has changed the record.
  credit.sync["quest_record"] = Json::array({Json{{"scope", scope}, {"data", Json::array({recordRow})}}});
  return credit;
}

}  // namespace devserver
