/*
 * Answers the two calls player/init and asset_bundle/version with sealed JSON, and builds the
 * sample account that a new store starts with. The handlers capture this, so the object must
 * outlive their last call. The bundle version and the list of askers are shared between the
 * handler and the public methods, and mutex_ guards both. The sample account is made in memory
 * from a JSON literal, larger generated lists and the sample data of the other APIs, then saved in
 * one step.
 */
#include "devserver/TitleRoad.h"

#include <tuple>

#include "devserver/BingoApi.h"
#include "devserver/BonusPassApi.h"
#include "devserver/EveryonesKillApi.h"
#include "devserver/GachaApi.h"
#include "devserver/HomeItemApi.h"
#include "devserver/InboxApi.h"
#include "devserver/MissionApi.h"
#include "devserver/PaymentApi.h"
#include "devserver/QuestPagesApi.h"
#include "devserver/QuestRewards.h"
#include "devserver/UnitGrowthApi.h"

#include <ctime>

namespace devserver {

TitleRoad::TitleRoad(ApiHost& api) {
  // The request is not looked at: each call is counted and gets the same status with the current
  // server time.
  api.Add("POST", "player/init", true, [this](const ApiCall&) {
    ++initializations_;
    nlohmann::ordered_json answer;
    answer["status"] = {{"code", 0}, {"message", "ok"}};
    answer["timesync"] = static_cast<std::int64_t>(std::time(nullptr));
    ApiReply reply;
    reply.json = answer.dump();
    reply.seal = ApiSeal::Sealed;
    return reply;
  });
  api.Add("POST", "asset_bundle/version", false, [this](const ApiCall& call) {
    // Parsing without exceptions turns a malformed body into a discarded value, which is not an
    // object, so such a request is still recorded and answered.
    const nlohmann::json request = nlohmann::json::parse(call.json, nullptr, false);
    {
      // The inner block ends this lock before BundleVersion() below takes mutex_ again; holding it
      // across that call would deadlock on a non-recursive mutex.
      std::lock_guard lock(mutex_);
      // The checks run left to right, so "cvr" is read only once it is known to exist and be a
      // string. A request without it adds an empty string, which keeps one entry per call.
      const bool named = request.is_object() && request.contains("cvr") && request["cvr"].is_string();
      askedBy_.push_back(named ? request["cvr"].get<std::string>() : std::string());
    }
    nlohmann::ordered_json answer;
    answer["status"] = {{"code", 0}, {"message", "ok"}};
    answer["timesync"] = static_cast<std::int64_t>(std::time(nullptr));
    // Read at the time of the call, so a version set while the server runs shows in the next
    // answer.
    answer["data"] = {{"version", BundleVersion()}};
    ApiReply reply;
    reply.json = answer.dump();
    reply.seal = ApiSeal::Sealed;
    return reply;
  });
}

// Can be called while requests are being served; a request sees either the old or the new version,
// not a half-written string.
void TitleRoad::SetBundleVersion(std::string version) {
  std::lock_guard lock(mutex_);
  bundleVersion_ = std::move(version);
}

// Returns a copy taken under the lock, in the order the requests were recorded. Later requests do
// not change a list already handed out.
std::vector<std::string> TitleRoad::AskedBy() const {
  std::lock_guard lock(mutex_);
  return askedBy_;
}

// Returns by value: a reference would be read after the lock is gone, while SetBundleVersion might
// be replacing the string.
std::string TitleRoad::BundleVersion() const {
  std::lock_guard lock(mutex_);
  return bundleVersion_;
}

// Parses the literal anew on each call, so the caller may change the result freely. A mistake in
// the literal throws here, as this parse has exceptions on. SeedSampleAccount relies on its shape:
// wallets and shop_products must be arrays, and modules.stamina needs a first row.
nlohmann::ordered_json TitleRoad::SampleAccount() {
  // Several parts must agree with each other. The gacha weights 1 and 9 add up to 10, which fits
  // the shown 10% and 90%. The three box_sample products cost 1 each. The keys of sale_prices
  // repeat the ids of goods that SeedSampleAccount puts in stock, so an id renamed in one place
  // must be renamed in the other.
  return nlohmann::ordered_json::parse(R"({
    "player": {"player_code": "P-SAMPLE-1", "nickname": "Sample Player", "tutorial": 9999},
    "modules": {"stamina": [{"section": "basic", "amount": 50, "capacity": 50, "max_capacity": 999, "recover_val": 1,
                             "recover_interval": 300, "latest_recovered_at": 0}],
                "experience": [{"section": "basic", "exp": 0, "level": 1}],
                "farming": [{"section": "basic", "tier": 1, "interval_min": 1, "term_min": 720, "start_at": 1700000000}]},
    "quest_stamina": {"1": 5},
    "units": [{"instance_id": 1, "card_id": 1001, "r_unit_lv": 1, "exskill_lv": 1, "gear_set": {}},
              {"instance_id": 2, "card_id": 1002, "r_unit_lv": 1, "exskill_lv": 1, "gear_set": {"A": 501}},
              {"instance_id": 3, "card_id": 1003, "r_unit_lv": 1, "exskill_lv": 1, "gear_set": {}}],
    "compositions": [{"section": "unit_deck", "no": 1, "label": "Deck 1", "slots": [], "exdata": ""},
                     {"section": "unit_deck", "no": 2, "label": "Deck 2", "slots": [], "exdata": ""}],
    "wallets": [{"category": "money", "name": "free_coin", "val": 1500},
                {"category": "money", "name": "paid_coin", "val": 0},
                {"category": "point", "name": "gold", "val": 10000},
                {"category": "unit_exp", "name": "r_all", "val": 20},
                {"category": "unit_exp", "name": "sr_all", "val": 2}],
    "prefs": {"home_favorite": "{\"fav_unit_card\":1001}"},
    "zuv_premium": {"is_obtained": false},
    "gacha_ids": ["gacha.sample.1", "gacha.normal.1"],
    "gacha_tables": {"gacha.normal.1": {"cost": {"category": "money", "name": "stone", "num": 300}, "draw": 10,
                                        "max_exec": 1,
                                        "prizes": [{"no": 1, "rid": "unit.card.10001", "weight": 1, "p": "10%"},
                                                   {"no": 2, "rid": "wallet.unit_exp.r_all", "weight": 9, "p": "90%"}]}},
    "shop_products": [{"shop_id": 102, "price": {"category": "point", "name": "gold", "num": 0},
                       "wallets": [{"category": "point", "name": "gold", "num": 1000}]},
                      {"shop_id": 9101, "price": {"category": "selectbox", "name": "box_sample", "num": 1}, "units": [1004]},
                      {"shop_id": 9102, "price": {"category": "selectbox", "name": "box_sample", "num": 1}, "boms": [20001]},
                      {"shop_id": 9103, "price": {"category": "selectbox", "name": "box_sample", "num": 1},
                       "items": [{"id": "item.mat.sample", "num": 1}]}],
    "gacha_stamp_records": [{"id": "1", "step": 1, "cell_index": 0, "in_progress": true}],
    "stories": [{"id": "story.4.1001.1", "is_already_read": false}, {"id": "story.3.900.301", "is_already_read": false}],
    "login_bonus_sheets": [{"sheet_id": 1, "progress": 0, "prev_progress": 0, "stamp_at": 0, "days": 7}],
    "login_bonus_rewards": {"1": {"1": [{"category": "coin", "name": "gold", "val": 1000}],
                                  "2": [{"category": "coin", "name": "stone", "val": 50}],
                                  "3": [{"category": "coin", "name": "gold", "val": 1000}],
                                  "4": [{"category": "coin", "name": "stone", "val": 50}],
                                  "5": [{"category": "coin", "name": "gold", "val": 1000}],
                                  "6": [{"category": "coin", "name": "stone", "val": 50}],
                                  "7": [{"category": "coin", "name": "gold", "val": 1000}]}},
    "gold_cap": 999999999,
    "sale_prices": {"item.spapp.sample": 500, "item.mat.sample": 20, "item.equip.901": 300,
                    "wallet.ticket.sale_sample": 100, "skill.attachable.501": 10, "skill.attachable.503": 30},
    "boms": [{"instance_id": 1, "card_id": 20002, "exskill_lv": 1, "passive_lv": 1, "created_at": 1700000000,
              "updated_at": 1700000000}],
    "bom_recipes": {"exskill": {"20002": {"max": 3, "levels": {"1": [{"rid": "item.mat.sample", "val": 2}],
                                                               "2": [{"rid": "item.mat.sample", "val": 4}]}}},
                    "passive": {"20002": {"max": 3, "levels": {"1": [{"rid": "item.mat.sample", "val": 3}],
                                                               "2": [{"rid": "item.mat.sample", "val": 6}]}}}},
    "ranch_rewards": {"1": {"gold": 10, "unit_exp": 100}, "2": {"gold": 20, "unit_exp": 200}, "3": {"gold": 30, "unit_exp": 300}},
    "exp_items": [{"name": "r_all", "exp": 100}, {"name": "sr_all", "exp": 1000}, {"name": "ssr_all", "exp": 10000}]
  })");
}

// Writes only when the store reports the account as Missing. With any other status it returns true
// at once and leaves the stored document and error alone, so restarting on a used store keeps the
// player's progress.
bool TitleRoad::SeedSampleAccount(AccountStore& store, std::string* error) {
  if (store.Load(SampleAccountId).status != AccountLoadStatus::Missing) return true;
  nlohmann::ordered_json account = SampleAccount();
  // 150 items: more than one page of the item list.
  nlohmann::ordered_json items = nlohmann::ordered_json::array();
  // Gives item.sample.1 to item.sample.150, one of each; the five goods added below bring the list
  // to 155 rows.
  for (int i = 1; i <= 150; ++i) items.push_back({{"id", "item.sample." + std::to_string(i)}, {"val", 1}});
  // Goods the item sale can sell (one of each tab), support-unit materials, and a select box to open.
  items.push_back({{"id", "item.spapp.sample"}, {"val", 3}});
  // The two recipes of support unit 20002 ask for 2 + 4 and 3 + 6 of this material, 15 in all, so
  // 40 covers both up to their max of 3.
  items.push_back({{"id", "item.mat.sample"}, {"val", 40}});
  items.push_back({{"id", "item.equip.901"}, {"val", 2}});
  // Sub-skills in stock for the sale's sub-skill tab.
  items.push_back({{"id", "skill.attachable.501"}, {"val", 3}});
  // The two sub-skills have different stock and prices (3 at 10, 1 at 30), so a mix-up between
  // them shows in the sum.
  items.push_back({{"id", "skill.attachable.503"}, {"val", 1}});
  // The literal has no "items" key, so this creates it. The array is copied, which means rows
  // pushed to items after this line would not reach the account.
  account["items"] = items;
  account["wallets"].push_back({{"category", "ticket"}, {"name", "sale_sample"}, {"val", 5}});
  // Two boxes against three products at 1 box each: two purchases use up the stock.
  account["wallets"].push_back({{"category", "selectbox"}, {"name", "box_sample"}, {"val", 2}});
  account["wallets"].push_back({{"category", "bingo"}, {"name", "ticket_9801"}, {"val", 20}});
  // The keys of the sample dungeons and of the dungeon-attack event.
  for (const auto& [category, name, val] :
       {std::tuple{"dungeon_key", "normal_key", 5}, std::tuple{"dungeon_key", "premium_key", 2},
        std::tuple{"quest_key", "normal", 3}, std::tuple{"quest_key", "premium", 1}})
    account["wallets"].push_back({{"category", category}, {"name", name}, {"val", val}});
  // 30 followed players: more than one page of 25.
  nlohmann::ordered_json follows = nlohmann::ordered_json::array();
  // With 25 to a page, the 30 players fill one page and leave 5 for the second.
  for (int i = 1; i <= 30; ++i) {
    // The number i also sets the name, the rank and linked_at, so each row can be told apart and
    // no two share a link time. Even numbers follow back, which makes 15 of the 30 mutual.
    const std::string code = "P-FRIEND-" + std::to_string(i);
    follows.push_back({{"text", {{"name", "Friend " + std::to_string(i)}, {"bio", ""}}},
                       {"profile",
                        {{"format_ver", 1},
                         {"player_code", code},
                         {"rank", i},
                         {"fav_unit_card", 1001},
                         {"fav_unit_skin", 0},
                         {"followers", 1},
                         {"login_at", 1700000000}}},
                       {"rental_units", {{"format_ver", 1}, {"s1", nullptr}, {"s2", nullptr}, {"s3", nullptr}}},
                       {"is_follower", i % 2 == 0},
                       {"is_following", true},
                       {"linked_at", 1700000000 + i}});
  }
  account["follows"] = follows;
  // From here on the sections come from the classes that own them, so the sample rows of a feature
  // are changed there and not in the literal.
  account["growth_tables"] = UnitGrowthApi::SampleGrowthTables();
  account["everyones_kill"] = EveryonesKillApi::SampleEvents();
  account["missions"] = MissionApi::SampleMissions();
  account["bingo"] = BingoApi::SampleBingo();
  account["bonus_pass"] = BonusPassApi::SampleBonusPass();
  account["subskill_probabilities"] = QuestPagesApi::SampleSubSkillProbabilities();
  // Appended, not assigned: the literal's four products must stay in the list beside this one.
  account["shop_products"].push_back(BonusPassApi::SampleUnlockProduct());
  account["store_products"] = PaymentApi::SampleStoreProducts();
  // Takes the current time as its base, unlike the fixed 1700000000 stamps used elsewhere in the
  // sample.
  account["presents"] = InboxApi::SamplePresents(std::time(nullptr));
  // This call and the next are handed the whole account to add to, in place of returning a
  // section, so they must come after the literal has been parsed into it.
  HomeItemApi::AddSampleRows(account, static_cast<std::int64_t>(std::time(nullptr)));
  // Paid lots about to expire: the home entry shows them once a game day.
  HomeItemApi::AddExpiringLots(account, static_cast<std::int64_t>(std::time(nullptr)));
  account["player_ranks"] = QuestRewards::SampleRanks();
  account["quest_rewards"] = QuestRewards::SampleRewards();
  // Also works on the account itself, which already holds the stamp record and gacha ids from the
  // literal.
  GachaApi::AddSampleStampCard(account);
  // The gauge starts full and recovers from the first spend on.
  account["modules"]["stamina"][0]["latest_recovered_at"] = static_cast<std::int64_t>(std::time(nullptr));
  // The only write of the function. Since the account is complete by now, the store is never
  // handed a partly built one; the result and the error text of Save go straight to the caller.
  return store.Save(SampleAccountId, account, error);
}

}  // namespace devserver
