/*
 * Answers the requests that change what a unit wears or holds: gear, rank, sub-skills, skin and
 * unique weapon. Each handler gets the request and the loaded account document, checks and edits
 * that document in place, and notes the touched ids in a Changed. It then ends in Saved(), which
 * writes the document to the store and builds the reply. A handler that returns a refusal skips
 * Saved(), so edits made before the refusal are never stored. Costs and recipes come from the
 * document's own growth_tables.
 */
#include "devserver/UnitEquipApi.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <iterator>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "devserver/AccountRoutes.h"
#include "devserver/GameAccountApi.h"

namespace devserver {

namespace {

using Json = nlohmann::ordered_json;

// Keys of a unit's gear_set object; a value of 0 or a missing key means the slot is empty.
constexpr const char* kSlots[] = {"A", "B", "C", "D"};
// Keys of a unit's "aa" object. Synthesize() also uses them as the names of a recipe's material
// positions, so the array size bounds both uses.
constexpr const char* kAa[] = {"s1", "s2", "s3", "s4"};

ApiReply Sealed(int status, const Json& body) { return ApiReply{status, body.dump(), ApiSeal::Sealed, {}}; }

std::int64_t Now() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Replaces a missing or non-array member with an empty array, so callers can loop or append
// without checking. Even a plain lookup through it can therefore add the member to the document.
Json& ListIn(Json& doc, const char* name) {
  if (!doc.contains(name) || !doc[name].is_array()) doc[name] = Json::array();
  return doc[name];
}

// The fallback is static because the function returns a reference, which must outlive the call.
const Json& Tables(const Json& doc) {
  static const Json empty = Json::object();
  return doc.contains("growth_tables") && doc["growth_tables"].is_object() ? doc["growth_tables"] : empty;
}

bool IsInt(const Json& j, const char* name) { return j.is_object() && j.contains(name) && j[name].is_number_integer(); }
// Absent, non-integer and zero all read as 0. Handlers that must tell them apart call IsInt()
// first.
std::int64_t IntOf(const Json& j, const char* name) { return IsInt(j, name) ? j[name].get<std::int64_t>() : 0; }

// Returns a pointer into the document, so writes through it change what Saved() stores. Null when
// no unit has the id.
Json* UnitOf(Json& doc, std::int64_t instanceId) {
  for (auto& unit : ListIn(doc, "units")) {
    if (IsInt(unit, "instance_id") && unit["instance_id"].get<std::int64_t>() == instanceId) return &unit;
  }
  return nullptr;
}

std::int64_t ItemCount(Json& doc, const std::string& id) {
  for (const auto& row : ListIn(doc, "items")) {
    if (row.is_object() && row.value("id", std::string()) == id) return IntOf(row, "val");
  }
  return 0;
}

// Sets an absolute count, not a difference, so callers read ItemCount() first. It updates the
// first row with the id, the same row ItemCount() reads, and appends one when there is none. A
// count of 0 keeps its row.
void SetItem(Json& doc, const std::string& id, std::int64_t value) {
  for (auto& row : ListIn(doc, "items")) {
    if (row.is_object() && row.value("id", std::string()) == id) {
      row["val"] = value;
      return;
    }
  }
  ListIn(doc, "items").push_back(Json{{"id", id}, {"val", value}});
}

// "wallet.<category>.<name>"; false for another resource id.
bool WalletRid(const std::string& rid, std::string& category, std::string& name) {
  constexpr std::string_view head = "wallet.";
  if (rid.rfind(head, 0) != 0) return false;
  // For "wallet.point.gold" the search starts at index 7 and finds the dot at 12, giving category
  // "point" and name "gold". A missing second dot or an empty name is refused; later dots stay in
  // the name.
  const auto dot = rid.find('.', head.size());
  if (dot == std::string::npos || dot + 1 >= rid.size()) return false;
  category = rid.substr(head.size(), dot - head.size());
  name = rid.substr(dot + 1);
  return true;
}

// A missing wallet reads as 0, so a result above 0 proves that the wallet exists.
std::int64_t WalletValue(Json& doc, const std::string& category, const std::string& name) {
  const Json* w = WalletOf(doc, category, name);
  return w != nullptr ? IntOf(*w, "val") : 0;
}

// What one answer changed, for its sync block.
struct Changed {
  // Only ids are kept, not values, and duplicates are allowed: an item noted twice gives two rows
  // with the same final count.
  std::vector<std::int64_t> units;
  std::vector<std::string> items;
  std::vector<std::pair<std::string, std::string>> wallets;

  // Reads the current values from the document, so it must run after the last edit. Kinds that
  // were not touched are left out of the block.
  Json Sync(Json& doc) const {
    Json sync = Json::object();
    const std::string scope = PlayerScope(doc);
    if (!units.empty()) {
      Json rows = Json::array();
      for (auto id : units) {
        if (const Json* unit = UnitOf(doc, id)) rows.push_back(*unit);
      }
      sync["unit"] = Json::array({Json{{"scope", scope}, {"data", rows}}});
    }
    if (!items.empty()) {
      Json rows = Json::array();
      for (const auto& id : items) rows.push_back(Json{{"id", id}, {"val", ItemCount(doc, id)}});
      sync["item"] = Json::array({Json{{"scope", scope}, {"data", rows}}});
    }
    if (!wallets.empty()) {
      Json rows = Json::array();
      for (const auto& [category, name] : wallets) {
        rows.push_back(Json{{"category", category},
                            {"name", name},
                            {"val", WalletValue(doc, category, name)},
                            {"revision", 0},
                            {"created_at", 0}});
      }
      sync["wallet"] = Json::array({Json{{"scope", scope}, {"data", rows}}});
    }
    return sync;
  }
};

// Turns an equipment id into the item id its stock is kept under. The gear_items table decides
// first; without an entry there, 1203 becomes "item.equip.1203".
std::string GearItem(const Json& doc, std::int64_t equipmentId) {
  const Json& items = Tables(doc).value("gear_items", Json::object());
  const std::string key = std::to_string(equipmentId);
  if (items.is_object() && items.contains(key) && items[key].is_string()) return items[key].get<std::string>();
  return "item.equip." + key;
}

// An unknown card gives an empty object, whose numbers then read as 0. Upgrade() thus sees a
// max_rank of 0 and refuses a unit of rank 0 or more.
Json CardOf(const Json& doc, std::int64_t cardId) {
  const Json cards = Tables(doc).value("cards", Json::object());
  const std::string key = std::to_string(cardId);
  return cards.is_object() && cards.contains(key) && cards[key].is_object() ? cards[key] : Json::object();
}

std::string SubSkillItem(std::int64_t id) { return "skill.attachable." + std::to_string(id); }

// The unit's attach slot that holds the sub-skill, or none.
const char* AttachedSlot(const Json& unit, std::int64_t subSkillId) {
  // The caller must pass an id above 0, since an empty slot also reads as 0 and would match.
  if (!unit.contains("aa") || !unit["aa"].is_object()) return nullptr;
  for (const char* slot : kAa) {
    if (IntOf(unit["aa"], slot) == subSkillId) return slot;
  }
  return nullptr;
}

}  // namespace

// Seeds the generator from the system; the constructor with a seed gives a repeatable series of
// rolls in UniqueWeapon().
UnitEquipApi::UnitEquipApi(ApiHost& api, AccountStore& store, std::string accountId)
    : UnitEquipApi(api, store, std::move(accountId), std::random_device{}()) {}

UnitEquipApi::UnitEquipApi(ApiHost& api, AccountStore& store, std::string accountId, std::uint32_t seed)
    : store_(store), accountId_(std::move(accountId)), random_(seed) {
  // Each answer works on the document as loaded for the call: a refusal half way saves nothing.
  AddAccountRoutes(api, {&store_, accountId_, &mutex_, {}, {}},
                   {{"POST", "unit/gear/equip", AnsweredBy(this, &UnitEquipApi::Equip)},
                    {"POST", "unit/upgrade", AnsweredBy(this, &UnitEquipApi::Upgrade)},
                    {"POST", "item/subskill/synthesize", AnsweredBy(this, &UnitEquipApi::Synthesize)},
                    {"POST", "unit/enhancement/uniqueWeapon", AnsweredBy(this, &UnitEquipApi::UniqueWeapon)},
                    {"POST", "unit/skill/attach", [this](const Json& r, Json& d) { return AttachSkill(r, d, true); }},
                    {"POST", "unit/skill/detach", [this](const Json& r, Json& d) { return AttachSkill(r, d, false); }},
                    {"POST", "unit/skin/equip", AnsweredBy(this, &UnitEquipApi::EquipSkin)}});
}

int UnitEquipApi::Changes() const {
  std::lock_guard lock(mutex_);
  return changes_;
}

// The common end of every successful answer. Callers pass a sync block already built from the
// edited document, since the arguments are evaluated before the save.
ApiReply UnitEquipApi::Saved(Json& doc, const Json& data, const Json& sync) {
  std::string error;
  if (!store_.Save(accountId_, doc, &error)) return SealedBadRequest("the account cannot be saved: " + error);
  // Counted only once the store has accepted the document. This includes answers that altered
  // nothing, such as attaching the skill a slot already holds.
  ++changes_;
  Json body{{"status", {{"code", 0}, {"message", ""}}}};
  if (!sync.empty()) body["sync"] = sync;
  body["timesync"] = Now();
  body["data"] = data;
  return Sealed(200, body);
}

// Puts gear from stock into empty slots, one piece per entry. Entries are applied in turn, so a
// later one sees the slots and stock left by those before it: two entries for slot A fail on the
// second, as do two of one gear when only one is held.
ApiReply UnitEquipApi::Equip(const Json& request, Json& doc) {
  if (!IsInt(request, "instance_id") || !request.contains("equip") || !request["equip"].is_array()) {
    return SealedBadRequest("instance_id and equip are required");
  }
  Json* unit = UnitOf(doc, IntOf(request, "instance_id"));
  if (unit == nullptr) return SealedNotFound("no such unit");
  Changed changed;
  for (const Json& entry : request["equip"]) {
    if (!entry.is_object() || !entry.contains("slot") || !entry["slot"].is_string() || !IsInt(entry, "id")) {
      return SealedBadRequest("an equip entry needs slot and id");
    }
    const std::string slot = entry["slot"].get<std::string>();
    if (std::none_of(std::begin(kSlots), std::end(kSlots), [&slot](const char* s) { return slot == s; })) {
      return SealedRejection(422, "INVALID_GEAR_SLOT");
    }
    const std::int64_t id = IntOf(entry, "id");
    const std::string item = GearItem(doc, id);
    const std::int64_t held = ItemCount(doc, item);
    // An id of 0 must not get through, because 0 in gear_set marks an empty slot.
    if (id <= 0 || held < 1) return SealedRejection(422, "NOT_ENOUGH_MATERIAL");
    if (!(*unit).contains("gear_set") || !(*unit)["gear_set"].is_object()) (*unit)["gear_set"] = Json::object();
    if (IntOf((*unit)["gear_set"], slot.c_str()) != 0) return SealedRejection(422, "INVALID_GEAR_SLOT");  // worn already
    (*unit)["gear_set"][slot] = id;
    SetItem(doc, item, held - 1);
    changed.items.push_back(item);
  }
  changed.units.push_back(IntOf(request, "instance_id"));
  return Saved(doc, Json::object(), changed.Sync(doc));
}

// Raises the rank by one. It needs all four gear slots filled and a wallet that covers the cost.
// The worn gear is used up: the slots go back to 0 and nothing returns to stock.
ApiReply UnitEquipApi::Upgrade(const Json& request, Json& doc) {
  if (!IsInt(request, "instance_id")) return SealedBadRequest("instance_id is required");
  Json* unit = UnitOf(doc, IntOf(request, "instance_id"));
  if (unit == nullptr) return SealedNotFound("no such unit");
  const Json card = CardOf(doc, IntOf(*unit, "card_id"));
  const std::int64_t rank = IntOf(*unit, "rank");
  if (rank >= IntOf(card, "max_rank")) return SealedRejection(422, "THERE_NO_UPGRADE");
  const Json gear = unit->value("gear_set", Json::object());
  for (const char* slot : kSlots) {
    if (IntOf(gear, slot) == 0) return SealedRejection(422, "CONDITIONS_VIOLATION");
  }
  // A local copy that has to live as long as cost, which points into it.
  const Json costs = Tables(doc).value("upgrade_costs", Json::array());
  const Json* cost = nullptr;
  for (const Json& row : costs) {
    // The row is chosen by the rank to be reached: a unit of rank 2 needs the row for its card's
    // rarity with times 3.
    if (IntOf(row, "rarity") == IntOf(card, "rarity") && IntOf(row, "times") == rank + 1) {
      cost = &row;
      break;
    }
  }
  std::string category, name;
  if (cost == nullptr || !WalletRid(cost->value("cost_resource", std::string()), category, name)) {
    return SealedRejection(422, "NOT_ENOUGH_COST");
  }
  const std::int64_t need = IntOf(*cost, "cost_num");
  Json* wallet = WalletOf(doc, category, name);
  // A negative cost is refused because subtracting it would add to the wallet.
  if (need < 0 || wallet == nullptr || IntOf(*wallet, "val") < need) return SealedRejection(422, "NOT_ENOUGH_COST");
  (*wallet)["val"] = IntOf(*wallet, "val") - need;
  (*unit)["rank"] = rank + 1;
  (*unit)["gear_set"] = Json{{"A", 0}, {"B", 0}, {"C", 0}, {"D", 0}};
  Changed changed;
  changed.units.push_back(IntOf(request, "instance_id"));
  changed.wallets.emplace_back(category, name);
  return Saved(doc, Json{{"unit", *unit}}, changed.Sync(doc));
}

// Uses up one recipe item and one sub-skill per material position, then adds one of the combined
// sub-skill to stock. A material comes either from stock or straight off a unit that has it
// attached.
ApiReply UnitEquipApi::Synthesize(const Json& request, Json& doc) {
  if (!IsInt(request, "recipe_id")) return SealedBadRequest("recipe_id is required");
  const Json* recipe = nullptr;
  const Json recipes = Tables(doc).value("recipes", Json::array());
  for (const Json& row : recipes) {
    // There is no break here, so the last row with the id wins.
    if (IntOf(row, "recipe_id") == IntOf(request, "recipe_id")) recipe = &row;
  }
  if (recipe == nullptr) return SealedNotFound("no such recipe");
  const Json alt = request.value("alt", Json::object());
  const Json wcSkill = request.value("wc_skill", Json::object());
  const Json wcAlt = request.value("wc_alt", Json::object());
  Changed changed;
  const std::string recipeItem = recipe->value("item", std::string());
  if (ItemCount(doc, recipeItem) < 1) return SealedRejection(422, "NOT_ENOUGH_MATERIAL");
  SetItem(doc, recipeItem, ItemCount(doc, recipeItem) - 1);
  changed.items.push_back(recipeItem);
  const Json materials = recipe->value("materials", Json::array());
  // Each material index selects a key from kAa, so a fifth one would read past the array.
  if (!materials.is_array() || materials.size() > 4) return SealedBadRequest("the recipe has more than four materials");
  for (std::size_t i = 0; i < materials.size(); ++i) {
    const char* pos = kAa[i];
    // A nonzero material names the sub-skill required, and alt may name the unit to take it from.
    // Zero leaves the choice to the request: wc_skill takes a skill from stock and goes before
    // wc_alt, which names a skill and a unit. With materials [101, 0], alt {"s1": 7} and wc_skill
    // {"s2": 205}, 101 comes off unit 7 and 205 comes from stock.
    const std::int64_t fixed = materials[i].is_number_integer() ? materials[i].get<std::int64_t>() : 0;
    std::int64_t skill = fixed;
    std::int64_t fromUnit = fixed != 0 ? IntOf(alt, pos) : 0;
    if (fixed == 0) {
      const Json spec = wcAlt.contains(pos) && wcAlt[pos].is_object() ? wcAlt[pos] : Json::object();
      skill = IntOf(wcSkill, pos) != 0 ? IntOf(wcSkill, pos) : IntOf(spec, "skill_id");
      fromUnit = IntOf(wcSkill, pos) != 0 ? 0 : IntOf(spec, "instance_id");
    }
    if (skill <= 0) return SealedRejection(422, "NOT_ENOUGH_MATERIAL");
    if (fromUnit == 0) {
      const std::string item = SubSkillItem(skill);
      // Read again for every position, so a recipe that needs the same sub-skill twice needs two
      // in stock.
      const std::int64_t held = ItemCount(doc, item);
      if (held < 1) return SealedRejection(422, "NOT_ENOUGH_MATERIAL");
      SetItem(doc, item, held - 1);
      changed.items.push_back(item);
    } else {
      Json* unit = UnitOf(doc, fromUnit);
      const char* slot = unit != nullptr ? AttachedSlot(*unit, skill) : nullptr;
      // An unknown unit and a unit without the skill get the same refusal.
      if (slot == nullptr) return SealedRejection(422, "NOT_ENOUGH_MATERIAL");
      (*unit)["aa"][slot] = 0;
      changed.units.push_back(fromUnit);
    }
  }
  const std::int64_t combined = IntOf(*recipe, "combined");
  const std::string produced = SubSkillItem(combined);
  // Checked after the materials are taken, so if the produced sub-skill was itself a material from
  // stock, its use has already made room.
  if (ItemCount(doc, produced) >= SubSkillCap) return SealedRejection(422, "ASSET_CAPACITY_OVERFLOW");
  SetItem(doc, produced, ItemCount(doc, produced) + 1);
  changed.items.push_back(produced);
  return Saved(doc,
               Json{{"recipe_id", IntOf(request, "recipe_id")}, {"generated_resource", {{"rid", produced}, {"num", 1}}}},
               changed.Sync(doc));
}

// Serves both attach and detach. The two branches differ only in what they write to the slot;
// returning the old skill to stock is shared below.
ApiReply UnitEquipApi::AttachSkill(const Json& request, Json& doc, bool attach) {
  if (!IsInt(request, "instance_id") || !IsInt(request, "slot_no")) {
    return SealedBadRequest("instance_id and slot_no are required");
  }
  Json* unit = UnitOf(doc, IntOf(request, "instance_id"));
  if (unit == nullptr) return SealedNotFound("no such unit");
  // Slot numbers count from 1, so 3 selects "s3".
  const std::int64_t slotNo = IntOf(request, "slot_no");
  if (slotNo < 1 || slotNo > static_cast<std::int64_t>(std::size(kAa))) return SealedRejection(422, "INVALID_SKILL_SLOT");
  const char* slot = kAa[slotNo - 1];
  if (!unit->contains("aa") || !(*unit)["aa"].is_object()) (*unit)["aa"] = Json::object();
  Changed changed;
  changed.units.push_back(IntOf(request, "instance_id"));
  // What the slot held goes back to stock.
  const std::int64_t before = IntOf((*unit)["aa"], slot);
  if (attach) {
    const std::string rid = request.value("skill_id", std::string());
    constexpr std::string_view head = "skill.attachable.";
    if (rid.rfind(head, 0) != 0) return SealedBadRequest("skill_id must be a sub-skill resource id");
    std::int64_t id = 0;
    // std::stoll throws when the text does not start with a number or the number is too large;
    // both become a bad request.
    try {
      id = std::stoll(rid.substr(head.size()));
    } catch (const std::exception&) {
      return SealedBadRequest("skill_id must be a sub-skill resource id");
    }
    if (id <= 0) return SealedBadRequest("skill_id must be a sub-skill resource id");
    // Without this early answer, attaching the same skill again would be refused whenever no spare
    // copy is in stock.
    if (id == before) return Saved(doc, Json::object(), changed.Sync(doc));
    const std::int64_t held = ItemCount(doc, rid);
    if (held < 1) return SealedRejection(422, "NOT_ENOUGH_MATERIAL");
    SetItem(doc, rid, held - 1);
    changed.items.push_back(rid);
    (*unit)["aa"][slot] = id;
  } else {
    if (before == 0) return SealedRejection(422, "INVALID_SKILL_SLOT");
    (*unit)["aa"][slot] = 0;
  }
  // If the slot held 5 and 9 is attached with two in stock, 9 drops to one and 5 rises by one.
  // This relies on the old value having been read before the slot was overwritten.
  if (before != 0) {
    const std::string back = SubSkillItem(before);
    SetItem(doc, back, ItemCount(doc, back) + 1);
    changed.items.push_back(back);
  }
  return Saved(doc, Json::object(), changed.Sync(doc));
}

ApiReply UnitEquipApi::EquipSkin(const Json& request, Json& doc) {
  if (!IsInt(request, "instance_id") || !IsInt(request, "skin_no")) {
    return SealedBadRequest("instance_id and skin_no are required");
  }
  Json* unit = UnitOf(doc, IntOf(request, "instance_id"));
  if (unit == nullptr) return SealedRejection(422, "HAS_INVALID_INSTANCE_ID");
  const std::int64_t skin = IntOf(request, "skin_no");
  // Skin 0 is the card's own look; any other must be among the card's owned skins.
  bool owned = skin == 0;
  const std::int64_t card = IntOf(*unit, "card_id");
  for (const auto& row : ListIn(doc, "skins")) {
    // The IsInt() test keeps a row without a cid from matching as card 0. Several rows for the
    // same card are added together.
    if (!IsInt(row, "cid") || IntOf(row, "cid") != card || !row.contains("skins") || !row["skins"].is_array()) continue;
    for (const auto& id : row["skins"]) owned = owned || (id.is_number_integer() && id.get<std::int64_t>() == skin);
  }
  // A negative number is refused even if a row lists it.
  if (skin < 0 || !owned) return SealedRejection(422, "HAS_INVALID_SKIN_NO");
  (*unit)["skin"] = skin;
  Changed changed;
  changed.units.push_back(IntOf(request, "instance_id"));
  return Saved(doc, Json::object(), changed.Sync(doc));
}

// Creates the weapon when the request has no items, and otherwise tries to raise its level with
// the items given.
ApiReply UnitEquipApi::UniqueWeapon(const Json& request, Json& doc) {
  if (!IsInt(request, "instance_id")) return SealedBadRequest("instance_id is required");
  Json* unit = UnitOf(doc, IntOf(request, "instance_id"));
  if (unit == nullptr) return SealedNotFound("no such unit");
  const Json card = CardOf(doc, IntOf(*unit, "card_id"));
  const std::int64_t level = IntOf(*unit, "uqw_lv");
  Changed changed;
  changed.units.push_back(IntOf(request, "instance_id"));
  // An explicit null counts as no items, but an empty array does not and is refused further down.
  const bool create = !request.contains("items") || request["items"].is_null();
  bool success = true;
  if (create) {
    if (level >= 1) return SealedRejection(422, "ALREADY_MAX_LEVEL");
    const Json recipe = card.value("uqw_create", Json::object());
    if (!card.contains("uqw_create")) return SealedNotFound("the card has no unique weapon");
    const std::int64_t gold = IntOf(recipe, "gold");
    if (WalletValue(doc, "point", "gold") < gold) return SealedRejection(422, "NOT_ENOUGH_MATERIAL");
    for (const Json& m : recipe.value("materials", Json::array())) {
      const std::string rid = m.value("rid", std::string());
      // The count is read again for each row, so a material listed twice must cover both amounts.
      if (ItemCount(doc, rid) < IntOf(m, "count")) return SealedRejection(422, "NOT_ENOUGH_MATERIAL");
      SetItem(doc, rid, ItemCount(doc, rid) - IntOf(m, "count"));
      changed.items.push_back(rid);
    }
    // The wallet pointer is used without a null check. That holds because gold is above 0 here and
    // WalletValue() has already shown at least that much.
    if (gold > 0) {
      (*WalletOf(doc, "point", "gold"))["val"] = WalletValue(doc, "point", "gold") - gold;
      changed.wallets.emplace_back("point", "gold");
    }
    (*unit)["uqw_lv"] = 1;
  } else {
    if (level < 1) return SealedRejection(422, "CONDITIONS_VIOLATION");
    // A card without uqw_max_level reads as 0 and so ends here too.
    if (level >= IntOf(card, "uqw_max_level")) return SealedRejection(422, "ALREADY_MAX_LEVEL");
    if (!request["items"].is_array() || request["items"].empty())
      return SealedBadRequest("items must name at least one item");
    const Json kinds = Tables(doc).value("uqw_items", Json::array());
    std::int64_t rate = 0;
    for (const Json& entry : request["items"]) {
      const std::int64_t quantity = IntOf(entry, "quantity");
      const Json* kind = nullptr;
      for (const Json& k : kinds) {
        if (IntOf(k, "id") == IntOf(entry, "id")) kind = &k;
      }
      // A missing quantity reads as 0 and is refused; a negative one would otherwise add to the
      // stock.
      if (kind == nullptr || quantity < 1) return SealedBadRequest("an item is not a reinforcement item");
      const std::string rid = kind->value("rid", std::string());
      if (ItemCount(doc, rid) < quantity) return SealedRejection(422, "NOT_ENOUGH_MATERIAL");
      SetItem(doc, rid, ItemCount(doc, rid) - quantity);
      changed.items.push_back(rid);
      // Rates add up per piece: two items of rate 15 and one of rate 40 give 70.
      rate += IntOf(*kind, "rate") * quantity;
    }
    // A sum above 100 is refused rather than cut down; exactly 100 is allowed and always succeeds.
    if (rate > 100) return SealedBadRequest("the success rate passes 100");
    // The draw is a whole number from 1 to 100, so a rate of 70 wins on 70 of the 100 values and a
    // rate of 0 never does.
    success = std::uniform_int_distribution<int>(1, 100)(random_) <= rate;
    if (success) (*unit)["uqw_lv"] = level + 1;
  }
  // A lost roll is saved as well: the items are gone, the level stays, and enhance_status is
  // false. Creation always reports true.
  return Saved(doc, Json{{"unit", *unit}, {"enhance_status", success}}, changed.Sync(doc));
}

}  // namespace devserver
