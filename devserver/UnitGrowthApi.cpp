/*
 * Answers requests that raise a unit's experience, skill levels and awakening, or choose its
 * equipped skill. Every route runs through OnUnit, which finds the unit, hands it with a
 * GrowthPurse to one edit function, then saves the document and builds the reply. An edit returns
 * a reply to refuse, or nullopt after changing the unit in place. Prices and limits come from
 * "growth_tables" in the same account document. Edits check the whole price before taking any of
 * it, and the purse remembers what was spent for the sync block.
 */
#include "devserver/UnitGrowthApi.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "devserver/GameAccountApi.h"

namespace devserver {

namespace {

using Json = nlohmann::ordered_json;

// The body is dumped as plain JSON and only marked as Sealed here.
ApiReply Sealed(int status, const Json& body) { return ApiReply{status, body.dump(), ApiSeal::Sealed, {}}; }

std::int64_t Now() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// False for a missing key, a value that is not an object, a fraction such as 3.0 or a text such as
// "3". The contains test must come first, since reading a missing key of a const object is not
// allowed.
bool IsInt(const Json& object, const char* name) { return object.contains(name) && object[name].is_number_integer(); }

// A value of the wrong type is treated like a missing one, so callers cannot tell the two apart.
std::int64_t IntOr(const Json& object, const char* name, std::int64_t fallback) {
  return object.is_object() && IsInt(object, name) ? object[name].get<std::int64_t>() : fallback;
}

// Can change the document even when the caller only reads: a missing list is added, and a value
// that is not an array is replaced by an empty one.
Json& ListIn(Json& doc, const char* name) {
  if (!doc.contains(name) || !doc[name].is_array()) doc[name] = Json::array();
  return doc[name];
}

const Json& Tables(const Json& doc) {
  // Static, because the function returns a reference that has to outlive the call.
  static const Json empty = Json::object();
  return doc.contains("growth_tables") && doc["growth_tables"].is_object() ? doc["growth_tables"] : empty;
}

// Gives a null value for a missing table, so callers must test is_object or is_array before they
// index it.
const Json& Table(const Json& doc, const char* name) {
  static const Json none;
  const Json& tables = Tables(doc);
  return tables.contains(name) ? tables[name] : none;
}

// Returns a pointer into the document, so edits through it are what gets saved. The first match
// wins, and null means no such unit.
Json* UnitOf(Json& doc, std::int64_t invId) {
  for (Json& unit : ListIn(doc, "units")) {
    if (unit.is_object() && IntOr(unit, "instance_id", 0) == invId) return &unit;
  }
  return nullptr;
}

}  // namespace

// A resource held by the account: "wallet.<category>.<name>" or an item id.
class GrowthPurse {
 public:
  // Works on the caller's document, not on a copy, so a Take shows in it at once.
  explicit GrowthPurse(Json& doc) : doc_(doc) {}

  // Adds no row. The result is 0 for an id that is neither a full wallet id nor starts with
  // "item.", so any positive price in such an id is refused as too high.
  std::int64_t Held(const std::string& rid) {
    Json* row = Row(rid, false);
    return row != nullptr ? IntOr(*row, "val", 0) : 0;
  }
  // Does not check the balance: taking 8 from 5 would leave -3. Callers compare with Held first.
  // An id that Row cannot place is ignored and not reported.
  void Take(const std::string& rid, std::int64_t count) {
    Json* row = Row(rid, true);
    if (row == nullptr) return;
    (*row)["val"] = IntOr(*row, "val", 0) - count;
    // A set, so a resource taken twice still yields a single sync row.
    changed_.insert(rid);
  }
  // The sync rows of what changed.
  void AddSync(Json& sync, const std::string& scope) {
    // Balances are read now, not at the time of the Take, so this has to run after the last one.
    Json wallets = Json::array();
    Json items = Json::array();
    for (const std::string& rid : changed_) {
      std::string category, name;
      if (WalletParts(rid, category, name)) {
        wallets.push_back(
            Json{{"category", category}, {"name", name}, {"val", Held(rid)}, {"revision", 0}, {"created_at", 0}});
      } else {
        items.push_back(Json{{"id", rid}, {"val", Held(rid)}});
      }
    }
    // A list with no changes is left out of the sync block altogether.
    if (!wallets.empty()) sync["wallet"] = Json::array({Json{{"scope", scope}, {"data", wallets}}});
    if (!items.empty()) sync["item"] = Json::array({Json{{"scope", scope}, {"data", items}}});
  }

  // "wallet.point.gold" gives "point" and "gold". The split is at the first dot after the prefix,
  // so later dots stay in the name. "wallet.gold" and "wallet.point." return false; the two
  // outputs may have been written by then and count only when the result is true.
  static bool WalletParts(const std::string& rid, std::string& category, std::string& name) {
    constexpr std::string_view head = "wallet.";
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    if (rid.rfind(head, 0) != 0) return false;
    const auto dot = rid.find('.', head.size());
    if (dot == std::string::npos) return false;
    category = rid.substr(head.size(), dot - head.size());
    name = rid.substr(dot + 1);
    return !category.empty() && !name.empty();
  }

 private:
  // Finds the row of a wallet or item; with create set, a missing one is appended with "val" 0.
  // The pointer holds only until a row is added to the same list, which is why each call looks the
  // row up again.
  Json* Row(const std::string& rid, bool create) {
    std::string category, name;
    if (WalletParts(rid, category, name)) {
      for (Json& w : ListIn(doc_, "wallets")) {
        if (w.is_object() && w.value("category", "") == category && w.value("name", "") == name) return &w;
      }
      if (!create) return nullptr;
      ListIn(doc_, "wallets").push_back(Json{{"category", category}, {"name", name}, {"val", 0}});
      return &ListIn(doc_, "wallets").back();
    }
    // Ids of any other form have no list here, so they give null even with create set.
    if (rid.rfind("item.", 0) != 0) return nullptr;
    for (Json& item : ListIn(doc_, "items")) {
      if (item.is_object() && item.value("id", "") == rid) return &item;
    }
    if (!create) return nullptr;
    ListIn(doc_, "items").push_back(Json{{"id", rid}, {"val", 0}});
    return &ListIn(doc_, "items").back();
  }

  Json& doc_;
  // Ids rather than row pointers, since appending a row can move the others.
  std::set<std::string> changed_;
};

namespace {

// A unit as the client reads it: the gear set it cannot do without, a fresh update time.
Json Stamped(Json& unit) {
  // The unit itself is changed, so the save and the sync block carry these values too. Callers
  // that ignore the returned copy call this for that effect alone.
  if (!unit.contains("gear_set") || !unit["gear_set"].is_object()) unit["gear_set"] = Json::object();
  unit["updated_at"] = Now();
  return unit;
}

// Null for any other slot, including the 0 that IntOr gives for a missing "slot_no".
const char* ExSkillField(std::int64_t slot) {
  switch (slot) {
    case 1: return "exskill_lv";
    case 2: return "exskill_lv_2";
    case 3: return "exskill_lv_3";
    default: return nullptr;
  }
}

// The level of `exp` in the cumulative table (level 1 at index 0).
std::int64_t LevelOf(const Json& table, std::int64_t exp) {
  // With a table of 0, 100, 300, 600, exp 250 gives level 2 and exp 300 gives level 3. Without a
  // table the level stays 1.
  std::int64_t level = 1;
  if (!table.is_array()) return level;
  // Runs to the end, so the last entry not above exp decides; this relies on rising entries.
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (table[i].is_number_integer() && table[i].get<std::int64_t>() <= exp) level = static_cast<std::int64_t>(i) + 1;
  }
  return level;
}

// One checked part of a price, kept until the whole price is known to be payable.
struct Cost {
  std::string rid;
  std::int64_t count = 0;
};

// Turns materials into experience at the rates of "unit_exp" and charges gold for it. With the
// sample tables, 3 of "wallet.unit_exp.r_all" give 300 exp and cost 300 gold, which takes a new
// unit to level 3.
std::optional<ApiReply> GrowthEnhance(const Json& request, Json& doc, Json& unit, const std::string&, GrowthPurse& purse,
                                      Json& data) {
  if (!request.contains("materials") || !request["materials"].is_array() || request["materials"].empty()) {
    return SealedBadRequest("materials must be a non-empty list");
  }
  const Json& expOf = Table(doc, "unit_exp");
  std::int64_t exp = 0;
  std::vector<Cost> costs;
  // A material may be listed once only. Each amount is compared with the full balance, so two
  // entries of one resource could each pass and together exceed it.
  std::set<std::string> seen;
  for (const Json& m : request["materials"]) {
    if (!m.is_object() || !m.contains("rid") || !m["rid"].is_string() || !IsInt(m, "val")) {
      return SealedBadRequest("a material needs rid and val");
    }
    const std::string rid = m["rid"].get<std::string>();
    const std::int64_t val = m["val"].get<std::int64_t>();
    std::string category, name;
    // WalletParts has to run first because it fills the name used by the later tests; the insert
    // comes last, so only valid ids are recorded.
    if (!GrowthPurse::WalletParts(rid, category, name) || category != "unit_exp" || !expOf.is_object() ||
        !IsInt(expOf, name.c_str()) || !seen.insert(rid).second) {
      return SealedRejection(422, "HAS_INVALID_MATERIAL");
    }
    // A negative amount would pass the balance check below and then add to the balance when taken.
    if (val <= 0 || val > std::numeric_limits<std::int32_t>::max())
      return SealedRejection(422, "HAS_CANT_CONSUMABLE_MATERIAL");
    if (purse.Held(rid) < val) return SealedRejection(422, "NOT_ENOUGH_MATERIAL");
    exp += expOf[name].get<std::int64_t>() * val;
    costs.push_back({rid, val});
  }
  // Charged on the full exp, before the total is capped below.
  const std::int64_t gold = exp * IntOr(Tables(doc), "gold_per_exp", 0);
  if (purse.Held("wallet.point.gold") < gold) return SealedRejection(422, "NOT_ENOUGH_MATERIAL");
  for (const Cost& c : costs) purse.Take(c.rid, c.count);
  // Skipped at 0 so that no gold row is created or reported for nothing.
  if (gold > 0) purse.Take("wallet.point.gold", gold);
  const Json& table = Table(doc, "exp_table");
  std::int64_t total = IntOr(unit, "t_exp", 0) + exp;
  // The last entry is the highest total allowed. In the sample table it is 177000, so 176900 + 300
  // is stored as 177000, level 60.
  if (table.is_array() && !table.empty() && table.back().is_number_integer()) {
    total = std::min(total, table.back().get<std::int64_t>());
  }
  total = std::min<std::int64_t>(total, std::numeric_limits<std::int32_t>::max());
  unit["t_exp"] = total;
  unit["r_unit_lv"] = LevelOf(table, total);
  data = Json{{"unit", Stamped(unit)}, {"cost", {{"rid", "wallet.point.gold"}, {"val", gold}}}};
  return std::nullopt;
}

// Raises one skill by one level. The recipe list of a card and slot holds at index 0 the price
// from level 1 to 2, so a list of n entries allows level n + 1.
std::optional<ApiReply> GrowthEnhanceExSkill(const Json& request, Json& doc, Json& unit, const std::string& cardKey,
                                             GrowthPurse& purse, Json& data) {
  const std::int64_t slot = IntOr(request, "slot_no", 0);
  const char* field = ExSkillField(slot);
  if (field == nullptr) return SealedBadRequest("slot_no must be 1 to 3");
  const Json& byCard = Table(doc, "exskill_recipes");
  // The two branches differ in kind, so the result is a temporary copy; binding it to a const
  // reference keeps it alive to the end of the function.
  const Json& levels = byCard.is_object() && byCard.contains(cardKey) && byCard[cardKey].is_object() &&
                               byCard[cardKey].contains(std::to_string(slot))
                           ? byCard[cardKey][std::to_string(slot)]
                           : Json();
  if (!levels.is_array()) return SealedRejection(422, "HAS_INVALID_MATERIAL");
  // A unit without the field is at level 1. The lower bound also keeps the index below from going
  // under 0.
  const std::int64_t level = std::max<std::int64_t>(IntOr(unit, field, 1), 1);
  if (level > static_cast<std::int64_t>(levels.size())) return SealedRejection(422, "ALREADY_MAX_LEVEL");
  const Json& set = levels[static_cast<std::size_t>(level - 1)];
  if (!set.is_array()) return SealedRejection(422, "HAS_INVALID_MATERIAL");
  std::vector<Cost> costs;
  for (const Json& c : set) {
    if (!c.is_object() || !c.contains("rid") || !c["rid"].is_string() || IntOr(c, "count", 0) <= 0) {
      return SealedRejection(422, "HAS_INVALID_MATERIAL");
    }
    costs.push_back({c["rid"].get<std::string>(), c["count"].get<std::int64_t>()});
    if (purse.Held(costs.back().rid) < costs.back().count) return SealedRejection(422, "NOT_ENOUGH_MATERIAL");
  }
  // Reached only when every entry has passed, so a refusal halfway through the list has taken
  // nothing.
  for (const Cost& c : costs) purse.Take(c.rid, c.count);
  unit[field] = level + 1;
  data = Json{{"unit", Stamped(unit)}};
  return std::nullopt;
}

// An empty "skills" list resets the awakening for a fee; any other list adds its slots to those
// already awakened.
std::optional<ApiReply> GrowthAwaken(const Json& request, Json& doc, Json& unit, const std::string& cardKey,
                                     GrowthPurse& purse, Json& data) {
  if (!request.contains("skills") || !request["skills"].is_array()) return SealedBadRequest("skills must be a list");
  // The index operator adds a null entry when "upa" is missing, which the next test turns into a
  // full object.
  Json& upa = unit["upa"];
  if (!upa.is_object()) upa = Json{{"all_pt", 0}, {"used_pt", 0}, {"skills", Json::array()}};
  if (!upa.contains("skills") || !upa["skills"].is_array()) upa["skills"] = Json::array();
  std::vector<std::int64_t> awakened;
  for (const Json& s : upa["skills"]) {
    if (s.is_number_integer()) awakened.push_back(s.get<std::int64_t>());
  }
  if (request["skills"].empty()) {
    if (awakened.empty()) return SealedRejection(422, "ALREADY_EMPTY_SLOT");
    const std::int64_t fee = IntOr(Tables(doc), "awake_reset_gold", 500);
    if (purse.Held("wallet.point.gold") < fee) return SealedRejection(422, "NOT_ENOUGH_WALLET_FOR_RESET");
    purse.Take("wallet.point.gold", fee);
    // "all_pt" stays as it is, so the points become free to spend again.
    upa["skills"] = Json::array();
    upa["used_pt"] = 0;
  } else {
    const Json& byCard = Table(doc, "awakening_costs");
    const Json& costs = byCard.is_object() && byCard.contains(cardKey) ? byCard[cardKey] : Json();
    // Slots 1 to 5 index this list, so a shorter one cannot be used.
    if (!costs.is_array() || costs.size() < 5) return SealedRejection(422, "HAS_INVALID_SKILL_ID");
    for (const Json& s : request["skills"]) {
      if (!s.is_number_integer()) return SealedBadRequest("a skill slot is not an integer");
      const std::int64_t slot = s.get<std::int64_t>();
      if (slot < 1 || slot > 5) return SealedRejection(422, "HAS_INVALID_SLOT");
      // Slots that are already awakened or repeated in the request are skipped, so none is counted
      // twice.
      if (std::find(awakened.begin(), awakened.end(), slot) == awakened.end()) awakened.push_back(slot);
    }
    // Summed afresh over old and new slots, not added to the stored figure. With costs 1, 2, 2, 3,
    // 3, slot 1 awakened and slots 2 and 4 requested, it is 1 + 2 + 3 = 6, and "all_pt" must be at
    // least 6.
    std::int64_t used = 0;
    for (std::int64_t slot : awakened) {
      const Json& cost = costs[static_cast<std::size_t>(slot - 1)];
      used += cost.is_number_integer() ? cost.get<std::int64_t>() : 0;
    }
    if (used > IntOr(upa, "all_pt", 0)) return SealedRejection(422, "NOT_ENOUGH_SKILL_POINT");
    upa["skills"] = awakened;
    upa["used_pt"] = used;
  }
  data = Json{{"_z0", 0}};
  Stamped(unit);
  return std::nullopt;
}

// Buys exactly one point per request, at the price of the named shop.
std::optional<ApiReply> GrowthExchangeAwakePoint(const Json& request, Json& doc, Json& unit, const std::string&,
                                                 GrowthPurse& purse, Json& data) {
  const std::string shopKey = std::to_string(IntOr(request, "shop_id", 0));
  const Json& shops = Table(doc, "awake_point_shops");
  if (!shops.is_object() || !shops.contains(shopKey) || !shops[shopKey].is_object())
    return SealedRejection(422, "INVALID_TARGET");
  const Json& shop = shops[shopKey];
  const std::string rid = shop.value("rid", std::string());
  const std::int64_t price = IntOr(shop, "price", 0);
  if (rid.empty() || price < 0) return SealedRejection(422, "INVALID_TARGET");
  Json& upa = unit["upa"];
  if (!upa.is_object()) upa = Json{{"all_pt", 0}, {"used_pt", 0}, {"skills", Json::array()}};
  // The limit applies to all points ever gained, spent ones included, since "used_pt" is kept
  // apart.
  if (IntOr(upa, "all_pt", 0) >= UnitGrowthApi::MaxAwakePoints) return SealedRejection(422, "TARGET_IS_REACHED_LIMIT");
  if (purse.Held(rid) < price) return SealedRejection(422, "NOT_ENOUGH_CURRENCY");
  if (price > 0) purse.Take(rid, price);
  upa["all_pt"] = IntOr(upa, "all_pt", 0) + 1;
  data = Json{{"_z0", 0}};
  Stamped(unit);
  return std::nullopt;
}

// Costs nothing and fills no data, which is why its route is registered with answersData false.
std::optional<ApiReply> GrowthEquipExSkill(const Json& request, Json&, Json& unit, const std::string&, GrowthPurse&, Json&) {
  const std::int64_t slot = IntOr(request, "slot_no", 0);
  const std::string mode = request.value("mode", std::string());
  if (mode != "primary" && mode != "rental") return SealedBadRequest("mode must be primary or rental");
  const std::int64_t flags = IntOr(unit, "flags", 0);
  // Slot 1 is open to every unit; bit 1 of "flags" opens slot 2 and bit 2 opens slot 3,
  // independently. Flags of 2 therefore open slot 3 but not slot 2.
  const bool unlocked = slot == 1 || (slot == 2 && (flags & 1) != 0) || (slot == 3 && (flags & 2) != 0);
  if (!unlocked) return SealedRejection(422, "INVALID_SKILL_SLOT");
  unit[mode == "primary" ? "primary_exskill" : "rental_exskill"] = slot;
  Stamped(unit);
  return std::nullopt;
}

}  // namespace

UnitGrowthApi::UnitGrowthApi(ApiHost& api, AccountStore& store, std::string accountId)
    : store_(store), accountId_(std::move(accountId)) {
  // The handlers made by OnUnit capture this object, so it must outlive the routes. They are given
  // the same mutex that Edits locks.
  AddAccountRoutes(api, {&store_, accountId_, &mutex_, {}, {}},
                   {{"POST", "unit/enhancement", OnUnit(GrowthEnhance, true)},
                    {"POST", "unit/enhancement/exskill", OnUnit(GrowthEnhanceExSkill, true)},
                    {"POST", "unit/awakening", OnUnit(GrowthAwaken, true)},
                    {"POST", "sales/exchange/unit_awaking_pt", OnUnit(GrowthExchangeAwakePoint, true)},
                    {"POST", "unit/exskill/equip", OnUnit(GrowthEquipExSkill, false)}});
}

int UnitGrowthApi::Edits() const {
  std::lock_guard lock(mutex_);
  return edits_;
}

// Wraps an edit in the steps shared by all routes: check the id, find the unit, run the edit,
// save, answer.
AccountHandler UnitGrowthApi::OnUnit(UnitEdit edit, bool answersData) {
  return [this, edit, answersData](const Json& request, Json& doc) -> ApiReply {
    // The stored document changes only by the save below.
    if (!IsInt(request, "instance_id")) return SealedBadRequest("instance_id must be an integer");
    const std::int64_t invId = request["instance_id"].get<std::int64_t>();
    Json* unit = UnitOf(doc, invId);
    if (unit == nullptr) return SealedNotFound("NOT_FOUND");
    const std::string cardKey = std::to_string(IntOr(*unit, "card_id", 0));
    GrowthPurse purse(doc);
    Json data = Json::object();
    // A refusal leaves before the save, so what the edit may already have filled in, such as an
    // empty "upa", is not stored by this handler.
    if (auto refused = edit(request, doc, *unit, cardKey, purse, data)) return *refused;

    // Copied after the edit, so the client gets the new values and update time.
    const Json changedUnit = *unit;
    Json sync = Json::object();
    sync["unit"] = Json::array({Json{{"scope", PlayerScope(doc)}, {"data", Json::array({changedUnit})}}});
    purse.AddSync(sync, PlayerScope(doc));
    std::string error;
    // A failed save is answered with its reason and is not counted in edits_.
    if (!store_.Save(accountId_, doc, &error)) return SealedBadRequest("the account cannot be saved: " + error);
    ++edits_;
    Json body{{"status", {{"code", 0}, {"message", ""}}}, {"sync", sync}, {"timesync", Now()}};
    if (answersData) body["data"] = data;
    return Sealed(200, body);
  };
}

// With these tables, skill upgrades are refused with HAS_INVALID_MATERIAL and point purchases with
// INVALID_TARGET, since both tables are empty.
nlohmann::ordered_json UnitGrowthApi::SampleGrowthTables() {
  nlohmann::ordered_json exp = nlohmann::ordered_json::array();
  std::int64_t total = 0;
  for (int level = 1; level <= 60; ++level) {
    // Pushed before the step is added, so level 1 needs 0 exp and the table runs 0, 100, 300, 600
    // and so on.
    exp.push_back(total);
    total += 100 * level;
  }
  nlohmann::ordered_json awakening = nlohmann::ordered_json::object();
  // Five costs per card, the least GrowthAwaken accepts; all five slots together take 11 points.
  for (const char* card : {"1001", "1002", "1003"}) awakening[card] = {1, 2, 2, 3, 3};
  return {{"unit_exp", {{"r_all", 100}, {"sr_all", 1000}, {"ssr_all", 10000}}},
          {"gold_per_exp", 1},
          {"exp_table", exp},
          {"exskill_recipes", nlohmann::ordered_json::object()},
          {"awakening_costs", awakening},
          {"awake_point_shops", nlohmann::ordered_json::object()}};
}

}  // namespace devserver
