/*
 * Answers the gacha requests of one account from its JSON document. DrawAsked and DrawPaid check
 * their request and meet in Draw, which takes the cost, rolls prizes by weight, stamps the card
 * and records the result. Draw works on the document in memory and saves it once near the end, so
 * a refusal on the way writes neither cost nor prizes. After the save it builds the sync rows that
 * tell the client which wallets, units and stamp record changed. Probabilities and History just
 * read.
 */
#include "devserver/GachaApi.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "devserver/AccountRoutes.h"
#include "devserver/GameAccountApi.h"

namespace devserver {

namespace {

using Json = nlohmann::ordered_json;

ApiReply Ok(const Json& data, const Json& sync) { return SealedOkWithSync(data, sync); }

ApiReply BadRequest(const std::string& why) { return SealedBadRequest(why); }

// A whole draw request is one entry, however many prizes it gave.
constexpr std::size_t kHistoryKept = 100;

std::int64_t NowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Replaces a missing or wrongly typed entry with an empty list, so callers can loop over it or
// append without a check.
Json& ListIn(Json& doc, const char* name) {
  if (!doc.contains(name) || !doc[name].is_array()) doc[name] = Json::array();
  return doc[name];
}

// A missing wallet and one whose val is not a whole number both count as 0.
std::int64_t Held(Json& doc, const std::string& category, const std::string& name) {
  Json* w = WalletOf(doc, category, name);
  return w != nullptr && (*w)["val"].is_number_integer() ? (*w)["val"].get<std::int64_t>() : 0;
}

// Finds the wallet or appends one at 0, so a prize can be credited in a currency the account never
// held.
Json& EnsureWallet(Json& doc, const std::string& category, const std::string& name) {
  if (Json* w = WalletOf(doc, category, name)) return *w;
  ListIn(doc, "wallets").push_back(Json{{"category", category}, {"name", name}, {"val", 0}});
  return ListIn(doc, "wallets").back();
}

// The wallets a cost name takes from, in order.
std::vector<std::string> Origins(const std::string& name) {
  // The order matters: free coins are used up before paid ones. Other names stand for a single
  // wallet.
  if (name == "stone") return {"free_coin", "paid_coin"};
  return {name};
}

// "wallet.<category>.<name>" of a wallet prize; false for other prizes.
bool WalletPrize(const std::string& rid, std::string& category, std::string& name) {
  constexpr std::string_view head = "wallet.";
  if (rid.rfind(head, 0) != 0) return false;
  // Splits at the first dot after the head, so the name may hold dots itself:
  // "wallet.item.sample.1" gives category "item" and name "sample.1".
  const auto dot = rid.find('.', head.size());
  if (dot == std::string::npos || dot + 1 >= rid.size()) return false;
  category = rid.substr(head.size(), dot - head.size());
  name = rid.substr(dot + 1);
  return true;
}

// "unit.card.<card id>" of a unit prize with a card id above 0; false for other prizes.
bool UnitPrize(const std::string& rid, int& cardId) {
  constexpr std::string_view head = "unit.card.";
  if (rid.rfind(head, 0) != 0) return false;
  const std::string digits = rid.substr(head.size());
  // Nine digits reach at most 999999999, which fits an int, so stoi cannot throw for range. Signs
  // and blanks are refused as well.
  if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return false;
  cardId = std::stoi(digits);
  return cardId > 0;
}

bool HoldsCard(Json& doc, int cardId) {
  for (const auto& unit : ListIn(doc, "units")) {
    if (unit.is_object() && unit.contains("card_id") && unit["card_id"].is_number_integer() &&
        unit["card_id"].get<std::int64_t>() == cardId) {
      return true;
    }
  }
  return false;
}

// A new unit of the card, numbered after the highest instance id held; the row it was given.
Json AddUnit(Json& doc, int cardId) {
  // Units 4 and 5 make the next id 6; an empty list starts at 1. Taking the highest id instead of
  // the list's length avoids a clash when there are gaps.
  std::int64_t last = 0;
  for (const auto& unit : ListIn(doc, "units")) {
    if (unit.is_object() && unit.contains("instance_id") && unit["instance_id"].is_number_integer()) {
      last = std::max(last, unit["instance_id"].get<std::int64_t>());
    }
  }
  Json row{
      {"instance_id", last + 1}, {"card_id", cardId}, {"r_unit_lv", 1}, {"exskill_lv", 1}, {"gear_set", Json::object()}};
  ListIn(doc, "units").push_back(row);
  return row;
}

// Stamps the next cell of the table's stamp card: the record as it now stands (none when the
// table has no card or the card is done) and the cell's rewards, credited to the wallets.
struct GachaStampOutcome {
  // A copy of the row after the stamp, as the client gets it in the sync.
  Json record;
  Json prizes = Json::array();
};

// Moves the account's record for this card one cell on and credits that cell's rewards. Touched
// wallets are added to changed, so that Draw reports them with its own. The result is empty, and
// nothing is stamped, when the table has no usable card or the record is finished.
std::optional<GachaStampOutcome> StampCardOf(Json& doc, const Json& table,
                                             std::vector<std::pair<std::string, std::string>>& changed) {
  const Json stamp = table.value("stamp", Json());
  if (!stamp.is_object() || !stamp.contains("id") || !stamp["id"].is_string()) return std::nullopt;
  const std::string id = stamp["id"];
  const int steps = stamp.value("steps", 0);
  const int cells = stamp.value("cells", 0);
  if (steps < 1 || cells < 1) return std::nullopt;
  Json& records = ListIn(doc, "gacha_stamp_records");
  Json* record = nullptr;
  for (auto& row : records) {
    if (row.is_object() && row.value("id", std::string()) == id) record = &row;
  }
  // A first stamp starts at step 1 with no cell filled; the increment below makes it cell 1.
  if (record == nullptr) {
    records.push_back(Json{{"id", id}, {"step", 1}, {"cell_index", 0}, {"in_progress", true}});
    record = &records.back();
  }
  if (!(*record).value("in_progress", false)) return std::nullopt;
  // Stored positions are pulled into the card's present size, so a record stays usable if the
  // table now has fewer steps or cells.
  int step = std::clamp((*record).value("step", 1), 1, steps);
  int stamped = std::clamp((*record).value("cell_index", 0), 0, cells);
  const bool loop = stamp.value("loop", false);
  // A full card is left standing until the next request. With 2 steps of 10 cells, step 1 cell 10
  // leads to step 2 cell 1, and step 2 cell 10 leads back to step 1 cell 1. A card without loop
  // does not get that far, since its record was closed at the last cell.
  if (stamped == cells) {  // the card was full: the next one, or the first again
    step = step < steps ? step + 1 : 1;
    stamped = 0;
  }
  ++stamped;
  (*record)["step"] = step;
  (*record)["cell_index"] = stamped;
  (*record)["in_progress"] = !(stamped == cells && step == steps && !loop);
  GachaStampOutcome outcome;
  outcome.record = *record;
  const Json rewards = stamp.value("rewards", Json::object());
  // Rewards are keyed by step and then by cell, both as text counted from 1. A missing level falls
  // back to an empty one, so a cell without rewards is still stamped.
  const Json card = rewards.is_object() ? rewards.value(std::to_string(step), Json::object()) : Json::object();
  const Json cell = card.is_object() ? card.value(std::to_string(stamped), Json::array()) : Json::array();
  for (const auto& reward : cell.is_array() ? cell : Json::array()) {
    if (!reward.is_object()) continue;
    const std::string category = reward.value("category", std::string());
    const std::string name = reward.value("name", std::string());
    const std::int64_t val = reward.value("val", std::int64_t{0});
    // Incomplete rewards and amounts of 0 or less are passed over, so a stamp cannot lower a
    // wallet.
    if (category.empty() || name.empty() || val <= 0) continue;
    Json& wallet = EnsureWallet(doc, category, name);
    wallet["val"] = Held(doc, category, name) + val;
    changed.emplace_back(category, name);
    outcome.prizes.push_back(DeliveredResource("wallet." + category + "." + name, wallet["val"], val));
  }
  return outcome;
}

}  // namespace

// Gives the sample table two cards of ten cells that repeat. Cells 1 to 9 bring one trophy and
// cell 10 brings two plus 1000 gold, so a full card yields 11 trophies. A stamp entry already in
// the table is replaced.
void GachaApi::AddSampleStampCard(nlohmann::ordered_json& account) {
  Json rewards = Json::object();
  for (int step = 1; step <= 2; ++step) {
    Json card = Json::object();
    for (int cell = 1; cell <= 10; ++cell) {
      card[std::to_string(cell)] = cell < 10 ? Json::array({Json{{"category", "event"}, {"name", "trophy_001"}, {"val", 1}}})
                                             : Json::array({Json{{"category", "event"}, {"name", "trophy_001"}, {"val", 2}},
                                                            Json{{"category", "point"}, {"name", "gold"}, {"val", 1000}}});
    }
    rewards[std::to_string(step)] = card;
  }
  account["gacha_tables"]["gacha.normal.1"]["stamp"] =
      Json{{"id", "1"}, {"steps", 2}, {"cells", 10}, {"loop", true}, {"rewards", rewards}};
}

GachaApi::GachaApi(ApiHost& api, AccountStore& store, std::string accountId)
    : GachaApi(api, store, std::move(accountId), std::random_device{}()) {}

// The seed sets the course of the rolls in Draw. The routes are bound to this object and use its
// mutex_, so it must outlive them.
GachaApi::GachaApi(ApiHost& api, AccountStore& store, std::string accountId, std::uint32_t seed)
    : store_(store), accountId_(std::move(accountId)), random_(seed) {
  AddAccountRoutes(api, {&store_, accountId_, &mutex_, {}, {}},
                   {{"POST", "gacha/draw", AnsweredBy(this, &GachaApi::DrawAsked)},
                    {"POST", "gacha/draw/payment", AnsweredBy(this, &GachaApi::DrawPaid)},
                    {"POST", "gacha/probabilities", AnsweredBy(this, &GachaApi::Probabilities)},
                    {"POST", "gacha/history", AnsweredBy(this, &GachaApi::History)}});
}

// Counts draw requests that were saved, not prizes: one request for ten prizes adds 1.
int GachaApi::Draws() const {
  std::lock_guard lock(mutex_);
  return draws_;
}

// Draws once on a payment noted in the account. The gacha comes from the payment's own row, so the
// request cannot choose another.
ApiReply GachaApi::DrawPaid(const Json& request, Json& doc) {
  if (!request.contains("payment_id") || !request["payment_id"].is_string()) return BadRequest("payment_id is not a text");
  const std::string paymentId = request["payment_id"];
  for (auto& payment : ListIn(doc, "gacha_payments")) {
    if (!payment.is_object() || payment.value("payment_id", "") != paymentId) continue;
    // A used payment gets the same refusal as an unknown one.
    if (payment.value("used", false)) break;
    // The mark is set in memory and written by the save in Draw, together with the prizes. A
    // refusal in Draw leaves it unsaved, so it does not use up the payment in the store.
    payment["used"] = true;
    return Draw(doc, payment.value("gacha_id", std::string()), 1, true);
  }
  return SealedRejection(422, "MISSMATCH_TO_PLATFORM");
}

ApiReply GachaApi::History(const Json&, Json& doc) {
  const Json history = doc.value("gacha_history", Json::array());
  return Ok(Json{{"history", history.is_array() ? history : Json::array()}}, Json::object());
}

// An empty result means success, with gachaId and table filled in; otherwise it holds the refusal
// to send back. The table is a copy, so changing it does not touch the document.
std::optional<ApiReply> GachaApi::TableOf(const Json& request, const Json& doc, std::string& gachaId, Json& table) {
  if (!request.contains("gacha_id") || !request["gacha_id"].is_string()) return BadRequest("gacha_id is not a text");
  gachaId = request["gacha_id"];
  const Json tables = doc.value("gacha_tables", Json::object());
  if (!tables.is_object() || !tables.contains(gachaId) || !tables[gachaId].is_object())
    return SealedNotFound("no such gacha");
  table = tables[gachaId];
  return std::nullopt;
}

ApiReply GachaApi::Probabilities(const Json& request, Json& doc) {
  std::string gachaId;
  Json table;
  if (auto refused = TableOf(request, doc, gachaId, table)) return *refused;
  Json prizes = Json::array();
  // The shown chance p is passed on as the table states it. It is not worked out from the weights
  // that Draw uses, so the two have to be kept in step in the data.
  for (const auto& prize : table.value("prizes", Json::array())) {
    if (!prize.is_object()) continue;
    prizes.push_back(
        Json{{"no", prize.value("no", 0)}, {"rid", prize.value("rid", "")}, {"val", 1}, {"p", prize.value("p", "")}});
  }
  const bool rarities = request.value("needs_rarity_table", false);
  return Ok(Json{{"prizes", prizes}, {"rarities", rarities ? table.value("rarities", Json::array()) : Json::array()}},
            Json::object());
}

ApiReply GachaApi::DrawAsked(const Json& request, Json& doc) {
  std::string gachaId;
  Json table;
  if (auto refused = TableOf(request, doc, gachaId, table)) return *refused;
  if (!request.contains("exec_num") || !request["exec_num"].is_number_integer())
    return BadRequest("exec_num is not a number");
  const auto execNum = request["exec_num"].get<std::int64_t>();
  if (execNum < 1) return BadRequest("exec_num is below 1");
  // Compared while still 64 bits wide, so a huge number is refused before the cast to int below. A
  // table without max_exec allows one execution.
  if (execNum > table.value("max_exec", 1)) return SealedRejection(422, "TOO_LARGE_NUM_OF_TRIALS");
  return Draw(doc, gachaId, static_cast<int>(execNum), false);
}

// Carries out a checked request; paid skips the cost. The table is looked up again here because
// DrawPaid arrives with just an id.
ApiReply GachaApi::Draw(Json& doc, const std::string& gachaId, int execNum, bool paid) {
  const Json tables = doc.value("gacha_tables", Json::object());
  if (!tables.is_object() || !tables.contains(gachaId) || !tables[gachaId].is_object())
    return SealedNotFound("no such gacha");
  const Json& table = tables[gachaId];
  bool open = false;
  // Having a table is not enough: the id must also stand in gacha_ids, or the gacha counts as
  // closed.
  for (const auto& id : ListIn(doc, "gacha_ids")) open |= id.is_string() && id.get<std::string>() == gachaId;
  if (!open) return SealedRejection(422, "OUT_OF_SCHEDULE");

  std::vector<std::pair<std::string, std::string>> changed;
  const Json cost = table.value("cost", Json::object());
  if (!paid && cost.is_object()) {
    const std::string category = cost.value("category", std::string());
    const std::string name = cost.value("name", std::string());
    std::int64_t remaining = static_cast<std::int64_t>(cost.value("num", 0)) * execNum;
    std::int64_t held = 0;
    for (const auto& origin : Origins(name)) held += Held(doc, category, origin);
    // The wallets are added up before anything is taken, so a cost is paid in full or not at all.
    if (held < remaining) return SealedRejection(422, "NOT_ENOUGH_COST");
    for (const auto& origin : Origins(name)) {
      if (remaining <= 0) break;
      Json* wallet = WalletOf(doc, category, origin);
      if (wallet == nullptr) continue;
      const std::int64_t have = Held(doc, category, origin);
      // For a cost of 5 with 3 free and 10 paid coins, this takes 3 and then 2, leaving 0 and 8.
      const std::int64_t take = std::min(have, remaining);
      (*wallet)["val"] = have - take;
      remaining -= take;
      changed.emplace_back(category, origin);
    }
  }

  std::vector<const Json*> pool;
  std::int64_t total = 0;
  // A local copy that lives to the end of the method; pool points into it, so it must not be
  // changed while prizes are drawn.
  const Json& prizes = table.contains("prizes") ? table["prizes"] : Json::array();
  for (const auto& prize : prizes) {
    if (!prize.is_object() || !prize.value("rid", std::string()).size()) continue;
    const std::int64_t weight = prize.value("weight", 0);
    // Prizes without a positive weight cannot be drawn and must stay out of total, or the rolls
    // would not match the pool.
    if (weight <= 0) continue;
    pool.push_back(&prize);
    total += weight;
  }
  // Must come before the roll: with no prize, total is 0 and the range 0 to total - 1 would be
  // invalid.
  if (pool.empty()) return BadRequest("the gacha has no prize to draw");

  Json mainPrizes = Json::array();
  Json newUnits = Json::array();
  // A table that gives 10 prizes per execution yields 20 for an execNum of 2; a draw value below 1
  // counts as 1.
  const int count = std::max(1, table.value("draw", 1)) * execNum;
  for (int i = 0; i < count; ++i) {
    std::uniform_int_distribution<std::int64_t> pick(0, total - 1);
    std::int64_t roll = pick(random_);
    const Json* drawn = pool.back();
    for (const Json* prize : pool) {
      // Walks the weights until the roll turns negative. With weights 70 and 30, a roll of 69 ends
      // at -1 on the first prize, while 70 leaves 0 there and falls to the second.
      roll -= prize->value("weight", 0);
      if (roll < 0) {
        drawn = prize;
        break;
      }
    }
    const std::string rid = drawn->value("rid", std::string());
    Json result{{"no", drawn->value("no", 0)}, {"prize", DeliveredResource(rid, 1, 1)}, {"prize_unit_ant", nullptr}};
    std::string category;
    std::string name;
    if (WalletPrize(rid, category, name)) {
      Json& wallet = EnsureWallet(doc, category, name);
      wallet["val"] = Held(doc, category, name) + 1;
      // Shows the balance right after this prize, so the same prize twice in one request shows two
      // rising amounts.
      result["prize"]["val"] = wallet["val"];
      changed.emplace_back(category, name);
    } else if (int cardId = 0; UnitPrize(rid, cardId)) {
      // A card not held yet joins the account's unit list; a duplicate adds no second unit.
      const bool owned = HoldsCard(doc, cardId);
      // AddUnit changes the document at once, so a second copy of a new card in the same request
      // is already marked as a duplicate.
      if (!owned) newUnits.push_back(AddUnit(doc, cardId));
      result["prize_unit_ant"] = {{"lv", 1}, {"is_dup", owned}, {"dup_items", Json::array()}};
    }
    mainPrizes.push_back(result);
  }

  // One stamp per draw request, whatever its execution count.
  const std::optional<GachaStampOutcome> stamped = StampCardOf(doc, table, changed);
  const Json result{{"main_prizes", mainPrizes},
                    {"extra_prizes", Json::array()},
                    {"rnd_extra_prizes", Json::array()},
                    {"actual_exec_num", execNum},
                    {"stamp_prizes", stamped ? stamped->prizes : Json::array()}};
  // Newest first, the last kHistoryKept draws.
  Json& history = ListIn(doc, "gacha_history");
  history.insert(history.begin(), Json{{"log_at", NowSeconds()}, {"gacha_id", gachaId}, {"result", result}});
  if (history.size() > kHistoryKept) history.erase(history.begin() + kHistoryKept, history.end());

  std::string error;
  if (!store_.Save(accountId_, doc, &error)) return BadRequest("the account cannot be written: " + error);
  // Counted after the save, so a draw that could not be written is left out.
  ++draws_;

  Json walletRows = Json::array();
  // A wallet can be noted several times, as when gold pays the cost and is also won. It gets one
  // row, and Held reads the final amount.
  for (const auto& [category, name] : changed) {
    bool listed = false;
    for (const auto& row : walletRows) listed |= row["category"] == category && row["name"] == name;
    if (listed) continue;
    walletRows.push_back(Json{
        {"category", category}, {"name", name}, {"val", Held(doc, category, name)}, {"revision", 0}, {"created_at", 0}});
  }
  Json sync = Json::object();
  // The sync names just what changed; a kind with no change is left out instead of being sent as
  // an empty list.
  if (!walletRows.empty()) sync["wallet"] = Json::array({Json{{"scope", PlayerScope(doc)}, {"data", walletRows}}});
  if (!newUnits.empty()) sync["unit"] = Json::array({Json{{"scope", PlayerScope(doc)}, {"data", newUnits}}});
  if (stamped) {
    sync["gacha_stamp_record"] = Json::array({Json{{"scope", PlayerScope(doc)}, {"data", Json::array({stamped->record})}}});
  }
  return Ok(result, sync);
}

}  // namespace devserver
