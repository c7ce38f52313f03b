/*
 * Serves selling, the farming yield and the support unit enhancement from one account's document.
 * Each handler checks the request, changes amounts through a SideLedger, saves the document and
 * only then builds the reply. The ledger remembers which resources it touched, so the sync block
 * can be read back from the changed document. Prices, rates, caps and recipes come from the
 * document too, never from the request.
 */
#include "devserver/SideScreensApi.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "devserver/AccountRoutes.h"
#include "devserver/GameAccountApi.h"

namespace devserver {

namespace {

using Json = nlohmann::ordered_json;

// Gives nothing for a non-object, a missing field or a number that is not an integer, such as 2.0.
// Callers can thus pass in unchecked JSON and choose their own fallback.
std::optional<std::int64_t> WholeOf(const Json& object, const char* name) {
  if (!object.is_object() || !object.contains(name) || !object[name].is_number_integer()) return std::nullopt;
  return object[name].get<std::int64_t>();
}

// Replaces a missing or wrongly typed list with an empty one, so the result can be looped over or
// added to at once.
Json& ListOf(Json& doc, const char* name) {
  if (!doc.contains(name) || !doc[name].is_array()) doc[name] = Json::array();
  return doc[name];
}

// The row that holds a resource: a wallet, or an item (sub-skills in stock are items named
// "skill.attachable.<id>"); none for anything else.
Json* HeldRow(Json& doc, const std::string& rid, bool create) {
  // A wallet id splits at the first dot after the prefix: "wallet.point.gold" is category "point"
  // and name "gold", and further dots stay in the name. Items are looked up by the whole id. The
  // pointer leads into the document's own list, where a row added later may move it.
  constexpr std::string_view head = "wallet.";
  if (rid.rfind(head, 0) == 0) {
    const auto dot = rid.find('.', head.size());
    if (dot == std::string::npos) return nullptr;
    const std::string category = rid.substr(head.size(), dot - head.size());
    const std::string name = rid.substr(dot + 1);
    if (category.empty() || name.empty()) return nullptr;
    if (Json* wallet = WalletOf(doc, category, name)) return wallet;
    if (!create) return nullptr;
    ListOf(doc, "wallets").push_back(Json{{"category", category}, {"name", name}, {"val", 0}});
    return &ListOf(doc, "wallets").back();
  }
  if (rid.rfind("item.", 0) != 0 && rid.rfind("skill.attachable.", 0) != 0) return nullptr;
  for (Json& item : ListOf(doc, "items")) {
    if (item.is_object() && item.value("id", "") == rid) return &item;
  }
  if (!create) return nullptr;
  ListOf(doc, "items").push_back(Json{{"id", rid}, {"val", 0}});
  return &ListOf(doc, "items").back();
}

// A missing row and an unreadable amount both count as 0, and asking does not create a row.
std::int64_t HeldOf(Json& doc, const std::string& rid) {
  const Json* row = HeldRow(doc, rid, false);
  return row != nullptr ? WholeOf(*row, "val").value_or(0) : 0;
}

// Adds to a resource and remembers it for the sync block.
class SideLedger {
 public:
  explicit SideLedger(Json& doc) : doc_(doc) {}
  std::int64_t Add(const std::string& rid, std::int64_t amount) {
    // The row is used without a null check, so `rid` must have a form HeldRow accepts. A negative
    // amount takes away; whether enough is held must be settled by the caller beforehand.
    Json* row = HeldRow(doc_, rid, true);
    const std::int64_t after = WholeOf(*row, "val").value_or(0) + amount;
    (*row)["val"] = after;
    // A set, so a resource changed more than once is still sent once.
    changed_.insert(rid);
    return after;
  }
  // Call this after the last Add: it sends the amounts the document holds now, not the changes.
  // Wallets and items go out in separate blocks, and an empty one is left out.
  void AddSync(Json& sync, const std::string& scope) {
    Json wallets = Json::array();
    Json items = Json::array();
    for (const std::string& rid : changed_) {
      const Json* row = HeldRow(doc_, rid, false);
      if (row == nullptr) continue;
      if (rid.rfind("wallet.", 0) == 0) {
        wallets.push_back(Json{{"category", (*row)["category"]},
                               {"name", (*row)["name"]},
                               {"val", (*row)["val"]},
                               {"revision", 0},
                               {"created_at", 0}});
      } else {
        items.push_back(Json{{"id", rid}, {"val", (*row)["val"]}});
      }
    }
    if (!wallets.empty()) sync["wallet"] = Json::array({Json{{"scope", scope}, {"data", wallets}}});
    if (!items.empty()) sync["item"] = Json::array({Json{{"scope", scope}, {"data", items}}});
  }

 private:
  Json& doc_;
  std::set<std::string> changed_;
};

constexpr const char* GoldRid = "wallet.point.gold";

// Gold after adding `amount`, stopped at the document's cap.
std::int64_t CappedGold(const Json& doc, std::int64_t held, std::int64_t amount) {
  const std::int64_t cap = WholeOf(doc, "gold_cap").value_or(std::numeric_limits<std::int32_t>::max());
  // Gold already at or above the cap is kept, so a cap below the held amount takes nothing away.
  if (held >= cap) return held;
  // Comparing with the room left avoids an overflowing sum. With a cap of 1000 and 900 held, 250
  // is more than the 100 left, so the result is 1000.
  return amount > cap - held ? cap : held + amount;
}

// Returns the first farming module of the section, as a pointer into the document so that its
// start time can be changed in place.
Json* FarmingModuleOf(Json& doc, const std::string& section) {
  if (!doc.contains("modules") || !doc["modules"].is_object()) return nullptr;
  Json& modules = doc["modules"];
  if (!modules.contains("farming") || !modules["farming"].is_array()) return nullptr;
  for (Json& module : modules["farming"]) {
    if (module.is_object() && module.value("section", std::string()) == section) return &module;
  }
  return nullptr;
}

}  // namespace

SideScreensApi::SideScreensApi(ApiHost& api, AccountStore& store, std::string accountId, Clock clock)
    : store_(store), accountId_(std::move(accountId)), clock_(std::move(clock)) {
  // Without a clock from the caller, the time is the system's in whole seconds since the epoch,
  // the unit that start_at is counted in.
  if (!clock_) {
    clock_ = [] {
      return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    };
  }
  // Both enhancement routes share EnhanceBom; the flag picks the level field and the recipe table.
  AddAccountRoutes(api, {&store_, accountId_, &mutex_, {}, {}},
                   {{"POST", "sales/sell/item", AnsweredBy(this, &SideScreensApi::Sell)},
                    {"POST", "farming/yield", AnsweredBy(this, &SideScreensApi::Yield)},
                    {"POST", "bom/enhancement", [this](const Json& r, Json& d) { return EnhanceBom(r, d, false); }},
                    {"POST", "bom/enhancement/passive", [this](const Json& r, Json& d) { return EnhanceBom(r, d, true); }}});
}

// Runs in two passes: every order is checked and priced first, and only when all of them hold are
// the amounts taken. One bad order therefore sells nothing.
ApiReply SideScreensApi::Sell(const Json& request, Json& doc) {
  if (!request.contains("sell_orders") || !request["sell_orders"].is_array() || request["sell_orders"].empty()) {
    return SealedBadRequest("sell_orders must be a list of orders");
  }
  const Json prices = doc.value("sale_prices", Json::object());
  std::int64_t total = 0;
  std::vector<std::pair<std::string, std::int64_t>> orders;
  std::set<std::string> named;
  for (const Json& order : request["sell_orders"]) {
    const std::string rid = order.is_object() ? order.value("resource_id", std::string()) : std::string();
    const std::optional<std::int64_t> amount = WholeOf(order, "amount");
    if (rid.empty() || !amount || *amount < 1 || *amount > std::numeric_limits<std::int32_t>::max()) {
      return SealedBadRequest("every order needs a resource_id and an amount above 0");
    }
    // Each order is checked against the full held amount, so a repeated resource would slip
    // through: two orders of 6 out of 10 would each pass and leave -2.
    if (!named.insert(rid).second) return SealedBadRequest(rid + " is ordered twice");
    const std::optional<std::int64_t> price = prices.is_object() ? WholeOf(prices, rid.c_str()) : std::nullopt;
    // A resource without a listed price cannot be sold, while a price of 0 is accepted and earns
    // nothing.
    if (!price || *price < 0 || *price > std::numeric_limits<std::int32_t>::max()) {
      return SealedBadRequest(rid + " cannot be sold");
    }
    if (HeldRow(doc, rid, false) == nullptr || HeldOf(doc, rid) < *amount) return SealedBadRequest("not enough " + rid);
    // Both factors fit 31 bits; the sum stops at the largest long.
    const std::int64_t worth = *price * *amount;
    total =
        total > std::numeric_limits<std::int64_t>::max() - worth ? std::numeric_limits<std::int64_t>::max() : total + worth;
    orders.emplace_back(rid, *amount);
  }
  SideLedger ledger(doc);
  for (const auto& [rid, amount] : orders) ledger.Add(rid, -amount);
  // Read after the orders are taken out, so the cap is applied to what is held at that point.
  const std::int64_t gold = HeldOf(doc, GoldRid);
  // Add expects a change, so the held gold is subtracted from the capped total. Gold is named in
  // the sync even when the cap leaves a change of 0.
  ledger.Add(GoldRid, CappedGold(doc, gold, total) - gold);
  std::string error;
  if (!store_.Save(accountId_, doc, &error)) return SealedBadRequest("the account cannot be saved: " + error);
  Json sync = Json::object();
  ledger.AddSync(sync, PlayerScope(doc));
  return SealedOkWithSync(Json::object(), sync);
}

ApiReply SideScreensApi::Yield(const Json& request, Json& doc) {
  const std::string section = request.is_object() ? request.value("section", std::string("basic")) : std::string();
  Json* module = FarmingModuleOf(doc, section);
  if (module == nullptr) return SealedBadRequest("the account has no farming module " + section);
  const std::int64_t now = clock_();
  // A missing start counts as now and a future one is pulled back to now; both yield 0 minutes.
  const std::int64_t startAt = std::clamp<std::int64_t>(WholeOf(*module, "start_at").value_or(now), 0, now);
  // The term limits the paid time. If 7250 seconds have passed, that is 120 whole minutes, cut to
  // 60 when term_min is 60; a missing or negative term pays nothing.
  const std::int64_t term = std::max<std::int64_t>(0, WholeOf(*module, "term_min").value_or(0));
  // Our own clock and cap, whatever the client reports.
  const std::int64_t minutes = std::clamp<std::int64_t>(
      (now - startAt) / 60, 0, std::min<std::int64_t>(term, std::numeric_limits<std::int32_t>::max()));
  // The reward table is keyed by the tier as text. A tier without an entry has no rates, so it
  // yields nothing and is not an error.
  const std::string tier = std::to_string(WholeOf(*module, "tier").value_or(0));
  const Json rewards = doc.value("ranch_rewards", Json::object());
  const Json rates = rewards.is_object() ? rewards.value(tier, Json::object()) : Json::object();
  // Rates in 31 bits and minutes well below: the products fit.
  const auto rate = [&](const char* name) {
    return std::clamp<std::int64_t>(WholeOf(rates, name).value_or(0), 0, std::numeric_limits<std::int32_t>::max());
  };
  const std::int64_t gold = rate("gold") * minutes;
  // Not const, since the item loop below uses it up.
  std::int64_t exp = rate("unit_exp") * minutes;

  SideLedger ledger(doc);
  Json granted = Json::array();
  const std::int64_t heldGold = HeldOf(doc, GoldRid);
  if (gold > 0) {
    // "inc" is the full yield and "over" the part the cap kept out. With a cap of 1000, 900 held
    // and a yield of 250, `after` is 1000, inc 250 and over 150.
    const std::int64_t after = ledger.Add(GoldRid, CappedGold(doc, heldGold, gold) - heldGold);
    granted.push_back(
        Json{{"rid", GoldRid}, {"val", after}, {"inc", gold}, {"inbox", 0}, {"over", gold - (after - heldGold)}});
  }
  std::vector<std::pair<std::string, std::int64_t>> expItems;
  for (const Json& item : doc.value("exp_items", Json::array())) {
    const std::optional<std::int64_t> each = WholeOf(item, "exp");
    // The value must be above 0 because the loop below divides by it.
    if (item.is_object() && item.contains("name") && each && *each > 0) expItems.emplace_back(item.value("name", ""), *each);
  }
  // Largest first, so the experience is paid out in few items. Among equal values the document's
  // order holds, and the first one takes all that fits.
  std::stable_sort(expItems.begin(), expItems.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  for (const auto& [name, each] : expItems) {
    // With 2350 experience and items worth 1000 and 100, this gives 2 and 3 items; the last 50 are
    // too small for an item and are not granted.
    const std::int64_t count = exp / each;
    exp %= each;
    if (count <= 0) continue;
    const std::string rid = "wallet.unit_exp." + name;
    const std::int64_t after = ledger.Add(rid, count);
    granted.push_back(Json{{"rid", rid}, {"val", after}, {"inc", count}, {"inbox", 0}, {"over", 0}});
  }
  (*module)["start_at"] = now;
  std::string error;
  if (!store_.Save(accountId_, doc, &error)) return SealedBadRequest("the account cannot be saved: " + error);
  const std::string scope = PlayerScope(doc);
  Json sync{{"module_prop", Json::array({Json{{"scope", scope}, {"data", {{"farming", Json::array({*module})}}}}})}};
  ledger.AddSync(sync, scope);
  return SealedOkWithSync(Json{{"rewards", granted}}, sync);
}

ApiReply SideScreensApi::EnhanceBom(const Json& request, Json& doc, bool passive) {
  const std::optional<std::int64_t> instance = WholeOf(request, "instance_id");
  if (!instance) return SealedBadRequest("instance_id must be a whole number");
  Json* bom = nullptr;
  for (Json& row : ListOf(doc, "boms")) {
    // A row without an instance id compares as empty and cannot match. The loop runs to the end,
    // so the last of several equal ids would be taken.
    if (row.is_object() && WholeOf(row, "instance_id") == instance) bom = &row;
  }
  if (bom == nullptr) return SealedRejection(404, "NOT_FOUND");
  const char* levelKey = passive ? "passive_lv" : "exskill_lv";
  // A row that has no level yet counts as level 1.
  const std::int64_t level = WholeOf(*bom, levelKey).value_or(1);
  const Json recipes = doc.value("bom_recipes", Json::object());
  const Json kind = recipes.is_object() ? recipes.value(passive ? "passive" : "exskill", Json::object()) : Json::object();
  const std::string card = std::to_string(WholeOf(*bom, "card_id").value_or(0));
  const Json recipe = kind.is_object() ? kind.value(card, Json::object()) : Json::object();
  // Without a recipe or a max, the fallback is the level itself, so the card is refused here as
  // fully enhanced. Past this line the recipe is known to be an object.
  if (level >= WholeOf(recipe, "max").value_or(level)) return SealedRejection(422, "ALREADY_MAX_LEVEL");
  const Json levels = recipe.value("levels", Json::object());
  // Costs are keyed by the level being left: the entry "3" pays for the step from 3 to 4.
  const Json cost = levels.is_object() ? levels.value(std::to_string(level), Json()) : Json();
  if (!cost.is_array() || cost.empty()) return SealedRejection(422, "HAS_INVALID_MATERIAL");
  for (const Json& material : cost) {
    const std::string rid = material.is_object() ? material.value("rid", std::string()) : std::string();
    const std::optional<std::int64_t> val = WholeOf(material, "val");
    if (rid.empty() || !val || *val <= 0) return SealedRejection(422, "HAS_INVALID_MATERIAL");
    // The whole cost list is checked before the ledger takes anything, so a refusal leaves the
    // held amounts alone.
    if (HeldOf(doc, rid) < *val) return SealedRejection(422, "NOT_ENOUGH_MATERIAL");
  }
  SideLedger ledger(doc);
  // The plain reads rely on the loop above, which has made sure that each rid is a string and each
  // val a whole number above 0.
  for (const Json& material : cost) ledger.Add(material["rid"].get<std::string>(), -material["val"].get<std::int64_t>());
  (*bom)[levelKey] = level + 1;
  (*bom)["updated_at"] = clock_();
  std::string error;
  if (!store_.Save(accountId_, doc, &error)) return SealedBadRequest("the account cannot be saved: " + error);
  const std::string scope = PlayerScope(doc);
  // The row is copied after its level and time were set, so the client gets the new state.
  Json sync{{"bom", Json::array({Json{{"scope", scope}, {"data", Json::array({*bom})}}})}};
  ledger.AddSync(sync, scope);
  // The two routes answer in different shapes: "bom" alone for the passive, "boms" with a cost for
  // the other. Only the first material is named as the cost, and the list was checked above not to
  // be empty.
  Json data = passive ? Json{{"bom", *bom}} : Json{{"boms", *bom}, {"cost", cost.front()}};
  return SealedOkWithSync(data, sync);
}

}  // namespace devserver
